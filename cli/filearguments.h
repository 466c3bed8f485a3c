#pragma once
// A file named on the command line, every byte of it kept: a name that is
// not UTF-8 still names the file it names (common/filename.h).
#include "common/filename.h"

#include <QString>
#include <string>

namespace veluna::cli {

inline QString fileArgument(const std::string &given)
{
    return filename::fromNative(QByteArrayView(given.data(), qsizetype(given.size())));
}

} // namespace veluna::cli
