#pragma once
// A symbolic link to the simulator's device at a path the user chose, so
// that scripts can name a fixed port. It never replaces a file, a
// directory or a live link: only a link whose target is gone. On
// destruction it is removed if it still points at our device.
#include <QString>

namespace veluna::hostsim {

class DeviceLink {
public:
    // Throws std::runtime_error when the path is taken.
    DeviceLink(const QString &linkPath, const QString &target);
    ~DeviceLink();
    DeviceLink(const DeviceLink &) = delete;
    DeviceLink &operator=(const DeviceLink &) = delete;

    QString path() const { return path_; }

private:
    QString path_;
    QString target_;
};

} // namespace veluna::hostsim
