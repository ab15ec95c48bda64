/*
 * Holds the option rules of the generator: validate rejects numbers that buildPlant cannot turn
 * into a plant, describe renders every option as one line, and parsePlantCommand maps the command
 * line onto PlantOptions. Unset options keep the defaults of a fresh PlantOptions. Validation runs
 * before the --describe flag is read, so a bad value fails even when only the description was
 * asked for.
 */
#include "plant_options.h"

#include "catalogue.h"
#include "command_line.h"

#include <QCommandLineParser>
#include <stdexcept>

namespace
{

// Bumped whenever the generator's output changes for the same options, so a
// database made by an older generator is not taken for a current one.
constexpr int generatorVersion = 1;

} // namespace

void PlantOptions::validate() const
{
    // A product can hold each kind once with naimen 0 and once with naimen 1. makeOperations walks
    // free slots and would loop forever past this count. For example, 400 products give 800
    // operations per kind.
    const int capacity = products * catalogue::kindCount() * 2;
    if (operations > capacity)
        throw std::invalid_argument("at most " + std::to_string(capacity) + " operations fit " +
                                    std::to_string(products) + " products");
    // makeOperations gives the first kindCount operations one kind each, in order, so fewer
    // operations would leave some trade with no work.
    if (operations < catalogue::kindCount())
        throw std::invalid_argument("every kind of operation needs an operation: at least " +
                                    std::to_string(catalogue::kindCount()) + " operations");
    if (workingSaturdays < 0 || workingSaturdays > 5)
        throw std::invalid_argument("--saturdays is 0 to 5");
    // The month is stored as its first day; the default is 2020-01-01.
    if (!firstMonth.isValid() || firstMonth.day() != 1)
        throw std::invalid_argument("--from is a month, YYYY-MM");
}

QString PlantOptions::describe() const
{
    // generatorVersion is included so equal lines also mean the same generator.
    return QStringLiteral("plantgen v%1 workers=%2 products=%3 operations=%4 from=%5 months=%6 "
                          "saturdays=%7 seed=%8")
        .arg(generatorVersion)
        .arg(workers)
        .arg(products)
        .arg(operations)
        .arg(firstMonth.toString(QStringLiteral("yyyy-MM")))
        .arg(months)
        .arg(workingSaturdays)
        .arg(seed);
}

PlantCommand parsePlantCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes a plant-size database load (COPY blocks for psql) to standard output:\n"
        "directory rows, products, kinds of operation, operations with piece-rate steps,\n"
        "production records of every shift and the matching time sheets.\n"
        "Load it into a database made from sql/schema.sql, e.g. with bench/plant-db.sh.");
    parser.addHelpOption();
    const PlantOptions defaults;
    // Each counted option takes a value named "n", and its help text shows the default.
    auto option = [&](const QString& name, const QString& text, const QString& fallback) {
        parser.addOption({name, text + " (default " + fallback + ")", QStringLiteral("n")});
    };
    option("workers", "workers in the directory", QString::number(defaults.workers));
    option("products", "products", QString::number(defaults.products));
    option("operations", "operations, each with 1 to 3 piece-rate steps",
           QString::number(defaults.operations));
    option("years", "years of production records", QString::number(defaults.months / 12));
    option("months", "months of production records, instead of --years", "none");
    option("saturdays", "working Saturdays per month, 0 to 5",
           QString::number(defaults.workingSaturdays));
    option("seed", "seed of the random choices", QString::number(defaults.seed));
    parser.addOption({"from", "the first month, YYYY-MM (default 2020-01)", "month"});
    parser.addOption({"describe", "print the one-line description of the options and stop"});
    // QCommandLineParser::process prints and exits on --help or an unknown option.
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty())
        throw std::invalid_argument("unexpected argument " +
                                    parser.positionalArguments().first().toStdString());

    PlantCommand command;
    PlantOptions& o = command.options;
    o.workers = bench::countOption(parser, "workers", defaults.workers);
    o.products = bench::countOption(parser, "products", defaults.products);
    o.operations = bench::countOption(parser, "operations", defaults.operations);
    // --years gives the fallback for --months: the default of 60 months shows as 5 years, and
    // --years 3 gives 36 unless --months is set.
    o.months = bench::countOption(parser, "months",
                                  12 * bench::countOption(parser, "years", defaults.months / 12));
    o.seed = bench::countOption(parser, "seed", defaults.seed);
    if (parser.isSet("saturdays")) {
        bool ok = false;
        // Parsed by hand; its 0 to 5 range is enforced in validate.
        o.workingSaturdays = parser.value("saturdays").toInt(&ok);
        if (!ok)
            throw std::invalid_argument("--saturdays needs a whole number");
    }
    if (parser.isSet("from"))
        o.firstMonth = bench::monthOption(parser, "from");
    o.validate();
    command.describeOnly = parser.isSet("describe");
    return command;
}
