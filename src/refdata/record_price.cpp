#include "refdata/record_price.h"

double recordPrice(double lowestStepPrice, bool dayOff, int shift)
{
    double price = lowestStepPrice;
    if (dayOff)
        price *= 2.0;
    if (shift == 3)
        price *= 1.2;
    else if (shift == 4)
        price *= 1.5;
    return price;
}
