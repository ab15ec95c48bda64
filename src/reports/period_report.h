#pragma once

#include "platform/db/dataset.h"
#include "platform/report/definition.h"
#include "platform/report/prepared_report.h"

#include <QObject>

class QWidget;

// A query of the report window on the program's connection: its lines, with the period
// parameters data1 ("с", inclusive) and data2 ("по", exclusive) declared.
class PeriodQuery : public db::Dataset
{
public:
    explicit PeriodQuery(const QStringList& lines);
};

// A period report: a banded definition laid out over the rows of its own query. The report
// window opens the query for the period, sets the title and prepares the pages.
class PeriodReport : public QObject
{
    Q_OBJECT

public:
    // The query the report prints, with its period parameters declared.
    virtual db::Dataset& query() = 0;

    // Lays the report out over the rows the open query shows (its filter applies) into
    // Prepared.
    void Prepare();
    // Shows the report's preview over the parent as soon as its first page is laid out; the
    // preview lays out the rest meanwhile, and Prepared holds every page once it has closed.
    void Preview(QWidget* parent);

    // The text of the title label.
    QString Title;
    // The pages of the last preparation, as the preview shows them.
    report::PreparedReport Prepared;

protected:
    virtual report::ReportDefinition definition() const = 0;
};
