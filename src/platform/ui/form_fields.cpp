/*
 * Makes small pieces for form rows: a read-only field skipped by focus, a narrow "..." button, and
 * a margin-free row joining the two.
 */
#include "platform/ui/form_fields.h"

#include <QHBoxLayout>

namespace ui
{

QLineEdit* readOnlyField()
{
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

QPushButton* pickButton()
{
    auto* button = new QPushButton(QStringLiteral("..."));
    button->setFixedWidth(28);
    // Auto-default off keeps the button from becoming the default when focused, so Enter does not
    // open the list.
    button->setAutoDefault(false);
    return button;
}

QWidget* withPickButton(QLineEdit* field, QPushButton* button)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(button);
    return row;
}

} // namespace ui
