/*
 * Implements the shared reference list dialog over a dataset it holds by reference. The
 * constructor binds the grid and the bottom bar, and routes buttons, double clicks and search
 * typing through guarded handlers to the virtual hooks. showManaging and showPicking set Tag,
 * re-read the query and run the dialog modally. changeOrPick and deleteCurrent branch on Tag and
 * on whether the row still matches the database. Typing filters the query by the start of one
 * field, and an event filter lets the search field move the current row.
 */
#include "refdata/reference_list.h"

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/ui/guard.h"

#include <QKeyEvent>
#include <QVBoxLayout>

ReferenceList::ReferenceList(db::Dataset& list, const ListSetup& setup)
    : list_(list), search_(setup.search), deleteQuestion_(setup.deleteQuestion), use_(setup.use),
      rows_(setup.rows)
{
    setWindowTitle(setup.caption);
    listGrid = new ui::DataGrid;
    listGrid->setBoldCenteredTitles();
    listGrid->bind(list_, setup.columns);

    addButton = new QPushButton(QStringLiteral("Добавить"));
    changeButton = new QPushButton(QStringLiteral("Изменить"));
    deleteButton = new QPushButton(QStringLiteral("Удалить"));
    searchEdit = new QLineEdit;
    exitButton = new QPushButton(QStringLiteral("Выход"));
    // With autoDefault off, moving the focus to a button does not change which button Enter
    // presses.
    for (QPushButton* button : {addButton, changeButton, deleteButton, exitButton})
        button->setAutoDefault(false);
    addButton->setDefault(true);

    bottomBar_ = new QHBoxLayout;
    for (QWidget* control :
         std::initializer_list<QWidget*>{addButton, changeButton, deleteButton, searchEdit})
        bottomBar_->addWidget(control);
    bottomBar_->addStretch();
    bottomBar_->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listGrid, 1);
    layout->addLayout(bottomBar_);
    resize(640, 480);

    ui::connectGuarded(addButton, &QPushButton::clicked, this, [this] { addRow(); });
    ui::connectGuarded(changeButton, &QPushButton::clicked, this, [this] { changeOrPick(); });
    ui::connectGuarded(deleteButton, &QPushButton::clicked, this, [this] { deleteCurrent(); });
    ui::connectGuarded(searchEdit, &QLineEdit::textChanged, this, [this] { applySearch(); });
    ui::connectGuarded(listGrid, &ui::DataGrid::rowDoubleClicked, this,
                       [this] { gridDoubleClicked(); });
    // "Выход" only rejects the modal dialog. showManaging or showPicking then carries on after
    // showModal returns.
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    searchEdit->installEventFilter(this);
}

void ReferenceList::addToBottomBar(QWidget* control)
{
    // Each control is inserted at the search field's index, so added controls sit before it in the
    // order they were added.
    bottomBar_->insertWidget(bottomBar_->indexOf(searchEdit), control);
}

void ReferenceList::showManaging()
{
    Tag = 0;
    // A search field the user cannot see filters nothing.
    if (searchEdit->isHidden())
        stopSearching();
    reread();
    changeButton->setDefault(false);
    changeButton->setText(QStringLiteral("Изменить"));
    addButton->show();
    deleteButton->show();
    addButton->setDefault(true);
    ui::host().showModal(*this);
    // The query is closed once the modal list has returned.
    list_.close();
}

void ReferenceList::showPicking(std::optional<int> startId)
{
    Tag = 1;
    // The search is cleared before the re-read and the locate, so the start row is looked for
    // among every row. Without startId the first row stays current.
    stopSearching();
    reread();
    if (startId)
        list_.locate(QStringLiteral("id"), *startId);
    changeButton->setText(QStringLiteral("Выбрать"));
    addButton->hide();
    deleteButton->hide();
    changeButton->setDefault(true);
    searchEdit->show();
    ui::host().showModal(*this);
    // The next opening, for picking or managing, starts from every row.
    stopSearching();
    // finishPicking runs after stopSearching, so an override finds the query unfiltered.
    finishPicking();
}

