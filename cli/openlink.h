#pragma once
// A link on the environment's port and clock with the chosen port opened;
// the port is closed again when it goes.
#include "portchoice.h"
#include "program.h"

#include "line/seriallink.h"

namespace veluna::cli {

struct OpenLink {
    SerialLink link;
    bool open;
    OpenLink(Environment &environment, const PortChoice &port) : link(environment.port, environment.clock)
    {
        link.setSecond(environment.second);
        open = openChosenPort(link, port);
    }
    ~OpenLink() { link.closePort(); }
    OpenLink(const OpenLink &) = delete;
    OpenLink &operator=(const OpenLink &) = delete;
};

} // namespace veluna::cli
