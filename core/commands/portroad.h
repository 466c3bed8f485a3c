#pragma once
// The port as the commands' road holds it, for whoever runs the commands
// (the windows): whether it is open, its closing when the device went away,
// its release at the end, and what the program hears of it.
#include <functional>

namespace veluna {

class SerialLink;

class PortRoad {
public:
    explicit PortRoad(SerialLink &link) : link_(link) {}

    // The link the series and the commands run over.
    SerialLink &link() const { return link_; }

    bool isOpen() const;
    // Closes the port first when it went away since it was opened (the
    // device vanished or failed), so that the next command opens it again;
    // true while it stays open.
    bool stillOpen();
    // Releases the port and lowers RTS.
    void close();
    // RTS lowered while the port is closed, as the program starts.
    void lowerRts();

    // Called after each request is written (a window repaints).
    void setAfterSend(std::function<void()> afterSend);
    // Called when the road closes a port that went away.
    void setOnPortLost(std::function<void()> onPortLost);

private:
    SerialLink &link_;
};

} // namespace veluna
