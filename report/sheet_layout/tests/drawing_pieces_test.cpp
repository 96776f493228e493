#include <gtest/gtest.h>

#include <string>

#include <boost/make_shared.hpp>

#include "report/sheet_layout/drawing_pieces.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace {

using namespace logic_model::report;
using math::AlignRect;
using math::geometry2D::Point;

TEST(DrawingPieces, WindowsCoverTheDrawingOverlappingAndCutClearOfTexts)
{
    // 100 long into windows of 40 overlapping by 4; a text stands across
    // where the first cut would go (38..45).
    const AlignRect drawing(0, 0, 100, 10);
    const std::vector<AlignRect> texts{AlignRect(38, 2, 45, 4)};
    const PieceGrid grid = cutIntoPieces(drawing, 40, 20, 4, texts);
    ASSERT_EQ(grid.rows, 1);
    ASSERT_GE(grid.columns, 3);
    ASSERT_EQ(grid.pieces.size(), static_cast<std::size_t>(grid.columns));
    EXPECT_DOUBLE_EQ(grid.pieces.front().window.left, 0);
    EXPECT_DOUBLE_EQ(grid.pieces.back().window.right, 100);
    for (std::size_t i = 0; i < grid.pieces.size(); ++i) {
        const AlignRect& w = grid.pieces[i].window;
        EXPECT_LE(w.width(), 40 + 1e-9) << i;
        EXPECT_DOUBLE_EQ(w.bottom, 0);
        EXPECT_DOUBLE_EQ(w.top, 10);
        for (const AlignRect& t : texts)
            for (const double edge : {w.left, w.right})
                EXPECT_FALSE(t.left < edge && edge < t.right) << "piece " << i << " cut through the text at " << edge;
        if (i + 1 < grid.pieces.size()) {
            EXPECT_NEAR(grid.pieces[i + 1].window.left, w.right - 4, 1e-6) << i;
            EXPECT_NEAR(grid.pieces[i].own.right, grid.pieces[i + 1].own.left, 1e-9) << i;
        }
    }
    EXPECT_LT(grid.pieces.front().window.right, 38.0 + 1e-9);
}

TEST(DrawingPieces, ATallDrawingIsCutAcrossAsWell)
{
    const PieceGrid grid = cutIntoPieces(AlignRect(0, 0, 30, 50), 40, 20, 2, {});
    EXPECT_EQ(grid.columns, 1);
    EXPECT_EQ(grid.rows, 3);
    EXPECT_EQ(grid.pieces.size(), 3u);
}

TEST(DrawingPieces, APieceShowsItsShareOfEveryPrimitive)
{
    View2D::PrimitiveList items;
    auto line = boost::make_shared<View2D::Line2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
    line->setPoints(Point(-100, 500), Point(3000, 500));
    items.push_back(line);
    auto outline = boost::make_shared<View2D::Polygon2D>(View2D::Color::black(), false, 1.0, View2D::kSolidStipple);
    for (const Point& p : {Point(500, 100), Point(1500, 100), Point(1500, 900), Point(500, 900)})
        outline->addPoint(p);
    items.push_back(outline);
    auto fill = boost::make_shared<View2D::Polygon2D>(View2D::Color::black(), true, 1.0, View2D::kSolidStipple);
    for (const Point& p : {Point(800, 200), Point(1200, 200), Point(1200, 400), Point(800, 400)})
        fill->addPoint(p);
    items.push_back(fill);
    const auto text = [&](double x) {
        auto label = boost::make_shared<View2D::Label2D>();
        label->setText("1.1-3");
        label->setPosition(Point(x, 700));
        items.push_back(label);
    };
    text(200);   // inside the first piece only
    text(850);   // across the cut (850 to about 1090), its middle in the first piece's own part
    text(1300);  // inside the second piece only

    DrawingPiece first, second;
    first.window = AlignRect(0, 0, 1000, 1000);
    first.own = AlignRect(0, 0, 990, 1000);
    second.window = AlignRect(980, 0, 2000, 1000);
    second.own = AlignRect(990, 0, 2000, 1000);

    for (const DrawingPiece* piece : {&first, &second}) {
        const View2D::PrimitiveList shown = clippedToPiece(items, *piece);
        int texts = 0;
        for (const auto& item : shown) {
            const math::Extent e = item->getExtent();
            if (item->getTypeId() == View2D::kLabel2D) {
                ++texts;
                continue;
            }
            EXPECT_GE(e.left, piece->window.left - 1e-6);
            EXPECT_LE(e.right, piece->window.right + 1e-6);
        }
        EXPECT_EQ(texts, piece == &first ? 2 : 1);
    }
    // The open outline is one run in the second piece, from its top edge
    // round its right side to its bottom edge; the fill keeps its fill.
    const View2D::PrimitiveList shown = clippedToPiece(items, second);
    int fills = 0, paths = 0;
    for (const auto& item : shown) {
        if (item->getTypeId() == View2D::kPolygon2D && static_cast<const View2D::Polygon2D&>(*item).isFilled())
            ++fills;
        if (item->getTypeId() == View2D::kPolyline2D)
            ++paths;
    }
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(paths, 1);
}

