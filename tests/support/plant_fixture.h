#pragma once

#include <QDate>
#include <QString>
#include <initializer_list>

// Small fixtures for window tests: each call inserts one row and answers its id.
namespace plant
{

// A worker in the directory; its id and number are equal.
int addWorker(const QString& name, const QString& position = QString());
int addProduct(const QString& marka, double massa = 1);
int addKind(const QString& vid);
// An operation with one piece-rate step per price (thresholds 0, 100, 200 …).
int addOperation(int productId, int kindId, int naimen, std::initializer_list<double> prices);

struct Record {
    int workerId = 0;
    int productId = 0;
    int operationId = 0;
    QDate date;
    int shift = 1;
    double price = 0;
    int quantity = 0;
    int rejects = 0;
    int hours = 0;
    int color = 0;
    QString ok = QStringLiteral("no");
};
int addRecord(const Record& record);

} // namespace plant
