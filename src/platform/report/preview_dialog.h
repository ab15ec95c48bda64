#pragma once

#include "platform/report/prepared_report.h"

#include <memory>

class QPrintPreviewDialog;
class QWidget;

namespace report
{

// The caption of the preview's action that saves the report as a PDF file.
inline const QString savePdfActionText = QStringLiteral("Сохранить в PDF");

// A print preview of the report, opened fitted to the page width, printing through its own
// print action to any printer, with an extra toolbar action that saves the pages as a PDF file.
std::unique_ptr<QPrintPreviewDialog> createPreviewDialog(const PreparedReport& report,
                                                         QWidget* parent);

// Shows the preview modally over the parent, through the window host, and
// returns when the user closes it.
void showPreview(const PreparedReport& report, QWidget* parent);

} // namespace report