TEST(DrawingPieces, AFigureReadsOnEveryPieceItsLineRunsThrough)
{
    // A dimension line over three pieces with its figure above its middle,
    // and a text on the last piece where the figure would stand there.
    View2D::PrimitiveList items;
    auto line = boost::make_shared<View2D::Line2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
    line->setPoints(Point(0, 500), Point(6000, 500));
    items.push_back(line);
    const auto text = [&](const std::string& words, const Point& at) {
        auto label = boost::make_shared<View2D::Label2D>();
        label->setText(words);
        label->setHorizontalAlignment(1);
        label->setVerticalAlignment(1);
        label->setPosition(at);
        items.push_back(label);
        return label;
    };
    const auto figure = text("7500", Point(3000, 600));
    const auto other = text("Б12", Point(4900, 600));
    AlignRect otherBox;
    ASSERT_TRUE(printedSheetBox(*other, otherBox));

    std::vector<DrawingPiece> pieces(4);
    const double edges[][2] = {{0, 2100}, {2000, 4100}, {4000, 6000}, {6100, 8000}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].window = AlignRect(edges[i][0], 0, edges[i][1], 1000);
        pieces[i].own = AlignRect(i == 0 ? edges[i][0] : edges[i][0] + 50, 0, i == 3 ? edges[i][1] : edges[i][1] - 50,
                                  1000);
    }
    const PieceSource source(items, {{figure.get(), line->getStart(), line->getEnd()}});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        int figures = 0;
        for (const auto& item : source.clippedTo(pieces[i])) {
            if (item->getTypeId() != View2D::kLabel2D)
                continue;
            const auto& label = static_cast<const View2D::Label2D&>(*item);
            if (label.getText() != "7500")
                continue;
            ++figures;
            AlignRect box;
            ASSERT_TRUE(printedSheetBox(label, box));
            EXPECT_GE(box.left, pieces[i].window.left) << i;
            EXPECT_LE(box.right, pieces[i].window.right) << i;
            EXPECT_NEAR(label.getPosition().y, 600, 1e-6) << i << ": as far off its line as the figure stands";
            EXPECT_FALSE(box.left < otherBox.right && otherBox.left < box.right && box.bottom < otherBox.top &&
                         otherBox.bottom < box.top)
                << i << ": the figure over another text";
        }
        EXPECT_EQ(figures, i < 3 ? 1 : 0) << "piece " << i;
    }
}

TEST(DrawingPieces, ABreakLineZigzagsAtItsMiddle)
{
    View2D::PrimitiveList out;
    appendBreakLine(Point(0, 0), Point(0, 10000), 500, out);
    ASSERT_EQ(out.size(), 1u);
    const auto& line = static_cast<const View2D::Polyline2D&>(*out.front());
    ASSERT_EQ(line.getPointCount(), 6u);
    EXPECT_EQ(line.getPoints().front(), Point(0, 0));
    EXPECT_EQ(line.getPoints().back(), Point(0, 10000));
    const math::Extent e = line.getExtent();
    EXPECT_NEAR(e.width(), 500, 1e-6);
}

}  // namespace

// A wall's elevation under a high roof: courses of logs 0..200 along, 100 to
// 160 down the sheet (y down), under a roof's section line rising from the
// eaves to a ridge at y 0; cut in pieces 110 × 80, the upper row shows the
// roof's line alone.
struct WallUnderRoof {
    View2D::PrimitiveList items;
    WallUnderRoof()
    {
        for (double y = 100; y < 160; y += 10)
            for (double x = 0; x < 200; x += 50) {
                auto log = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
                for (const Point& p : {Point(x, y), Point(x + 50, y), Point(x + 50, y + 10), Point(x, y + 10), Point(x, y)})
                    log->addPoint(p);
                items.push_back(log);
            }
        auto roof = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 2.0, View2D::kSolidStipple);
        for (const Point& p : {Point(0, 95), Point(80, 0), Point(120, 0), Point(200, 95)})
            roof->addPoint(p);
        items.push_back(roof);
    }
};

