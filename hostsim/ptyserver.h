#pragma once
// Serves a HostUnit on a pseudo-terminal from a background thread: reads
// requests from the master, carries them out when their wait is over and
// writes the replies at their times. No Qt event loop is needed.
#include "hostunit.h"
#include "linelog.h"
#include "pty.h"

#include <QString>
#include <atomic>
#include <memory>
#include <thread>

namespace veluna::hostsim {

class PtyServer {
public:
    // How long the line must stay quiet before a frame still missing its
    // rest is given up.
    static constexpr Duration kQuietLine = std::chrono::milliseconds(50);

    // The unit must outlive the server. The sink is called from the server
    // thread.
    explicit PtyServer(HostUnit &unit, LogSink sink = {});
    ~PtyServer();
    PtyServer(const PtyServer &) = delete;
    PtyServer &operator=(const PtyServer &) = delete;

    // Opens the pseudo-terminal and starts serving. Throws std::system_error.
    void start();
    // Stops serving and closes the pseudo-terminal; replies not yet sent
    // are dropped.
    void stop();

    // The slave device, e.g. /dev/pts/3; empty before start().
    QString devicePath() const;

private:
    void serve();

    HostUnit &unit_;
    LogSink sink_;
    std::unique_ptr<Pty> pty_;
    int wake_ = -1; // eventfd that stop() signals
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace veluna::hostsim
