#pragma once
// The terminal's side of a walk through table rows (`table import`, the
// walk of `plan apply`): on the series' port and question, each row
// announced on standard error, the operator's word read from the terminal
// (or, with --no-pause, none: a row is tried once), the notice's words
// during each wait.
#include "seriesrun.h"

#include "core/series/tablewalk.h"

namespace veluna::cli {

class TerminalWalkSide : public WalkSide {
public:
    TerminalWalkSide(TerminalSeries &series, bool noPause) : series(series), noPause_(noPause) {}

    bool openPort() override { return series.openPort(); }
    bool ask(const Question &question) override { return series.ask(question); }
    bool askToWalk(const Question &question, bool &replace) override;
    void begin(int, const QString &) override {}
    void progress(int, const QString &) override {}
    bool stopAsked() override;
    void badChecksum() override { series.badChecksum(); }
    WalkWord awaitWord(const WalkReport &walk, std::size_t row) override;
    void rowDone(const WalkReport &walk, std::size_t row) override;
    void showNotice() override;
    void conclude(const WalkReport &) override { series.finish(); }

    TerminalSeries &series;

private:
    bool noPause_;
    WalkWord lastWord_ = WalkWord::Go;
};

} // namespace veluna::cli
