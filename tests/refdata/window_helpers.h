#pragma once

#include "platform/ui/data_grid.h"
#include "refdata/reference_list.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// What a grid shows in one column, top to bottom.
inline QStringList columnTexts(const ui::DataGrid& grid, int column)
{
    QStringList texts;
    const QAbstractItemModel* model = grid.model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Types a text key by key, Cyrillic included.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A list opened for picking: "Выбрать" the default, no adding or deleting, an
// empty search field to type into.
inline void expectPickingMode(const ReferenceList& list)
{
    EXPECT_EQ(list.Tag, 1);
    EXPECT_EQ(list.changeButton->text(), "Выбрать");
    EXPECT_TRUE(list.changeButton->isDefault());
    EXPECT_FALSE(list.addButton->isVisible());
    EXPECT_FALSE(list.deleteButton->isVisible());
    EXPECT_TRUE(list.searchEdit->isVisible());
    EXPECT_TRUE(list.searchEdit->text().isEmpty());
}
