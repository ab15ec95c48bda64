#pragma once

#include "production.h"

#include <array>
#include <map>
#include <tuple>

// The monthly hours time sheet that the production records add up to: one
// row per worker, shift, month and year, each day cell the day's total hours.
class TimeSheet
{
public:
    struct Key {
        int year;
        int month;
        int smena;
        int worker;
        bool operator<(const Key& other) const
        {
            return std::tie(year, month, smena, worker) <
                   std::tie(other.year, other.month, other.smena, other.worker);
        }
    };
    using Days = std::array<int, 31>;

    void add(const ProductionRecord& record);
    const std::map<Key, Days>& rows() const { return rows_; }

private:
    std::map<Key, Days> rows_;
};
