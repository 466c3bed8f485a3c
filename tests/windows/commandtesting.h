#pragma once
// What the tests of the device commands share: a main window on a scripted
// line, with the answers to look at after a command has run.
#include "support/form1fixture.h"

#include <QLineEdit>
#include <optional>

namespace veluna::test {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

class CommandFixture : public Form1Fixture {
protected:
    // The host answers the next request with a reply of `payload`, or not at all.
    void answer(std::uint8_t command, const std::optional<QByteArray> &payload)
    {
        if (payload)
            replyWith(command, *payload);
        else
            port.onRequest = nullptr;
    }

    // Runs `command` and tells how long its wait took on the virtual clock.
    template <typename Run> Clock::Duration waited(Run run)
    {
        const auto before = clock.slept();
        run();
        settle();
        return clock.slept() - before;
    }

    // The focus is on `box` and its whole text is selected.
    static ::testing::AssertionResult focusedWithAllSelected(QLineEdit *box)
    {
        settle();
        if (QApplication::focusWidget() != box)
            return ::testing::AssertionFailure()
                   << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        if (box->selectedText() != box->text())
            return ::testing::AssertionFailure() << "selected \"" << box->selectedText().toStdString() << "\"";
        return ::testing::AssertionSuccess();
    }

    static ShownBox errorBox(const char *text, const char *title = "错误")
    {
        return {BoxKind::Error, QString::fromUtf8(title), QString::fromUtf8(text)};
    }
    static ShownBox plainBox(const char *text, const char *title)
    {
        return {BoxKind::Plain, QString::fromUtf8(title), QString::fromUtf8(text)};
    }
};

// A wait of whole seconds, as the virtual clock measured it.
inline bool lastedSeconds(Clock::Duration waited, int seconds)
{
    using namespace std::chrono_literals;
    return waited >= std::chrono::seconds(seconds) && waited < std::chrono::seconds(seconds) + 10ms;
}

} // namespace veluna::test
