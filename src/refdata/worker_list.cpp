/*
 * Builds the worker list on the data module's Workers dataset and lends the worker editor form for
 * add and change, and its command for delete. Add and change both set the editor's Tag (1 for add,
 * 2 for change), reload its drop-downs, clear or fill its fields and show it modally before the
 * list is re-read. Picking keeps a callback that answerPick calls with the current row's id and
 * trimmed name.
 */
#include "refdata/worker_list.h"

#include "app/data_module.h"
#include "app/forms.h"
#include "refdata/nouns.h"
#include "refdata/worker_editor.h"

namespace
{

ListSetup workerListSetup()
{
    // The count query finds the worker's records in accounts_dep.smena by w_id, with the worker's
    // id bound to :id.
    return {QStringLiteral("Список рабочих"),
            {{"fio", "ФИО", 300}, {"s_staffpos_hl", "Должность", 250}},
            {QStringLiteral("fio"), false, false},
            QStringLiteral("Удалить работника?"),
            {QStringLiteral("на работника"),
             {QStringLiteral("accounts_dep.smena")},
             {{QStringLiteral("select count(*) from accounts_dep.smena where w_id = :id"),
               recordNoun()}}},
            workerRows()};
}

// Re-reads the workers and comes back to a row number, as far as there are rows.
void rereadAt(db::Dataset& workers, int recNo)
{
    // Closing before opening makes the dataset run its query again; setRecNo is skipped on an
    // empty result, where there is no row to go back to.
    workers.close();
    workers.open();
    if (!workers.isEmpty())
        workers.setRecNo(recNo);
}

} // namespace

TForm5::TForm5() : ReferenceList(forms().DataModule6->Workers, workerListSetup()) {}

void TForm5::addRow()
{
    TForm2& editor = *forms().Form2;
    editor.setWindowTitle(QStringLiteral("Заведение данных нового работника"));
    editor.Tag = 1;
    editor.reloadLookups();
    // A new worker has nothing of the worker shown before.
    editor.clearFields();
    ui::host().showModal(editor);
    list().close();
    list().open();
}

void TForm5::changeRow(const SeenRow& seen)
{
    // The row number is taken before the modal editor runs, so the re-read afterwards can come
    // back to it.
    const int remembered = list().recNo();
    TForm2& editor = *forms().Form2;
    editor.setWindowTitle(QStringLiteral("Изменение данных работника"));
    editor.Tag = 2;
    editor.reloadLookups();
    // The editor's department argument is filled from s_staffpos_hl, the field the list heads
    // "Должность".
    editor.showWorker(seen, list().fieldByName(QStringLiteral("fio")).asString().trimmed(),
                      list().fieldByName(QStringLiteral("s_staffpos_hl")).asString());
    ui::host().showModal(editor);
    rereadAt(list(), remembered);
}

int TForm5::deleteRow(int id)
{
    // The delete reuses the editor's cmd_person with new SQL; the id is appended as a number, so
    // id 42 gives "... where id =42".
    db::Command& command = forms().Form2->cmd_person;
    command.setSql(
        {QStringLiteral("delete from accounts_dep.person where id =") + QString::number(id)});
    return command.execute();
}

void TForm5::rereadAfterWrite(int recNo)
{
    rereadAt(list(), recNo);
}

void TForm5::pick(PickAnswer<PickedWorker> answer)
{
    answer_ = std::move(answer);
    showPicking();
}

void TForm5::answerPick()
{
    // With no pending pick there is nothing to answer.
    if (answer_)
        answer_({list().fieldByName(QStringLiteral("id")).asInteger(),
                 list().fieldByName(QStringLiteral("fio")).asString().trimmed()});
}

// The search field stays, empty; the caller restores nothing else.
void TForm5::finishPicking()
{
    list().close();
}
