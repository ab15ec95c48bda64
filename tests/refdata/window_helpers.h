#pragma once

#include "platform/ui/data_grid.h"

#include <QStringList>
#include <QTest>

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