TEST(DrawingPieces, APieceShowingOnlyARoofsSectionLineJoinsItsNeighbour)
{
    const WallUnderRoof wall;
    const PieceSource source(wall.items);
    const PieceGrid grid = cutIntoPieces(AlignRect(0, 0, 200, 160), 110, 100, 0, source.textBoxes());
    ASSERT_EQ(grid.columns, 2);
    ASSERT_EQ(grid.rows, 2);
    const std::vector<SheetPiece> sheets = piecesOnSheets(grid, source, 110, 100);
    ASSERT_EQ(sheets.size(), 2u);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const SheetPiece& s = sheets[i];
        EXPECT_EQ(s.piece.row, 1) << i;
        // Grown up over the roof as far as a sheet holds: the logs and the
        // eaves, the ridge left off at a break line with no sheet to name.
        EXPECT_NEAR(s.piece.window.height(), 100, 1e-6) << i;
        EXPECT_NEAR(s.piece.window.top, 160, 1e-6) << i;
        EXPECT_TRUE(s.cut[SheetPiece::kTop]) << i;
        EXPECT_EQ(s.pagesAway[SheetPiece::kTop], 0) << i;
        EXPECT_FALSE(s.cut[SheetPiece::kBottom]) << i;
    }
    EXPECT_TRUE(sheets[0].cut[SheetPiece::kRight]);
    EXPECT_EQ(sheets[0].pagesAway[SheetPiece::kRight], 1);
    EXPECT_FALSE(sheets[0].cut[SheetPiece::kLeft]);
    EXPECT_EQ(sheets[1].pagesAway[SheetPiece::kLeft], -1);
}

// Two wings' walls along one axis, 0..100 and 230..330 across the sheet,
// under one roof whose section line runs level between them at y 40 (or
// peaks between them): cut in pieces 110 wide, the middle piece shows the
// roof's line alone.
View2D::PrimitiveList wingsUnderOneRoof(const std::vector<Point>& roofLine)
{
    View2D::PrimitiveList items;
    for (double y = 100; y < 160; y += 10)
        for (double x : {0.0, 50.0, 230.0, 280.0}) {
            auto log = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
            for (const Point& p : {Point(x, y), Point(x + 50, y), Point(x + 50, y + 10), Point(x, y + 10), Point(x, y)})
                log->addPoint(p);
            items.push_back(log);
        }
    auto roof = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 2.0, View2D::kSolidStipple);
    for (const Point& p : roofLine)
        roof->addPoint(p);
    items.push_back(roof);
    return items;
}

TEST(DrawingPieces, APieceShowingOnlyARoofsLineBetweenTwoIsPassedOver)
{
    // The roof runs level over the gap, or peaks over it: either way the
    // two wings' sheets read on to each other.
    const std::vector<std::vector<Point>> roofs{{Point(0, 95), Point(60, 40), Point(270, 40), Point(330, 95)},
                                                {Point(0, 95), Point(165, 10), Point(330, 95)}};
    for (std::size_t r = 0; r < roofs.size(); ++r) {
        const View2D::PrimitiveList items = wingsUnderOneRoof(roofs[r]);
        const PieceSource source(items);
        const PieceGrid grid = cutIntoPieces(AlignRect(0, 0, 330, 160), 110, 200, 0, source.textBoxes());
        ASSERT_EQ(grid.columns, 3) << r;
        ASSERT_EQ(grid.rows, 1) << r;
        const std::vector<SheetPiece> sheets = piecesOnSheets(grid, source, 110, 200);
        ASSERT_EQ(sheets.size(), 2u) << r;
        EXPECT_EQ(sheets[0].piece.column, 0) << r;
        EXPECT_EQ(sheets[1].piece.column, 2) << r;
        EXPECT_TRUE(sheets[0].cut[SheetPiece::kRight]) << r;
        EXPECT_EQ(sheets[0].pagesAway[SheetPiece::kRight], 1) << r;
        EXPECT_TRUE(sheets[1].cut[SheetPiece::kLeft]) << r;
        EXPECT_EQ(sheets[1].pagesAway[SheetPiece::kLeft], -1) << r;
    }
}

