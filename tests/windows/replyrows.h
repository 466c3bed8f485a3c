#pragma once
// A command's table of replies run through the window: for each reply (or
// none), the one box shown, the wait it took and where the focus went.
#include "commandtesting.h"

#include <QPushButton>
#include <functional>
#include <span>

namespace veluna::test {

struct ReplyRow {
    std::optional<QByteArray> reply; // none: the host stays silent
    ShownBox box;
    int seconds;      // the whole wait on the virtual clock
    bool focusHome;   // else the focus stays where it was
};

class ReplyRowFixture : public CommandFixture {
protected:
    // Puts the focus on `start`, answers each row's reply to `command` and
    // runs `trigger` (a key or a click that keeps the focus on `start`).
    // `asked`: the boxes every run shows before its outcome.
    void expectReplies(std::uint8_t command, std::span<const ReplyRow> rows, QWidget *start,
                       const std::function<void()> &trigger, QWidget *home = nullptr,
                       const QList<ShownBox> &asked = {})
    {
        for (const ReplyRow &row : rows) {
            SCOPED_TRACE(row.box.text.toStdString());
            QWidget *before = focusOn(start);
            boxes.clear();
            port.requests.clear();
            answer(command, row.reply);
            const auto wait = waited(trigger);
            ASSERT_EQ(port.requests.size(), 1);
            EXPECT_EQ(quint8(port.requests[0][4]), command);
            EXPECT_EQ(boxes.shown, asked + QList<ShownBox>{row.box});
            EXPECT_TRUE(lastedSeconds(wait, row.seconds)) << "waited " << wait.count() << " ns";
            settle();
            EXPECT_EQ(QApplication::focusWidget(), row.focusHome ? home : before);
        }
    }

    // The line fails once the port is open: the command's own failure box.
    void expectFailure(const ShownBox &failure, QWidget *start, const std::function<void()> &trigger,
                       QWidget *home = nullptr, const QList<ShownBox> &asked = {})
    {
        if (!link.portopen())
            QTest::mouseClick(window->Command15, Qt::LeftButton);
        QWidget *before = focusOn(start);
        boxes.clear();
        port.failWrites = true;
        trigger();
        port.failWrites = false;
        EXPECT_EQ(boxes.shown, asked + QList<ShownBox>{failure});
        settle();
        EXPECT_EQ(QApplication::focusWidget(), home ? home : before);
    }

    // The widget that has the focus once `control` took it.
    static QWidget *focusOn(QWidget *control)
    {
        control->setFocus(Qt::OtherFocusReason);
        settle();
        return QApplication::focusWidget();
    }

    // Enter where the focus is, as the operator's key would go.
    static void pressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};

} // namespace veluna::test
