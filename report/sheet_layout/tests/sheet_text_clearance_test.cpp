// Texts kept legible on a placed sheet: a log's label set off a joint along
// its line by the least that clears every stroke across it, and lines broken
// where they would strike a text, all measured as the PDF prints the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <boost/make_shared.hpp>

#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/text/letter_metrics.h"

namespace {

using namespace logic_model::report;
using math::AlignRect;
using math::geometry2D::Point;
using View2D::PrimitiveList;

// A log's label as a page holds it: "1.1-2" at a style height of 20 (a font
// size of 12 page units) prints kLength sheet units long (Arial's advances of
// its five characters, 556 + 277 + 556 + 333 + 556 thousandths of the size)
// and 133.92 high (ascent 0.905 and descent 0.211 of the size), starting at
// its anchor, centred on it in height.
constexpr double kLength = 273.36;

boost::shared_ptr<View2D::Label2D> logLabel(const Point& at, int alignment = 2)
{
    auto label = boost::make_shared<View2D::Label2D>();
    label->setText("1.1-2");
    label->setPosition(at);
    label->setHorizontalAlignment(alignment);
    label->setVerticalAlignment(1);
    TextStyle style;
    style.height = 20;
    label->setTextStyle(style);
    return label;
}

boost::shared_ptr<View2D::Line2D> line(const Point& a, const Point& b, int stipple = View2D::kSolidStipple)
{
    auto l = boost::make_shared<View2D::Line2D>(View2D::Color::black(), 1.0, stipple);
    l->setPoints(a, b);
    return l;
}

// How far a moved label's text keeps from the stroke it clears (0.3 mm).
constexpr double kClear = 30.0;

// A page's drawing area far larger than the courses drawn in these tests.
const AlignRect kArea(-10000, -10000, 10000, 10000);

AlignRect boxOf(const View2D::Label2D& label)
{
    AlignRect box;
    EXPECT_TRUE(printedSheetBox(label, box));
    return box;
}

// A course of a wall from x 0 to 3000 between y -100 and 100: its edges run
// along the labels and stand in no label's way.
PrimitiveList courseWithJointAt(double joint)
{
    PrimitiveList drawing{line(Point(0, -100), Point(3000, -100)), line(Point(0, 100), Point(3000, 100)),
                          line(Point(joint, -100), Point(joint, 100))};
    return drawing;
}

TEST(SheetTextClearance, APrintedBoxIsTheOnePdfSetsTheTextIn)
{
    const auto label = logLabel(Point(1000, 500));
    const AlignRect box = boxOf(*label);
    EXPECT_DOUBLE_EQ(box.left, 1000);
    EXPECT_NEAR(box.width(), kLength, 1e-9);
    EXPECT_NEAR(box.height(), 133.92, 1e-9);
    EXPECT_LT(box.bottom, 500);
    EXPECT_GT(box.top, 500);
    auto empty = logLabel(Point(0, 0));
    empty->setText("");
    AlignRect none;
    EXPECT_FALSE(printedSheetBox(*empty, none));
}

TEST(SheetTextClearance, ALabelAtAJointMovesAlongItsLineJustClearOfIt)
{
    const auto label = logLabel(Point(1000, 0));
    setLabelsClearOfStrokes({label.get()}, courseWithJointAt(1000), kArea);
    EXPECT_DOUBLE_EQ(label->getPosition().y, 0);
    EXPECT_NEAR(boxOf(*label).left, 1000 + kClear, 1e-9);
}

TEST(SheetTextClearance, ALabelClearsANotchOutlineBesideTheJointAsWell)
{
    PrimitiveList drawing = courseWithJointAt(1000);
    // The crossing log's notch, a dashed arc reaching 110 past the joint.
    auto notch = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 1.0, 0xFF00);
    for (const Point& p : {Point(1000, 100), Point(1080, 60), Point(1110, 0), Point(1080, -60), Point(1000, -100)})
        notch->addPoint(p);
    drawing.push_back(notch);
    const auto label = logLabel(Point(1000, 0));
    setLabelsClearOfStrokes({label.get()}, drawing, kArea);
    EXPECT_NEAR(boxOf(*label).left, 1110 + kClear, 1e-9);
}

