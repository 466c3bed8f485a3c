#pragma once
// A pseudo-terminal pair: the program opens the device, the test holds the
// other end.
#include <QByteArray>
#include <QString>
#include <chrono>

namespace veluna::test {

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    QString devicePath() const { return path_; }
    // The other end: what the program wrote, and bytes for it to read.
    QByteArray readAvailable(int waitMs = 0);
    void write(const QByteArray &bytes);
    // Sends `unit` over and over for `duration`, as fast as the line takes
    // it; hands back the bytes sent.
    qint64 stream(const QByteArray &unit, std::chrono::milliseconds duration);
    // Closes the other end: the device fails from now on.
    void hangUp();

private:
    int master_ = -1;
    int slave_ = -1; // held so the device stays usable between openings
    QString path_;
};

} // namespace veluna::test
