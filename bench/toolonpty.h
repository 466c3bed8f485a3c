#pragma once
// The program's main window (offscreen unless told otherwise) with COM1
// open on a fresh pseudo-terminal whose other end the benchmark holds.
#include "benchsupport.h"

#include "support/residentmemory.h"

#include "app/tool.h"
#include "hostsim/pty.h"

#include <QApplication>
#include <QPushButton>
#include <memory>

namespace veluna::bench {

struct ToolOnAPty {
    hostsim::Pty device;
    std::unique_ptr<Tool> tool;
    long startKb = 0; // resident once the port is open

    // After the QApplication.
    ToolOnAPty()
    {
        qputenv("VELUNA_COM1", device.slavePath().toLocal8Bit());
        tool = std::make_unique<Tool>();
        tool->window.show();
        tool->window.Command15->click();
        QApplication::processEvents();
        startKb = test::residentKilobytes();
    }
    double grownMegabytes() const { return (test::residentKilobytes() - startKb) / 1024.0; }
};

} // namespace veluna::bench
