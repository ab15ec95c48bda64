#pragma once

namespace db
{

class Connection;

// Makes a piece of work atomic: everything done on the connection between
// construction and commit() lands together; leaving the scope without
// commit() rolls it all back.
class Transaction
{
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool open_ = false;
};

} // namespace db
