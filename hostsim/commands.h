#pragma once
// How the host unit answers each request: the command index with the
// payload lengths it accepts, and what each request does to the host's
// state and which reply payload it earns.
#include "hoststate.h"
#include "keypresses.h"
#include "line/frame.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace veluna::hostsim {

// What the devices around the host do while it waits for a key press.
struct Surroundings {
    KeyPresses keys;         // whose key is pressed
    bool memoryFull = false; // no room for table callers or repeater callers
    // The table-caller records the memory holds; fewer than its 228 places
    // fill it early.
    int tableCapacity = memmap::host::kTableCapacity;
    // Pager writes answered as done but not kept (a write lost inside the
    // host), by their order among the pager writes heard, from 1.
    QSet<int> droppedPagerWrites;
    int pagerWrites = 0; // pager writes heard so far
};

struct HostAnswer {
    std::optional<QByteArray> payload; // the reply payload; none: no reply at all
    QString action;                    // what the host did, for the log
};

// The one-byte payload by which the host refuses a field out of range
// where the tool takes another length as success.
inline const QByteArray kRefused{"\x01", 1};

// True when the host knows this command with this payload length; any
// other request is noise to it.
bool isKnownRequest(std::uint8_t command, int payloadLength);

// True when answering waits for someone to press a key on a device (the
// request is valid and can be carried out).
bool waitsForKey(const HostState &state, const frame::Request &request, const Surroundings &around);

// The table a request binds a caller to; none for any other request.
std::optional<int> tableOfBinding(const frame::Request &request);

// Carries out a known request (after its key press, if it waits for one;
// the press is taken from `around`).
HostAnswer respond(HostState &state, const frame::Request &request, Surroundings &around);

} // namespace veluna::hostsim
