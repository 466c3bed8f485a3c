// The operator's boxes: over the window whose command shows them, with the
// Chinese captions the confirmations tell the operator to press.
#include "support/qtprinters.h"

#include "windows/widgets/qtmessageboxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace veluna {
namespace {

// Shows real message boxes and answers them from a timer, since the call that shows a box does not
// return until the box is closed. The timer is set first and fires in the box's own event loop,
// where it notes the box's parent, icon and captions and presses a button by caption. After the
// call returns, the test compares what was noted and the answer given. The variables the timer
// writes to must live until then.
struct SeenBox {
    QWidget *parent = nullptr;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Once the box is up: notes what it shows, then presses the button whose
// caption is `press`.
void pressWhenShown(const QString &press, SeenBox &seen)
{
    // The caption is copied into the timer's function, but `seen` is held by reference and belongs
    // to the caller.
    QTimer::singleShot(0, [press, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.parent = box->parentWidget();
        seen.icon = box->icon();
        QAbstractButton *pressed = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            seen.buttons.append(button->text());
            if (button->text() == press)
                pressed = button;
        }
        if (pressed)
            pressed->click();
        else
            box->reject();
    });
}

struct BoxCase {
    const char *what;
    // error() and plain() give no answer, so their cases return true themselves to fit the same
    // check.
    std::function<bool(MessageBoxes &)> show; // the answer of the box
    const char *press;
    QMessageBox::Icon icon;
    QStringList buttons;
    // What `show` must return: true for 确定 and false for 取消.
    bool answer;
};

TEST(QtMessageBoxes, ShowOverTheirWindowWithChineseButtons)
{
    const QString ok = QStringLiteral("确定");
    const QString cancel = QStringLiteral("取消");
    const QString text = QStringLiteral("您确认执行请按确定");
    const QString title = QStringLiteral("注意");
    const BoxCase cases[] = {
        {"error", [&](MessageBoxes &b) { b.error(text); return true; }, "确定", QMessageBox::Critical, {ok}, true},
        {"plain", [&](MessageBoxes &b) { b.plain(text, title); return true; }, "确定", QMessageBox::NoIcon, {ok}, true},
        {"confirm OK", [&](MessageBoxes &b) { return b.confirm(text, title); }, "确定", QMessageBox::Critical,
         {ok, cancel}, true},
        {"confirm Cancel", [&](MessageBoxes &b) { return b.confirm(text, title); }, "取消", QMessageBox::Critical,
         {ok, cancel}, false},
        {"question OK", [&](MessageBoxes &b) { return b.question(text, title); }, "确定", QMessageBox::Question,
         {ok, cancel}, true},
        {"question with a choice, Cancel",
         [&](MessageBoxes &b) {
             // Needed for the call, but not looked at here; the test below checks what becomes of
             // the choice.
             bool chosen = false;
             return b.questionChoosing(text, title, QStringLiteral("只写入与主机不同的项目"), chosen);
         },
         "取消", QMessageBox::Question, {ok, cancel}, false},
    };
    QWidget main;
    QWidget reader;
    main.show();
    reader.show();
    main.activateWindow(); // the active window is not the one whose command shows the box
    QtMessageBoxes boxes;
    // Names `reader` as the window the boxes belong to. It is a named variable so that it lasts
    // through the loop.
    BoxesOver over(boxes, &reader);
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.what);
        SeenBox seen;
        // Must come before show(), which blocks until the timer has pressed a button.
        pressWhenShown(QString::fromUtf8(c.press), seen);
        EXPECT_EQ(c.show(boxes), c.answer);
        EXPECT_EQ(seen.parent, &reader);
        EXPECT_EQ(seen.icon, c.icon);
        // The order of the buttons in a Qt box depends on the platform's style, so both lists are
        // sorted and just the captions count.
        seen.buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(seen.buttons, expected);
    }
}

// The confirmation with a check box: the operator's tick is taken with
// OK, and Cancel leaves the choice as it came.
TEST(QtMessageBoxes, AConfirmationsCheckBoxIsTakenWithOk)
{
    const struct {
        const char *what;
        // `given` is the choice passed in, `tick` whether the operator clicks the check box. A
        // click toggles: in the last case the box goes from clear to ticked, yet Cancel must leave
        // the choice false.
        bool given, tick;
        const char *press;
        bool answer, chosen;
    } cases[] = {
        {"ticked, OK", false, true, "确定", true, true},
        {"left, OK", true, false, "确定", true, true},
        {"ticked, Cancel", false, true, "取消", false, false},
    };
    QWidget reader;
    reader.show();
    QtMessageBoxes boxes;
    BoxesOver over(boxes, &reader);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString shownChoice;
        // Starts as the opposite of the expected state, so the check below fails if the timer
        // never looked at the box.
        bool shownState = !c.given;
        // Captures the locals of this round by reference, which holds because confirmChoosing()
        // returns after the box is closed, still within the round.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box->checkBox(), nullptr);
            shownChoice = box->checkBox()->text();
            // Read before the click, which would change it.
            shownState = box->checkBox()->isChecked();
            if (c.tick)
                box->checkBox()->click();
            for (QAbstractButton *button : box->buttons())
                if (button->text() == QString::fromUtf8(c.press))
                    button->click();
        });
        // Passed in as the starting state and changed by the call, so it is set afresh for each
        // case.
        bool chosen = c.given;
        EXPECT_EQ(boxes.confirmChoosing("是否继续？", "恢复到主机", "只写入与主机不同的项目（先读取主机）", chosen), c.answer);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(shownChoice, "只写入与主机不同的项目（先读取主机）");
        EXPECT_EQ(shownState, c.given) << "the box starts from the choice given";
    }
}

} // namespace
} // namespace veluna