TEST(SheetTextClearance, ALabelGoesTheWayItsTextRunsOrTheShorterWayWhenCentred)
{
    struct Case {
        int alignment;
        double joint;
        double expectedLeft;  // of the printed box after the move
    };
    // The anchor at 1000; a joint under the text's first letters.
    const Case cases[] = {
        {2, 1050, 1050 + kClear},        // starts at its anchor: moves on past the joint
        {0, 950, 950 - kClear - kLength},    // ends at its anchor: moves back past it
        {1, 900, 900 + kClear},          // centred, the joint near its start: forwards
        {1, 1100, 1100 - kClear - kLength},  // centred, the joint near its end: backwards
    };
    for (const Case& c : cases) {
        const auto label = logLabel(Point(1000, 0), c.alignment);
        setLabelsClearOfStrokes({label.get()}, courseWithJointAt(c.joint), kArea);
        // An anchor stands on whole sheet units: a move backwards clears by
        // up to one unit more.
        const AlignRect box = boxOf(*label);
        EXPECT_LE(box.left, c.expectedLeft + 1e-6) << c.alignment << " " << c.joint;
        EXPECT_GT(box.left, c.expectedLeft - 1.0) << c.alignment << " " << c.joint;
    }
}

TEST(SheetTextClearance, ALabelClearAlreadyOrWithoutRoomNearbyOrInTheAreaStays)
{
    const auto clear = logLabel(Point(1500, 0));
    setLabelsClearOfStrokes({clear.get()}, courseWithJointAt(1000), kArea);
    EXPECT_DOUBLE_EQ(clear->getPosition().x, 1500);

    // Studs every 100 units far beyond twice the label's length.
    PrimitiveList fence;
    for (double x = 0; x <= 3000; x += 100)
        fence.push_back(line(Point(x, -100), Point(x, 100)));
    const auto crowded = logLabel(Point(1000, 0));
    setLabelsClearOfStrokes({crowded.get()}, fence, kArea);
    EXPECT_DOUBLE_EQ(crowded->getPosition().x, 1000);

    // A slanted label is not moved.
    const auto slanted = logLabel(Point(1000, 0));
    slanted->setAngle(30);
    setLabelsClearOfStrokes({slanted.get()}, courseWithJointAt(1000), kArea);

    // A label at the drawing area's edge does not leave it to clear a line.
    const auto atEdge = logLabel(Point(1000, 0));
    // Moved, it would end at 1000 + kClear + kLength = 1303.36.
    setLabelsClearOfStrokes({atEdge.get()}, courseWithJointAt(1000), AlignRect(-10000, -10000, 1300, 10000));
    EXPECT_DOUBLE_EQ(atEdge->getPosition().x, 1000);
    setLabelsClearOfStrokes({atEdge.get()}, courseWithJointAt(1000), AlignRect(-10000, -10000, 1310, 10000));
    EXPECT_DOUBLE_EQ(atEdge->getPosition().x, 1000 + kClear);
    EXPECT_DOUBLE_EQ(slanted->getPosition().x, 1000);
}

