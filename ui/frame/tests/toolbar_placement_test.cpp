/*
 * Tests the arithmetic that places toolbars, on plain rectangles and numbers with no window behind
 * them. The tests follow a dropped toolbar: the pointer picks a docking side or none, the toolbar
 * gets a row on that side, and the rows are packed into the side's length. A toolbar longer than
 * its side floats, and a floating one is moved onto a work area. Results depend on the arguments
 * shown in each table, so a case can be added or changed on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

#include "ui/frame/toolbar_placement.h"

namespace gui {

// Googletest finds this by argument-dependent lookup, so it has to stay in namespace gui beside
// the type for a failed comparison to name the fields.
void PrintTo(const DockedToolbar& b, std::ostream* os)
{
    *os << "{id " << b.id << ", row " << b.row << ", at " << b.position << ", length " << b.length << "}";
}

void PrintTo(const ScreenRect& r, std::ostream* os)
{
    *os << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

}  // namespace gui

namespace {

using namespace gui;

// The maximised frame of a 1280 x 1024 screen, its view right of the
// selector, under the menu bar and the top row, above the status bar.
const ScreenRect kFrame{0, 0, 1280, 1024};
// Spans 37 to 1279 across and 81 to 1001 down, which leaves strips of 37 pixels at the left, 81
// above, 23 below and 1 at the right of the frame.
const ScreenRect kView{37, 81, 1242, 920};

TEST(DockSideForDrop, BesideOrNearAnEdgeOfTheViewDocksThereElsewhereFloats)
{
    struct Case {
        const char* where;
        ScreenPoint pointer;
        std::optional<DockSide> side;
    };
    // The band is counted inwards from the view's edge and excludes its end: 37 + kDockBand - 1
    // docks, 37 + kDockBand floats. Between the view and the frame's edge a pointer docks too, and
    // at the corners tested the top or bottom wins over the left. The point {45, 995} is 8 pixels
    // from the left edge at 37 and 6 from the bottom edge at 1001, so the bottom takes it.
    const Case cases[] = {
        {"over the selector's column", {15, 450}, DockSide::Left},
        {"just inside the view's left edge", {40, 450}, DockSide::Left},
        {"inside the band of the left edge", {37 + kDockBand - 1, 450}, DockSide::Left},
        {"just past the band of the left edge", {37 + kDockBand, 450}, std::nullopt},
        {"in the middle of the view", {600, 500}, std::nullopt},
        {"inside the view near its right edge", {1270, 500}, DockSide::Right},
        {"on the screen's right edge", {1279, 500}, DockSide::Right},
        {"inside the view near its bottom edge", {600, 990}, DockSide::Bottom},
        {"over the status bar", {600, 1010}, DockSide::Bottom},
        {"inside the view near its top edge", {600, 90}, DockSide::Top},
        {"over the top row", {600, 60}, DockSide::Top},
        {"over the menu bar", {600, 30}, DockSide::Top},
        {"the top-left corner belongs to the top row", {10, 60}, DockSide::Top},
        {"the screen's bottom-left corner belongs to the bottom row", {0, 1023}, DockSide::Bottom},
        {"near two edges: the nearer wins", {45, 995}, DockSide::Bottom},
    };
    // DockSides{} leaves all four sides open.
    for (const Case& c : cases)
        EXPECT_EQ(dockSideForDrop(c.pointer, kView, kFrame, DockSides{}), c.side) << c.where;

    // A smaller frame: beside it the toolbar floats.
    const ScreenRect frame{200, 100, 800, 600};
    const ScreenRect view{237, 181, 762, 500};
    // The frame spans 200 to 1000 across and 100 to 700 down, so this pointer and the next lie 100
    // pixels outside it. The third is 3 pixels inside the view's left edge.
    EXPECT_EQ(dockSideForDrop({100, 300}, view, frame, DockSides{}), std::nullopt);
    EXPECT_EQ(dockSideForDrop({600, 800}, view, frame, DockSides{}), std::nullopt);
    EXPECT_EQ(dockSideForDrop({240, 300}, view, frame, DockSides{}), DockSide::Left);
}

TEST(DockSideForDrop, AToolbarDocksOnlyOnItsOwnSides)
{
    // The third flag is the left side.
    const DockSides leftOnly{false, false, true, false};
    EXPECT_EQ(dockSideForDrop({15, 450}, kView, kFrame, leftOnly), DockSide::Left);
    EXPECT_EQ(dockSideForDrop({40, 450}, kView, kFrame, leftOnly), DockSide::Left);
    // The top is closed to this toolbar, so it floats; it is not sent to the left instead.
    EXPECT_EQ(dockSideForDrop({600, 60}, kView, kFrame, leftOnly), std::nullopt);
    EXPECT_EQ(dockSideForDrop({1270, 500}, kView, kFrame, leftOnly), std::nullopt);
    // Near the bottom-left corner, the left edge is the only one it may take.
    EXPECT_EQ(dockSideForDrop({45, 995}, kView, kFrame, leftOnly), DockSide::Left);
}

TEST(RowForDrop, AToolbarJoinsTheRowWithRoomForItElseANewRowNextToTheView)
{
    // A 920-pixel left column: the selector (240) and the plan toolbar (260)
    // in the outer row, the main editing toolbar (410) in the next.
    const std::vector<DockedToolbar> left{{1, 0, 0, 240}, {2, 0, 400, 260}, {3, 1, 0, 410}};
    struct Case {
        const char* what;
        std::vector<DockedToolbar> docked;
        std::optional<int> wanted;
        int length;
        int row;
    };
    // Room is the side's 920 less the sum of the lengths in a row, wherever the gaps lie. Row 0
    // holds 240 + 260 = 500, so 400 more makes 900 and fits, though no single gap is that wide.
    // Row 1 holds 410, so 600 more makes 1010 and opens row 2. A wanted row that is too full leads
    // to a new row even when another has room: 500 more makes 1000 in row 0, would make 910 in row
    // 1, and still gets row 2.
    const Case cases[] = {
        {"an empty side: the first row", {}, std::nullopt, 260, 0},
        {"none wanted: the row nearest the view, with room", left, std::nullopt, 400, 1},
        {"none wanted, no room there: a new row next to the view", left, std::nullopt, 600, 2},
        {"the wanted row with room", left, 0, 400, 0},
        {"the wanted row without room: a new row next to the view", left, 0, 500, 2},
        {"a wanted row the toolkit opened", left, 5, 900, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowForDrop(c.docked, c.wanted, c.length, 920), c.row) << c.what;
}

// Puts both sides of a comparison in id order, so the order in which fitToolbarRows returns docked
// toolbars does not matter. Ids within a case are distinct, which makes that order unique.
std::vector<DockedToolbar> sorted(std::vector<DockedToolbar> bars)
{
    std::sort(bars.begin(), bars.end(), [](const DockedToolbar& a, const DockedToolbar& b) { return a.id < b.id; });
    return bars;
}

TEST(FitToolbarRows, EveryToolbarShowsWhollyWithinItsSide)
{
    struct Case {
        const char* what;
        std::vector<DockedToolbar> given;
        int available;
        std::vector<DockedToolbar> docked;
        std::vector<int> floated;
    };
    // Positions give way, lengths do not: 880 + 260 = 1140 passes 920, so that toolbar moves to
    // 920 - 260 = 660. One at 100 beside a neighbour ending at 240 moves to 240. In the wrapping
    // case 240 + 400 + 300 = 940 exceeds 700, so toolbar 3 gets a new row 1, at 700 - 300 = 400
    // instead of 640, and the former row 1 becomes row 2.
    const Case cases[] = {
        {"a row that fits stays as it is",
         {{1, 0, 0, 240}, {2, 0, 300, 260}}, 920,
         {{1, 0, 0, 240}, {2, 0, 300, 260}}, {}},
        {"one placed past the row's end moves back to end with it",
         {{1, 0, 0, 240}, {2, 0, 880, 260}}, 920,
         {{1, 0, 0, 240}, {2, 0, 660, 260}}, {}},
        {"overlapping ones are pushed apart",
         {{1, 0, 0, 240}, {2, 0, 100, 260}}, 920,
         {{1, 0, 0, 240}, {2, 0, 240, 260}}, {}},
        {"a negative position starts the row",
         {{1, 0, -50, 240}}, 920,
         {{1, 0, 0, 240}}, {}},
        {"a row too long wraps the last ones to a row of their own next to it",
         {{1, 0, 0, 240}, {2, 0, 240, 400}, {3, 0, 640, 300}, {4, 1, 0, 100}}, 700,
         {{1, 0, 0, 240}, {2, 0, 240, 400}, {3, 1, 400, 300}, {4, 2, 0, 100}}, {}},
        {"gaps between row numbers close",
         {{1, 3, 0, 240}, {2, 7, 0, 240}}, 920,
         {{1, 0, 0, 240}, {2, 1, 0, 240}}, {}},
        {"a toolbar longer than the side floats",
         {{1, 0, 0, 240}, {2, 0, 300, 1000}}, 920,
         {{1, 0, 0, 240}}, {2}},
    };
    for (const Case& c : cases) {
        const SideLayout layout = fitToolbarRows(c.given, c.available);
        EXPECT_EQ(sorted(layout.docked), sorted(c.docked)) << c.what;
        EXPECT_EQ(layout.floated, c.floated) << c.what;
    }
}

// Whatever the positions, lengths and rows, no toolbar overlaps another or
// runs past its side.
TEST(FitToolbarRows, NoToolbarIsCutForAnyInput)
{
    // A fixed seed draws the same numbers in each run, so a failing round can be repeated.
    unsigned seed = 12345;
    // Yields 0 to range - 1, so range must be positive. The multiplication relies on unsigned
    // wrap-around, and the shift drops the low bits, which repeat with short periods in this kind
    // of generator.
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int round = 0; round < 500; ++round) {
        // Sides run from 100 to 1299 and lengths from 20 to 619, so a toolbar can be longer than
        // its side.
        const int available = 100 + next(1200);
        std::vector<DockedToolbar> given;
        // One to eight toolbars share four rows, at positions from -500 to 1499, which brings
        // overlaps and overruns. Each id equals the index in given, and the last loop relies on
        // that to look up lengths.
        const int count = 1 + next(8);
        for (int i = 0; i < count; ++i)
            given.push_back({i, next(4), next(2000) - 500, 20 + next(600)});
        const SideLayout layout = fitToolbarRows(given, available);
        // Without this count a toolbar lost on the way would go unnoticed, since the checks below
        // see just those returned.
        EXPECT_EQ(layout.docked.size() + layout.floated.size(), given.size());
        for (const DockedToolbar& bar : layout.docked) {
            EXPECT_GE(bar.position, 0);
            EXPECT_LE(bar.position + bar.length, available);
            for (const DockedToolbar& other : layout.docked) {
                if (other.id != bar.id && other.row == bar.row) {
                    // Touching is allowed: one toolbar may start exactly where the other ends.
                    EXPECT_TRUE(bar.position + bar.length <= other.position ||
                                other.position + other.length <= bar.position)
                        << "round " << round;
                }
            }
        }
        // Floating is reserved for a toolbar longer than the whole side; a crowded row has to wrap
        // instead.
        for (int id : layout.floated)
            EXPECT_GT(given[id].length, available);
    }
}

TEST(KeepOnScreen, AFloatingToolbarLiesWhollyOnTheScreen)
{
    const std::vector<ScreenRect> screen{{0, 0, 1280, 1024}};
    struct Case {
        const char* what;
        ScreenRect window;
        ScreenRect kept;
    };
    // The window moves just as far as needed and keeps its size: y 1009 becomes 1024 - 58 = 966,
    // and x 1254 becomes 1280 - 265 = 1015. A width of 1500 cannot fit into 1280, so the left edge
    // is the one kept inside, at 0.
    const Case cases[] = {
        {"on the screen: stays", {300, 400, 265, 58}, {300, 400, 265, 58}},
        {"past the bottom-left corner", {-3, 1009, 265, 58}, {0, 966, 265, 58}},
        {"past the top-right corner", {1254, -14, 265, 58}, {1015, 0, 265, 58}},
        {"past the right edge, upright", {1257, 405, 42, 281}, {1238, 405, 42, 281}},
        {"wholly off the screen", {5000, -3000, 265, 58}, {1015, 0, 265, 58}},
        {"larger than the screen: its top-left corner inside", {-40, -40, 1500, 30}, {0, 0, 1500, 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keepOnScreen(c.window, screen), c.kept) << c.what;
}

TEST(KeepOnScreen, TheWorkAreaItOverlapsMostOrTheNearestHoldsIt)
{
    // Two screens side by side, the right one smaller and lower; panels
    // take the left one's top strip.
    const std::vector<ScreenRect> areas{{0, 30, 1280, 994}, {1280, 200, 800, 600}};
    // Mostly on the right screen: kept there, below its top.
    EXPECT_EQ(keepOnScreen({1500, 100, 265, 58}, areas), (ScreenRect{1500, 200, 265, 58}));
    // Mostly on the left one, over its panel strip.
    EXPECT_EQ(keepOnScreen({1100, 10, 265, 58}, areas), (ScreenRect{1015, 30, 265, 58}));
    // Beside both, nearer the right one's bottom edge: that one takes it.
    EXPECT_EQ(keepOnScreen({1700, 1000, 100, 40}, areas), (ScreenRect{1700, 760, 100, 40}));
    // A screen that shrank since: a toolbar left where the larger one was.
    EXPECT_EQ(keepOnScreen({1800, 1400, 265, 58}, {{0, 0, 1024, 768}}), (ScreenRect{759, 710, 265, 58}));
    // With no work area to hold it, the window comes back unmoved.
    EXPECT_EQ(keepOnScreen({10, 10, 100, 40}, {}), (ScreenRect{10, 10, 100, 40}));
}

}  // namespace
