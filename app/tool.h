#pragma once
// The running tool: one real port (serial or network), the steady clock, the operator's message
// boxes, one link, one set of memory images and the main window.
#include "common/qtmessageboxes.h"
#include "mainwin/form1.h"
#include "core/memoryimages.h"
#include "serial/anylineport.h"
#include "serial/clock.h"
#include "serial/seriallink.h"

namespace veluna {

struct Tool {
    AnyLinePort port;
    SteadyClock clock;
    QtMessageBoxes boxes;
    SerialLink link{port, clock};
    MemoryImages images;
    Form1 window{link, boxes, images};

    ~Tool() { link.closePort(); }
};

} // namespace veluna
