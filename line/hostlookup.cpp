#include "hostlookup.h"

#include <QCoreApplication>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <thread>

namespace veluna {

struct HostLookup::Outcome {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool ended = false;
    QList<QHostAddress> addresses;
    int code = 0;       // the lookup's failure (EAI_*), 0 when it found some
    int systemError = 0; // errno for EAI_SYSTEM

    void end(QList<QHostAddress> found, int failure, int error = 0)
    {
        const std::lock_guard lock(mutex);
        addresses = std::move(found);
        code = failure;
        systemError = error;
        ended = true;
        changed.notify_all();
    }
};

namespace {

// As the system's lookup gives them: each address once, in its order. On
// the lookup's own thread, which may still run while the program ends:
// the words for a failure are found by the one who asks.
void lookUp(const std::string &host, HostLookup::Outcome &outcome)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG; // no IPv6 addresses on a machine without IPv6
    addrinfo *found = nullptr;
    const int code = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (code != 0) {
        outcome.end({}, code, errno);
        return;
    }
    QList<QHostAddress> addresses;
    for (const addrinfo *entry = found; entry; entry = entry->ai_next) {
        const QHostAddress address(entry->ai_addr);
        if (!address.isNull() && !addresses.contains(address))
            addresses.append(address);
    }
    ::freeaddrinfo(found);
    outcome.end(addresses, addresses.isEmpty() ? EAI_NONAME : 0);
}

} // namespace

HostLookup::HostLookup(const QString &host) : outcome_(std::make_shared<Outcome>())
{
    const QHostAddress address(host);
    if (!address.isNull()) {
        outcome_->end({address}, 0);
        return;
    }
    // The thread keeps the outcome alive past an abandoning owner.
    std::thread([outcome = outcome_, name = host.toStdString()] { lookUp(name, *outcome); }).detach();
}

HostLookup::~HostLookup() = default;

bool HostLookup::ended(std::chrono::milliseconds most) const
{
    std::unique_lock lock(outcome_->mutex);
    return outcome_->changed.wait_for(lock, most, [this] { return outcome_->ended; });
}

QList<QHostAddress> HostLookup::addresses() const
{
    const std::lock_guard lock(outcome_->mutex);
    return outcome_->addresses;
}

QString HostLookup::failure() const
{
    const std::lock_guard lock(outcome_->mutex);
    const int code = outcome_->code;
    if (code == EAI_NONAME || code == EAI_NODATA) // in the words Qt has for it
        return QCoreApplication::translate("QHostInfoAgent", "Host not found");
    if (code == EAI_SYSTEM)
        return qt_error_string(outcome_->systemError);
    return QString::fromLocal8Bit(gai_strerror(code));
}

} // namespace veluna