TEST(DrawingPieces, APieceThatTookInItsNeighbourWholeNamesTheSheetBeyondIt)
{
    // The roof's eave reaches into the middle piece no further than the
    // right one's sheet holds: that sheet takes it in, and the drawing goes
    // on from it to the left one's sheet, each naming the other.
    const View2D::PrimitiveList items = wingsUnderOneRoof({Point(180, 40), Point(330, 95)});
    const PieceSource source(items);
    const PieceGrid grid = cutIntoPieces(AlignRect(0, 0, 330, 160), 110, 200, 0, source.textBoxes());
    ASSERT_EQ(grid.columns, 3);
    const std::vector<SheetPiece> sheets = piecesOnSheets(grid, source, 160, 200);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_LE(sheets[1].piece.window.left, 180 + 1e-6);
    EXPECT_EQ(sheets[0].pagesAway[SheetPiece::kRight], 1);
    EXPECT_TRUE(sheets[1].cut[SheetPiece::kLeft]);
    EXPECT_EQ(sheets[1].pagesAway[SheetPiece::kLeft], -1);
}

TEST(DrawingPieces, ARoofsShareASheetHoldsGoesOnTheWallsSheetWhole)
{
    // The ridge 50 over the logs: a sheet 100 high holds the logs and all the roof.
    WallUnderRoof wall;
    auto ridge = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 2.0, View2D::kSolidStipple);
    for (const Point& p : {Point(0, 95), Point(100, 60), Point(200, 95)})
        ridge->addPoint(p);
    wall.items.back() = ridge;
    const PieceSource source(wall.items);
    // A grid laid out for a taller drawing than its lines reach.
    const PieceGrid grid = cutIntoPieces(AlignRect(0, 0, 200, 160), 110, 100, 0, source.textBoxes());
    ASSERT_EQ(grid.rows, 2);
    const std::vector<SheetPiece> sheets = piecesOnSheets(grid, source, 110, 100);
    ASSERT_EQ(sheets.size(), 2u);
    for (const SheetPiece& s : sheets) {
        EXPECT_FALSE(s.cut[SheetPiece::kTop]);
        EXPECT_LE(s.piece.window.bottom, 60 + 1e-6);
        EXPECT_LE(s.piece.window.height(), 100 + 1e-6);
    }
}

TEST(DrawingPieces, EveryPieceWithItsOwnLinesKeepsItsSheet)
{
    // Logs all over: no piece is bare, every one goes on a sheet of its own.
    View2D::PrimitiveList items;
    for (double y = 0; y < 160; y += 10)
        for (double x = 0; x < 200; x += 25) {
            auto log = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
            for (const Point& p : {Point(x, y), Point(x + 25, y), Point(x + 25, y + 10), Point(x, y + 10)})
                log->addPoint(p);
            items.push_back(log);
        }
    const PieceSource source(items);
    const PieceGrid grid = cutIntoPieces(AlignRect(0, 0, 200, 160), 110, 100, 0, source.textBoxes());
    const std::vector<SheetPiece> sheets = piecesOnSheets(grid, source, 110, 100);
    ASSERT_EQ(sheets.size(), grid.pieces.size());
    EXPECT_EQ(sheets[0].pagesAway[SheetPiece::kBottom], grid.columns);
    EXPECT_EQ(sheets.back().pagesAway[SheetPiece::kTop], -grid.columns);
}

TEST(DrawingPieces, ABreakLinesZigzagStandsClearOfTheTextsByItsCut)
{
    // A mark at the cut's middle: the zigzag steps along the cut off it.
    const Point from(0, 0), to(0, 10000);
    const std::vector<AlignRect> texts{AlignRect(100, 4500, 900, 5500)};
    const double at = clearZigzagPlace(from, to, 500, texts, 30);
    EXPECT_TRUE(at * 10000 + 250 + 30 <= 4500 || at * 10000 - 250 - 30 >= 5500) << at;
    EXPECT_DOUBLE_EQ(clearZigzagPlace(from, to, 500, {}, 30), 0.5);
    View2D::PrimitiveList out;
    appendBreakLine(from, to, 500, out, at);
    const auto& line = static_cast<const View2D::Polyline2D&>(*out.front());
    ASSERT_EQ(line.getPoints().size(), 6u);
    EXPECT_NEAR((line.getPoints()[1].y + line.getPoints()[4].y) / 2.0, at * 10000, 1e-6);
}

