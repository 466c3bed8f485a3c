#pragma once
// The terminal's side of a series (a read, a restore, an import): the
// chosen port opened when the series asks (status 3 when it cannot be),
// its question on the terminal (or answered by --yes), a progress bar on a
// terminal, the bad-checksum report on standard error; what the series
// came to handed to `conclude` once the bar is gone.
#include "portchoice.h"
#include "program.h"
#include "progressbar.h"

#include "core/series/restore.h"
#include "core/series/seriesside.h"
#include "line/seriallink.h"

#include <functional>
#include <optional>

namespace veluna::cli {

// The link and the terminal of one series.
class TerminalSeries {
public:
    TerminalSeries(Environment &environment, const PortChoice &port, bool yes);
    ~TerminalSeries(); // the port is closed
    TerminalSeries(const TerminalSeries &) = delete;
    TerminalSeries &operator=(const TerminalSeries &) = delete;

    SerialLink link;
    const Terminal &terminal;

    bool openPort();
    bool ask(const Question &question);
    void begin(int maximum, const QString &caption);
    void progress(int value, const QString &caption);
    void badChecksum();
    // The bar cleared, before the conclusion is printed.
    void finish() { bar_.reset(); }
    // The port could not be opened: status 3.
    bool portFailed() const { return portFailed_; }

private:
    PortChoice port_;
    bool yes_;
    bool portFailed_ = false;
    std::optional<ProgressBar> bar_;
};

template <typename Report> class TerminalSeriesSide : public SeriesSideOf<Report> {
public:
    TerminalSeriesSide(Environment &environment, const PortChoice &port, bool yes,
                       std::function<void(const Report &)> conclude = {})
        : series(environment, port, yes), conclude_(std::move(conclude))
    {
    }
    bool openPort() override { return series.openPort(); }
    bool ask(const Question &question) override { return series.ask(question); }
    void begin(int maximum, const QString &caption) override { series.begin(maximum, caption); }
    void progress(int value, const QString &caption) override { series.progress(value, caption); }
    void badChecksum() override { series.badChecksum(); }
    void conclude(const Report &report) override
    {
        series.finish();
        if (conclude_)
            conclude_(report);
    }

    TerminalSeries series;

private:
    std::function<void(const Report &)> conclude_;
};

// A series of writes that ended before its steps sent nothing: its status
// (3 when the port stayed closed, else 2), `refused` wording a refusal of its
// input first. None when its steps ran.
std::optional<int> statusBeforeSteps(WritesStage stage, const std::function<void()> &refused);

// The summary of a series of writes on standard output, and its status:
// confirmed when every step was written.
int printSummary(const Terminal &terminal, const QString &summary, const RestoreTally &tally);

} // namespace veluna::cli
