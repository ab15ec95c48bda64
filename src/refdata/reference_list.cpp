#include "refdata/reference_list.h"

#include "platform/db/dataset.h"
#include "platform/ui/guard.h"

#include <QKeyEvent>
#include <QVBoxLayout>

ReferenceList::ReferenceList(db::Dataset& list, const ListSetup& setup)
    : list_(list), search_(setup.search), deleteQuestion_(setup.deleteQuestion)
{
    setWindowTitle(setup.caption);
    DBGrid1 = new ui::DataGrid;
    DBGrid1->setBoldCenteredTitles();
    DBGrid1->bind(list_, setup.columns);

    Button1 = new QPushButton(QStringLiteral("Добавить"));
    Button2 = new QPushButton(QStringLiteral("Изменить"));
    Button3 = new QPushButton(QStringLiteral("Удалить"));
    Edit1 = new QLineEdit;
    Button4 = new QPushButton(QStringLiteral("Выход"));
    for (QPushButton* button : {Button1, Button2, Button3, Button4})
        button->setAutoDefault(false);
    Button1->setDefault(true);

    bottomBar_ = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{Button1, Button2, Button3, Edit1})
        bottomBar_->addWidget(control);
    bottomBar_->addStretch();
    bottomBar_->addWidget(Button4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(bottomBar_);
    resize(640, 480);

    ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { addRow(); });
    ui::connectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ui::connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ui::connectGuarded(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    ui::connectGuarded(DBGrid1, &ui::DataGrid::rowDoubleClicked, this,
                       [this] { DBGrid1DblClick(); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
    Edit1->installEventFilter(this);
}

void ReferenceList::addToBottomBar(QWidget* control)
{
    bottomBar_->insertWidget(bottomBar_->indexOf(Edit1), control);
}

void ReferenceList::showManaging()
{
    Tag = 0;
    list_.open();
    Button2->setDefault(false);
    Button2->setText(QStringLiteral("Изменить"));
    Button1->show();
    Button3->show();
    Button1->setDefault(true);
    ui::host().showModal(*this);
    list_.close();
}

void ReferenceList::showPicking(std::optional<int> startId)
{
    Tag = 1;
    list_.open();
    if (startId)
        list_.locate(QStringLiteral("id"), *startId);
    Button2->setText(QStringLiteral("Выбрать"));
    Button1->hide();
    Button3->hide();
    Button2->setDefault(true);
    Edit1->show();
    Edit1->clear();
    ui::host().showModal(*this);
    finishPicking();
}

void ReferenceList::finishPicking()
{
    Button2->setDefault(false);
    Edit1->hide();
    list_.close();
}

void ReferenceList::FormActivate()
{
    if (!Edit1->isHidden())
        Edit1->setFocus();
}

void ReferenceList::Button2Click()
{
    // With no row there is nothing to change, and a pick leaves the caller as it was.
    if (Tag == 0) {
        if (!list_.isEmpty())
            changeRow();
        return;
    }
    if (!list_.isEmpty())
        answerPick();
    accept();
}

void ReferenceList::Button3Click()
{
    if (list_.isEmpty() || !ui::confirmDeletion(deleteQuestion_))
        return;
    deleteRow();
}

void ReferenceList::deleteRow()
{
    list_.deleteRecord();
    list_.close();
    list_.open();
}

void ReferenceList::DBGrid1DblClick()
{
    Button2Click();
}

void ReferenceList::Edit1Change()
{
    const QString text = Edit1->text();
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
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        bool consumed = false;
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
        return text.isEmpty() || !text.at(0).isPrint();
    }
}
