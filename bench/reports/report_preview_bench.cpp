// The first page of each period report on screen for a month of the plant-size database, as the
// report window shows it: the query closed, opened for the month and the preview opened over
// it, timed until the preview has painted its first page; against the same statement run alone
// on the bare connection, in the same process and run. Beside it, the time until the preview
// holds every page, and the first page's time when the whole report is laid out before the
// preview opens.
#include "app/data_module.h"
#include "app/forms.h"
#include "command_line.h"
#include "direct_query.h"
#include "harness.h"
#include "platform/report/preview_dialog.h"
#include "platform/ui/host.h"
#include "report_month.h"
#include "reports/detailed_product_report.h"
#include "reports/detailed_worker_report.h"
#include "reports/product_report.h"
#include "reports/worker_report.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <cstdio>
#include <stdexcept>

namespace
{

constexpr double targetRatio = 1.5;

// The window host of the program with a user who watches each preview until it shows all the
// pages expected, then closes it. Answers the milliseconds from the start of the round to the
// first page on the screen and to every page in the preview.
class FirstPageHost : public ui::Host
{
public:
    void startRound(int expectedPages)
    {
        expectedPages_ = expectedPages;
        clock_.start();
    }
    double firstPageMs() const { return firstPageMs_; }
    double allPagesMs() const { return allPagesMs_; }

    ui::Button message(const QString& text, const QString&, ui::Icon, ui::Buttons) override
    {
        throw std::runtime_error("message box: " + text.toStdString());
    }
    void endProgram() override {}

protected:
    int runModal(QDialog& window) override
    {
        auto* preview = window.findChild<QPrintPreviewWidget*>();
        if (!preview)
            throw std::runtime_error("a window other than the preview was shown");
        PaintWatch watch(*preview->findChild<QGraphicsView*>()->viewport());
        window.show();
        while (!watch.painted)
            QApplication::processEvents();
        firstPageMs_ = double(clock_.nsecsElapsed()) / 1e6;
        while (preview->pageCount() < expectedPages_)
            QApplication::processEvents();
        allPagesMs_ = double(clock_.nsecsElapsed()) / 1e6;
        window.hide();
        return QDialog::Rejected;
    }
    void showWindow(QWidget& window) override { window.show(); }

private:
    struct PaintWatch : QObject {
        explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
        bool painted = false;
    };

    QElapsedTimer clock_;
    int expectedPages_ = 0;
    double firstPageMs_ = 0;
    double allPagesMs_ = 0;
};

// What the report window does for a report button.
void previewAsTheWindowDoes(PeriodReport& report, const QDate& month)
{
    bench::openForMonth(report, month);
    report.Preview(nullptr);
    report.query().close();
}

// The same with every page laid out before the preview opens.
void previewWhenLaidOut(PeriodReport& report, const QDate& month)
{
    bench::openForMonth(report, month);
    report.Prepare();
    report::showPreview(report.Prepared, nullptr);
    report.query().close();
}

struct Settings {
    QDate month;
    int rounds = 10;
    int warmups = 2;
};

Settings parseSettings()
{
    QCommandLineParser parser;
    Settings settings;
    settings.rounds = bench::processCommandLine(
        parser,
        "The first page of the four period reports on screen for a month, against their "
        "statements on the bare connection. The database is $SHOP_BENCH_DB (default "
        "shopbench_plant).",
        {{"month", "the month, YYYY-MM (default: the month with most records)", "m"}},
        settings.rounds);
    settings.month = bench::monthOption(parser, "month");
    return settings;
}

struct PreviewTiming {
    bench::Comparison firstPage; // against the statement
    bench::Timing allPages;
};

// Times the preview against the statement, alternately, the order swapped every round.
PreviewTiming timePreview(const Settings& settings, FirstPageHost& host, int pages,
                          bench::DirectQuery& direct, const std::function<void()>& preview)
{
    PreviewTiming timing;
    bench::Comparison& comparison = timing.firstPage;
    const auto baseline = [&] {
        QElapsedTimer clock;
        clock.start();
        direct.run();
        return double(clock.nsecsElapsed()) / 1e6;
    };
    const auto subject = [&] {
        host.startRound(pages);
        preview();
        return host.firstPageMs();
    };
    for (int round = 0; round < settings.warmups + settings.rounds; ++round) {
        const bool measured = round >= settings.warmups;
        if (round % 2 == 0) {
            const double base = baseline();
            const double first = subject();
            if (measured) {
                comparison.baseline.ms.append(base);
                comparison.subject.ms.append(first);
                timing.allPages.ms.append(host.allPagesMs());
            }
        } else {
            const double first = subject();
            const double base = baseline();
            if (measured) {
                comparison.subject.ms.append(first);
                timing.allPages.ms.append(host.allPagesMs());
                comparison.baseline.ms.append(base);
            }
        }
    }
    return timing;
}

int measure(Settings settings)
{
    TDataModule6 dataModule;
    dataModule.ADO_DB.open(bench::connectionString(bench::plantDatabase()));
    // The report definitions reach the connection through the window registry.
    forms().DataModule6 = &dataModule;
    FirstPageHost host;
    ui::setHost(&host);
    if (!settings.month.isValid())
        settings.month = bench::busiestMonth(dataModule.ADO_DB);

    TForm16 workers;
    TForm17 products;
    TForm20 detailedWorkers;
    TForm21 detailedProducts;
    const std::pair<const char*, PeriodReport*> reports[] = {
        {"Worker report", &workers},
        {"Product report", &products},
        {"Detailed worker report", &detailedWorkers},
        {"Detailed product report", &detailedProducts},
    };
    for (const auto& [name, report] : reports) {
        host.startRound(0);
        previewAsTheWindowDoes(*report, settings.month);
        const int pages = int(report->Prepared.pages.size());
        bench::openForMonth(*report, settings.month);
        bench::DirectQuery direct(dataModule.ADO_DB, report->query());
        report->query().close();
        const int rows = direct.run();
        std::printf("%s %s on %s: %d rows, %d pages\n", name,
                    qPrintable(settings.month.toString(QStringLiteral("yyyy-MM"))),
                    qPrintable(bench::plantDatabase()), rows, pages);
        const PreviewTiming shown = timePreview(settings, host, pages, direct, [&] {
            previewAsTheWindowDoes(*report, settings.month);
        });
        bench::printComparison(QStringLiteral("statement on the connection"),
                               QStringLiteral("first page on screen"), shown.firstPage,
                               targetRatio);
        std::printf("  every page in the preview          median %8.3f ms\n",
                    shown.allPages.median());
        const PreviewTiming laidOut = timePreview(
            settings, host, pages, direct, [&] { previewWhenLaidOut(*report, settings.month); });
        std::printf("  all laid out before the preview    median %8.3f ms   ratio %.3f\n",
                    laidOut.firstPage.subject.median(), laidOut.firstPage.ratio());
    }
    ui::setHost(nullptr);
    forms().DataModule6 = nullptr;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // The preview needs a window system; without a display it is drawn off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runProgram([] { return measure(parseSettings()); });
}