TEST(DrawingPieces, ABreakLinesZigzagAcrossANarrowPieceStandsPastTheNoteAtItsCut)
{
    // A cut across a piece 24.6 mm wide, the note "см. лист 1" over most of
    // it: the one clear place is as far out as the zigzag may stand.
    const Point from(2750, 1560), to(5208.74, 1560);
    const AlignRect note(2364, 1070, 4377, 1458);
    const double at = clearZigzagPlace(from, to, 500, {note}, 30);
    const double x = from.x + at * (to.x - from.x);
    EXPECT_GE(x - 250 - 30, note.right) << at;
    EXPECT_LE(x + 500, to.x + 1e-6) << at;
}

// A strip 1000 mm long on paper and 2 mm wide, its centre line along it
// (a 200 m wall's foundation at 1:200), cut into sheets 260 mm wide: no
// piece shows more than the strip's sides. Along x, or up the sheet with x
// and y swapped.
static View2D::PrimitiveList strip(const std::vector<Point>& side, bool alongX = true)
{
    const auto at = [alongX](double x, double y) { return alongX ? Point(x, y) : Point(y, x); };
    View2D::PrimitiveList items;
    auto outline = boost::make_shared<View2D::Polygon2D>(View2D::Color::black(), false, 1.0, View2D::kSolidStipple);
    for (const Point& p : side)
        outline->addPoint(at(p.x, p.y));
    for (auto p = side.rbegin(); p != side.rend(); ++p)
        outline->addPoint(at(p->x, p->y + 200));
    items.push_back(outline);
    auto centre = boost::make_shared<View2D::Line2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
    centre->setPoints(at(0, 100), at(100000, 100));
    items.push_back(centre);
    return items;
}

TEST(DrawingPieces, ABareStripIsShortenedToItsTwoEndsOnOneSheet)
{
    // Across the sheet its ends go side by side; up it, one above the other.
    for (const bool alongX : {true, false}) {
        SCOPED_TRACE(alongX ? "along x" : "along y");
        const View2D::PrimitiveList items = strip({Point(0, 0), Point(100000, 0)}, alongX);
        const PieceSource source(items);
        const AlignRect drawing = alongX ? AlignRect(0, 0, 100000, 200) : AlignRect(0, 0, 200, 100000);
        const PieceGrid grid = cutIntoPieces(drawing, 26000, 26000, 0, source.textBoxes());
        ASSERT_EQ(alongX ? grid.columns : grid.rows, 4);
        const std::vector<SheetPiece> sheets = piecesOnSheets(grid, source, 26000, 26000);
        ASSERT_EQ(sheets.size(), 1u);
        const SheetPiece& s = sheets.front();
        ASSERT_TRUE(s.farEnd.has_value());
        const AlignRect& near = s.piece.window;
        const AlignRect& far = s.farEnd->window;
        EXPECT_DOUBLE_EQ(alongX ? near.left : near.bottom, 0);
        EXPECT_DOUBLE_EQ(alongX ? far.right : far.top, 100000);
        EXPECT_NEAR((alongX ? near.width() + far.width() : near.height() + far.height()) + kShorteningGap, 26000,
                    1e-6);
        // The whole strip across, on both ends.
        EXPECT_DOUBLE_EQ(alongX ? far.height() : far.width(), 200);
        const SheetPiece::Side gap = alongX ? SheetPiece::kRight : SheetPiece::kBottom;
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(s.cut[static_cast<std::size_t>(side)], side == gap) << side;
        EXPECT_EQ(s.pagesAway[gap], 0);
    }
}

TEST(DrawingPieces, ABareStripThatTurnsBetweenItsEndsKeepsEverySheet)
{
    // A jog at the middle would be lost in the gap, across the sheet or up it.
    for (const bool alongX : {true, false}) {
        SCOPED_TRACE(alongX ? "along x" : "along y");
        const View2D::PrimitiveList items =
            strip({Point(0, 0), Point(50000, 0), Point(50000, 100), Point(100000, 100)}, alongX);
        const PieceSource source(items);
        const AlignRect drawing = alongX ? AlignRect(0, 0, 100000, 300) : AlignRect(0, 0, 300, 100000);
        const PieceGrid grid = cutIntoPieces(drawing, 26000, 26000, 0, source.textBoxes());
        const std::vector<SheetPiece> sheets = piecesOnSheets(grid, source, 26000, 26000);
        EXPECT_GT(sheets.size(), 1u);
        EXPECT_EQ(sheets.size(), grid.pieces.size());
        for (const SheetPiece& s : sheets)
            EXPECT_FALSE(s.farEnd.has_value());
    }
}
