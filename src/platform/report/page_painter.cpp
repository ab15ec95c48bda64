#include "platform/report/page_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <numeric>

namespace report
{

namespace
{

// Keeps text off the frame lines at the item's left and right edges.
constexpr double textPaddingMm = 0.5;

QRectF toDevice(const QRectF& rectMm, QSizeF unitsPerMm)
{
    return {rectMm.x() * unitsPerMm.width(), rectMm.y() * unitsPerMm.height(),
            rectMm.width() * unitsPerMm.width(), rectMm.height() * unitsPerMm.height()};
}

QFont fontOf(const Style& style)
{
    QFont font(style.fontFamily);
    font.setPointSizeF(style.fontSize);
    font.setBold(style.bold);
    return font;
}

void paintFrame(QPainter& painter, const QRectF& rect, const Frame& frame, QSizeF unitsPerMm)
{
    if (frame.sides == NoSides)
        return;
    // Square caps close the corners of solid frames; dots keep their own length.
    const auto cap = frame.style == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap;
    painter.setPen(QPen(frame.color, frame.widthMm * unitsPerMm.height(), frame.style, cap));
    if (frame.sides & TopSide)
        painter.drawLine(rect.topLeft(), rect.topRight());
    if (frame.sides & BottomSide)
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (frame.sides & LeftSide)
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    if (frame.sides & RightSide)
        painter.drawLine(rect.topRight(), rect.bottomRight());
}

void paintItem(QPainter& painter, const PlacedItem& item, QSizeF unitsPerMm)
{
    const QRectF rect = toDevice(item.rectMm, unitsPerMm);
    const Style& style = item.style;
    if (style.background.isValid())
        painter.fillRect(rect, style.background);
    if (!item.text.isEmpty()) {
        // Every state change is a command of the preview's recorded pages: only real changes
        // are made. drawText keeps a text that does not fit inside its rectangle.
        const QFont font = fontOf(style);
        if (painter.font() != font)
            painter.setFont(font);
        if (painter.pen() != QPen(Qt::black))
            painter.setPen(Qt::black);
        const double padding = textPaddingMm * unitsPerMm.width();
        const int flags = int(style.alignment) | (style.wordWrap ? Qt::TextWordWrap : 0);
        painter.drawText(rect.adjusted(padding, 0, -padding, 0), flags, item.text);
    }
    paintFrame(painter, rect, style.frame, unitsPerMm);
}

} // namespace

void paintPage(QPainter& painter, const Page& page, QSizeF unitsPerMm)
{
    for (const PlacedItem& item : page.items)
        paintItem(painter, item, unitsPerMm);
}

bool paintPages(QPagedPaintDevice& device, const PreparedReport& report, const QList<int>& pages)
{
    if (pages.isEmpty())
        return true;
    device.setPageSize(QPageSize(report.page.paper));
    device.setPageOrientation(report.page.orientation);
    // Items are placed from the paper's corner; a printer that keeps margins of its own moves
    // the painter's origin by them, which the translation below takes back.
    device.setPageMargins(QMarginsF(), QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QPageLayout layout = device.pageLayout();
    painter.translate(-layout.paintRectPixels(device.logicalDpiX()).topLeft());
    const QSizeF unitsPerMm(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    for (int index = 0; index < pages.size(); ++index) {
        if (index > 0)
            device.newPage();
        paintPage(painter, report.pages.at(pages[index]), unitsPerMm);
    }
    return painter.end();
}

bool paintReport(QPagedPaintDevice& device, const PreparedReport& report)
{
    QList<int> pages(report.pages.size());
    std::iota(pages.begin(), pages.end(), 0);
    return paintPages(device, report, pages);
}

} // namespace report
