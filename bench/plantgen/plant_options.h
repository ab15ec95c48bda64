#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

// What the generated plant looks like: its size, the span of its production
// history and the seed that makes a run repeatable.
struct PlantOptions {
    int workers = 300;
    int products = 400;
    int operations = 2000;
    QDate firstMonth{2020, 1, 1}; // the first day of the first month
    int months = 60;
    int workingSaturdays = 2; // per month: the 2nd and the 4th, or the first N
    std::uint64_t seed = 1;

    // Raises std::invalid_argument when the numbers cannot make a plant.
    void validate() const;

    // One line naming every option; equal lines generate equal databases.
    QString describe() const;
};

// Parses the command line (the program name first). Prints the help and exits
// for --help; raises std::invalid_argument for a bad value.
struct PlantCommand {
    PlantOptions options;
    bool describeOnly = false;
};
PlantCommand parsePlantCommand(const QStringList& arguments);
