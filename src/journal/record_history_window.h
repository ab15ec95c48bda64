#pragma once

#include "journal/record_history.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <optional>

class QAction;

namespace journal
{

// The history of a journal record: its versions with who changed what, and the
// records deleted from its day and shift, which the full-access role may restore.
class RecordHistoryWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RecordHistoryWindow(QWidget* parent = nullptr);

    // Switches the journal's history command off, with the reason, when the
    // database keeps no history.
    static void offerCommand(QAction& command, db::Connection& connection);

    // Shows the record's versions (none when the list is empty) and the records
    // deleted from the day and shift, modally.
    void showFor(std::optional<int> recordId, const QDate& day, int shift);

    QTabWidget* pages;   // "Версии записи", "Удалённые записи"
    QLabel* recordLabel; // which record the versions are of
    QTableWidget* versionsTable;
    QTableWidget* deletedTable;
    QPushButton* restoreButton; // "Восстановить", full access only
    QPushButton* closeButton;   // "Закрыть"

    void restoreChosenRecord(); // "Восстановить"

private:
    void loadVersions();
    void loadDeleted();
    void offerRestore();

    db::Connection& connection() const;

    std::optional<int> recordId_;
    QDate day_;
    int shift_ = 1;
    std::vector<RecordVersion> deleted_;
};

} // namespace journal
