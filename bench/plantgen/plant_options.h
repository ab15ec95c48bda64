#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the generated plant looks like: its size, the span of its production
// history and the seed that makes a run repeatable.
struct PlantOptions {
    int workers = 300;
    int products = 400;
    int operations = 2000;
    QDate firstMonth{2020, 1, 1}; // the first day of the first month
    int months = 60;
    // Per month, taken in the order 2nd, 4th, 1st, 3rd, 5th Saturday: 2 means the 2nd and the 4th.
    int workingSaturdays = 2;
    int seed = 1;

    // Raises std::invalid_argument when the numbers cannot make a plant.
    void validate() const;

    // One line naming every option; equal lines generate equal databases.
    QString describe() const;
};

struct PlantCommand {
    PlantOptions options;
    bool describeOnly = false; // --describe: print describe() and write nothing else
};

// Parses the command line (the program name first). Prints the help and exits
// for --help; raises std::invalid_argument for a bad value.
PlantCommand parsePlantCommand(const QStringList& arguments);
