#pragma once

#include "platform/report/layout.h"

#include <memory>

class QPrintPreviewDialog;
class QWidget;

namespace report
{

// The caption of the preview's action that saves the report as a PDF file.
inline const QString savePdfActionText = QStringLiteral("Сохранить в PDF");

// A print preview of a report that may still be being laid out. It opens at most of the
// screen, centred, asking to be maximised, fitted to the page width, on the pages final so far;
// while it waits for the user it lays out the rest and takes the new pages in. Printing (the
// page range and copies of the print dialog honoured) and the extra toolbar action that saves
// the pages as a PDF file lay out whatever is left first.
std::unique_ptr<QPrintPreviewDialog> createPreviewDialog(std::shared_ptr<ReportLayout> layout,
                                                         QWidget* parent);
std::unique_ptr<QPrintPreviewDialog> createPreviewDialog(const PreparedReport& report,
                                                         QWidget* parent);

// Shows the preview modally over the parent, through the window host, and returns when the
// user closes it.
void showPreview(const PreparedReport& report, QWidget* parent);

// Lays the definition out over the source and shows the preview as soon as the first page is
// ready. Returns every page of the report once the preview has closed, so the source may go.
PreparedReport previewReport(const ReportDefinition& definition, const DataSource& source,
                             QWidget* parent);

} // namespace report
