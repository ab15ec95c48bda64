#pragma once

#include <QString>

// The numbers typed into the production record dialog. Each is a whole number
// within its bounds, or the save is refused with a message naming the field.
namespace record_fields
{

constexpr int maxQuantity = 9'999'999;
constexpr int maxHours = 24;
constexpr int maxColour = 9'999;

// The most digits each field takes, whatever the way in.
constexpr int quantityDigits = 7;
constexpr int hoursDigits = 2;
constexpr int colourDigits = 4;

// A bound as the user reads it: "9 999 999".
QString grouped(int value);

// Each throws a conversion error naming the field when the text, trimmed, is
// not a whole number within the field's bounds.
int quantity(const QString& text);
int hours(const QString& text);
// Rejects cannot exceed the quantity.
int rejects(const QString& text, int quantity);
// An empty colour is 0.
int colour(const QString& text);

} // namespace record_fields
