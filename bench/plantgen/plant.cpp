#include "plant.h"

#include "catalogue.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace
{

double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

int pickTrade(RandomSource& random)
{
    int total = 0;
    for (const catalogue::Trade& trade : catalogue::trades())
        total += trade.share;
    int draw = random.below(total);
    for (int i = 0; i < catalogue::trades().size(); ++i) {
        draw -= catalogue::trades()[i].share;
        if (draw < 0)
            return i;
    }
    return 0;
}

// Half the workers on the first shift, a third on the second, the rest on the third.
int pickShift(RandomSource& random)
{
    const double draw = random.between(0, 1);
    return draw < 0.5 ? 1 : draw < 0.82 ? 2 : 3;
}

QString workerName(RandomSource& random)
{
    const auto& surnames = catalogue::maleSurnames();
    const auto& letters = catalogue::initials();
    QString surname = surnames[random.below(surnames.size())];
    if (random.chance(0.25))
        surname += QStringLiteral("а");
    return QStringLiteral("%1 %2. %3.")
        .arg(surname, letters[random.below(letters.size())], letters[random.below(letters.size())]);
}

QVector<Worker> makeWorkers(const PlantOptions& options, RandomSource& random)
{
    QVector<Worker> workers;
    for (int i = 1; i <= options.workers; ++i)
        workers.push_back({i, workerName(random), pickTrade(random), pickShift(random)});
    return workers;
}

// Marks run through the families; the number after the prefix keeps them unique.
QVector<Product> makeProducts(const PlantOptions& options, RandomSource& random)
{
    const auto& families = catalogue::productFamilies();
    QVector<Product> products;
    for (int i = 0; i < options.products; ++i) {
        const catalogue::ProductFamily& family = families[i % families.size()];
        const int number = 10 + 5 * (i / families.size()) + random.below(5);
        products.push_back({i + 1, family.prefix + QString::number(number), family.nom,
                            family.massa, roundTo(family.size * random.between(0.8, 1.25), 2)});
    }
    return products;
}

// One to three steps: a higher threshold pays a little more per piece and a bonus.
QVector<PriceStep> makeSteps(const catalogue::Kind& kind, const Product& product,
                             RandomSource& random)
{
    const int dayOutput =
        std::max(10, static_cast<int>(std::lround(kind.perHour * 8 / product.size / 10)) * 10);
    QVector<PriceStep> steps;
    const int count = 1 + random.below(3);
    for (int step = 1; step <= count; ++step)
        steps.push_back({step * dayOutput,
                         roundTo(kind.basePrice * product.size * (1 + 0.1 * (step - 1)), 2),
                         (step - 1) * 5});
    return steps;
}

// Operations go round the products; each takes a kind the product has not got
// yet, mostly with the kind's usual product kind. The first ones cover every
// kind, so every trade finds work.
QVector<Operation> makeOperations(const PlantOptions& options, const QVector<Product>& products,
                                  RandomSource& random)
{
    const int kinds = catalogue::kindCount();
    QVector<QSet<int>> taken(products.size()); // kind * 2 + naimen
    QVector<Operation> operations;
    for (int i = 0; i < options.operations; ++i) {
        const int p = i % products.size();
        int kind = i < kinds ? i : random.below(kinds);
        int naimen = catalogue::kinds()[kind].naimen;
        if (random.chance(0.15))
            naimen = 1 - naimen;
        // Walk on from the drawn slot to the next free one.
        int slot = kind * 2 + naimen;
        while (taken[p].contains(slot))
            slot = (slot + 1) % (kinds * 2);
        taken[p].insert(slot);
        kind = slot / 2;
        naimen = slot % 2;
        const Product& product = products[p];
        operations.push_back({i + 1, kind, naimen, product.id,
                              makeSteps(catalogue::kinds()[kind], product, random)});
    }
    return operations;
}

} // namespace

Plant buildPlant(const PlantOptions& options, RandomSource& random)
{
    Plant plant;
    plant.workers = makeWorkers(options, random);
    plant.products = makeProducts(options, random);
    plant.operations = makeOperations(options, plant.products, random);
    plant.operationsOfTrade.resize(catalogue::trades().size());
    for (int t = 0; t < catalogue::trades().size(); ++t)
        for (int o = 0; o < plant.operations.size(); ++o)
            if (catalogue::trades()[t].kinds.contains(plant.operations[o].kind))
                plant.operationsOfTrade[t].push_back(o);
    return plant;
}
