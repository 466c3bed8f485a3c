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

struct SeenBox {
    QWidget *parent = nullptr;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Once the box is up: notes what it shows, then presses the button whose
// caption is `press`.
void pressWhenShown(const QString &press, SeenBox &seen)
{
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
    std::function<bool(MessageBoxes &)> show; // the answer of the box
    const char *press;
    QMessageBox::Icon icon;
    QStringList buttons;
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
    };
    QWidget main;
    QWidget reader;
    main.show();
    reader.show();
    main.activateWindow(); // the active window is not the one whose command shows the box
    QtMessageBoxes boxes;
    BoxesOver over(boxes, &reader);
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.what);
        SeenBox seen;
        pressWhenShown(QString::fromUtf8(c.press), seen);
        EXPECT_EQ(c.show(boxes), c.answer);
        EXPECT_EQ(seen.parent, &reader);
        EXPECT_EQ(seen.icon, c.icon);
        seen.buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(seen.buttons, expected);
    }
}

// A confirmation with a choice: its check box under the text as it starts,
// taken back as the operator leaves it when OK is pressed, and not when the
// box is cancelled.
TEST(QtMessageBoxes, AChoiceIsTakenBackOnlyWithOk)
{
    const struct {
        const char *press;
        bool starts;
        bool answer;
        bool ends;
    } cases[] = {{"确定", false, true, true}, {"确定", true, true, false}, {"取消", false, false, false}};
    QWidget reader;
    reader.show();
    QtMessageBoxes boxes;
    BoxesOver over(boxes, &reader);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.press);
        QString shownChoice;
        bool shownChecked = !c.starts;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box && box->checkBox());
            shownChoice = box->checkBox()->text();
            shownChecked = box->checkBox()->isChecked();
            box->checkBox()->toggle();
            for (QAbstractButton *button : box->buttons())
                if (button->text() == QString::fromUtf8(c.press))
                    button->click();
        });
        bool checked = c.starts;
        EXPECT_EQ(boxes.confirmWithChoice("text", "title", "先删除", checked), c.answer);
        EXPECT_EQ(shownChoice, "先删除");
        EXPECT_EQ(shownChecked, c.starts);
        EXPECT_EQ(checked, c.ends);
    }
}

} // namespace
} // namespace veluna
