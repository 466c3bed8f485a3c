#pragma once
// File dialogs that always choose one path, for tests and benchmarks that
// drive the read window's file row.
#include "windows/read/filedialogs.h"

#include <QString>

namespace veluna::test {

class OneFile : public FileDialogs {
public:
    QString path;
    QString saveFile(QWidget *, const QString &) override { return path; }
    QString openFile(QWidget *, const QString &) override { return path; }
};

} // namespace veluna::test
