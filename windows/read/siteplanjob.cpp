#include "planjobs.h"

#include "bindingwindow.h"
#include "dialogseries.h"
#include "filedialogs.h"
#include "core/images/memoryimages.h"
#include "core/plan/planapply.h"
#include "core/plan/planread.h"
#include "core/plan/plantexts.h"
#include "core/series/readseries.h"
#include "core/texts/language.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"

#include <QCoreApplication>
#include <QDebug>

namespace veluna {

namespace {

// The window walks the rows and neither prunes nor reads back: the host
// is read into the window after an apply that changed it.
constexpr plan::ApplyOptions kApply{};

QString fieldText(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Lines a box shows; the text field holds them all.
constexpr int kLinesInBox = 12;

QString boxed(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() <= kLinesInBox)
        return text;
    const int more = int(lines.size()) - kLinesInBox;
    lines = lines.mid(0, kLinesInBox);
    lines.append(readWindowText(QT_TRANSLATE_NOOP("veluna::form3", "……另有 %1 行，见窗口中的列表。")).arg(more));
    return lines.join(QLatin1Char('\n'));
}

QString withContinue(const QString &question)
{
    return boxed(question) + QStringLiteral("\n\n") + QCoreApplication::translate("veluna", "是否继续？");
}

// A host read into the window's images, its progress in the restore's
// dialog; a read that went wrong says why in a box.
class ReadIntoWindow : public SeriesSideOf<ReadReport> {
public:
    explicit ReadIntoWindow(RowJobParts &parts) : parts_(parts), dialog_(parts.window, parts.road) {}
    bool openPort() override { return dialog_.openPort(); }
    bool ask(const Question &) override { return true; }
    void begin(int maximum, const QString &caption) override { dialog_.begin(maximum, caption); }
    void progress(int value, const QString &caption) override { dialog_.progress(value, caption); }
    bool stopAsked() override { return dialog_.stopAsked(); }
    void badChecksum() override { dialog_.badChecksum(); }
    void conclude(const ReadReport &report) override
    {
        dialog_.finish();
        if (report.stage == ReadReport::Stage::Ended && !report.complete())
            parts_.boxes().error(translated(endingText(*report.read, report.ending)));
    }

private:
    RowJobParts &parts_;
    SeriesDialog dialog_;
};

bool readHostIntoWindow(RowJobParts &parts)
{
    ReadIntoWindow side(parts);
    const bool complete = readMemory(parts.road.link(), reads::kHost, parts.images, side).complete();
    parts.view.showStatus();
    return complete;
}

// The binding window's side for the apply's walk: the progress dialog of
// the writes before it gone first, so that the binding window takes input.
class WalkAfterWrites : public WalkSide {
public:
    WalkAfterWrites(WalkSide &walker, SeriesDialog &dialog) : walker_(walker), dialog_(dialog) {}
    bool openPort() override { return walker_.openPort(); }
    bool ask(const Question &question) override { return walker_.ask(question); }
    bool askToWalk(const Question &question, bool &replace) override { return walker_.askToWalk(question, replace); }
    void begin(int maximum, const QString &caption) override
    {
        dialog_.finish();
        walker_.begin(maximum, caption);
    }
    void progress(int value, const QString &caption) override { walker_.progress(value, caption); }
    bool stopAsked() override { return walker_.stopAsked(); }
    void badChecksum() override { walker_.badChecksum(); }
    WalkWord awaitWord(const WalkReport &walk, std::size_t row) override { return walker_.awaitWord(walk, row); }
    void binding(const WalkReport &walk, std::size_t row) override { walker_.binding(walk, row); }
    void rowDone(const WalkReport &walk, std::size_t row) override { walker_.rowDone(walk, row); }
    void showNotice() override { walker_.showNotice(); }
    void hideNotice() override { walker_.hideNotice(); }
    void conclude(const WalkReport &report) override { walker_.conclude(report); }

private:
    WalkSide &walker_;
    SeriesDialog &dialog_;
};

// The apply in the read window: the restore's progress dialog for its read
// and writes, the binding window for its rows. The operator agreed to
// `agreed` already; the apply's own question is asked only when the host
// read differs from the window's image.
class WindowApplySide : public plan::ApplySide {
public:
    WindowApplySide(RowJobParts &parts, QString agreed)
        : parts_(parts), dialog_(parts.window, parts.road), agreed_(std::move(agreed)),
          bindings_(parts.road, parts.images, *parts.dialogs, parts.serviceKeyNotice, parts.files.folder(), &parts.window),
          walk_(bindings_.side(), dialog_)
    {
    }
    bool openPort() override { return dialog_.openPort(); }
    bool ask(const Question &question) override
    {
        if (question.text == agreed_)
            return true;
        const QString text = readWindowText(QT_TRANSLATE_NOOP("veluna::form3", "主机中的内容与窗口中的不同，应用站点方案将："))
                             + QLatin1Char('\n') + question.text;
        parts_.view.showText(display::Heading::None, fieldText(text.split(QLatin1Char('\n'))));
        return dialog_.ask({question.kind, question.title, withContinue(text)});
    }
    void begin(int maximum, const QString &caption) override { dialog_.begin(maximum, caption); }
    void progress(int value, const QString &caption) override { dialog_.progress(value, caption); }
    bool stopAsked() override { return dialog_.stopAsked(); }
    void badChecksum() override { dialog_.badChecksum(); }
    void conclude(const plan::ApplyReport &) override { dialog_.finish(); }
    WalkSide &walker() override { return walk_; }
    BindingWindow &bindings() { return bindings_; }

private:
    RowJobParts &parts_;
    SeriesDialog dialog_;
    QString agreed_;
    BindingWindow bindings_;
    WalkAfterWrites walk_;
};

} // namespace

RowJob::Button SitePlanJob::button() const
{
    return {"Command13", QT_TRANSLATE_NOOP("veluna::form3", "站点方案…"),
            QT_TRANSLATE_NOOP("veluna::form3", "打开站点方案，列出它会改变的内容，并应用到主机"), 1230};
}

void SitePlanJob::run()
{
    CommandRoad &road = parts_.road;
    MessageBoxes &boxes = road.boxes();
    const CommandRoad::Running running(road);
    BoxesOver over(boxes, &parts_.window);
    const QString path = parts_.dialogs->openPlan(&parts_.window, parts_.files.folder());
    if (path.isEmpty())
        return;
    parts_.files.chose(path);
    // A plan with any problem is refused before the port.
    const plan::ReadPlan read = plan::readPlan(path);
    if (!read.good()) {
        const QString refusal = plantexts::refusal(path, read);
        qWarning().noquote() << "plan refused:" << path << read.problemCount << "problems";
        parts_.view.showText(display::Heading::None, fieldText(refusal.split(QLatin1Char('\n'))));
        return boxes.error(boxed(refusal));
    }
    parts_.siteName = read.plan.name;
    if (!parts_.images.mainread && !readHostIntoWindow(parts_))
        return;
    const plan::PlanDiff diff = plan::planDiff(read.plan, deviceImage(parts_.images, ImageKind::Host), kApply.prune);
    parts_.view.showText(display::Heading::None, fieldText(plantexts::diffText(read.plan.name, diff, read.warnings)));
    const QString title = translated(plantexts::kApplyTitle);
    if (plan::planWrites(diff, kApply.walk).steps.empty() && diff.toWalk.empty()) {
        const QString text = diff.same() ? plantexts::diffHeading(read.plan.name, diff.comparison)
                                         : readWindowText(QT_TRANSLATE_NOOP(
                                               "veluna::form3", "应用这个站点方案不会写入什么：主机中有而方案中没有的项目保持不变。"));
        return boxes.plain(text, title);
    }
    const QString question = plan::applyQuestion(diff, read.warnings, kApply);
    if (!boxes.question(withContinue(question), title))
        return;
    WindowApplySide side(parts_, question);
    const plan::ApplyReport report = plan::applyPlan(road.link(), read.plan, read.warnings, path, kApply, side);
    if (report.walk)
        side.bindings().showEnd();
    // The host as it is now in the window, beside the plan.
    if (report.changedHost() && readHostIntoWindow(parts_)) {
        const plan::PlanDiff after = plan::planDiff(read.plan, deviceImage(parts_.images, ImageKind::Host), kApply.prune);
        parts_.view.showText(display::Heading::None, fieldText(plantexts::diffText(read.plan.name, after, read.warnings)));
    }
    showApplied(report);
}

void SitePlanJob::showApplied(const plan::ApplyReport &report)
{
    using Stage = plan::ApplyReport::Stage;
    if (report.stage == Stage::PortClosed || report.stage == Stage::Cancelled)
        return;
    QStringList lines{plantexts::applyOutcome(report)};
    lines += plantexts::failedLines(report);
    lines += plantexts::rowLines(report.left);
    const QString title = translated(plantexts::kApplyTitle);
    if (report.asPlanned())
        parts_.boxes().plain(lines.join(QLatin1Char('\n')), title);
    else
        parts_.boxes().error(lines.join(QLatin1Char('\n')), title);
}

} // namespace veluna
