#include "refdata/steps_editor.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "platform/ui/guard.h"
#include "platform/ui/host.h"
#include "refdata/step_writes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

TForm22::TForm22() : norm(forms().DataModule6->ADO_DB)
{
    setWindowTitle(QStringLiteral("Норматив"));
    prepareSteps(norm);

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    stepsGrid = new StepsGrid;
    stepsGrid->setBoldCenteredTitles();
    stepsGrid->verticalHeader()->show();
    stepsGrid->bind(norm, {{"norma", "Норматив", 90, right, true},
                           {"price", "Цена", 90, right, true, true, QStringLiteral("#0.00#")},
                           {"prize", "Премия, %", 90, right, true}});
    stepsGrid->leavingCell = [this](bool toAnotherRow) { return leaveCell(toAnotherRow); };

    saveButton = new QPushButton(QStringLiteral("Сохранить"));
    deleteButton = new QPushButton(QStringLiteral("Удалить"));
    saveButton->setAutoDefault(false);
    deleteButton->setAutoDefault(false);
    saveButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deleteButton);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stepsGrid, 1);
    layout->addWidget(stepsGrid->limitHint);
    layout->addLayout(buttons);
    resize(360, 320);

    // Only the user's typing counts as a change; the window's own writes come
    // right before the row is stored.
    connect(&norm, &db::Dataset::rowChanged, this, [this] {
        if (norm.state() != db::DatasetState::Browse)
            changed_ = true;
    });
    ui::connectGuarded(saveButton, &QPushButton::clicked, this, [this] { saveAndClose(); });
    ui::connectGuarded(deleteButton, &QPushButton::clicked, this, [this] { deleteStep(); });
    ui::connectGuarded(stepsGrid, &StepsGrid::newRowWanted, this, [this] { appendStep(); });
}

void TForm22::showForOperation(int operationId)
{
    openSteps(operationId);
    ui::host().showModal(*this);
}

void TForm22::showNewOperation(int operationId)
{
    openSteps(operationId);
    stepsGrid->setCurrentIndex(stepsGrid->model()->index(0, priceColumn));
    ui::host().showModal(*this);
}

void TForm22::openSteps(int operationId)
{
    operationId_ = operationId;
    norm.close();
    changed_ = false;
    norm.setParam(QStringLiteral("o_id"), operationId);
    norm.open();
}

void TForm22::storePending()
{
    if (norm.state() == db::DatasetState::Browse)
        return;
    if (!changed_) {
        norm.cancel();
        return;
    }
    if (norm.state() == db::DatasetState::Insert)
        norm.fieldByName(QStringLiteral("o_id")).setValue(operationId_);
    try {
        norm.post();
    } catch (const db::RowChanged&) {
        // The steps have been read again: what was typed is gone with its step.
        changed_ = false;
        throw;
    }
    changed_ = false;
}

void TForm22::reread()
{
    storePending();
    const QVariant current = norm.fieldByName(QStringLiteral("id")).value();
    norm.close();
    norm.open();
    if (!current.isNull())
        norm.locate(QStringLiteral("id"), current);
}

// A changed row is stored as soon as the user leaves its cell, and the steps
// come back in threshold order. A new row left untouched is dropped when the
// user moves to another row.
bool TForm22::leaveCell(bool toAnotherRow)
{
    if (changed_) {
        ui::runGuarded([this] { reread(); });
        return true;
    }
    if (toAnotherRow && norm.state() == db::DatasetState::Insert)
        norm.cancel();
    return false;
}

void TForm22::appendStep()
{
    if (norm.state() == db::DatasetState::Insert && !changed_)
        return;
    storePending();
    norm.append();
}

void TForm22::saveAndClose()
{
    // What is typed in an open cell editor is part of the change being saved.
    if (!stepsGrid->commitEditor(stepsGrid->currentIndex()))
        return;
    storePending();
    db::Dataset& oper = forms().DataModule6->Oper;
    const int remembered = oper.recNo();
    oper.close();
    oper.open();
    if (!oper.isEmpty())
        oper.setRecNo(remembered);
    accept();
}

void TForm22::deleteStep()
{
    std::optional<QString> refusal;
    if (norm.state() == db::DatasetState::Insert) {
        norm.cancel();
        changed_ = false;
    } else if (norm.recordCount() > 1) {
        refusal = deleteStepUnlessLast(norm.connection(), norm, operationId_);
        // Deleted, or read again after the step changed elsewhere: nothing is
        // pending. A step kept as the last one keeps what was typed into it.
        if (norm.state() == db::DatasetState::Browse)
            changed_ = false;
    }
    reread();
    if (refusal)
        ui::showError(*refusal);
}

void TForm22::reject()
{
    ui::runGuarded([this] { saveAndClose(); });
}
