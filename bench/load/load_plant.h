#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace db
{
class Connection;
}

// The database the load check writes into and what its processes pick from.
namespace load
{

// An operation with the product it belongs to.
struct Operation {
    int id = 0;
    int productId = 0;
};

struct Plant {
    std::vector<int> workers;
    std::vector<Operation> operations;
    // The busy days every process writes into; they span two months, so moves
    // cross a month and two months are rebuilt.
    std::vector<QDate> days;
};

// Raises std::invalid_argument for a name that is not a plain lower-case
// identifier, and for shopdb and the test databases.
void checkDatabaseName(const QString& database);

// Makes the database afresh from sql/schema.sql and the load fixture.
void makeDatabase(const QString& database);

// The workers and operations of the fixture and the busy days.
Plant readPlant(const db::Connection& connection);

} // namespace load
