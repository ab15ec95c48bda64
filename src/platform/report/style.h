#pragma once

#include <QColor>
#include <QFlags>
#include <QString>

namespace report
{

enum FrameSide {
    NoSides = 0,
    LeftSide = 1,
    TopSide = 2,
    RightSide = 4,
    BottomSide = 8,
    AllSides = 15
};
Q_DECLARE_FLAGS(FrameSides, FrameSide)

// Lines drawn along chosen sides of an item.
struct Frame {
    FrameSides sides = NoSides;
    double widthMm = 0.2;
    Qt::PenStyle style = Qt::SolidLine;
    QColor color = Qt::black;
};

// How an item looks. The builder methods return a changed copy, so a report can start from one
// base style and derive the others: `Style cell = Style().sized(9); cell.bolded().aligned(...)`.
struct Style {
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10; // points
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor background; // invalid: transparent
    Frame frame;
    bool wordWrap = false;

    Style font(const QString& family) const { return with(&Style::fontFamily, family); }
    Style sized(double points) const { return with(&Style::fontSize, points); }
    Style bolded(bool on = true) const { return with(&Style::bold, on); }
    // Horizontal alignment; text is always centred vertically.
    Style aligned(Qt::Alignment horizontal) const
    {
        return with(&Style::alignment, (horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    }
    Style filled(const QColor& fill) const { return with(&Style::background, fill); }
    Style framed(FrameSides sides, double widthMm = 0.2, Qt::PenStyle pen = Qt::SolidLine,
                 const QColor& color = Qt::black) const
    {
        return with(&Style::frame, Frame{sides, widthMm, pen, color});
    }
    Style wrapped(bool on = true) const { return with(&Style::wordWrap, on); }

private:
    template <typename T, typename V> Style with(T Style::*member, const V& value) const
    {
        Style copy = *this;
        copy.*member = value;
        return copy;
    }
};

} // namespace report

Q_DECLARE_OPERATORS_FOR_FLAGS(report::FrameSides)
