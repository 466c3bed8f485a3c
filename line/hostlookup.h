#pragma once
// A host name looked up on a thread of its own, so that whoever waits for
// it can give up at a deadline. The system's lookup cannot be cancelled,
// and Qt's own (QHostInfo) is waited for when the program ends; a lookup
// abandoned here ends by itself later and holds up nothing, the
// program's exit included.
#include <QHostAddress>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>

namespace veluna {

class HostLookup {
public:
    // An address in `host` is taken as it stands, without a lookup.
    explicit HostLookup(const QString &host);
    ~HostLookup(); // abandons a lookup still running
    HostLookup(const HostLookup &) = delete;
    HostLookup &operator=(const HostLookup &) = delete;

    // Whether the lookup has ended, waiting for it at most `most`.
    bool ended(std::chrono::milliseconds most = std::chrono::milliseconds(0)) const;
    // Once it has ended: the addresses in the system's order of preference,
    // or none and why.
    QList<QHostAddress> addresses() const;
    QString failure() const;

    struct Outcome; // shared with the lookup's thread

private:
    std::shared_ptr<Outcome> outcome_;
};

} // namespace veluna
