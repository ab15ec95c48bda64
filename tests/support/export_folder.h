#pragma once

#include "reports/excel_channel.h"

#include <QString>
#include <QTemporaryDir>
#include <vector>

// While it lives, spreadsheet exports go into the documents folder of a home of
// its own, and the spreadsheet program is not started: the files it would have
// opened are listed instead.
class ExportFolder
{
public:
    ExportFolder() : savedHome_(qgetenv("HOME")), savedConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
        reports::setExcelOpener([this](const QString& path) {
            opened.push_back(path);
            return true;
        });
    }

    ~ExportFolder()
    {
        reports::setExcelOpener({});
        qputenv("HOME", savedHome_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    ExportFolder(const ExportFolder&) = delete;
    ExportFolder& operator=(const ExportFolder&) = delete;

    // Where the documents folder belongs (it is made by the first export).
    QString documents() const { return home_.filePath(QStringLiteral("Documents")); }

    std::vector<QString> opened;

private:
    QTemporaryDir home_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
};
