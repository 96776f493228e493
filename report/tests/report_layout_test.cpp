#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "report/snaps/draw_snap.h"
#include "report/snaps/report_snap.h"
#include "report/snaps/report_snap_3d.h"
#include "report/sheet_layout/mark_clearance.h"
#include "report/sheet_layout/sheet_number.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "report/sheet_layout/standard_scales.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/vert_scale.h"
#include "view2d/framework/image_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace logic_model::report;
using math::geometry2D::Point;

ReportSnap rectangleReport(double width, double height)
{
    ReportSnap report;
    View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
    for (const Point& p : {Point(0, 0), Point(width, 0), Point(width, height), Point(0, height)})
        outline.addPoint(p);
    report.getDrawSnap().addPrimitive(outline);
    return report;
}

const View2D::Polygon2D& placedOutline(const ReportSnap& report)
{
    return dynamic_cast<const View2D::Polygon2D&>(*report.getSheets().front()->getItems().front());
}

TEST(ReportLayout, AnAutomaticScaleIsTheLargestOfTheRowAndAWideDrawingLiesLandscape)
{
    // Landscape A4 bound at its left edge leaves 262 × 135 mm: 10 m fit at
    // 1:38.2, the row gives 1:40.
    ReportSnap report = rectangleReport(10000, 5000);
    EXPECT_EQ(report.layout(true), 1);
    ASSERT_EQ(report.getSheets().size(), 1u);
    const ReportSheet& page = *report.getSheets().front();
    EXPECT_EQ(page.getSheetParams().getOrientation(), SheetParams::Landscape);
    EXPECT_EQ(page.getSheetParams().getMarginLeft(), 2000);
    EXPECT_EQ(page.getFrameParams().scaleText, "1:40");
    EXPECT_DOUBLE_EQ(report.getPrintScale(), 100.0 / 40);
    const auto& points = placedOutline(report).getPoints();
    EXPECT_NEAR(points[3].x, 2500, 1e-6);  // (0, 5000): the upper left corner
    EXPECT_NEAR(points[3].y, 1000, 1e-6);
    EXPECT_NEAR(points[1].x, 27500, 1e-6);  // (10000, 0)
    EXPECT_NEAR(points[1].y, 13500, 1e-6);

    // The scale and the paper found stay.
    report.layout(true);
    EXPECT_DOUBLE_EQ(report.getPrintScale(), 100.0 / 40);
    EXPECT_EQ(report.getSheets().front()->getSheetParams().getOrientation(), SheetParams::Landscape);
    EXPECT_EQ(report.getSheets().size(), 1u);
}

TEST(ReportLayout, ATallDrawingLiesPortrait)
{
    // 10 m down the portrait area's 222 mm: 1:45, the row gives 1:50.
    ReportSnap report = rectangleReport(5000, 10000);
    report.layout(true);
    const ReportSheet& page = *report.getSheets().front();
    EXPECT_EQ(page.getSheetParams().getOrientation(), SheetParams::Portrait);
    EXPECT_EQ(page.getFrameParams().scaleText, "1:50");
    EXPECT_LE(page.getItemsExtent().top, page.getDrawingArea().top);
}

// The frame of a page: its drawing area before the offsets and the title block.
math::Extent frameOf(const ReportSheet& page)
{
    const math::Extent area = page.getDrawingArea();
    const ReportFrameParams& frame = page.getFrameParams();
    return math::Extent(area.left - frame.offsetLeft, area.bottom - frame.offsetTop, area.right + frame.offsetRight,
                        area.top + frame.offsetBottom + frame.getTitleBlockExtent().height(), 0, 0);
}

