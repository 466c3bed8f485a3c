#pragma once
// The read window's files: 保存… writes the latest completed read to a
// file, 打开… takes a file as if it had just been read.
#include "rowjob.h"

namespace veluna {

class SaveImageJob : public RowJob {
public:
    using RowJob::RowJob;
    Button button() const override;
    void run() override;
};

class OpenImageJob : public RowJob {
public:
    using RowJob::RowJob;
    Button button() const override;
    void run() override;
};

// 主机 or 接收器, as the log names an image, in the interface's language.
QString imageWord(ImageKind kind);

} // namespace veluna
