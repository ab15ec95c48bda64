/*
 * Exercises the spreadsheet channel through OpenExcel, WriteExcelCell, FitExcelColumns and
 * SetExcelVisible, with ExcelCapture supplying a temporary home and a recording opener and
 * ScriptedHost collecting messages. A test opens a workbook, writes cells by sheet, column and
 * row, then shows it; showing saves an .xlsx in the documents folder and passes its path to the
 * opener, and xlsx_test::ReadWorkbook reads that file back, addressed by row and then column. The
 * functions answer 1 on success and -1 on failure, and each failure exercised here also leaves a
 * message with the host.
 */
#include "excel_capture.h"
#include "reports/excel_channel.h"
#include "scripted_host.h"
#include "xlsx_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace reports;

namespace
{

// The message shown when no program opens a saved workbook.
QString savedWhere(const QString& path)
{
    // The test messages compare equal to this text, native separators included.
    return "Невозможно открыть Microsoft Excel.\nКнига сохранена в файле:\n" +
           QDir::toNativeSeparators(path);
}

class ExcelChannelTest : public testing::Test
{
protected:
    QString documents() const { return excel.documents(); }

    // Shows the workbook and answers the file that was opened.
    QString show()
    {
        SetExcelVisible(true);
        // Empty when the opener was never called, as when saving fails.
        return excel.opened.empty() ? QString() : excel.opened.back();
    }

    // excel is declared before host, so the temporary home is set up before the host and torn down
    // after it.
    ExcelCapture excel;
    ScriptedHost host;
};

TEST_F(ExcelChannelTest, CellValuesFollowTheWorkstationNotationUnlessWrittenAsText)
{
    struct Case {
        QString text;
        bool asText;
        std::optional<double> number; // nullopt: stored as a text equal to the input
    };
    // With a comma as the decimal sign 12,5 reads as 12.5 and 0125 as 125, while 12.5 with a
    // point, inf, nan and words stay texts; asText keeps even numeric input as text, leading zero
    // included.
    const std::vector<Case> cases = {
        {"12", false, 12},    {"12,5", false, 12.5},    {"-3,25", false, -3.25},
        {"0125", false, 125}, {"0125", true, {}},       {"12,5", true, {}},
        {"12.5", false, {}},  {"Марка А-1", false, {}}, {"inf", false, {}},
        {"nan", false, {}},
    };
    ASSERT_EQ(OpenExcel("Значения"), 1);
    for (int row = 1; row <= static_cast<int>(cases.size()); ++row) {
        const Case& c = cases[row - 1];
        // WriteExcelCell takes sheet, column, row; here row runs 1 to 10 in column 1.
        ASSERT_EQ(WriteExcelCell(1, 1, row, c.text, c.asText), 1);
    }
    // A cell once in the text format keeps later values as texts too.
    WriteExcelCell(1, 2, 1, "7", true);
    WriteExcelCell(1, 2, 1, "8");
    // An empty text succeeds but writes no cell, as hasCell(1, 3) shows.
    EXPECT_EQ(WriteExcelCell(1, 3, 1, ""), 1);

    const xlsx_test::ReadWorkbook book(show());
    for (int row = 1; row <= static_cast<int>(cases.size()); ++row) {
        const Case& c = cases[row - 1];
        SCOPED_TRACE(c.text.toStdString());
        // ReadWorkbook takes row first, the reverse of WriteExcelCell's column, row.
        ASSERT_EQ(book.isNumber(row, 1), c.number.has_value());
        if (c.number)
            EXPECT_DOUBLE_EQ(book.cellNumber(row, 1), *c.number);
        else
            EXPECT_EQ(book.cellText(row, 1), c.text);
        // asText also gives the cell the text number format.
        EXPECT_EQ(book.isTextFormat(row, 1), c.asText);
    }
    EXPECT_EQ(book.cellText(1, 2), "8");
    EXPECT_FALSE(book.hasCell(1, 3));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ExcelChannelTest, BoldAndAutoFitFollowTheFlags)
{
    ASSERT_EQ(OpenExcel("Формат"), 1);
    // After the text the flags are asText, then fitting the column width, then bold.
    WriteExcelCell(1, 1, 1, "Заголовок", true, true, true);
    WriteExcelCell(1, 1, 2, "Самое длинное значение", false, true, false);
    WriteExcelCell(1, 2, 1, "Жирный", false, false, true);
    // Rewriting the cell without bold clears the bold of the previous write.
    WriteExcelCell(1, 2, 1, "Снова обычный", false, false, false);
    WriteExcelCell(1, 3, 1, "Без подгонки ширины");

    const xlsx_test::ReadWorkbook book(show());
    EXPECT_TRUE(book.isBold(1, 1));
    EXPECT_FALSE(book.isBold(2, 1));
    EXPECT_FALSE(book.isBold(1, 2));
    const auto fitted = book.columnWidth(1);
    ASSERT_TRUE(fitted.has_value());
    // The fitted width is at least the 22 characters of the longest value in column 1.
    EXPECT_GE(*fitted, QString("Самое длинное значение").size());
    EXPECT_FALSE(book.columnWidth(2).has_value());
    EXPECT_FALSE(book.columnWidth(3).has_value());
}

TEST_F(ExcelChannelTest, FittedSheetOpensWithEveryColumnAsWideAsItsLongestValue)
{
    ASSERT_EQ(OpenExcel("Ширина"), 1);
    const QStringList longest = {"Покраска порошковая", "Готовая продукция", "12345,75"};
    for (int column = 1; column <= longest.size(); ++column) {
        WriteExcelCell(1, column, 1, "Гл");
        WriteExcelCell(1, column, 2, longest[column - 1]);
    }
    // Only sheet 1 exists, so fitting sheet 2 fails with the wrong-sheet message checked at the
    // end.
    EXPECT_EQ(FitExcelColumns(2), -1);
    EXPECT_EQ(FitExcelColumns(1), 1);

    const xlsx_test::ReadWorkbook book(show());
    for (int column = 1; column <= longest.size(); ++column) {
        const auto width = book.columnWidth(column);
        ASSERT_TRUE(width.has_value()) << "column " << column;
        // Each column fits its longest value within three characters: column 1 holds 19
        // characters, so 19 to 22.
        EXPECT_GE(*width, longest[column - 1].size()) << "column " << column;
        EXPECT_LE(*width, longest[column - 1].size() + 3) << "column " << column;
    }
    EXPECT_FALSE(book.columnWidth(4).has_value());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "Ошибочный номер листа Microsoft Excel");
}

