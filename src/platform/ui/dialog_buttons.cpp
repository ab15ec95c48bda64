/*
 * Builds the confirming and cancelling buttons in a right-aligned row; only cancel is wired, to
 * reject, so the caller connects confirm itself.
 */
#include "platform/ui/dialog_buttons.h"

#include <QDialog>

namespace ui
{

DialogButtons dialogButtons(QDialog& dialog, const QString& confirmCaption,
                            const QString& cancelCaption)
{
    DialogButtons buttons{new QPushButton(confirmCaption), new QPushButton(cancelCaption),
                          new QHBoxLayout};
    // With auto-default off on both, focus on cancel does not make it the default, so Enter still
    // presses confirm.
    buttons.confirm->setAutoDefault(false);
    buttons.cancel->setAutoDefault(false);
    buttons.confirm->setDefault(true);
    buttons.row->addStretch();
    buttons.row->addWidget(buttons.confirm);
    buttons.row->addWidget(buttons.cancel);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace ui
