#pragma once

#include "platform/ui/host.h"
#include "refdata/seen_row.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVector>
#include <functional>

namespace db
{
class Command;
class Dataset;
} // namespace db

// An editor of one reference row, opened by its list in add mode (1) or
// change mode (2): a group box of fields above "Записать" and "Отмена".
class ReferenceEditor : public QDialog, public ui::Activatable
{
    Q_OBJECT

public:
    // The first field takes the focus.
    void FormActivate() override;

    int Tag = 1; // editor mode: 1 add, 2 change
    // Change mode: the row being changed, as its list showed it.
    SeenRow Seen;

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
    // A row of several widgets, a number field with its limit hint; it never takes the focus first.
    void addField(const QString& label, QLayout* row);
    void addField(QWidget* label, QLayout* row);
    void setFirstFocus(QWidget* field) { firstFocus_ = field; }
    // Writes a change of the row seen (the update writes only the fields the
    // user changed). When another workstation changed or deleted the row
    // meanwhile, nothing is written: the list is read again, the user is told,
    // and the editor closes. Answers whether the change was written.
    bool writeChange(db::Command& update, const BookRows& book, db::Dataset& list);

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
