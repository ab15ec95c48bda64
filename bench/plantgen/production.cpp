/*
 * Generates a plant's production history day by day, from the first day of `firstMonth` to the
 * last day of its final month, and passes each record to `deliver` as soon as it is made.
 * `produce` walks the calendar and decides for each worker whether a turn happens. `workTurn`
 * picks distinct operations of the worker's trade, splits the turn's hours over them and builds
 * one record per operation. Every choice draws from the one shared `RandomSource`, so the order of
 * the calls fixes the output.
 */
#include "production.h"

#include "catalogue.h"
#include "refdata/record_price.h"
#include "work_calendar.h"

#include <algorithm>
#include <cmath>

namespace
{

// One worker's turn: `records` is the number of records asked for, which `pickOperations` may cut
// down; `dayOff` is true for working-Saturday turns.
struct Turn {
    const Worker* worker;
    QDate day;
    bool dayOff;
    int smena;
    int hours;
    int records;
};

// Records older than a week are mostly accepted; "да" is the older accepted mark.
const char* acceptanceMark(const QDate& day, const QDate& lastDay, RandomSource& random)
{
    // The draw is taken before the branch, so each record uses exactly one draw in either case.
    const double draw = random.between(0, 1);
    if (day.daysTo(lastDay) > 7)
        return draw < 0.01 ? "да" : draw < 0.86 ? "ok" : "no";
    return draw < 0.2 ? "ok" : "no";
}

// The price the program hands a record of the operation (the first step is the lowest), to
// four decimals.
double generatedPrice(const Operation& operation, bool dayOff, int smena)
{
    // Example: a computed 12.345678 becomes 123456.78, rounds to 123457, then 12.3457.
    return std::round(recordPrice(operation.steps.first().price, dayOff, smena) * 10000) / 10000;
}

// Distinct operations of the worker's trade, so no two records of a turn
// collide on worker, operation, product, day, shift and colour.
QVector<const Operation*> pickOperations(const Plant& plant, const Worker& worker, int count,
                                         RandomSource& random)
{
    const QVector<int>& candidates = plant.operationsOfTrade[worker.trade];
    // The cap keeps the loop below finite once every candidate is taken; a trade with no
    // operations gives an empty list and never calls `below(0)`.
    count = std::min(count, static_cast<int>(candidates.size()));
    QVector<const Operation*> picked;
    while (picked.size() < count) {
        // A duplicate is simply drawn again, and the rejected draw still advances the random
        // source.
        const Operation* operation = &plant.operations[candidates[random.below(candidates.size())]];
        if (!picked.contains(operation))
            picked.push_back(operation);
    }
    return picked;
}

void workTurn(const Turn& turn, const Plant& plant, const QDate& lastDay, RandomSource& random,
              const std::function<void(const ProductionRecord&)>& deliver)
{
    const QVector<const Operation*> operations =
        pickOperations(plant, *turn.worker, turn.records, random);
    const int n = static_cast<int>(operations.size());
    // `j` counts from 1, so `hours * j / n` marks the end of each slice. Example: 8 hours over 3
    // records gives 2, 5 − 2 = 3 and 8 − 5 = 3.
    for (int j = 1; j <= n; ++j) {
        const Operation& operation = *operations[j - 1];
        const catalogue::Kind& kind = catalogue::kinds()[operation.kind];
        // Product numbers start at 1.
        const double size = plant.products[operation.product - 1].size;
        // The turn's hours spread over its records, adding up to the turn.
        const int time = turn.hours * j / n - turn.hours * (j - 1) / n;
        // Quantity is the kind's hourly rate over the slice divided by the product's size, scaled
        // by 0.8 to 1.2 and rounded, but at least 1.
        const int kolVo = std::max(1, static_cast<int>(std::lround(kind.perHour * time / size *
                                                                   random.between(0.8, 1.2))));
        // About 15% of records get 1 to 3 rejects, never more than the quantity.
        const int brak = random.chance(0.15) ? std::min(kolVo, 1 + random.below(3)) : 0;
        // Unpainted kinds carry colour 0.
        const int color =
            kind.painted ? catalogue::paintColours()[random.below(catalogue::paintColours().size())]
                         : 0;
        // About 30% of records are entered on the following day.
        const QDate vvod = random.chance(0.3) ? turn.day.addDays(1) : turn.day;
        deliver({turn.worker->id, &operation, generatedPrice(operation, turn.dayOff, turn.smena),
                 kolVo, brak, turn.day, turn.smena, color, time, vvod,
                 acceptanceMark(turn.day, lastDay, random)});
    }
}

} // namespace

void produce(const PlantOptions& options, const Plant& plant, RandomSource& random,
             const std::function<void(const ProductionRecord&)>& deliver)
{
    // The last day of the final month: for example, `months` 3 ends on the last day of the third
    // month.
    const QDate lastDay = options.firstMonth.addMonths(options.months).addDays(-1);
    for (QDate day = options.firstMonth; day <= lastDay; day = day.addDays(1)) {
        const DayKind kind = dayKind(day, options.workingSaturdays);
        if (kind == DayKind::DayOff)
            continue;
        const bool saturday = kind == DayKind::WorkingSaturday;
        for (const Worker& worker : plant.workers) {
            // A worker comes in with chance 0.93 on a weekday and 0.55 on a working Saturday.
            if (!random.chance(saturday ? 0.55 : 0.93))
                continue;
            // About 6% of turns last 10 hours.
            const int hours = random.chance(0.06) ? 10 : 8;
            workTurn({&worker, day, saturday, worker.shift, hours, 2 + random.below(5)}, plant,
                     lastDay, random, deliver);
            // Weekday overtime is shift 4: one record of 2 to 4 hours.
            if (!saturday && random.chance(0.08))
                workTurn({&worker, day, false, 4, 2 + random.below(3), 1}, plant, lastDay, random,
                         deliver);
        }
    }
}
