// plantgen: writes the load of a plant-size database for psql to standard
// output. See bench/README.md.
#include "plant.h"
#include "plant_options.h"
#include "plant_writer.h"
#include "production.h"
#include "time_sheet.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    try {
        const PlantCommand command = parsePlantCommand(app.arguments());
        const PlantOptions& options = command.options;
        // Returns before any random draw or output, so --describe is cheap and writes only the one
        // line.
        if (command.describeOnly) {
            std::printf("%s\n", qPrintable(options.describe()));
            return 0;
        }
        // One generator feeds both buildPlant and produce, so a seed reproduces the output only
        // while these calls keep this order.
        RandomSource random(options.seed);
        const Plant plant = buildPlant(options, random);

        CopyStream out(stdout);
        out.comment(options.describe());
        out.statement("SET client_encoding = 'UTF8'");
        plant_writer::writeReferenceBooks(out, plant);
        TimeSheet sheet;
        long long records = 0;
        plant_writer::beginRecords(out);
        // Each record is written and counted into the time sheet in the same pass, so records are
        // never held in memory; the sheet is written only after the records' COPY block is closed.
        produce(options, plant, random, [&](const ProductionRecord& record) {
            plant_writer::writeRecord(out, record);
            sheet.add(record);
            ++records;
        });
        plant_writer::endRecords(out);
        plant_writer::writeTimeSheet(out, sheet);
        plant_writer::writeFinish(out, plant);
        // An explicit flush lets a write failure raise and end with status 2.
        out.flush();
        std::fprintf(stderr,
                     "plantgen: %d workers, %d products, %d operations, %lld records, %zu "
                     "time sheet rows\n",
                     options.workers, options.products, options.operations, records,
                     sheet.rows().size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plantgen: %s\n", error.what());
        return 2;
    }
}