TEST_F(ExcelChannelTest, ShowingSavesANamedFileInTheDocumentsFolderAndOpensIt)
{
    // The folder is absent at the start; the channel makes it itself.
    ASSERT_FALSE(QFileInfo::exists(documents()));
    ASSERT_EQ(OpenExcel("Табель: 1 смена / март 2021"), 1);
    WriteExcelCell(1, 1, 1, "первый");
    // Hiding opens nothing.
    SetExcelVisible(false);
    EXPECT_TRUE(excel.opened.empty());
    const QString first = show();

    ASSERT_EQ(OpenExcel("Табель: 1 смена / март 2021"), 1);
    WriteExcelCell(1, 1, 2, "второй");
    const QString second = show();

    ASSERT_EQ(excel.opened.size(), 2u);
    EXPECT_NE(first, second);
    // The title loses its colon, slash and doubled blank, then gains date and time with dots in
    // the time; an optional numbered part is allowed, and the two paths must differ.
    const QRegularExpression name(
        R"(^Табель 1 смена март 2021 \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d( \(\d+\))?\.xlsx$)");
    for (const QString& path : {first, second}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(documents()).absolutePath());
        EXPECT_TRUE(name.match(QFileInfo(path).fileName()).hasMatch());
    }
    // Each export starts from an empty workbook.
    const xlsx_test::ReadWorkbook secondBook(second);
    EXPECT_FALSE(secondBook.hasCell(1, 1));
    EXPECT_EQ(secondBook.cellText(2, 1), "второй");
    EXPECT_EQ(xlsx_test::ReadWorkbook(first).cellText(1, 1), "первый");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ExcelChannelTest, WrongPlacesAreReportedAndTheExportGoesOn)
{
    ASSERT_EQ(OpenExcel("Ошибки"), 1);
    // Only sheet 1 is open, so sheet 2 is reported under the wrong-sheet caption; row 0 on sheet 1
    // gets the general Excel caption.
    EXPECT_EQ(WriteExcelCell(2, 1, 1, "x"), -1);
    EXPECT_EQ(WriteExcelCell(1, 3, 0, "x"), -1);
    // After the failures a valid write still succeeds and reaches the saved file.
    EXPECT_EQ(WriteExcelCell(1, 1, 1, "после ошибок"), 1);

    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "Ошибка при записи: лист 2, столбец 1, строка 1");
    EXPECT_EQ(host.messages[0].caption, "Ошибочный номер листа Microsoft Excel");
    EXPECT_EQ(host.messages[1].text, "Ошибка при записи: лист 1, столбец 3, строка 0");
    EXPECT_EQ(host.messages[1].caption, "Ошибка Microsoft Excel");
    for (const auto& message : host.messages) {
        EXPECT_EQ(message.icon, ui::Icon::Stop);
        EXPECT_EQ(message.buttons, ui::Ok);
    }
    EXPECT_EQ(xlsx_test::ReadWorkbook(show()).cellText(1, 1), "после ошибок");
}

