/*
 * Runs one thread that turns bytes from the pseudo-terminal into timed replies. Each turn of
 * serve() sleeps in ppoll until input, room to write, a wake-up or the next due moment, then lets
 * Line read and do what is due. In Line a request goes from the parser to the unit's hear(), waits
 * in jobs_, goes through carryOut() and waits in out_ until its write time. Line's state belongs
 * to the serving thread; stop() reaches that thread through stopping_ and the eventfd.
 */
#include "ptyserver.h"

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <deque>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace veluna::hostsim {

namespace {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

constexpr qsizetype kReadChunk = 64 * 1024;

// Overdue moments give a negative duration, which ppoll would refuse, so they become zero; 1.5 s
// becomes 1 s and 500,000,000 ns.
timespec toTimespec(Duration duration)
{
    const auto ns = std::max<Duration::rep>(0, duration.count());
    return {time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
}

// The loop of one serving thread.
class Line {
public:
    Line(HostUnit &unit, const LogSink &sink, int master)
        : unit_(unit), sink_(sink), master_(master), parser_(isKnownRequest)
    {
    }

    // Earliest moment something is due; none when nothing waits.
    std::optional<TimePoint> nextDue() const
    {
        std::optional<TimePoint> due;
        auto consider = [&](TimePoint at) { due = due ? std::min(*due, at) : at; };
        if (!jobs_.empty())
            consider(jobs_.begin()->first);
        // A blocked write waits for POLLOUT instead; its past due time would make ppoll return at
        // once, again and again.
        if (!out_.empty() && !blocked_)
            consider(out_.front().at);
        if (parser_.held() > 0)
            consider(lastInput_ + PtyServer::kQuietLine);
        return due;
    }

    bool wantsToWrite() const { return blocked_ && !out_.empty(); }

    void readInput()
    {
        QByteArray chunk(kReadChunk, Qt::Uninitialized);
        for (;;) {
            const ssize_t got = ::read(master_, chunk.data(), size_t(chunk.size()));
            // Polling reports leftover input again, so an interrupted read can simply return.
            if (got <= 0) {
                if (got < 0 && errno != EAGAIN && errno != EINTR && errno != EIO)
                    note(QStringLiteral("read failed: %1").arg(QString::fromLocal8Bit(strerror(errno))));
                return;
            }
            lastInput_ = Clock::now();
            take(parser_.feed(QByteArrayView(chunk.constData(), got)));
        }
    }

    void runDue()
    {
        const TimePoint now = Clock::now();
        if (parser_.held() > 0 && now - lastInput_ >= PtyServer::kQuietLine)
            take(parser_.expire());
        while (!jobs_.empty() && jobs_.begin()->first <= now) {
            const Job job = jobs_.begin()->second;
            jobs_.erase(jobs_.begin());
            answer(job, now);
        }
        writeDue(now);
    }

    void writeDue(TimePoint now)
    {
        blocked_ = false;
        while (!out_.empty() && out_.front().at <= now) {
            QByteArray &bytes = out_.front().bytes;
            const ssize_t put = ::write(master_, bytes.constData(), size_t(bytes.size()));
            if (put < 0) {
                if (errno == EAGAIN || errno == EINTR) {
                    blocked_ = true;
                    return;
                }
                note(QStringLiteral("write failed: %1").arg(QString::fromLocal8Bit(strerror(errno))));
                // Dropping the queue keeps an overdue front from being retried without end.
                out_.clear();
                return;
            }
            if (put < bytes.size()) {
                // After 3 of 7 bytes the other 4 stay at the front and go first once there is
                // room.
                bytes.remove(0, put);
                blocked_ = true;
                return;
            }
            out_.pop_front();
        }
    }

private:
    void take(const ParseResult &result)
    {
        if (result.skippedBytes > 0)
            note(QStringLiteral("ignored %1 noise bytes").arg(result.skippedBytes));
        for (const auto &rejected : result.rejected)
            log(LogEntry::Kind::Note, rejected.bytes, QStringLiteral("ignored: ") + rejected.reason);
        for (const auto &parsed : result.requests) {
            log(LogEntry::Kind::Received, parsed.frame, {});
            const Job job = unit_.hear(parsed);
            if (job.waitsForKey)
                note(QStringLiteral("waiting %1 ms for a key press")
                         .arg(std::chrono::duration_cast<std::chrono::milliseconds>(job.wait).count()));
            // Ordered by due time, so a short wait overtakes a long one; equal times keep arrival
            // order.
            jobs_.emplace(Clock::now() + job.wait, job);
        }
    }

    void answer(const Job &job, TimePoint now)
    {
        const Answer answer = unit_.carryOut(job);
        if (answer.writes.empty()) {
            note(answer.action);
            return;
        }
        // A reply starts only after the one before has left the line: if that one runs until 10 ms
        // and this job is due at 4 ms, its writes count from 10 ms. This also keeps out_ in time
        // order, which lets writeDue() look only at the front.
        const TimePoint start = std::max(now, lineFreeAt_);
        for (const auto &write : answer.writes)
            out_.push_back({start + write.at, write.bytes});
        lineFreeAt_ = start + lineTime(answer.writes);
        log(LogEntry::Kind::Sent, answer.bytes, answer.action);
    }

    void note(const QString &text) { log(LogEntry::Kind::Note, {}, text); }

    void log(LogEntry::Kind kind, const QByteArray &bytes, const QString &text)
    {
        if (sink_)
            sink_({QDateTime::currentDateTime(), kind, bytes, text});
    }

    struct Pending {
        TimePoint at;
        QByteArray bytes;
    };

    HostUnit &unit_;
    const LogSink &sink_;
    int master_;
    RequestParser parser_;
    std::multimap<TimePoint, Job> jobs_;
    std::deque<Pending> out_;
    bool blocked_ = false; // the master takes no more bytes for now
    TimePoint lineFreeAt_{};
    TimePoint lastInput_{};
};

} // namespace

PtyServer::PtyServer(HostUnit &unit, LogSink sink) : unit_(unit), sink_(std::move(sink)) {}

PtyServer::~PtyServer()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    stop();
}

void PtyServer::start()
{
    if (thread_.joinable())
        return;
    pty_ = std::make_unique<Pty>();
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0) {
        pty_.reset();
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
    // Set before the thread exists, since serve() reads it at once.
    stopping_ = false;
    thread_ = std::thread([this] { serve(); });
}

void PtyServer::stop()
{
    if (!thread_.joinable())
        return;
    // The flag goes first, so that the woken thread finds it set. A wake-up that comes just before
    // ppoll is not lost, because the eventfd stays readable.
    stopping_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t put = ::write(wake_, &one, sizeof one);
    // serve() uses the eventfd and the master until it returns, so both are closed after the join.
    thread_.join();
    ::close(wake_);
    wake_ = -1;
    pty_.reset();
}

QString PtyServer::devicePath() const
{
    return pty_ ? pty_->slavePath() : QString();
}

void PtyServer::serve()
{
    Line line(unit_, sink_, pty_->master());
    while (!stopping_) {
        pollfd fds[2] = {{pty_->master(), short(POLLIN | (line.wantsToWrite() ? POLLOUT : 0)), 0},
                         {wake_, POLLIN, 0}};
        const auto due = line.nextDue();
        timespec timeout{};
        if (due)
            timeout = toTimespec(*due - Clock::now());
        if (ppoll(fds, 2, due ? &timeout : nullptr, nullptr) < 0 && errno != EINTR)
            break;
        if (stopping_)
            break;
        if (fds[0].revents & (POLLERR | POLLNVAL)) {
            if (sink_)
                sink_({QDateTime::currentDateTime(), LogEntry::Kind::Note, {}, QStringLiteral("pseudo-terminal failed; serving ends")});
            break;
        }
        if (fds[0].revents & POLLIN)
            line.readInput();
        // Runs after timeouts too, and tries pending writes itself, so POLLOUT needs no branch of
        // its own. Reading first lets a request with no wait be answered in the same turn.
        line.runDue();
    }
}

} // namespace veluna::hostsim
