/*
 * Inserts single rows into the accounts_dep tables for window tests. Each helper builds one insert
 * statement, quotes text with db::quoteText and writes numbers with number(). Where it adds
 * "returning id", insert() reads the new id back through TestDatabase::scalar. addOperation also
 * writes one norm row per price, with thresholds spaced 100 apart.
 */
#include "plant_fixture.h"

#include "platform/db/sql_text.h"
#include "test_database.h"

namespace plant
{

namespace
{

int insert(const QString& statement)
{
    // Reads the single value of the "returning id" result as an int.
    return TestDatabase::instance().scalar(statement).toInt();
}

QString number(double value)
{
    // Up to 15 significant digits, always with a dot, so 0.25 is written as 0.25 and 1.5 as 1.5 in
    // the SQL.
    return QString::number(value, 'g', 15);
}

} // namespace

int addWorker(const QString& name, const QString& position)
{
    return insert(QStringLiteral("insert into accounts_dep.person (fio, s_staffpos_hl) values "
                                 "(%1, %2) returning id")
                      .arg(db::quoteText(name), db::quoteText(position)));
}

int addProduct(const QString& marka, double massa)
{
    // The marka text fills both marka and nom.
    return insert(QStringLiteral("insert into accounts_dep.izdel (marka, nom, massa) values "
                                 "(%1, %1, %2) returning id")
                      .arg(db::quoteText(marka), number(massa)));
}

int addKind(const QString& vid)
{
    return insert(QStringLiteral("insert into accounts_dep.vid_oper (vid) values (%1) returning id")
                      .arg(db::quoteText(vid)));
}

int addOperation(int productId, int kindId, int naimen, std::initializer_list<double> prices)
{
    const int id = insert(QStringLiteral("insert into accounts_dep.oper (vid, naimen, i_id, "
                                         "cena_new) values (%1, %2, %3, 0) returning id")
                              .arg(kindId)
                              .arg(naimen)
                              .arg(productId));
    // For example, prices {2, 3} give norm rows (threshold 0, price 2) and (threshold 100, price
    // 3). A single price gives one row at threshold 0.
    int threshold = 0;
    for (double price : prices) {
        TestDatabase::instance().exec(
            QStringLiteral("insert into accounts_dep.norm (o_id, norma, price, prize) values "
                           "(%1, %2, %3, 0)")
                .arg(id)
                .arg(threshold)
                .arg(number(price)));
        threshold += 100;
    }
    return id;
}

int addRecord(const Record& r)
{
    // The date goes in as an ISO date literal and vvod is set to the server's now(). Only ok is
    // quoted as text.
    return insert(
        QStringLiteral("insert into accounts_dep.smena (w_id, i_id, o_id, cena, kol_vo, brak, "
                       "data, smena, color, time, vvod, ok) values (%1, %2, %3, %4, %5, %6, "
                       "date '%7', %8, %9, %10, now(), %11) returning id")
            .arg(r.workerId)
            .arg(r.productId)
            .arg(r.operationId)
            .arg(number(r.price))
            .arg(r.quantity)
            .arg(r.rejects)
            .arg(r.date.toString(Qt::ISODate))
            .arg(r.shift)
            .arg(r.color)
            .arg(r.hours)
            .arg(db::quoteText(r.ok)));
}

} // namespace plant
