#include "app/version_check.h"

#include "app/data_module.h"
#include "platform/ui/host.h"
#include "platform/ui/input_hold.h"

#include <QTimer>

VersionCheck::VersionCheck(TDataModule6& dataModule, int& buildDate, int& buildTime,
                           QTimer& stopTimer)
    : dataModule_(dataModule), buildDate_(buildDate), buildTime_(buildTime), stopTimer_(stopTimer)
{
}

BuildStamp VersionCheck::readTableStamp(const BuildStamp& build)
{
    db::Dataset ver(dataModule_.ADO_DB);
    ver.setSql({QStringLiteral("select d, t, delim from accounts_dep.ver")});
    ver.open();
    if (ver.isEmpty()) {
        // A database without a stamp gets one. Its delimiter is the full stop:
        // an empty one would turn a typed 12,5 into 125.
        db::Command insert(dataModule_.ADO_DB);
        insert.setSql(
            {QStringLiteral("insert into accounts_dep.ver (d, t, delim) values (:d, :t, '.')")});
        insert.setParam(QStringLiteral("d"), build.date);
        insert.setParam(QStringLiteral("t"), build.time);
        insert.execute();
        ver.close();
        ver.open();
    }
    dataModule_.Delim = ver.fieldByName(QStringLiteral("delim")).asString();
    return {ver.fieldByName(QStringLiteral("d")).asInteger(),
            ver.fieldByName(QStringLiteral("t")).asInteger()};
}

void VersionCheck::writeTableStamp(const BuildStamp& old, const BuildStamp& build)
{
    db::Command update(dataModule_.ADO_DB);
    update.setSql({QStringLiteral("update accounts_dep.ver set d = :d, t = :t "
                                  "where d = :oldd and t = :oldt")});
    update.setParam(QStringLiteral("d"), build.date);
    update.setParam(QStringLiteral("t"), build.time);
    update.setParam(QStringLiteral("oldd"), old.date);
    update.setParam(QStringLiteral("oldt"), old.time);
    update.execute();
}

void VersionCheck::run()
{
    // While the import holds the user's input, a message box could not be
    // answered; the next check after the import does the work.
    if (ui::inputHeld())
        return;
    const BuildStamp build = stampSource_();
    buildDate_ = build.date;
    buildTime_ = build.time;

    BuildStamp table = readTableStamp(build);
    if (table < build) {
        writeTableStamp(table, build);
        // Another workstation may have written a newer stamp meanwhile.
        table = readTableStamp(build);
    }
    if (build < table) {
        stopTimer_.start();
        ui::host().message(
            QStringLiteral("Версия программы не соответсвует БД! Запустите программу через 5 мин."),
            QStringLiteral("Ошибка"), ui::Icon::Stop, ui::Ok);
        ui::host().endProgram();
    }
}
