#pragma once

#include "platform/report/definition.h"

namespace report
{

// An item with its final place and text. The rectangle is in millimetres from the top-left
// corner of the paper.
struct PlacedItem {
    QRectF rectMm;
    QString text;
    Style style;
};

struct Page {
    QList<PlacedItem> items;
};

// A report laid out into pages, ready to be painted, printed or written to PDF.
struct PreparedReport {
    PageSetup page;
    QList<Page> pages;
};

} // namespace report
