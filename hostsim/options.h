#pragma once
// The command line of veluna-hostsim.
#include "faults.h"
#include "hostunit.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace veluna::hostsim {

struct Options {
    Knobs knobs;
    std::optional<CallerCode> callerCode; // every key press; none: a fresh code each
    Fault fault = Fault::None;
    std::optional<bool> voiceUnit; // none: as the memory says
    KeyPresses::Unpressed unpressed; // bindings whose caller nobody presses
    std::optional<int> tableCapacity; // none: the memory's 228 places
    QSet<int> droppedPagerWrites;     // answered as done, not kept
    QString linkPath;
    QString loadPath;
    QString savePath;
};

struct ShowText {
    QString text; // --help, --version: print it and exit successfully
};

struct OptionError {
    QString message;
};

// Arguments as main() gets them, program name first.
std::variant<Options, ShowText, OptionError> parseOptions(const QStringList &arguments);

} // namespace veluna::hostsim
