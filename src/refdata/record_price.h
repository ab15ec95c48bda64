#pragma once

// The unit price handed to a production record when its operation is picked:
// the operation's lowest step price, doubled on a day off, then raised by a
// fifth in the third shift and by half in overtime (shift 4).
double recordPrice(double lowestStepPrice, bool dayOff, int shift);
