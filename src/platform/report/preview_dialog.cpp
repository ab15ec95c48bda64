#include "platform/report/preview_dialog.h"

#include "platform/report/page_painter.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/print_job.h"
#include "platform/ui/guard.h"
#include "platform/ui/host.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace report
{

namespace
{

using Layout = std::shared_ptr<ReportLayout>;

// How long the preview lays out pages at a time before it lets the user act again.
constexpr int layoutSliceMs = 20;
// How often a preview still waiting for pages takes in the ones laid out meanwhile.
constexpr int previewUpdateMs = 2000;
// The share of the screen the preview takes where no window manager maximises it.
constexpr double screenShare = 0.9;

void savePdf(ReportLayout& layout, QWidget* parent)
{
    QString path = QFileDialog::getSaveFileName(parent, savePdfActionText, QString(),
                                                QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    if (!writePdf(layout.finish(), path))
        ui::showError(QStringLiteral("Не удалось записать файл ") + path);
}

void addSavePdfAction(QPrintPreviewDialog& dialog, const Layout& layout)
{
    auto* toolbar = dialog.findChild<QToolBar*>();
    auto* action = new QAction(dialog.style()->standardIcon(QStyle::SP_DialogSaveButton),
                               savePdfActionText, &dialog);
    ui::connectGuarded(action, &QAction::triggered, &dialog,
                       [layout, parent = &dialog] { savePdf(*layout, parent); });
    toolbar->addSeparator();
    toolbar->addAction(action);
    if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

// The preview widget draws on its printer through a picture-recording engine; a real printer
// never has one.
bool isPreview(QPrinter& printer)
{
    return printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Picture;
}

// The preview shows the pages final so far; a printer gets the whole report.
void paint(QPrinter& printer, ReportLayout& layout)
{
    if (isPreview(printer)) {
        printer.setFullPage(true);
        paintReport(printer, layout.report());
    } else {
        printReport(printer, layout.finish());
    }
}

// Starts a timer once a widget has painted for the first time.
class FirstPaintStarter : public QObject
{
public:
    FirstPaintStarter(QWidget& widget, QTimer& timer) : QObject(&timer), timer_(timer)
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            timer_.start(0);
        }
        return false;
    }

private:
    QTimer& timer_;
};

// Lays out the rest of the report while the preview waits for the user, a slice at a time,
// from the moment the preview has drawn its first pages. Drawing the pages into the preview
// costs far more than laying them out, and the preview draws all its pages each time it takes
// new ones in: it does so at the end, and meanwhile at most once in a while.
void layOutInBackground(QPrintPreviewDialog& dialog, const Layout& layout)
{
    if (layout->finished())
        return;
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    auto* timer = new QTimer(&dialog);
    auto sinceUpdate = std::make_shared<QElapsedTimer>();
    sinceUpdate->start();
    ui::connectGuarded(timer, &QTimer::timeout, &dialog, [timer, preview, layout, sinceUpdate] {
        // A failure stops the work; the error box shows it.
        timer->stop();
        QElapsedTimer slice;
        slice.start();
        while (slice.elapsed() < layoutSliceMs && layout->layOutPage()) {
        }
        if (layout->finished() || sinceUpdate->elapsed() >= previewUpdateMs) {
            preview->updatePreview();
            sinceUpdate->start();
        }
        if (!layout->finished())
            timer->start();
    });
    new FirstPaintStarter(*preview->findChild<QGraphicsView*>()->viewport(), *timer);
}

// Most of the screen, centred, for a window manager that does not maximise; then maximised.
void fitToScreen(QDialog& dialog, QWidget* parent)
{
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        QRect frame(QPoint(), available.size() * screenShare);
        frame.moveCenter(available.center());
        dialog.setGeometry(frame);
    }
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
}

} // namespace

std::unique_ptr<QPrintPreviewDialog> createPreviewDialog(Layout layout, QWidget* parent)
{
    auto dialog = std::make_unique<QPrintPreviewDialog>(parent);
    dialog->setWindowTitle(QStringLiteral("Предварительный просмотр"));
    ui::connectGuarded(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                       [layout](QPrinter* printer) { paint(*printer, *layout); });
    // Going through the dialog's own action keeps its zoom buttons in step with the view.
    if (auto* fitWidth = dialog->findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    else
        dialog->findChild<QPrintPreviewWidget*>()->fitToWidth();
    addSavePdfAction(*dialog, layout);
    layOutInBackground(*dialog, layout);
    fitToScreen(*dialog, parent);
    return dialog;
}

std::unique_ptr<QPrintPreviewDialog> createPreviewDialog(const PreparedReport& report,
                                                         QWidget* parent)
{
    return createPreviewDialog(std::make_shared<ReportLayout>(report), parent);
}

void showPreview(const PreparedReport& report, QWidget* parent)
{
    const auto dialog = createPreviewDialog(report, parent);
    ui::host().showModal(*dialog);
}

PreparedReport previewReport(const ReportDefinition& definition, const DataSource& source,
                             QWidget* parent)
{
    const auto layout = std::make_shared<ReportLayout>(definition, source);
    layout->layOutPage();
    const auto dialog = createPreviewDialog(layout, parent);
    ui::host().showModal(*dialog);
    return layout->finish();
}

} // namespace report
