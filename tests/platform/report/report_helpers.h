#pragma once

#include "platform/report/prepared_report.h"

#include <QStringList>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace report::testing
{

inline Band band(double heightMm, QList<Item> items, std::vector<Band> children = {})
{
    return Band{heightMm, std::move(items), std::move(children)};
}

// The texts of a page's items in the order they were laid out.
inline QStringList texts(const Page& page)
{
    QStringList result;
    for (const PlacedItem& item : page.items)
        result.append(item.text);
    return result;
}

// The texts of every page.
inline QList<QStringList> texts(const PreparedReport& report)
{
    QList<QStringList> result;
    for (const Page& page : report.pages)
        result.append(texts(page));
    return result;
}

} // namespace report::testing
