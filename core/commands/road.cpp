#include "road.h"

#include "core/texts/language.h"

#include <QCoreApplication>
#include <QDebug>
#include <exception>

namespace veluna {

namespace {

void warnOf(const CommandRules &rules, const char *what)
{
    try {
        throw;
    } catch (const std::exception &fault) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "命令%1%2：%3").arg(rules.command).arg(translated(what), QString::fromLocal8Bit(fault.what()));
    } catch (...) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "命令%1%2").arg(rules.command).arg(translated(what));
    }
}

// The side's notice is hidden whatever the wait comes to.
class NoticeShown {
public:
    explicit NoticeShown(RoadSide &side) : side_(side) {}
    ~NoticeShown()
    {
        if (shown_)
            side_.hideNotice();
    }
    void show()
    {
        side_.showNotice();
        // Set after showNotice returns, so a notice that threw while being shown is not hidden.
        shown_ = true;
    }
    // A copy would hide the same notice a second time.
    NoticeShown(const NoticeShown &) = delete;
    NoticeShown &operator=(const NoticeShown &) = delete;

private:
    RoadSide &side_;
    bool shown_ = false;
};

} // namespace

CommandResult runCommand(SerialLink &link, const RoadCommand &command, RoadSide &side)
{
    using Stage = CommandResult::Stage;
    const CommandRules *rules = &command.rules;
    CommandResult result;
    bool sending = false;
    const auto end = [&](Stage stage, const Outcome &outcome) {
        result.stage = stage;
        result.outcome = outcome;
        result.text = translated(outcome.text);
        side.conclude(outcome);
        return result;
    };
    try {
        if (!side.openPort())
            return result;
        const BuiltRequest request = command.build();
        if (request.rules)
            rules = request.rules;
        if (request.question && !side.ask(*request.question)) {
            result.stage = Stage::Cancelled;
            return result;
        }
        if (request.refusal) {
            result.stage = Stage::Refused;
            result.text = request.refusal->text;
            side.refuse(*request.refusal);
            return result;
        }
        if (request.failed)
            return end(Stage::NotSent, rules->failure);
        result.payload = request.payload;
        sending = true;
        {
            // The operator presses a key at the device meanwhile.
            NoticeShown notice(side);
            const bool before = command.noticeTiming == NoticeTiming::BeforeSend;
            result.exchange = link.exchange(rules->command, request.payload, {rules->tries, rules->waitsecs},
                                            {
                                                .beforeSend = [&] { if (before) notice.show(); },
                                                .afterSend = [&] { if (!before) notice.show(); },
                                                .badChecksum = [&] { side.badChecksum(); },
                                            });
        }
        const ExchangeResult &exchanged = result.exchange;
        if (!exchanged.sent) {
            qWarning().noquote() << QCoreApplication::translate("veluna", "命令%1失败：%2").arg(rules->command).arg(exchanged.reason);
            return end(Stage::Faulted, rules->failure);
        }
        const bool replied = exchanged.replyok();
        return end(replied ? Stage::Replied : Stage::NoReply,
                   judgeReply(*rules, replied, exchanged.reply.length(), exchanged.reply.byte(0)));
    } catch (...) {
        warnOf(*rules, QT_TRANSLATE_NOOP("veluna", "失败"));
        try {
            return end(sending ? Stage::Faulted : Stage::NotSent, rules->failure);
        } catch (...) {
            warnOf(*rules, QT_TRANSLATE_NOOP("veluna", "无法显示其失败"));
        }
        return result;
    }
}

} // namespace veluna
