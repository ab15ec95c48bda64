#pragma once

#include "platform/db/command.h"
#include "refdata/reference_editor.h"

#include <QLineEdit>

// The editor of one kind of operation.
class TForm9 : public ReferenceEditor
{
    Q_OBJECT

public:
    TForm9();

    // Change mode: the kind as its list showed it.
    void showKind(const SeenRow& seen, const QString& name);

    void saveRow() override;

    QLineEdit* kindEdit; // "Операция"

private:
    QString shownName_;
    db::Command update_;
};

// Sets the command to write the name of the kind with the id.
void composeKindChange(db::Command& update, int id, const QString& name);
