#include "platform/report/preview_dialog.h"

#include "platform/report/page_painter.h"
#include "platform/report/pdf_writer.h"
#include "platform/ui/guard.h"
#include "platform/ui/host.h"

#include <QAction>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace report
{

namespace
{

void savePdf(const PreparedReport& report, QWidget* parent)
{
    QString path = QFileDialog::getSaveFileName(parent, savePdfActionText, QString(),
                                                QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    if (!writePdf(report, path))
        ui::showError(QStringLiteral("Не удалось записать файл ") + path);
}

void addSavePdfAction(QPrintPreviewDialog& dialog, const PreparedReport& report)
{
    auto* toolbar = dialog.findChild<QToolBar*>();
    auto* action = new QAction(dialog.style()->standardIcon(QStyle::SP_DialogSaveButton),
                               savePdfActionText, &dialog);
    ui::connectGuarded(action, &QAction::triggered, &dialog,
                       [report, parent = &dialog] { savePdf(report, parent); });
    toolbar->addSeparator();
    toolbar->addAction(action);
    if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

} // namespace

std::unique_ptr<QPrintPreviewDialog> createPreviewDialog(const PreparedReport& report,
                                                         QWidget* parent)
{
    auto dialog = std::make_unique<QPrintPreviewDialog>(parent);
    dialog->setWindowTitle(QStringLiteral("Предварительный просмотр"));
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [report](QPrinter* printer) {
                         printer->setFullPage(true);
                         paintReport(*printer, report);
                     });
    // Going through the dialog's own action keeps its zoom buttons in step with the view.
    if (auto* fitWidth = dialog->findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    else
        dialog->findChild<QPrintPreviewWidget*>()->fitToWidth();
    addSavePdfAction(*dialog, report);
    return dialog;
}

void showPreview(const PreparedReport& report, QWidget* parent)
{
    const auto dialog = createPreviewDialog(report, parent);
    dialog->setWindowState(Qt::WindowMaximized);
    ui::host().showModal(*dialog);
}

} // namespace report
