#pragma once

#include <QLineEdit>
#include <QPushButton>

// Small pieces of the edit dialogs' forms.
namespace ui
{

// A field showing a value the user does not type (one picked from a list window, a computed
// price): read only and passed over by the focus.
QLineEdit* readOnlyField();

// The "..." button beside a field that opens the list to pick its value from; Enter in the
// dialog does not press it.
QPushButton* pickButton();

// The field with its button at its right, as one row of a form.
QWidget* withPickButton(QLineEdit* field, QPushButton* button);

} // namespace ui
