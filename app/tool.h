#pragma once
// The running tool: one real port (serial or network), the steady clock, the operator's message
// boxes, one link, one set of memory images and the main window.
#include "windows/widgets/qtmessageboxes.h"
#include "windows/main/form1.h"
#include "core/images/memoryimages.h"
#include "line/anylineport.h"
#include "line/clock.h"
#include "line/seriallink.h"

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
