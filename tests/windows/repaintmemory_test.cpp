// Painting a window again and again holds no more memory: the style keeps a
// picture of each control per look it meets, and a control that meets a new
// look on every paint would fill the pixmap cache (10 MB) a paint at a time.
#include "support/form1fixture.h"
#include "support/openedwindows.h"
#include "support/residentmemory.h"

#include "windows/read/form3.h"
#include "windows/prompts/form5.h"
#include "windows/prompts/form6.h"

#include <QPushButton>

namespace veluna::test {
namespace {

using RepaintMemory = Form1Fixture;

// A bound on the resident memory, not a timing: 1000 paints of every window
// at 13 KB a paint for one churning button would add 10 MB.
TEST_F(RepaintMemory, ThousandPaintsOfEveryWindowHoldUnderOneMegabyte)
{
    if (!kResidentMemoryTellsWhatIsHeld)
        GTEST_SKIP() << "the sanitizer keeps freed memory aside";
    QTest::mouseClick(window->Command12, Qt::LeftButton);
    QTest::mouseClick(window->Command21, Qt::LeftButton);
    QTest::mouseClick(window->Command22, Qt::LeftButton);
    const QList<QWidget *> windows = {window.get(), readWindowOf(*window), voicePromptWindowOf(*window),
                                      handheldPromptWindowOf(*window)};
    for (QWidget *shown : windows) {
        ASSERT_NE(shown, nullptr);
    }
    // The first paints fill the caches every later one reuses.
    for (int paint = 0; paint < 20; ++paint)
        for (QWidget *shown : windows)
            shown->grab();
    const long before = residentKilobytes();
    ASSERT_GT(before, 0);
    for (int paint = 0; paint < 1000; ++paint)
        for (QWidget *shown : windows)
            shown->grab();
    EXPECT_LT(residentKilobytes() - before, 1024) << "KB held by 1000 paints of each window";
}

} // namespace
} // namespace veluna::test