TEST(ReportLayout, AFixedScaleStaysWhileTheDrawingFitsElseTheSheetIsFittedAnew)
{
    struct Case {
        double scale;     // carried or typed
        double expected;  // laid out at
        int orientation;
    };
    // On its own portrait paper the drawing fits at 1:100 and 1:75, which
    // the typed 1:80 and 1:60, off the row, are read as; at 1:40 or 1:5 it
    // does not, and the automatic layout chooses 1:40 on landscape paper.
    const Case cases[] = {{100.0 / 80, 100.0 / 100, SheetParams::Portrait},
                          {100.0 / 60, 100.0 / 75, SheetParams::Portrait},
                          {100.0 / 40, 100.0 / 40, SheetParams::Landscape},
                          {100.0 / 5, 100.0 / 40, SheetParams::Landscape}};
    for (const Case& c : cases) {
        ReportSnap report = rectangleReport(10000, 5000);
        report.setSheetSettings(SheetParams(), ReportFrameParams(), c.scale);
        report.layout(true);
        EXPECT_DOUBLE_EQ(report.getPrintScale(), c.expected) << c.scale;
        const ReportSheet& page = *report.getSheets().front();
        EXPECT_EQ(page.getSheetParams().getOrientation(), c.orientation) << c.scale;
        EXPECT_EQ(page.getFrameParams().scaleText, ratioText(c.expected));
        const math::Extent frame = frameOf(page);
        const math::Extent placed = page.getItemsExtent();
        EXPECT_TRUE(frame.left <= placed.left && placed.right <= frame.right && frame.bottom <= placed.bottom &&
                    placed.top <= frame.top)
            << c.scale << ": x " << placed.left << ".." << placed.right << " in " << frame.left << ".."
            << frame.right;
    }
}

TEST(ReportLayout, TheScaleStepsDownTheRowUntilTheLetteringFitsToo)
{
    // 25 m fit the landscape area at 1:100 by their lines; a label at the
    // right end prints its 3.5 mm letters beyond them whatever the scale, so
    // the drawing goes down to 1:200.
    ReportSnap report = rectangleReport(25000, 5000);
    auto label = boost::make_shared<View2D::Service::TextLabel>(true);
    label->setText("Стена с окном и дверью");
    label->setPosition(Point(25000, 2500));
    report.getTextLabels().push_back(label);
    report.layout(true);
    EXPECT_DOUBLE_EQ(report.getPrintScale(), 0.5);
    const ReportSheet& page = *report.getSheets().front();
    EXPECT_LE(page.getItemsExtent().right, page.getDrawingArea().right + 1e-6);
}

TEST(ReportLayout, ADrawingTooLongAtItsLeastScaleGoesOnSeveralSheets)
{
    // A wall 40 m long at 1:50 at least is 800 mm of paper: four landscape
    // sheets of 257 mm (the area less room for the break lines' zigzags),
    // cut where they overlap by a log. Its logs' joints 500 apart show on
    // every piece (a bare outline would be shortened at a break instead).
    ReportSnap report = rectangleReport(40000, 2500);
    for (double x = 500; x < 40000; x += 500) {
        View2D::Line2D joint(View2D::Color::black(), 1.0, 0xFFFF);
        joint.setPoints(Point(x, 0), Point(x, 2500));
        report.getDrawSnap().addPrimitive(joint);
    }
    report.setLegibility(2.0, 220.0);
    const int pages = report.layout(true);
    ASSERT_EQ(pages, 4);
    ASSERT_EQ(report.getSheets().size(), 4u);
    EXPECT_DOUBLE_EQ(report.getPrintScale(), 2.0);
    int number = 1;
    for (const auto& page : report.getSheets()) {
        EXPECT_EQ(page->getFrameParams().scaleText, "1:50");
        EXPECT_EQ(page->getSheetParams().getOrientation(), SheetParams::Landscape);
        std::vector<std::string> notes;
        int breakLines = 0;
        // The report opened alone numbers its own pages.
        const SheetNumber sheet{number, pages};
        for (const auto& item : page->getItems()) {
            if (item->getTypeId() == View2D::kPolyline2D &&
                static_cast<const View2D::Polyline2D&>(*item).getPointCount() == 6)
                ++breakLines;
            math::AlignRect e = item->getExtent();
            if (item->getTypeId() == View2D::kLabel2D) {
                // As the page prints it: the sheets it names by their numbers.
                View2D::Label2D printed = static_cast<const View2D::Label2D&>(*item);
                printed.setText(withSheetNumbers(printed.getText(), sheet));
                notes.push_back(printed.getText());
                printedSheetBox(printed, e);
            }
            const math::Extent area = page->getDrawingArea();
            EXPECT_TRUE(area.left - 1e-6 <= e.left && e.right <= area.right + 1e-6 && area.bottom - 1e-6 <= e.bottom &&
                        e.top <= area.top + 1e-6)
                << "page " << number << " type " << item->getTypeId() << " x " << e.left << ".." << e.right << " y "
                << e.bottom << ".." << e.top << " in " << area.left << ".." << area.right << " y " << area.bottom
                << ".." << area.top;
        }
        std::vector<std::string> expected;
        if (number > 1)
            expected.push_back("см. лист " + std::to_string(number - 1));
        if (number < pages)
            expected.push_back("см. лист " + std::to_string(number + 1));
        EXPECT_EQ(notes, expected) << "page " << number;
        EXPECT_EQ(breakLines, static_cast<int>(expected.size())) << "page " << number;
        ++number;
    }
}

