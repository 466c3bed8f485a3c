/*
 * Runs a device command on behalf of a window. run() hands the core's runCommand() a WindowSide,
 * which turns its calls into boxes, focus moves and the notice. Meanwhile a Running object counts
 * the run, so that a close asked for in between waits until the outermost run has ended.
 */
#include "commandroad.h"

#include "fieldrules.h"
#include "noticewindow.h"

#include "windows/widgets/messageboxes.h"
#include "core/texts/language.h"

#include <optional>

namespace veluna {

namespace {

// The command's notice window, shown while the side asks for it.
class WindowNotice {
public:
    explicit WindowNotice(NoticeWindow *notice) : notice_(notice) {}
    void show()
    {
        // A command without a notice passes null and nothing is shown. The optional also takes the
        // notice down when the side is destroyed, even if hide() was never called.
        if (notice_)
            shown_.emplace(notice_);
    }
    void hide() { shown_.reset(); }

private:
    NoticeWindow *notice_;
    std::optional<ShownNotice> shown_;
};

// A window running one of its commands: boxes over it, focus moves in it.
class WindowSide : public RoadSide {
public:
    WindowSide(CommandRoad &road, const CommandRun &command) : road_(road), command_(command), notice_(command.notice)
    {
    }

    bool openPort() override { return road_.openPort(); }
    bool ask(const Question &question) override
    {
        if (question.kind == Question::Kind::Confirm)
            return road_.boxes().confirm(question.text, question.title);
        road_.boxes().plain(question.text, question.title);
        return true;
    }
    void refuse(const Refusal &refusal) override
    {
        road_.boxes().error(refusal.text, translated(kErrorTitle));
        // The focus moves after the box is closed, as the modal box would take it away again. The
        // index counts from 0: field 1 is the second entry of the command's fields, and it must
        // exist there.
        if (refusal.field != kNoField)
            moveFocus(command_.fields.at(std::size_t(refusal.field)));
    }
    void showNotice() override { notice_.show(); }
    void hideNotice() override { notice_.hide(); }
    void badChecksum() override { road_.showBadChecksum(); }
    void conclude(const Outcome &outcome) override
    {
        const QString title = translated(outcome.title);
        const QString text = translated(outcome.text);
        switch (outcome.box) {
        case OutcomeBox::Error:
            road_.boxes().error(text, title);
            break;
        case OutcomeBox::Plain:
            road_.boxes().plain(text, title);
            break;
        case OutcomeBox::None:
            break;
        }
        if (outcome.focus == Focus::Home && command_.home)
            moveFocus(command_.home);
    }

private:
    CommandRoad &road_;
    const CommandRun &command_;
    WindowNotice notice_;
};

RoadCommand onTheRoad(const CommandRun &command)
{
    return {.rules = command.rules, .build = command.build, .noticeTiming = command.noticeTiming};
}

} // namespace

CommandRoad::CommandRoad(SerialLink &link, MessageBoxes &boxes, std::function<void()> openport)
    : port_(link), boxes_(boxes), openport_(std::move(openport))
{
}

bool CommandRoad::openPort()
{
    // openport_ returns nothing, so success is read from the port afterwards.
    if (!port_.stillOpen())
        openport_();
    return port_.isOpen();
}

void CommandRoad::showBadChecksum()
{
    boxes_.error(translated(kBadChecksumText));
}

CommandRoad::Running::Running(CommandRoad &road) : road_(road)
{
    ++road_.running_;
}

CommandRoad::Running::~Running()
{
    // Only the outermost run carries out the close: with two nested, the inner end leaves 1 and
    // returns, the outer one leaves 0. The flag is cleared first, so that a run started by the
    // callback does not carry it out again.
    if (--road_.running_ > 0 || !road_.closeKept_)
        return;
    road_.closeKept_ = false;
    if (road_.carryOutClose_)
        road_.carryOutClose_();
}

void CommandRoad::run(const CommandRun &command)
{
    // The order matters, as destruction runs backwards: the notice goes, the boxes return to their
    // previous owner, and only then may the kept close be carried out.
    const Running running(*this);
    BoxesOver over(boxes_, command.window);
    WindowSide side(*this, command);
    runCommand(link(), onTheRoad(command), side);
}

} // namespace veluna
