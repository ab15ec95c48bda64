#pragma once

#include "refdata/book_rows.h"
#include "refdata/counted_noun.h"

#include <QStringList>
#include <QVector>
#include <functional>

namespace db
{
class Connection;
class Dataset;
} // namespace db

// Rows of another table that point to a reference row.
struct Referrers {
    // Counts them: one row with one number; :id is the reference row's id.
    QString countStatement;
    NounForms noun;
};

// What keeps a reference row from being deleted, since every report joins
// records to their worker, product, kind and operation and a record whose row
// is gone vanishes from all of them.
struct ReferenceUse {
    QString subject;          // "на изделие"
    QStringList lockedTables; // the tables the referrers are counted in
    QVector<Referrers> referrers;
};

// Deletes the current row of a reference list (deleteRow answers the rows it
// touched) unless rows point to it; answers whether it was deleted. Counting
// and deleting share one transaction that first locks the referrers' tables in
// share mode, which no insert can hold at the same time: a record another
// workstation is inserting is committed before and counted, or waits until the
// delete has committed. The row itself is then locked and must still be as the
// list shows it. A refusal says how many rows point to the row; a row changed
// or deleted at another workstation gets the book's message.
bool deleteUnlessUsed(db::Connection& connection, const ReferenceUse& use, const BookRows& book,
                      db::Dataset& list, const std::function<int()>& deleteRow);
