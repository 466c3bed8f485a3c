// Where a window opens beside the main window, or at its drawn place taken
// from the main window's, on screens of every shape.
#include "windows/widgets/windowplacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace veluna {
namespace {

// Rectangles are in pixels. QRect takes left, top, width and height, so the screen that starts
// lower, QRect(0, 30, 1280, 994), ends at y 1024.
struct PlacementCase {
    const char *what;
    QRect main;     // the main window, frame and all
    QRect room;     // the screen's free area
    QPoint expected;
};

// Found by GoogleTest through the type's namespace, so a failing parameter prints its description
// and not its raw bytes.
void PrintTo(const PlacementCase &c, std::ostream *out)
{
    *out << c.what;
}

constexpr QSize kReadWindow(399, 480); // the read window expanded, frame and all
constexpr int kPortControlsBottom = 40;

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, BesideTheMainWindowOrClearOfItsPortControls)
{
    const PlacementCase &c = GetParam();
    const QPoint place = placeBeside(c.main, kReadWindow, c.room, kPortControlsBottom);
    EXPECT_EQ(place, c.expected) << c.what;
    const QRect placed(place, kReadWindow);
    // The strip from the main window's top down to y 40. The limit is a screen coordinate, so a
    // main window that starts at 30 leaves a strip only 10 high.
    const QRect portControls(c.main.left(), c.main.top(), c.main.width(), kPortControlsBottom - c.main.top());
    EXPECT_FALSE(placed.intersects(portControls)) << "port controls in sight";
    // Only the sides are checked: on the tiny screen the window ends at 40 + 480 = 520, below the
    // screen's 512, because staying clear of the port controls comes first.
    EXPECT_GE(placed.left(), c.room.left());
    EXPECT_LE(placed.right(), c.room.right());
}

// The places are tried in order: below, right, left, then as low as the screen lets it stand.
// Below needs 430 + 480 = 910 rows, and an x of 900 moves to 1280 - 399 = 881. To the right is 678
// + 563 = 1241, to the left 717 - 399 = 318. With no side free the top is 768 - 480 = 288, but not
// above 40.
INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    ::testing::Values(
        PlacementCase{"room below", QRect(358, 0, 563, 430), QRect(0, 0, 1280, 1024), QPoint(358, 430)},
        PlacementCase{"below, kept on the screen", QRect(900, 0, 300, 300), QRect(0, 0, 1280, 1024), QPoint(881, 300)},
        PlacementCase{"wide and low: to the right", QRect(678, 0, 563, 430), QRect(0, 0, 1920, 700), QPoint(1241, 0)},
        PlacementCase{"only the left has room", QRect(717, 0, 563, 430), QRect(0, 0, 1280, 700), QPoint(318, 0)},
        PlacementCase{"no room beside: as high as fits", QRect(230, 0, 563, 430), QRect(0, 0, 1024, 768),
                      QPoint(230, 288)},
        PlacementCase{"tiny screen: below the port controls", QRect(38, 0, 563, 430), QRect(0, 0, 640, 512),
                      QPoint(38, 40)},
        PlacementCase{"a screen that starts lower", QRect(358, 30, 563, 430), QRect(0, 30, 1280, 994),
                      QPoint(358, 460)}));

// --- at the drawn place, taken from the main window's ----------------------

struct DrawnCase {
    const char *what;
    double dpi;
    QPoint main; // the main window's outer top left
    QRect room;  // the screen's free area; none where invalid
    // The y the window should not start above; it gives way when the window would then leave the
    // screen.
    int clearOfY;
    QPoint expected;
};

void PrintTo(const DrawnCase &c, std::ostream *out)
{
    *out << c.what;
}

// Twips are 1/1440 inch: at 96 dpi 1075 become 71.67, rounded to 72, and 3420 become 228.
constexpr QPoint kVoicePromptsDrawn(4530, 3420); // 1075, 3420 twips from the main window
constexpr QSize kVoicePrompts(400, 300);         // frame and all

class DrawnPlace : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnPlace, KeptFromTheMainWindowAndWholeOnTheScreen)
{
    const DrawnCase &c = GetParam();
    const QPoint place = placeAsDrawn(kVoicePromptsDrawn, c.dpi, c.main, kVoicePrompts, c.room, c.clearOfY);
    EXPECT_EQ(place, c.expected);
    // Being whole on the screen can be asked only where there is a screen and the window fits on
    // it.
    if (c.room.isValid() && c.room.width() >= kVoicePrompts.width() && c.room.height() >= kVoicePrompts.height()) {
        EXPECT_TRUE(c.room.contains(QRect(place, kVoicePrompts))) << "off the screen";
    }
}

constexpr QRect kScreen(0, 0, 1280, 1024);

// At 144 dpi the offset is 107.5, rounded to 108, and 342, hence 358 + 108 = 466. At the right
// edge x is 1280 - 400 = 880. The low main window would put it at 928; the screen allows 1024 -
// 300 = 724, which wins over the 900 to keep clear of.
INSTANTIATE_TEST_SUITE_P(
    Screens, DrawnPlace,
    ::testing::Values(
        DrawnCase{"as drawn", 96, QPoint(358, 0), kScreen, 0, QPoint(430, 228)},
        DrawnCase{"the offset is measured in twips, then in pixels", 144, QPoint(358, 0), kScreen, 0, QPoint(466, 342)},
        DrawnCase{"kept on the screen at the right", 96, QPoint(1000, 0), kScreen, 0, QPoint(880, 228)},
        DrawnCase{"below the port controls", 96, QPoint(358, 0), kScreen, 260, QPoint(430, 260)},
        DrawnCase{"a low main window: whole on the screen over the port controls", 96, QPoint(358, 700), kScreen, 900,
                  QPoint(430, 724)},
        DrawnCase{"a second screen to the right", 96, QPoint(1290, 0), QRect(1280, 0, 1280, 1024), 0,
                  QPoint(1362, 228)},
        DrawnCase{"a screen smaller than the window: its top left on it", 96, QPoint(0, 0), QRect(0, 0, 320, 240), 0,
                  QPoint(0, 0)},
        DrawnCase{"no screen: where it falls", 96, QPoint(1000, 900), QRect(), 0, QPoint(1072, 1128)}));

} // namespace
} // namespace veluna
