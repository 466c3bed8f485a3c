#pragma once
// A walk checked against the host read back after it: every caller the
// walk bound must stand in the host's bindings under its code with its
// row's table number and pagers. The walk's bindings are compared with the
// host's as two images' bindings are (by caller code, else by table
// number); the host's other bindings are none of the check's business.
#include "tablewalk.h"

#include "core/images/imagecompare.h"

#include <QByteArrayView>
#include <vector>

namespace veluna {

struct WalkMismatch {
    enum class Kind {
        Missing,   // no binding of the host has the row's caller code
        Different, // the caller's binding has another table number or other pagers
    };
    std::size_t row = 0; // its index in the walk's rows
    Kind kind = Kind::Missing;
    // Different: each field as the row bound it and as the host holds it.
    std::vector<compare::FieldChange> fields;
    bool operator==(const WalkMismatch &) const = default;
};

// A row tried with no reply heard (passed over since, or not) whose table
// the host holds bound with the row's pagers: its caller was pressed after
// the wait, and the host took it.
struct LateBinding {
    std::size_t row = 0;       // its index in the walk's rows
    sitelist::CallerCode code; // the code the host holds for it
    bool operator==(const LateBinding &) const = default;
};

struct WalkCheck {
    int checked = 0; // the rows bound
    std::vector<WalkMismatch> mismatches; // in row order
    std::vector<LateBinding> late;         // in row order
    bool passed() const { return mismatches.empty(); }
};

// Checks the bound rows of `walk` against `host`, a host's memory (2048
// bytes) read after it. Throws std::invalid_argument on a shorter one.
WalkCheck checkWalk(const WalkReport &walk, QByteArrayView host);

// The late bindings the check found, taken into the walk's record: each
// such row bound with the host's code, marked as found on the host.
void takeLateBindings(WalkReport &walk, const WalkCheck &check);

} // namespace veluna
