#pragma once
// The items of the read window's list as fields (for --json), and which of
// them an image file can show.
#include "core/images/memoryimages.h"

#include <QJsonObject>
#include <QString>

namespace veluna::cli {

// Whether item `item` (a list index) has what it decodes in `images`: the
// host items a host image, the receiver's frequency a receiver image.
bool itemShownBy(int item, const MemoryImages &images);

// The item's values, named; an item without its image has none.
QJsonObject itemFields(int item, const MemoryImages &images);

} // namespace veluna::cli
