#pragma once

#include "platform/db/dataset.h"
#include "platform/report/definition.h"
#include "platform/report/prepared_report.h"
#include "reports/report_period.h"

#include <QObject>

class QWidget;

// A record's amount: the price times the net quantity in exact decimals, rounded half up to
// kopecks once per record. Every line and total of money is a sum of these.
extern const QString recordAmount;

// The line every period query's where clause ends with: the product kind (:kind, see
// ProductKind; a kind left empty in the directory counts as finished goods, as the reports print
// it) and, with :accepted 1, only the records accepted ("ok", or "да" from earlier years).
extern const QString recordChoiceCondition;

// A query of the report window on the program's connection: its lines, with the parameters of
// a record choice declared: data1 ("с", inclusive), data2 (the day after "по", exclusive),
// kind and accepted.
class PeriodQuery : public db::Dataset
{
public:
    explicit PeriodQuery(const QStringList& lines);

    // Opens the query anew on the records of the choice.
    void openFor(const RecordChoice& choice);
};

// A period report: a banded definition laid out over the rows of its own query. The report
// window opens the query for its choice, sets the title and prepares the pages.
class PeriodReport : public QObject
{
    Q_OBJECT

public:
    // The query the report prints, with its parameters declared.
    virtual PeriodQuery& query() = 0;

    // Lays the report out over the rows of the open query into Prepared.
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
