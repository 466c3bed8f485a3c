// Where a window opens beside the main window, on screens of every shape.
#include "commands/windowplacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace veluna {
namespace {

struct PlacementCase {
    const char *what;
    QRect main;     // the main window, frame and all
    QRect room;     // the screen's free area
    QPoint expected;
};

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
    const QRect portControls(c.main.left(), c.main.top(), c.main.width(), kPortControlsBottom - c.main.top());
    EXPECT_FALSE(placed.intersects(portControls)) << "port controls in sight";
    EXPECT_GE(placed.left(), c.room.left());
    EXPECT_LE(placed.right(), c.room.right());
}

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

} // namespace
} // namespace veluna
