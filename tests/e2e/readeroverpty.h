#pragma once
// The read window opened from the tool's main window, over a real
// pseudo-terminal with the simulated host behind it.
#include "toolonthehost.h"

#include "support/onefiledialogs.h"

#include "windows/read/form3.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::test {

class ReaderOverPty : public ::testing::Test, protected ToolOnTheHost {
protected:
    form3 *readWindow = nullptr;

    void SetUp() override
    {
        readWindow = &reader();
        ASSERT_TRUE(readWindow->isVisible());
    }
};

// The read window's file dialogs choosing `file.path`, at first the file
// `fileName` in a folder of the test's own.
class ReaderFileRowOverPty : public ReaderOverPty {
protected:
    explicit ReaderFileRowOverPty(const char *fileName) : fileName_(fileName) {}

    OneFile file;
    QTemporaryDir dir;

    void SetUp() override
    {
        ReaderOverPty::SetUp();
        if (HasFatalFailure())
            return;
        readWindow->setFileDialogs(file);
        file.path = dir.filePath(fileName_);
    }

private:
    const char *fileName_;
};

} // namespace veluna::test