void ReferenceList::finishPicking()
{
    changeButton->setDefault(false);
    searchEdit->hide();
    list_.close();
}

void ReferenceList::reread()
{
    list_.close();
    list_.open();
}

void ReferenceList::stopSearching()
{
    searchEdit->clear();
    list_.setFiltered(false);
}

void ReferenceList::FormActivate()
{
    if (!searchEdit->isHidden())
        searchEdit->setFocus();
}

void ReferenceList::changeOrPick()
{
    // With no row there is nothing to change, and a pick leaves the caller as it was.
    if (Tag == 0) {
        // In management mode an empty list does nothing.
        if (list_.isEmpty())
            return;
        // seeCurrentRow checks the current row against rows_.versionTable. No result means the row
        // was changed or deleted elsewhere, so the list is re-read and the user shown
        // rows_.changedMessage.
        const std::optional<SeenRow> seen =
            seeCurrentRow(list_.connection(), list_, rows_.versionTable);
        if (seen) {
            changeRow(*seen);
            return;
        }
        rereadAfterWrite(list_.recNo());
        ui::showError(rows_.changedMessage);
        return;
    }
    // Picking always closes with accept, even when the list is empty and nothing is answered.
    if (!list_.isEmpty())
        answerPick();
    accept();
}

void ReferenceList::deleteCurrent()
{
    // Nothing happens on an empty list or when the user says no.
    if (list_.isEmpty() || !ui::confirmDeletion(deleteQuestion_))
        return;
    // The id and record number are read first, because the delete and the re-read move the current
    // row.
    const int id = list_.fieldByName(QStringLiteral("id")).asInteger();
    const int remembered = list_.recNo();
    deleteUnlessUsed(list_.connection(), use_, rows_, list_, [&] { return deleteRow(id); });
    rereadAfterWrite(remembered);
}

// The table name goes into the statement as text, and the id is bound as :id.
int ReferenceList::deleteById(const QString& table, int id) const
{
    db::Parameters key;
    key.resetNames({QStringLiteral("id")});
    key.setValue(QStringLiteral("id"), id);
    return list_.connection().execute(QStringLiteral("delete from %1 where id = :id").arg(table),
                                      key);
}

// The record number is ignored here, so the first row becomes current. The method is virtual, so a
// subclass can use it.
void ReferenceList::rereadAfterWrite(int)
{
    reread();
}

void ReferenceList::gridDoubleClicked()
{
    changeOrPick();
}

void ReferenceList::applySearch()
{
    const QString text = searchEdit->text();
    // For example, with blankTextShowsAll a text of "  " shows every row; without it, "  " keeps
    // only rows whose field starts with two blanks.
    const bool showAll = search_.blankTextShowsAll ? text.trimmed().isEmpty() : text.isEmpty();
    if (showAll) {
        list_.setFiltered(false);
        return;
    }
    list_.setFilter(db::RowFilter::startsWith(search_.field, text));
    list_.setFiltered(true);
}

bool ReferenceList::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the search field are caught here. Returning true keeps the key from
    // reaching the field.
    if (watched == searchEdit && event->type() == QEvent::KeyPress) {
        bool consumed = false;
        // The handler runs guarded. If it throws, consumed stays false and the field gets the key.
        ui::runGuarded([&] { consumed = searchKeyPress(static_cast<QKeyEvent*>(event)); });
        return consumed;
    }
    return QDialog::eventFilter(watched, event);
}

// Up and Down move the list's row; what else gets through depends on the list.
bool ReferenceList::searchKeyPress(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Up:
        list_.prior();
        return true;
    case Qt::Key_Down:
        list_.next();
        return true;
    case Qt::Key_Backspace:
    // These keys always reach the field, so they keep their usual effect in the field and the
    // dialog.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        if (search_.onlyUpDownConsumed)
            return false;
        const QString text = key->text();
        // Keys that type nothing printable, such as Home, End or Delete, are swallowed, so the
        // caret stays put. Letters and digits still reach the field and the search.
        return text.isEmpty() || !text.at(0).isPrint();
    }
}
