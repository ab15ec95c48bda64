#pragma once

#include <QHBoxLayout>
#include <QPushButton>

class QDialog;

namespace ui
{

// The confirming and cancelling buttons at the foot of an edit dialog, set at its right. Enter
// presses the confirming one, the dialog's default button; the cancelling one rejects the dialog.
struct DialogButtons {
    QPushButton* confirm;
    QPushButton* cancel;
    QHBoxLayout* row;
};

DialogButtons dialogButtons(QDialog& dialog, const QString& confirmCaption,
                            const QString& cancelCaption);

} // namespace ui
