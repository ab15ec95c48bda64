#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

// A framed group of radio buttons of which one is chosen, addressed by its index.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // The chosen item, -1 when none is.
    int itemIndex() const { return buttons_.checkedId(); }
    void setItemIndex(int index);
    QRadioButton* item(int index) const;

private:
    QButtonGroup buttons_;
};
