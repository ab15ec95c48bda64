#include "reports/excel_channel.h"

#include "platform/ui/guard.h"
#include "platform/ui/host.h"
#include "platform/xlsx/error.h"
#include "platform/xlsx/workbook.h"
#include "platform/xlsx/writer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>
#include <optional>

namespace reports
{

namespace
{

const QString fileFailure = QStringLiteral("Ошибка открытия файла Microsoft Excel.");
const QString openerFailure = QStringLiteral("Невозможно открыть Microsoft Excel.");

// The workbook being filled outlives each call and is replaced by the next OpenExcel.
struct Channel {
    std::optional<xlsx::Workbook> book;
    QString title;
    QString path; // chosen when the workbook is first shown
    FileOpener opener;
};

Channel& channel()
{
    static Channel instance;
    return instance;
}

// Tells the user where the workbook that no program opened has been saved.
void reportUnopened(const QString& path)
{
    ui::showError(openerFailure + QStringLiteral("\nКнига сохранена в файле:\n") +
                  QDir::toNativeSeparators(path));
}

#ifdef Q_OS_LINUX
// xdg-open tells only when it ends whether a program took the file, and where no desktop or no
// spreadsheet program is found it fails quietly; its failure is reported when it comes.
bool openWithDesktop(const QString& path)
{
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({path});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    ui::connectGuarded(opener, &QProcess::finished, opener,
                       [opener, path](int exitCode, QProcess::ExitStatus exitStatus) {
                           opener->deleteLater();
                           if (exitStatus != QProcess::NormalExit || exitCode != 0)
                               reportUnopened(path);
                       });
    ui::connectGuarded(opener, &QProcess::errorOccurred, opener,
                       [opener, path](QProcess::ProcessError error) {
                           if (error != QProcess::FailedToStart)
                               return;
                           opener->deleteLater();
                           reportUnopened(path);
                       });
    opener->start();
    return true;
}
#else
bool openWithDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
#endif

std::optional<QDir> documentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty() || !QDir().mkpath(path))
        return std::nullopt;
    return QDir(path);
}

// The title with the characters that file systems refuse in a name blanked out.
QString namePart(QString title)
{
    static const QRegularExpression refused(QStringLiteral(R"([\\/:*?"<>|\x{0}-\x{1f}])"));
    title = title.replace(refused, QStringLiteral(" ")).simplified();
    return title.isEmpty() ? QStringLiteral("Книга") : title;
}

// "<title> <date and time>.xlsx", with " (2)", " (3)" … when that name is taken.
QString uniquePath(const QDir& folder, const QString& title)
{
    const QString base =
        namePart(title) + ' ' +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString name = base + QStringLiteral(".xlsx");
    for (int copy = 2; folder.exists(name); ++copy)
        name = QStringLiteral("%1 (%2).xlsx").arg(base).arg(copy);
    return folder.filePath(name);
}

// A text the workstation's notation reads as a number (decimal comma on the plant's
// workstations); spreadsheets hold no infinities.
std::optional<double> numberIn(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Saves the workbook into the documents folder under its file name, chosen the first time.
bool saveBook(Channel& state)
{
    const auto folder = documentsFolder();
    if (!folder)
        return false;
    if (state.path.isEmpty())
        state.path = uniquePath(*folder, state.title);
    try {
        xlsx::save(*state.book, state.path);
    } catch (const xlsx::Error&) {
        return false;
    }
    return true;
}

void showStop(const QString& text, const QString& caption)
{
    ui::host().message(text, caption, ui::Icon::Stop, ui::Ok);
}

} // namespace

int OpenExcel(const QString& title)
{
    Channel& state = channel();
    state.book.reset();
    state.path.clear();
    if (!documentsFolder()) {
        ui::showError(fileFailure);
        return -1;
    }
    state.book.emplace();
    state.title = title;
    return 1;
}

int WriteExcelCell(int sheet, int column, int row, const QString& text, bool asText, bool autoFit,
                   bool bold, const QString& numberFormat)
{
    if (text.isEmpty())
        return 1;
    const QString place = QStringLiteral("Ошибка при записи: лист %1, столбец %2, строка %3")
                              .arg(sheet)
                              .arg(column)
                              .arg(row);
    std::optional<xlsx::Workbook>& book = channel().book;
    if (!book || sheet < 1 || sheet > book->sheetCount()) {
        showStop(place, QStringLiteral("Ошибочный номер листа Microsoft Excel"));
        return -1;
    }
    try {
        xlsx::Sheet& target = book->sheet(sheet);
        if (asText)
            target.setTextFormat(row, column, true);
        // A cell in the text format keeps whatever is written into it as a text.
        const auto number = target.cell(row, column).textFormat ? std::nullopt : numberIn(text);
        if (number)
            target.setNumber(row, column, *number);
        else
            target.setText(row, column, text);
        if (!numberFormat.isEmpty())
            target.setNumberFormat(row, column, numberFormat);
        if (autoFit)
            target.autoFitColumn(column);
        target.setBold(row, column, bold);
    } catch (const xlsx::Error&) {
        showStop(place, QStringLiteral("Ошибка Microsoft Excel"));
        return -1;
    }
    return 1;
}

int FitExcelColumns(int sheet)
{
    std::optional<xlsx::Workbook>& book = channel().book;
    if (!book || sheet < 1 || sheet > book->sheetCount()) {
        showStop(QStringLiteral("Ошибка при записи: лист %1").arg(sheet),
                 QStringLiteral("Ошибочный номер листа Microsoft Excel"));
        return -1;
    }
    book->sheet(sheet).autoFitColumns();
    return 1;
}

void SetExcelVisible(bool visible)
{
    Channel& state = channel();
    if (!visible || !state.book)
        return;
    if (!saveBook(state)) {
        ui::showError(fileFailure);
        return;
    }
    const FileOpener open = state.opener ? state.opener : FileOpener(openWithDesktop);
    if (!open(state.path))
        reportUnopened(state.path);
}

void setExcelOpener(FileOpener opener)
{
    channel().opener = std::move(opener);
}

} // namespace reports
