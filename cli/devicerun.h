#pragma once
// Running one device command from the terminal on the core road.
#include "devicecommand.h"

namespace veluna::cli {

struct Environment;
struct PortChoice;

// Opens the port, asks where the command asks (`yes` answers), refuses or
// sends, waits and prints the outcome; the exit status.
int runDeviceCommand(Environment &environment, const PortChoice &port, const DeviceCommand &command, bool yes);

} // namespace veluna::cli
