#include "platform/ui/limit_hint.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace
{

const QString shown500 = "не больше 500";

// A whole number of at most 3 digits and at most 500, as the record dialog holds its fields.
bool upTo500(const QString& text)
{
    return text.size() <= 3 && text.toInt() <= 500;
}

struct Field {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QLabel* hint = ui::limitHintLabel("500");
};

} // namespace

// A digit that would take the text past the limit is refused with the limit
// shown, whatever the cursor or selection; a digit that fits is taken and
// clears the hint.
TEST(LimitHint, ADigitPastTheLimitKeepsTheTextAndShowsTheLimit)
{
    const struct {
        QString before;
        int selectFrom; // -1: the cursor at `cursor`, nothing selected
        int cursor;     // or the selection's length
        QString typed;
        QString kept;
        QString hint;
    } cases[] = {
        {"", -1, 0, "4999", "499", shown500},  {"", -1, 0, "501", "50", shown500},
        {"450", -1, 3, "1", "450", shown500},  {"45", -1, 0, "9", "45", shown500}, // 945 in front
        {"45", -1, 0, "1", "145", ""},                                             // fits in front
        {"499", 0, 3, "9", "9", ""},           // typed over the selection
        {"499", 1, 1, "0", "409", ""},         // one digit replaced
        {"499", 1, 2, "777", "477", shown500}, // the third 7 is past it
    };
    for (const auto& c : cases) {
        Field f;
        new ui::LimitHint(f.edit, f.hint, upTo500, "500");
        f.edit->setText(c.before);
        if (c.selectFrom < 0)
            f.edit->setCursorPosition(c.cursor);
        else
            f.edit->setSelection(c.selectFrom, c.cursor);
        QTest::keyClicks(f.edit, c.typed);
        EXPECT_EQ(f.edit->text(), c.kept) << c.before.toStdString() << "+" << c.typed.toStdString();
        EXPECT_EQ(f.hint->text(), c.hint) << c.before.toStdString() << "+" << c.typed.toStdString();
    }
}

// With the field's own validator as the test, a digit past its decimals or its
// whole digits shows the limit; a key that is no digit is the validator's to
// refuse, and shows nothing.
TEST(LimitHint, TheValidatorDecidesWhatTheFieldTakes)
{
    const struct {
        QString typed;
        QString kept;
        QString hint;
    } cases[] = {
        {"12,345", "12,34", "не больше 999,99"},
        {"1234", "123", "не больше 999,99"},
        {"1x", "1", ""},
        {"5,5,", "5,5", ""},
    };
    for (const auto& c : cases) {
        Field f;
        f.edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression("[0-9]{0,3}(,[0-9]{0,2})?"), f.edit));
        new ui::LimitHint(f.edit, f.hint, ui::LimitHint::byValidator(f.edit), "999,99");
        QTest::keyClicks(f.edit, c.typed);
        EXPECT_EQ(f.edit->text(), c.kept) << c.typed.toStdString();
        EXPECT_EQ(f.hint->text(), c.hint) << c.typed.toStdString();
    }
}

// The hint goes with the next change of the text, however it comes, and when
// the field is hidden; a hint label that outlives its field is left alone.
TEST(LimitHint, TheHintGoesWhenTheTextChangesOrTheFieldCloses)
{
    const struct {
        const char* how;
        std::function<void(Field&)> act;
    } cases[] = {
        {"Backspace", [](Field& f) { QTest::keyClick(f.edit, Qt::Key_Backspace); }},
        {"a digit taken",
         [](Field& f) {
             f.edit->setCursorPosition(0);
             QTest::keyClick(f.edit, Qt::Key_Delete);
             QTest::keyClicks(f.edit, "1");
         }},
        {"a text set", [](Field& f) { f.edit->setText("7"); }},
        {"the field hidden", [](Field& f) { f.window.hide(); }},
    };
    for (const auto& c : cases) {
        Field f;
        new ui::LimitHint(f.edit, f.hint, upTo500, "500");
        f.window.show();
        QTest::keyClicks(f.edit, "5001");
        ASSERT_EQ(f.hint->text(), shown500) << c.how;
        c.act(f);
        EXPECT_EQ(f.hint->text(), "") << c.how;
    }

    auto* edit = new QLineEdit;
    auto hint = std::make_unique<QLabel>();
    new ui::LimitHint(edit, hint.get(), upTo500, "500");
    QTest::keyClicks(edit, "600");
    EXPECT_EQ(hint->text(), shown500);
    hint.reset();
    QTest::keyClicks(edit, "9");
    delete edit;
}