TEST(SheetTextClearance, ALineThroughATextIsBrokenAGapShortOfIt)
{
    const AlignRect text(1000, -70, 1400, 70);
    PrimitiveList lines{line(Point(0, 0), Point(3000, 0), 0xFF00), line(Point(0, 500), Point(3000, 500))};
    breakStrokesAtTexts(lines, {text}, kLineGapToText, kLineGapToText, Strokes::kLines);
    ASSERT_EQ(lines.size(), 3u);
    auto it = lines.begin();
    const auto& first = static_cast<const View2D::Line2D&>(**it++);
    const auto& second = static_cast<const View2D::Line2D&>(**it++);
    const auto& untouched = static_cast<const View2D::Line2D&>(**it++);
    EXPECT_NEAR(first.getStart().x, 0, 1e-9);
    EXPECT_NEAR(first.getEnd().x, 1000 - kLineGapToText, 1e-9);
    EXPECT_NEAR(second.getStart().x, 1400 + kLineGapToText, 1e-9);
    EXPECT_NEAR(second.getEnd().x, 3000, 1e-9);
    EXPECT_EQ(first.getStipple(), 0xFF00);
    EXPECT_EQ(second.getStipple(), 0xFF00);
    EXPECT_DOUBLE_EQ(untouched.getStart().y, 500);
}

TEST(SheetTextClearance, AnOutlineThroughALabelOpensBehindItButAFilledOneStays)
{
    const AlignRect label(1000, -70, 1400, 70);
    auto outline = boost::make_shared<View2D::Polygon2D>(View2D::Color::black(), false, 1.0, View2D::kSolidStipple);
    for (const Point& p : {Point(0, -40), Point(3000, -40), Point(3000, 40), Point(0, 40)})
        outline->addPoint(p);
    auto filled = boost::make_shared<View2D::Polygon2D>(*outline);
    filled->setFilled(true);
    PrimitiveList drawing{outline, filled};
    breakStrokesAtTexts(drawing, {label}, kStrokeGrazingText, kLineGapToText, Strokes::kAll);
    // The outline opens into its two ends, each running round from the
    // gap short of the label's ends on the lower edge back to it on the
    // upper one: an edge running into the label stops clear of its letters.
    ASSERT_EQ(drawing.size(), 3u);
    auto it = drawing.begin();
    const auto& right = static_cast<const View2D::Polyline2D&>(**it++).getPoints();
    const auto& left = static_cast<const View2D::Polyline2D&>(**it++).getPoints();
    EXPECT_EQ((*it)->getTypeId(), View2D::kPolygon2D);
    ASSERT_EQ(right.size(), 4u);
    EXPECT_NEAR(right.front().x, 1400 + kLineGapToText, 1e-9);
    EXPECT_NEAR(right.back().x, 1400 + kLineGapToText, 1e-9);
    EXPECT_NEAR(right[1].x, 3000, 1e-9);
    ASSERT_EQ(left.size(), 4u);
    EXPECT_NEAR(left.front().x, 1000 - kLineGapToText, 1e-9);
    EXPECT_NEAR(left.back().x, 1000 - kLineGapToText, 1e-9);
    EXPECT_NEAR(left[1].x, 0, 1e-9);
}

// A half log lower than its label: the course's edges run through the
// label's body and are opened behind it, stopping the gap short of its first
// and last letters, whether a line or a log's outline turning at the joint
// the label was set clear of; a joint beside the label, clear of its box,
// stays whole over the label's height.
TEST(SheetTextClearance, AnEdgeOpenedBehindALabelStopsAGapShortOfItsLetters)
{
    const auto label = logLabel(Point(1000, 0));
    const AlignRect box = boxOf(*label);
    auto outline = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
    for (const Point& p : {Point(3000, 40), Point(1000 - kClear, 40), Point(1000 - kClear, 500)})
        outline->addPoint(p);
    PrimitiveList drawing{line(Point(0, -30), Point(3000, -30)), outline,
                          line(Point(1000 - 5, -200), Point(1000 - 5, 200))};
    const auto joint = drawing.back();
    breakStrokesAtTexts(drawing, {box}, kStrokeGrazingText, kLineGapToText, Strokes::kAll);
    std::vector<std::pair<double, double>> edges;
    std::size_t jointsWhole = 0;
    for (const auto& item : drawing) {
        if (item == joint) {
            ++jointsWhole;
            continue;
        }
        if (item->getTypeId() == View2D::kLine2D) {
            const auto& l = static_cast<const View2D::Line2D&>(*item);
            edges.emplace_back(l.getStart().x, l.getEnd().x);
        } else {
            ASSERT_EQ(item->getTypeId(), View2D::kPolyline2D);
            // Whatever is left of the outline keeps off the label's band
            // or stands the gap clear of its end.
            for (const Point& p : static_cast<const View2D::Polyline2D&>(*item).getPoints())
                EXPECT_TRUE(p.y > box.top || p.y < box.bottom || p.x >= box.right + kLineGapToText - 1e-9 ||
                            p.x <= box.left - kLineGapToText + 1e-9)
                    << p.x << ", " << p.y;
        }
    }
    EXPECT_EQ(jointsWhole, 1u);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_NEAR(edges[0].second, box.left - kLineGapToText, 1e-9);
    EXPECT_NEAR(edges[1].first, box.right + kLineGapToText, 1e-9);
}

