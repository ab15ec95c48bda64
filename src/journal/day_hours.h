#pragma once

#include <QDate>

class TDataModule6;

// The total hours of a worker's records of one shift and day, 0 when there
// are none; read through the data module's scratch query.
int dayHours(TDataModule6& dataModule, int workerId, int shift, const QDate& date);