struct LabelledCourses {
    const char* name;
    const char* label;
    const char* scale;
};

class CoursePlanLabels : public ::testing::TestWithParam<LabelledCourses> {};

TEST_P(CoursePlanLabels, StandClearCourseByCourseAtTheScaleTheyAskFor)
{
    // A wall 12 m long of fifteen courses 160 high, at 1:50 at least: the
    // drawing fits landscape A4 at 1:50, not at 1:40. A log's label stands
    // in every course every 450 mm, a blank and more apart along its course:
    // none can step aside. Capitals keep their room course by course; a
    // "Д", reaching below its line, stands on the one of the course under it
    // at 1:50 and asks for 1:40.
    const LabelledCourses& c = GetParam();
    constexpr double kCourse = 160.0;
    ReportSnap report = rectangleReport(12000, 15 * kCourse);
    for (int course = 1; course < 15; ++course) {
        View2D::Line2D bed(View2D::Color::black(), 1.0, 0xFFFF);
        bed.setPoints(Point(0, course * kCourse), Point(12000, course * kCourse));
        report.getDrawSnap().addPrimitive(bed);
    }
    for (int course = 0; course < 15; ++course)
        for (double x = 0; x < 12000; x += 450) {
            auto label = boost::make_shared<View2D::Service::TextLabel>(false);
            label->setText(c.label);
            label->setVerticalAlignment(1);
            label->setPosition(Point(x, (course + 0.5) * kCourse));
            report.getTextLabels().push_back(label);
        }
    auto ruler = boost::make_shared<View2D::Service::VertScale>(false);
    ruler->set(15 * kCourse, -500, 0, kCourse);
    report.getVertScales().push_back(ruler);
    report.setLegibility(2.0, 220.0);
    report.layout(true);
    ASSERT_FALSE(report.getSheets().empty());
    EXPECT_EQ(report.getSheets().front()->getFrameParams().scaleText, c.scale);
    for (const auto& page : report.getSheets()) {
        std::vector<TextFrame> labels;
        for (const auto& item : page->getItems()) {
            TextFrame frame;
            if (item->getTypeId() == View2D::kLabel2D &&
                static_cast<const View2D::Label2D&>(*item).getText() == c.label &&
                printedLetterFrame(static_cast<const View2D::Label2D&>(*item), Text::LetterMetrics::ofThisThread(),
                                   frame))
                labels.push_back(frame);
        }
        ASSERT_FALSE(labels.empty());
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                TextFrame room = labels[i];
                room.t0 -= kMarkClearance, room.t1 += kMarkClearance;
                EXPECT_FALSE(room.overlaps(labels[j]))
                    << "at " << labels[i].origin.x << ", " << labels[i].origin.y << " and " << labels[j].origin.x
                    << ", " << labels[j].origin.y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(ReportLayout, CoursePlanLabels,
                         ::testing::Values(LabelledCourses{"Capitals", "А.1-2", "1:50"},
                                           LabelledCourses{"ReachingBelowTheLine", "Д.1-2", "1:40"}),
                         [](const ::testing::TestParamInfo<LabelledCourses>& info) {
                             return std::string(info.param.name);
                         });

TEST(ReportLayout, ABareOutlineTooLongForASheetIsShortenedToItsTwoEnds)
{
    // The same 40 m with nothing along it but its two sides, lying across
    // the sheet or standing up it: its ends on one sheet, a gap between them
    // with a break line at each, no sheet to name.
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "tall");
        ReportSnap report = wide ? rectangleReport(40000, 2500) : rectangleReport(2500, 40000);
        report.setLegibility(2.0, 220.0);
        ASSERT_EQ(report.layout(true), 1);
        EXPECT_DOUBLE_EQ(report.getPrintScale(), 2.0);
        const ReportSheet& page = *report.getSheets().front();
        EXPECT_EQ(page.getSheetParams().getOrientation(), wide ? SheetParams::Landscape : SheetParams::Portrait);
        int breakLines = 0;
        for (const auto& item : page.getItems()) {
            EXPECT_NE(item->getTypeId(), View2D::kLabel2D) << "a note on a drawing shortened at its break";
            if (item->getTypeId() == View2D::kPolyline2D &&
                static_cast<const View2D::Polyline2D&>(*item).getPointCount() == 6) {
                ++breakLines;
                // Across the drawing: down the sheet for a wide one, along
                // it for a tall one.
                const math::Extent e = item->getExtent();
                EXPECT_GE(wide ? e.height() : e.width(), 2500 * 2.0 - 1e-6) << e.left << ".." << e.right;
            }
        }
        EXPECT_EQ(breakLines, 2);
        const math::Extent area = page.getDrawingArea();
        const math::Extent placed = page.getItemsExtent();
        EXPECT_TRUE(area.left - 1e-6 <= placed.left && placed.right <= area.right + 1e-6 &&
                    area.bottom - 1e-6 <= placed.bottom && placed.top <= area.top + 1e-6)
            << placed.left << ".." << placed.right << " y " << placed.bottom << ".." << placed.top << " in "
            << area.left << ".." << area.right << " y " << area.bottom << ".." << area.top;
    }
}

