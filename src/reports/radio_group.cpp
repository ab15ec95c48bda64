/*
 * Builds a framed column of radio buttons whose ids in the button group are their positions in
 * items, so indexes map straight to buttons. The group is exclusive, so checking one button
 * unchecks the one checked before.
 */
#include "reports/radio_group.h"

#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent)
{
    auto* layout = new QVBoxLayout(this);
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items[index]);
        buttons_.addButton(button, index);
        layout->addWidget(button);
    }
}

void RadioGroup::setItemIndex(int index)
{
    // index must be one the constructor gave a button, 0 to items.size() - 1.
    item(index)->setChecked(true);
}

QRadioButton* RadioGroup::item(int index) const
{
    return qobject_cast<QRadioButton*>(buttons_.button(index));
}
