#pragma once
// Which of its two sizes the read window has taken.
#include "windows/read/form3.h"

namespace veluna::test {

// The text field is in sight: the window's inner area has the expanded size.
inline bool isExpanded(const form3 &window)
{
    return window.size() == window.sizeOf(true);
}

} // namespace veluna::test