TEST(SheetTextClearance, ABubbleStaysRoundAndAGrazingStrokeWhole)
{
    auto bubble = boost::make_shared<View2D::Arc2D>(Point(0, 0), 100, 0, 360, 10);
    bubble->setCenter(Point(1200, 0));
    PrimitiveList axes{bubble};
    breakStrokesAtTexts(axes, {AlignRect(1000, -70, 1400, 70)}, kLineGapToText, kLineGapToText, Strokes::kLines);
    EXPECT_EQ(axes.front(), bubble);

    // A course edge half a hundredth inside the bottom of a label's box.
    PrimitiveList drawing{line(Point(0, -69.5), Point(3000, -69.5))};
    const auto edge = drawing.front();
    breakStrokesAtTexts(drawing, {AlignRect(1000, -70, 1400, 70)}, kStrokeGrazingText, kLineGapToText, Strokes::kAll);
    ASSERT_EQ(drawing.size(), 1u);
    EXPECT_EQ(drawing.front(), edge);
}

// The letters of "1.1-2" as the page font prints them: inside the box the
// text is set in, short of its advances by the side bearings of its first
// and last figures and clear of the font's room above and below them;
// blanks print none.
TEST(SheetTextClearance, ALabelsLettersAreTheInkInsideItsPrintedBox)
{
    Text::LetterMetrics letters;
    const auto label = logLabel(Point(1000, 500));
    const AlignRect box = boxOf(*label);
    AlignRect ink;
    ASSERT_TRUE(printedLetterBox(*label, letters, ink));
    EXPECT_GE(ink.left, box.left);
    EXPECT_LE(ink.right, box.right);
    EXPECT_GT(ink.bottom, box.bottom);
    EXPECT_LT(ink.top, box.top);
    // The first figure's and the last one's side bearings are no ink.
    EXPECT_LT(ink.width(), box.width() - 0.05 * 120);
    EXPECT_GT(ink.width(), box.width() - 0.2 * 120);
    // The figures stand on the baseline and reach about 0.7 of the size.
    EXPECT_NEAR(ink.height(), 0.72 * 120, 0.05 * 120);
    auto blanks = logLabel(Point(0, 0));
    blanks->setText("   ");
    EXPECT_FALSE(printedLetterBox(*blanks, letters, ink));
}

