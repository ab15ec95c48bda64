#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/host.h"
#include "refdata/reference_use.h"
#include "refdata/seen_row.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace db
{
class Dataset;
}

// How one list searches as the user types into its search field.
struct SearchRules {
    // The field whose beginning the typed text matches, ignoring letter case.
    QString field;
    // A text of blanks only shows every row (otherwise blanks are searched for too).
    bool blankTextShowsAll = false;
    // Only Up and Down are taken from the field; otherwise every key that types
    // nothing (caret keys, Delete) is swallowed as well.
    bool onlyUpDownConsumed = false;
};

// What sets one reference list apart from the others.
struct ListSetup {
    QString caption;
    QVector<ui::GridColumn> columns;
    SearchRules search;
    QString deleteQuestion;
    ReferenceUse use;
    BookRows rows;
};

// A reference list over a shared query, opened either to manage its rows
// (add, change, delete; list mode 0) or for a dialog to pick one (list mode 1).
class ReferenceList : public QDialog, public ui::Activatable
{
    Q_OBJECT

public:
    // Management mode: the list's own add, change and delete over the rows as
    // they are now; the query is closed again when the list closes.
    void showManaging();
    // The search field takes the focus when it is visible.
    void FormActivate() override;

    int Tag = 0; // list mode: 0 management, anything else picking

    ui::DataGrid* listGrid;
    QPushButton* addButton;    // "Добавить"
    QPushButton* changeButton; // "Изменить" / "Выбрать"
    QPushButton* deleteButton; // "Удалить"
    QLineEdit* searchEdit;     // search
    QPushButton* exitButton;   // "Выход"

    // Change the current row (when the database still holds it as shown), or
    // choose it and close.
    void changeOrPick();
    // Delete the current row after the question, unless other rows use it.
    void deleteCurrent();
    void applySearch();
    virtual void gridDoubleClicked();

protected:
    ReferenceList(db::Dataset& list, const ListSetup& setup);

    db::Dataset& list() const { return list_; }
    // Puts a control of the list's own into the bottom bar, before the search field.
    void addToBottomBar(QWidget* control);

    virtual void addRow() = 0;
    // Opens the editor on the current row, as seen.
    virtual void changeRow(const SeenRow& seen) = 0;
    // Deletes the row with the id; answers the number of rows deleted.
    virtual int deleteRow(int id) = 0;
    // Deletes the row with the id from a table; answers the number of rows deleted.
    int deleteById(const QString& table, int id) const;
    // Re-reads the list after a delete, done or refused, or a change refused
    // before the editor opened; the first row is current.
    virtual void rereadAfterWrite(int recNo);
    // Picking mode: the list is shown modally over the rows as they are now and
    // the chosen row handed to the caller through answerPick(). The list starts
    // on the row with the given id, when there is one, else on the first row.
    void showPicking(std::optional<int> startId = std::nullopt);
    // Hands the current row to the caller; only called when there is a row.
    virtual void answerPick() = 0;
    // Restores the list after a pick, once its search is off: "Выбрать" no
    // longer default, the search field hidden, the query closed.
    virtual void finishPicking();
    // Reads the query afresh; the first row becomes current.
    void reread();
    // Empties the search field and shows every row again.
    void stopSearching();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool searchKeyPress(class QKeyEvent* key);

    db::Dataset& list_;
    SearchRules search_;
    QString deleteQuestion_;
    ReferenceUse use_;
    BookRows rows_;
    QHBoxLayout* bottomBar_;
};
