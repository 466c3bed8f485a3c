#pragma once
// The lock of a serial device, taken on the device a name leads to (its
// resolved path and its device number), so that every name of one device
// (a symbolic link, /dev/serial/by-id/..., the device itself) shares one
// lock, whichever program takes it. The lock is a file in the lock folder
// holding the holder's pid and program, kept locked (flock) while held: a
// holder that died without removing it holds nothing.
#include <QString>
#include <optional>

namespace veluna {

// Who holds a device, as its lock file says.
struct LockHolder {
    QString device;  // the device the name led to: "/dev/ttyUSB0"
    qint64 pid = 0;  // 0 where the lock file does not say
    QString program; // "veluna-cli"; empty where the lock file does not say
    bool operator==(const LockHolder &) const = default;
    // "veluna-cli (4711)", the pid alone, or empty where the lock says neither.
    QString name() const;
};

class DeviceLock {
public:
    DeviceLock() = default;
    ~DeviceLock() { release(); }
    DeviceLock(const DeviceLock &) = delete;
    DeviceLock &operator=(const DeviceLock &) = delete;

    // Takes the lock of the device `path` leads to: none when it is taken
    // (or when no lock can be kept, the path naming no device or the folder
    // not writable: the device's own opening decides then), the holder
    // when another program holds it.
    std::optional<LockHolder> take(const QString &path);
    // Removes the lock file; nothing when none is held.
    void release();
    // The lock file held; empty when none.
    QString file() const { return file_; }

private:
    int descriptor_ = -1;
    QString file_;
};

// The folder of the lock files: VELUNA_LOCK_DIR when set, else /run/lock
// where it can be written, else the temporary folder.
QString lockFolder();
// The lock file of the device `path` leads to; empty when it leads to none.
QString lockFileOf(const QString &path);

} // namespace veluna