// A log thinner than its label's font: the edges of the neighbouring logs
// pass inside the font's box but clear of the letters and stay whole; an
// edge through the letters, or printed thick enough for its ink to reach
// them, opens under the letters alone, stopping 0.3 mm short of them.
TEST(SheetTextClearance, OnlyTheLinesWhoseInkMeetsTheLettersOpenAndOnlyUnderThem)
{
    Text::LetterMetrics letters;
    const auto label = logLabel(Point(1000, 0));
    AlignRect ink;
    ASSERT_TRUE(printedLetterBox(*label, letters, ink));
    const AlignRect font = boxOf(*label);
    ASSERT_GT(ink.bottom - font.bottom, 15.0);
    const double beside = ink.bottom - 12.0;  // in the font's box, 0.12 mm off the letters
    const double through = ink.center().y;
    auto thick = line(Point(0, beside), Point(3000, beside));
    thick->setLineWidth(2.0);  // prints 0.4 mm wide: its ink reaches the letters
    for (Reach reach : {Reach::kLine, Reach::kInk}) {
        PrimitiveList drawing{line(Point(0, beside), Point(3000, beside)), line(Point(0, through), Point(3000, through)),
                              boost::make_shared<View2D::Line2D>(*thick)};
        breakStrokesAtTexts(drawing, {ink}, kStrokeGrazingText, kLineGapToText, Strokes::kAll, reach);
        std::map<std::pair<double, int>, std::vector<std::pair<double, double>>> pieces;
        for (const auto& item : drawing) {
            const auto& l = static_cast<const View2D::Line2D&>(*item);
            pieces[{l.getStart().y, l.getLineWidth() > 1.5 ? 1 : 0}].emplace_back(std::min(l.getStart().x, l.getEnd().x),
                                                                               std::max(l.getStart().x, l.getEnd().x));
        }
        const auto opened = [&](double y, int thickLine) {
            auto& runs = pieces[{y, thickLine}];
            std::sort(runs.begin(), runs.end());
            return runs;
        };
        using Runs = std::vector<std::pair<double, double>>;
        const Runs whole{{0.0, 3000.0}};
        const Runs underTheLetters{{0.0, ink.left - kLineGapToText}, {ink.right + kLineGapToText, 3000.0}};
        const auto expectRuns = [](const Runs& drawn, const Runs& expected, const char* what) {
            ASSERT_EQ(drawn.size(), expected.size()) << what;
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_NEAR(drawn[i].first, expected[i].first, 1e-6) << what;
                EXPECT_NEAR(drawn[i].second, expected[i].second, 1e-6) << what;
            }
        };
        expectRuns(opened(beside, 0), whole, "a thin edge beside the letters");
        expectRuns(opened(through, 0), underTheLetters, "an edge through the letters");
        expectRuns(opened(beside, 1), reach == Reach::kInk ? underTheLetters : whole, "a thick edge beside them");
    }
}

// A course whose last log (from 1000 to 1300) is shorter than a label: the
// label of the log before it, anchored at the joint, finds no room on the
// short log and does not jump past the last log's label beyond the wall's
// end; whichever comes first, the two never print over each other, and a
// label of the course above at the same place is no obstacle.
TEST(SheetTextClearance, ALabelKeepsOffTheNextLogsLabelAndNeverPassesIt)
{
    for (const bool jointFirst : {true, false}) {
        auto atJoint = logLabel(Point(1000, 0));
        auto atEnd = logLabel(Point(1300, 0));
        auto above = logLabel(Point(1300, -110));
        PrimitiveList drawing = courseWithJointAt(1000);
        drawing.push_back(line(Point(1300, -100), Point(1300, 100)));
        const std::vector<View2D::Label2D*> order =
            jointFirst ? std::vector<View2D::Label2D*>{atJoint.get(), atEnd.get(), above.get()}
                       : std::vector<View2D::Label2D*>{atEnd.get(), atJoint.get(), above.get()};
        setLabelsClearOfStrokes(order, drawing, kArea);
        const AlignRect joint = boxOf(*atJoint), end = boxOf(*atEnd);
        EXPECT_TRUE(joint.right <= end.left || end.right <= joint.left)
            << jointFirst << ": " << joint.left << ".." << joint.right << " and " << end.left << ".." << end.right;
        EXPECT_DOUBLE_EQ(atJoint->getPosition().x, 1000) << jointFirst;
        // Just past the wall's end, or past the label left at the joint.
        const double past = std::max(1300 + kClear, joint.right + kClear);
        EXPECT_GE(end.left, past - 1e-9) << jointFirst;
        EXPECT_LE(end.left, past + 60) << jointFirst;
    }
}

}  // namespace
