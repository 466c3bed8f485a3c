#pragma once
// The read window's side of a series of writes (a restore, a list's
// import): the port opened as every command opens it, the question in a
// confirmation box, a progress dialog whose 取消 (or a close of the main
// window) stops the series between commands, the bad-checksum box over the
// read window; what the series came to handed to `conclude` once the
// dialog is gone.
#include "core/series/seriesside.h"

#include <QString>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace veluna {

class CommandRoad;

// The progress dialog of one series.
class SeriesDialog {
public:
    SeriesDialog(QWidget &window, CommandRoad &road);
    ~SeriesDialog();
    bool openPort();
    bool ask(const Question &question);
    bool askChoosing(const Question &question, SeriesSide::Choice &choice);
    void begin(int maximum, const QString &title);
    void progress(int value, const QString &caption);
    bool stopAsked() const;
    void badChecksum();
    // The dialog at its end, then gone.
    void finish();

private:
    QWidget &window_;
    CommandRoad &road_;
    std::unique_ptr<QProgressDialog> dialog_;
};

template <typename Report> class DialogSeriesSide : public SeriesSideOf<Report> {
public:
    DialogSeriesSide(QWidget &window, CommandRoad &road, std::function<void(const Report &)> conclude)
        : dialog_(window, road), conclude_(std::move(conclude))
    {
    }
    bool openPort() override { return dialog_.openPort(); }
    bool ask(const Question &question) override { return dialog_.ask(question); }
    bool askChoosing(const Question &question, SeriesSide::Choice &choice) override
    {
        return dialog_.askChoosing(question, choice);
    }
    void begin(int maximum, const QString &caption) override { dialog_.begin(maximum, caption); }
    void progress(int value, const QString &caption) override { dialog_.progress(value, caption); }
    bool stopAsked() override { return dialog_.stopAsked(); }
    void badChecksum() override { dialog_.badChecksum(); }
    void conclude(const Report &report) override
    {
        dialog_.finish();
        conclude_(report);
    }

private:
    SeriesDialog dialog_;
    std::function<void(const Report &)> conclude_;
};

} // namespace veluna
