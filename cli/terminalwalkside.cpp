/*
 * Carries a table walk's questions, prompts and row outcomes to the terminal. awaitWord announces
 * a row and returns the word that decides what happens to it, and rowDone reports the row's
 * outcome. The two share lastWord_, which tells rowDone whether the outcome is still news to the
 * operator.
 */
#include "terminalwalkside.h"

#include "stopsignal.h"

#include "core/series/walktexts.h"
#include "core/texts/language.h"
#include "core/texts/noticetexts.h"

#include <QCoreApplication>
#include <istream>
#include <ostream>
#include <string>

namespace veluna::cli {

namespace {

// The keys of the operator's word, typed before Enter; Enter alone goes on.
struct WordKey {
    const char *key;
    WalkWord word;
};
constexpr WordKey kWordKeys[] = {{"", WalkWord::Go}, {"r", WalkWord::Go}, {"s", WalkWord::Skip}, {"q", WalkWord::Stop}};

std::optional<WalkWord> wordOfKey(const std::string &typed)
{
    // Blanks and case don't count: " S " is Skip, and a line of blanks alone matches the empty
    // key, so it is Go. Other text matches nothing and the caller prompts again.
    const QString key = QString::fromStdString(typed).trimmed().toLower();
    for (const WordKey &word : kWordKeys)
        if (key == QLatin1String(word.key))
            return word.word;
    return std::nullopt;
}

bool triedInVain(const WalkRow &row)
{
    return row.state == WalkRowState::NoReply || row.state == WalkRowState::Failed;
}

} // namespace

bool TerminalWalkSide::askToWalk(const Question &question, bool &replace)
{
    // `replace` is shown but not changed; the terminal offers no way to switch it here.
    series.terminal.message(QCoreApplication::translate("veluna", "%1：%2")
                                .arg(translated(walktexts::kReplaceChoice),
                                     replace ? QCoreApplication::translate("veluna", "是（--replace）")
                                             : QCoreApplication::translate("veluna", "否（加--replace可先删除）")));
    return series.ask(question);
}

WalkWord TerminalWalkSide::awaitWord(const WalkReport &walk, std::size_t row)
{
    const WalkRow &current = walk.rows[row];
    const bool again = triedInVain(current);
    if (!again)
        series.terminal.message(QCoreApplication::translate("veluna", "%1：%2")
                                    .arg(walktexts::position(row, walk.rows.size()), walktexts::rowName(current)));
    // Without pauses the first call for a row gives Go; once its state is NoReply or Failed the
    // next call gives Next, so it isn't tried again.
    if (noPause_)
        return lastWord_ = again ? WalkWord::Next : WalkWord::Go;
    const QString prompt =
        again ? QCoreApplication::translate("veluna", "回车或r再试一次，s跳过此行，q停止：")
              : walktexts::goToTable(current.listed.table)
                    + QCoreApplication::translate("veluna", "（s回车跳过此行，q回车停止）：");
    for (;;) {
        series.terminal.err << prompt.toStdString() << std::flush;
        std::string typed;
        // The interrupt is checked after the read too, so a line that arrives along with it is
        // dropped. Without clear(), the stream's end-of-file state would make later reads fail at
        // once.
        if (!std::getline(series.terminal.in, typed) || StopOnInterrupt::asked()) {
            // Ctrl-D, or Ctrl-C: what follows starts a line.
            series.terminal.in.clear();
            series.terminal.err << '\n' << std::flush;
            return WalkWord::Stop;
        }
        if (const auto word = wordOfKey(typed))
            return lastWord_ = *word;
    }
}

void TerminalWalkSide::rowDone(const WalkReport &walk, std::size_t row)
{
    const WalkRow &done = walk.rows[row];
    // A row passed over after a try keeps what its try came to, told already.
    if ((lastWord_ == WalkWord::Skip || lastWord_ == WalkWord::Next) && done.state != WalkRowState::Skipped)
        return;
    series.terminal.message(
        QCoreApplication::translate("veluna", "%1：%2").arg(walktexts::rowName(done), walktexts::stateText(done)));
}

void TerminalWalkSide::showNotice()
{
    series.terminal.message(notices::noticeLines(translated(notices::kServiceKeyText)).join(QLatin1Char(' ')));
}

bool TerminalWalkSide::stopAsked()
{
    return StopOnInterrupt::asked();
}

} // namespace veluna::cli
