#pragma once

#include "direct_query.h"

#include <QDate>
#include <array>
#include <vector>

class TDataModule6;

namespace db
{
class Connection;
}

// The journal's day as the benchmarks load it.
namespace bench
{

// The day with the most records.
QDate busiestDay(const db::Connection& connection);

// Binds the day and the acceptance mark the login binds to the four shift queries.
void bindJournalDay(TDataModule6& dataModule, const QDate& day);

// The four shift queries closed and reopened, as the journal window does.
void loadJournalDay(TDataModule6& dataModule, const QDate& day);

// The four shift queries' statements with the values they bind, run alone on the bare
// connection.
class DirectJournalDay
{
public:
    explicit DirectJournalDay(TDataModule6& dataModule);

    // Runs the four and reads every value; answers the rows of each.
    std::array<int, 4> run();

private:
    std::vector<DirectQuery> queries_;
};

} // namespace bench
