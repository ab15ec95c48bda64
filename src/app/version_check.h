#pragma once

#include "app/build_stamp.h"

#include <functional>

class QTimer;
class TDataModule6;

// Keeps copies of an older build away from the database: the newest build that
// runs writes its stamp into accounts_dep.ver, and a build older than the
// stamp there tells the user to start again later and ends within 5 s. It also
// picks up the database's decimal delimiter.
class VersionCheck
{
public:
    VersionCheck(TDataModule6& dataModule, int& buildDate, int& buildTime, QTimer& stopTimer);

    // Tests run the check with another build's stamp.
    void setStampSource(std::function<BuildStamp()> source) { stampSource_ = std::move(source); }

    void run();

private:
    BuildStamp readTableStamp(const BuildStamp& build);
    void writeTableStamp(const BuildStamp& old, const BuildStamp& build);

    TDataModule6& dataModule_;
    int& buildDate_;
    int& buildTime_;
    QTimer& stopTimer_;
    std::function<BuildStamp()> stampSource_ = programBuildStamp;
};
