#pragma once

class QDate;

// The unit price of a production record: the operation's lowest step price,
// doubled on a day off, then raised by a fifth in the third shift and by half
// in overtime (shift 4), in exact decimals and rounded to 4 decimals.
double recordPrice(double lowestStepPrice, bool dayOff, int shift);

// Saturday and Sunday are days off; a holiday is ticked by hand.
bool isWeekend(const QDate& date);
