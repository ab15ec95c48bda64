#pragma once

#include <QString>

// The moment a program was built, in the two numbers the version stamp uses.
struct BuildStamp {
    int date = 0; // yyyymmdd
    int time = 0; // seconds since midnight

    bool operator==(const BuildStamp& other) const
    {
        return date == other.date && time == other.time;
    }
    // Compared as the pair (date, time).
    bool operator<(const BuildStamp& other) const
    {
        return date < other.date || (date == other.date && time < other.time);
    }
};

// The stamp of a date "yyyy-mm-dd" and a time "hh:mm:ss".
BuildStamp buildStampOf(const QString& date, const QString& time);

// This program's own stamp, fixed when it was built.
BuildStamp programBuildStamp();