TEST(ReportLayout, AlignmentMovesTheDrawingIntoTheArea)
{
    ReportSnap report = rectangleReport(10000, 5000);
    SheetParams sheet;
    sheet.setAlignment(1, 2);
    report.setSheetSettings(sheet, ReportFrameParams(), 1.0);
    report.layout(true);
    const ReportSheet& page = *report.getSheets().front();
    const math::Extent area = page.getDrawingArea();
    const math::Extent placed = page.getItemsExtent();
    EXPECT_NEAR(placed.left - area.left, area.right - placed.right, 1e-6);
    EXPECT_NEAR(placed.top, area.top, 1e-6);
    EXPECT_EQ(page.getFrameParams().scaleText, "1:100");
}

TEST(ReportLayout, EmptyDrawingStillMeasuresAndGetsAScale)
{
    ReportSnap report;
    EXPECT_EQ(report.getExtent(), math::Extent(-500, 0, 12000, 7000, 0, 0));
    report.layout(true);
    EXPECT_GT(report.getPrintScale(), 0.0);
}

View3D::Snap3D picture(int rows, int rowLength)
{
    PixelBuffer pixels;
    pixels.resize(rows, rowLength, 4);
    return View3D::Snap3D(View3D::Snap3DParams(), pixels);
}

TEST(ReportLayout, PictureIsFiveThousandUnitsHigh)
{
    EXPECT_EQ(ReportSnap3D(picture(600, 800)).getExtent(), math::Extent(0, 0, 6666, 5000, 0, 0));
    View2D::PrimitiveList primitives;
    ReportSnap3D(picture(600, 800)).getPrimitives(primitives);
    ASSERT_EQ(primitives.size(), 1u);
    const auto& image = dynamic_cast<const View2D::Image2D&>(*primitives.front());
    EXPECT_EQ(image.getWidth(), 6666);
    EXPECT_EQ(image.getHeight(), 5000);
}