TEST_F(ExcelChannelTest, AFileThatCannotBeMadeIsReported)
{
    // The documents folder cannot be made: the export cannot start and nothing is written.
    excel.blockDocuments();
    EXPECT_EQ(OpenExcel("Нет папки"), -1);
    // With no workbook open, a write fails as a wrong sheet, even for sheet 1.
    EXPECT_EQ(WriteExcelCell(1, 2, 3, "x"), -1);
    SetExcelVisible(true);
    EXPECT_TRUE(excel.opened.empty());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "Ошибка открытия файла Microsoft Excel.");
    EXPECT_EQ(host.messages[0].caption, "Ошибка");
    EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
    EXPECT_EQ(host.messages[1].text, "Ошибка при записи: лист 1, столбец 2, строка 3");
    EXPECT_EQ(host.messages[1].caption, "Ошибочный номер листа Microsoft Excel");

    // The folder disappears while the workbook is being filled: saving fails.
    host.messages.clear();
    // Removing the blocking file lets the channel make the folder again.
    QFile::remove(documents());
    ASSERT_EQ(OpenExcel("Папка пропала"), 1);
    WriteExcelCell(1, 1, 1, "x");
    // Blocking after the cells are written makes only the save fail; nothing is opened and the one
    // message is the file error.
    excel.blockDocuments();
    SetExcelVisible(true);
    EXPECT_TRUE(excel.opened.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Ошибка открытия файла Microsoft Excel.");
    EXPECT_EQ(host.messages[0].caption, "Ошибка");
}

TEST_F(ExcelChannelTest, ASpreadsheetProgramThatCannotStartIsReportedAfterSaving)
{
    // The capture's opener now answers failure; the file is saved before the opener is asked, so
    // it exists and its path is in the message.
    excel.openerWorks = false;
    ASSERT_EQ(OpenExcel("Без программы"), 1);
    WriteExcelCell(1, 1, 1, "x");
    const QString path = show();
    EXPECT_TRUE(QFileInfo::exists(path));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, savedWhere(path));
    EXPECT_EQ(host.messages[0].caption, "Ошибка");
    EXPECT_EQ(host.messages[0].icon, ui::Icon::Stop);
}

TEST_F(ExcelChannelTest, TheDesktopOpenerTellsWhereTheFileIsWhenNoProgramOpensIt)
{
    // xdg-open stands in for the desktop: it notes the file it was given and answers as told.
    QTemporaryDir bin;
    const QString handedOver = bin.filePath("opened");
    const auto fakeOpener = [&](int exitStatus) {
        QFile script(bin.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // QString::arg fills only %1 and %2, so the shell's '%s' stays for printf; the script
        // writes its first argument to handedOver and exits with the given status.
        script.write(QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                         .arg(handedOver)
                         .arg(exitStatus)
                         .toUtf8());
        // Owner read, write and execute make the script runnable through PATH.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const QByteArray savedPath = qgetenv("PATH");
    // PATH holds only the temporary folder, so xdg-open is the script or, once removed, not found
    // at all.
    qputenv("PATH", bin.path().toUtf8());
    // With the capture's opener cleared, the channel runs xdg-open itself.
    setExcelOpener({});

    const struct {
        const char* desktop;
        std::optional<int> exitStatus; // nullopt: no xdg-open at all
        bool reported;
    } cases[] = {
        {"a spreadsheet program opens the file", 0, false},
        {"no program for the file", 3, true},
        {"no desktop tools", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        QFile::remove(bin.filePath("xdg-open"));
        QFile::remove(handedOver);
        if (c.exitStatus)
            fakeOpener(*c.exitStatus);
        host.messages.clear();
        ASSERT_EQ(OpenExcel("Прайс-лист"), 1);
        WriteExcelCell(1, 1, 1, "x");
        SetExcelVisible(true);
        // The opener runs as a child process of the application object; waiting until none is left
        // lets its outcome be reported before the note and messages are checked.
        ASSERT_TRUE(QTest::qWaitFor([] {
            return QCoreApplication::instance()
                ->findChildren<QProcess*>(Qt::FindDirectChildrenOnly)
                .isEmpty();
        }));

        // Exactly one saved workbook is expected, since each case removes its file at the end.
        const QStringList saved = QDir(documents()).entryList({"Прайс-лист*.xlsx"});
        ASSERT_EQ(saved.size(), 1);
        const QString path = QDir(documents()).filePath(saved.first());
        if (c.exitStatus) {
            QFile note(handedOver);
            ASSERT_TRUE(note.open(QIODevice::ReadOnly));
            // The script received the full saved path as its argument.
            EXPECT_EQ(QString::fromUtf8(note.readAll()), path);
        }
        if (c.reported) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, savedWhere(path));
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
        QFile::remove(path);
    }
    qputenv("PATH", savedPath);
}

} // namespace
