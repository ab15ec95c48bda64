#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <vector>

// What the spreadsheet channel reaches outside the program, replaced for one test: the user's
// home, and with it the documents folder, is a fresh temporary folder, and the desktop's
// spreadsheet program is a list of the files it was asked to open. All is put back when the
// object goes.
class ExcelCapture
{
public:
    ExcelCapture();
    ~ExcelCapture();
    ExcelCapture(const ExcelCapture&) = delete;
    ExcelCapture& operator=(const ExcelCapture&) = delete;

    // Where the channel saves its files; it does not exist until the channel makes it.
    QString documents() const;
    // Puts a plain file where the documents folder belongs, so that no file can be made there.
    void blockDocuments() const;

    // The files the channel asked to open, in order.
    std::vector<QString> opened;
    // What the replaced spreadsheet program answers.
    bool openerWorks = true;

private:
    QTemporaryDir home_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
};
