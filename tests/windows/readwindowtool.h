#pragma once
// The read window over a scripted line with a host model at its other end,
// on a virtual clock, and file dialogs answered by the test.
#include "fixtures/memoryfixtures.h"
#include "support/hostmemory.h"
#include "support/toolparts.h"

#include "windows/widgets/commandroad.h"
#include "hostsim/commands.h"
#include "hostsim/hoststate.h"
#include "core/series/restorecommands.h"
#include "windows/read/filedialogs.h"
#include "windows/read/form3.h"
#include "core/images/memoryimages.h"
#include "line/frame.h"

#include "windows/widgets/listcombo.h"

#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace veluna::test {

using namespace std::chrono_literals;

// Answers the file dialogs from the test.
class ScriptedDialogs : public FileDialogs {
public:
    QString answer;          // the path chosen; empty: cancelled
    QStringList proposals;   // what each save dialog proposed
    QStringList folders;     // where each open dialog started
    QString saveFile(QWidget *, const QString &proposed) override
    {
        proposals.append(proposed);
        return answer;
    }
    QString openFile(QWidget *, const QString &folder) override
    {
        folders.append(folder);
        return answer;
    }
    int asked() const { return int(proposals.size() + folders.size()); }
};

// What a file must not change when it cannot be opened.
struct ImagesSnapshot {
    MemoryImages::Image rambuf, mainram, subram;
    int rampos;
    bool mainread, subread, lastsub, anyread, hostFromFile, receiverFromFile;
    std::optional<ImageKind> latestCompleted;
    bool operator==(const ImagesSnapshot &) const = default;
};

inline ImagesSnapshot snapshot(const MemoryImages &m)
{
    return {m.rambuf,   m.mainram, m.subram,  m.rampos,       m.mainread,         m.subread,
            m.lastsub,  m.anyread, m.hostFromFile, m.receiverFromFile, m.latestCompleted};
}

// "1、2、…、last", as the questions list pagers.
inline QString numbersUpTo(int last)
{
    QStringList numbers;
    for (int n = 1; n <= last; ++n)
        numbers.append(QString::number(n));
    return numbers.join(QStringLiteral("、"));
}

class KeepingReads : public ::testing::Test, protected ScriptedTool {
protected:
    CommandRoad road{link, boxes, [this] { link.openPort(PortName::com(1)); }};
    std::unique_ptr<form3> window;
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    // The device at the other end of the line.
    hostsim::HostState device;
    hostsim::Surroundings around;
    // The test's own answer in place of the device's: a reply payload, or
    // silence (no payload).
    struct Instead {
        std::optional<QByteArray> payload;
    };
    std::function<std::optional<Instead>(const frame::Request &)> answerInstead;
    static std::optional<Instead> silence() { return Instead{}; }
    static std::optional<Instead> replying(const QByteArray &payload) { return Instead{payload}; }
    QList<frame::Request> heard;
    std::function<void()> onEachRequest;

    void SetUp() override
    {
        window = std::make_unique<form3>(road, images);
        window->setFileDialogs(dialogs);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        port.onRequest = [this](const QByteArray &bytes) { answer(bytes); };
    }

    void answer(const QByteArray &bytes)
    {
        const frame::Request request{std::uint8_t(bytes[4]), bytes.mid(6, std::uint8_t(bytes[5]))};
        heard.append(request);
        if (onEachRequest)
            onEachRequest();
        std::optional<QByteArray> payload;
        if (const auto instead = answerInstead ? answerInstead(request) : std::nullopt)
            payload = instead->payload;
        else
            payload = hostsim::respond(device, request, around).payload;
        if (payload)
            port.arriveAfter(100ms, frame::reply(request.command, *payload));
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    static QString shownPath(const QString &file) { return QDir::toNativeSeparators(file); }

    void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }
    void openFile(const QString &file)
    {
        dialogs.answer = file;
        click(window->Command7);
    }
    QString display(int item)
    {
        window->Combo1->setCurrentIndex(item);
        click(window->Command5);
        return window->Text1->toPlainText();
    }
};

} // namespace veluna::test
