#pragma once

#include "platform/ui/host.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVector>
#include <functional>

namespace db
{
class Dataset;
}

// An editor of one reference row, opened by its list in add mode (1) or
// change mode (2): a group box of fields above "Записать" and "Отмена".
class ReferenceEditor : public QDialog, public ui::Activatable
{
    Q_OBJECT

public:
    // The first field takes the focus.
    void FormActivate() override;

    int Tag = 1; // editor mode: 1 add, 2 change

    QGroupBox* fieldsBox;
    QPushButton* saveButton;   // "Записать"
    QPushButton* cancelButton; // "Отмена"

    virtual void saveRow() = 0;

protected:
    explicit ReferenceEditor(const QString& groupCaption);

    bool adding() const { return Tag == 1; }
    // Adds a labelled row to the group box; the first field added takes the focus.
    void addField(const QString& label, QWidget* field);
    void addField(QWidget* label, QWidget* field);
    void setFirstFocus(QWidget* field) { firstFocus_ = field; }

private:
    QFormLayout* fields_;
    QWidget* firstFocus_ = nullptr;
};

// "Все поля должны быть заполнены!" when any of the texts is empty after trimming.
bool refuseEmptyFields(std::initializer_list<QString> texts);

// Stores a new row of a list's query: the fields are set by `fill`, the row is
// posted and the query re-read. A row the database refuses is dropped again, so
// nothing half-entered stays in the list.
void appendListRow(db::Dataset& list, const std::function<void()>& fill);

// Writes the values into the row with the id of a list's table and re-reads the
// list. When the row is no longer there (another workstation deleted it) the
// user is told and nothing is written; answers whether the row was changed.
bool updateListRow(db::Dataset& list, const QString& table, int id,
                   const QVector<QPair<QString, QVariant>>& values);