TEST(ReportLayout, APictureAtAScaleTooLargeIsFittedAnewAndOneThatFitsStays)
{
    ReportSnap3D fitted(picture(600, 800));
    fitted.layout(true);
    ReportSnap3D large(picture(600, 800));
    large.setSheetSettings(SheetParams(), ReportFrameParams(), 100.0 / 5);
    large.layout(true);
    EXPECT_DOUBLE_EQ(large.getPrintScale(), fitted.getPrintScale());
    ReportSnap3D small(picture(600, 800));
    small.setSheetSettings(SheetParams(), ReportFrameParams(), 100.0 / 200);
    small.layout(true);
    EXPECT_DOUBLE_EQ(small.getPrintScale(), 100.0 / 200);
}

TEST(ReportLayout, PictureWithoutPixelsHasNoSizeAndLaysOutAtOneToHundred)
{
    ReportSnap3D empty(picture(0, 0));
    EXPECT_EQ(empty.getExtent(), math::Extent());
    empty.layout(false);
    EXPECT_EQ(empty.getSheets().front()->getFrameParams().scaleText, "1:100");
}

TEST(DrawSnapTest, SegmentsTravelAsPointPairsAndCopiesAreDeep)
{
    DrawSnap snap;
    snap.addSegment({Point(0, 0), Point(100, 0)});
    snap.addSegment({Point(5, 5), Point(5, 50)});
    snap.onBeforeSave(4);
    snap.clearSegments();
    snap.onAfterLoad(4);
    ASSERT_EQ(snap.getSegmentList().size(), 2u);
    EXPECT_EQ(snap.getSegmentList()[1].end.y, 50);

    View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
    snap.addPrimitive(outline);
    DrawSnap copy(snap);
    EXPECT_NE(copy.getPrimitives().front(), snap.getPrimitives().front());
    copy.rewind();
    EXPECT_EQ(copy.current(), copy.getPrimitives().front());
    copy.advance();
    EXPECT_TRUE(copy.atEnd());
    copy.clear();
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_TRUE(copy.getSegmentList().empty());
}

// Primitives only the list holds move in as they are; one a view still holds
// is cloned, so moving the sheet's picture leaves the view's alone.
TEST(DrawSnapTest, TakesUnsharedPrimitivesAndClonesSharedOnes)
{
    auto unshared = boost::make_shared<View2D::Polygon2D>(View2D::Color::black(), false, 1.0, 0xFFFF);
    auto shared = boost::make_shared<View2D::Polygon2D>(View2D::Color::black(), false, 1.0, 0xFFFF);
    shared->addPoint(Point(10, 20));
    const View2D::BaseObject2D* unsharedObject = unshared.get();
    View2D::PrimitiveList list{std::move(unshared), nullptr, shared};

    DrawSnap snap;
    snap.takePrimitives(std::move(list));
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(snap.getPrimitives().size(), 2u);
    EXPECT_EQ(snap.getPrimitives().front().get(), unsharedObject);
    EXPECT_NE(snap.getPrimitives().back().get(), shared.get());

    snap.transform(math::geometry2D::Affine::translation(100, 0));
    EXPECT_EQ(shared->getPoints().front().x, 10);
    EXPECT_EQ(dynamic_cast<const View2D::Polygon2D&>(*snap.getPrimitives().back()).getPoints().front().x, 110);
}

}  // namespace
