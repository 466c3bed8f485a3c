#pragma once
// The host's memory read now, as `read host` reads it, for a command that
// sets it beside something: its progress and its ending on standard error.
#include "program.h"

#include <QByteArray>

namespace veluna::cli {

struct PortChoice;

struct HostRead {
    int status = 0; // the exit status when the read did not complete
    QByteArray image;
};

HostRead readHostNow(Environment &environment, const PortChoice &port);

} // namespace veluna::cli
