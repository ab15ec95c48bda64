/*
 * Points HOME and XDG_CONFIG_HOME at a fresh temporary folder and installs a spreadsheet opener
 * that records each path and answers openerWorks; the destructor clears the opener and restores
 * both variables.
 */
#include "excel_capture.h"

#include "reports/excel_channel.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

// The saved values are read in the initializer list, before the body changes them.
ExcelCapture::ExcelCapture() : savedHome_(qgetenv("HOME")), savedConfig_(qgetenv("XDG_CONFIG_HOME"))
{
    if (!home_.isValid())
        throw std::runtime_error("no temporary folder for the documents");
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toUtf8());
    reports::setExcelOpener([this](const QString& path) {
        opened.push_back(path);
        return openerWorks;
    });
}

ExcelCapture::~ExcelCapture()
{
    reports::setExcelOpener({});
    qputenv("HOME", savedHome_);
    qputenv("XDG_CONFIG_HOME", savedConfig_);
}

QString ExcelCapture::documents() const
{
    return home_.filePath("Documents");
}

void ExcelCapture::blockDocuments() const
{
    QDir(documents()).removeRecursively();
    QFile blocker(documents());
    if (!blocker.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot put a file in place of the documents folder");
}
