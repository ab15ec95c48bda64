#pragma once

#include <QDate>
#include <QString>

// A report period: from the day "с" to the day "по", both included.
struct ReportPeriod {
    QDate from;
    QDate to;
};

// The calendar month before the one of the given day, from its first to its last day (in
// January, December of the year before).
ReportPeriod previousMonth(const QDate& today);

// The items of "Вид продукции": every record, finished goods only (naimen 0), or everything
// else ("Заготовки"), so that the last two add up to the first.
enum class ProductKind { All = 0, Finished = 1, Blanks = 2 };

// The records a report counts.
struct RecordChoice {
    ReportPeriod period;
    ProductKind kind = ProductKind::All;
    bool acceptedOnly = false;
};

// "с 01.11.2026 по 30.11.2026", and ", только принятые записи" when only those count.
QString choiceTitle(const RecordChoice& choice);
