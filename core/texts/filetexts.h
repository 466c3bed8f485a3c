#pragma once
// What the operator is told of the files the tool opens and writes.
#include <QString>

namespace veluna::filetexts {

// A file as a line of a box: its absolute path, in the system's separators.
QString fileLine(const QString &path);
// A file that cannot be taken: "打开文件失败！", the file and the reason.
QString openFailed(const QString &path, const QString &reason);

} // namespace veluna::filetexts
