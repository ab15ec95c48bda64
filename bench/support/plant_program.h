#pragma once

#include "app/data_module.h"
#include "command_line.h"
#include "harness.h"

#include <QCoreApplication>

namespace bench
{

// The frame of a benchmark program on the plant-size database: the application, the program's
// settings read from its command line (so that --help or a bad option touches no database), the
// data module connected to the plant database, then the body with both. Answers the exit code;
// errors end the program as runProgram says.
template <class ReadSettings, class Body>
int runOnPlant(int argc, char* argv[], ReadSettings readSettings, Body body)
{
    QCoreApplication app(argc, argv);
    return runProgram([&] {
        auto settings = readSettings();
        TDataModule6 dataModule;
        dataModule.ADO_DB.open(connectionString(plantDatabase()));
        return body(settings, dataModule);
    });
}

} // namespace bench
