#pragma once

#include "platform/db/dataset.h"
#include "platform/report/definition.h"
#include "platform/report/prepared_report.h"

#include <QObject>

// The time sheet printout: one line per worker with the month's hours of all shifts added
// together, day by day, and the month's total; workers of the same name are lines of their own,
// and a worker the person directory lacks is a line under the worker's number.
class TForm15 : public QObject
{
    Q_OBJECT

public:
    TForm15();

    // Opens H_Tabel for the month.
    void openMonth(int month, int year);

    // The pages over the rows of the open H_Tabel, headed with periodHeading.
    report::PreparedReport Prepare() const;

    // The month's hours per worker, all shifts summed, in name order: fio, sd1 … sd31.
    db::Dataset H_Tabel;
    // The heading label, e.g. "Март 2021 г.".
    QString periodHeading = QStringLiteral("Данные за:");

private:
    report::ReportDefinition definition() const;
};
