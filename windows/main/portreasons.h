#pragma once
// Why the port could not be opened, in the interface's language: the line
// under the box's sentence, and the status row's short form.
#include "line/openproblem.h"

#include <QString>

namespace veluna {

// `port` is the port as the operator named it (e.g. "COM1").
QString openFailureLine(const OpenFailure &failure, const QString &port);
QString openFailureStatus(const OpenFailure &failure, const QString &port);

} // namespace veluna
