/*
 * Gives each shared dataset its stored statement and declares its named parameters with their
 * types at construction, before any window binds to it. Control serves as a scratch dataset that
 * CheckCount reloads for each statement. ToDbDecimal adapts a typed number to the database's
 * decimal delimiter.
 */
#include "app/data_module.h"

#include "app/shared_statements.h"
#include "platform/ui/host.h"

TDataModule6::TDataModule6(QObject* parent) : QObject(parent)
{
    Workers.setSql(shared_statements::workers());
    Izdel.setSql(shared_statements::izdel());
    Oper.setSql(shared_statements::oper());
    Vid_oper.setSql(shared_statements::vidOper());
    // Shift queries 1 to 4 share the parameters data and ok; the login sets ok on all four.
    for (int shift = 1; shift <= 4; ++shift) {
        db::Dataset& query = smenaQuery(shift);
        query.setSql(shared_statements::smena(shift));
        query.declareParam(QStringLiteral("data"), db::ParamType::DateTime);
        query.declareParam(QStringLiteral("ok"), db::ParamType::Text);
    }
    // Time sheet queries for shifts 1 to 3, filtered by month and year.
    for (int shift = 1; shift <= 3; ++shift) {
        db::Dataset& query = hTabelQuery(shift);
        query.setSql(shared_statements::hTabel(shift));
        query.declareParam(QStringLiteral("mnth"), db::ParamType::Integer);
        query.declareParam(QStringLiteral("yea"), db::ParamType::Integer);
    }
    Oper_del.setSql(shared_statements::operDel());
    Oper_del.declareParam(QStringLiteral("id"), db::ParamType::Integer);
}

// Any value other than 1 to 3, including 0 or a negative, falls to Smena4.
db::Dataset& TDataModule6::smenaQuery(int shift)
{
    switch (shift) {
    case 1:
        return Smena1;
    case 2:
        return Smena2;
    case 3:
        return Smena3;
    default:
        return Smena4;
    }
}

db::Dataset& TDataModule6::hTabelQuery(int shift)
{
    switch (shift) {
    case 1:
        return H_Tabel_1;
    case 2:
        return H_Tabel_2;
    default:
        return H_Tabel_3;
    }
}

bool TDataModule6::CheckCount(const QString& statement, const QString& message)
{
    // Closed before reloading so rows of an earlier statement are dropped, and closed again after
    // reading so the next check starts clean.
    Control.close();
    Control.setSql({statement});
    Control.open();
    const int count = Control.fieldByName(QStringLiteral("cnt")).asInteger();
    Control.close();
    if (count > 0) {
        ui::showError(message);
        return true;
    }
    return false;
}

QString TDataModule6::ToDbDecimal(const QString& text) const
{
    QString result = text;
    // Only one separator is replaced, the comma if any: "1,5" with Delim "." gives "1.5", and in
    // "1.234,5" only the comma changes.
    qsizetype at = result.indexOf(QLatin1Char(','));
    if (at < 0)
        at = result.indexOf(QLatin1Char('.'));
    if (at >= 0)
        result.replace(at, 1, Delim);
    return result;
}
