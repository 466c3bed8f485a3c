#pragma once
// The read window: fetches the host's or a receiver's memory into the
// program's images, shows it decoded or as a hex listing.
#include <QWidget>
#include <functional>

namespace veluna {

class MessageBoxes;
class SerialLink;
struct MemoryImages;

class form3 : public QWidget {
    Q_OBJECT
public:
    // `openport` opens the main window's chosen port when it is closed;
    // `mainWindow` is repainted after each request.
    form3(SerialLink &link, MemoryImages &images, MessageBoxes &boxes,
          std::function<void()> openport, QWidget *mainWindow, QWidget *parent = nullptr);

private:
    SerialLink &link_;
    MemoryImages &images_;
    MessageBoxes &boxes_;
    std::function<void()> openport_;
    QWidget *mainWindow_;
};

} // namespace veluna
