// The annotation families of a drawing report: which views draw them, which
// measure them, how the report editor lists them and how copies keep them.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "mediator2d/tests/mediator_test_support.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap.h"
#include "report/tables/report_table.h"
#include "report/sheet_layout/sheet_lettering.h"
#include "report/views/report_content_views.h"
#include "view2d/annotations/axis_dim_view.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace logic_model::report;
using math::geometry2D::Point;
namespace Service = View2D::Service;

// A 1000 x 1000 drawing at the origin.
ReportSnap squareDrawing()
{
    ReportSnap report;
    View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
    // Corners run round the square from the origin, so its right edge stands at x 1000. The tests
    // below place annotations beyond that to tell their extent from the outline's.
    for (const Point& p : {Point(0, 0), Point(1000, 0), Point(1000, 1000), Point(0, 1000)})
        outline.addPoint(p);
    report.getDrawSnap().addPrimitive(outline);
    return report;
}

std::size_t primitiveCount(const ReportSnap& report)
{
    // Counts what getPrimitives() gives, not what a sheet holds: things that only layout() puts on
    // the page, such as the vertical scales below, do not change this number.
    View2D::PrimitiveList list;
    report.getPrimitives(list);
    return list.size();
}

TEST(ReportAnnotations, HiddenLevelMarkMeasuresButIsNotDrawn)
{
    ReportSnap report = squareDrawing();
    // Taken before the mark is added, so the comparison does not depend on how many primitives the
    // outline itself gives.
    const std::size_t plain = primitiveCount(report);
    report.getDimensions().push_back(
        boost::make_shared<Service::LevelDimension>(Point(5000, 0), Point(5000, 3000), 0, false, false));
    EXPECT_EQ(primitiveCount(report), plain);
    // The square ends at x 1000 and the mark stands at x 5000, so a right edge past 4000 can only
    // come from the mark, though nothing of it is drawn.
    EXPECT_GT(report.getExtent().right, 4000);
}

TEST(ReportAnnotations, SlopeDirectionIsDrawnAndMeasured)
{
    // A level plane at plan x 8000..9000, beside the square: its arrow must
    // not fall outside the laid-out drawing.
    ReportSnap report = squareDrawing();
    const std::size_t plain = primitiveCount(report);
    // The third coordinate of each corner is the plan x; the second is 0 at all four, which makes
    // the plane level.
    report.getDimensions().push_back(boost::make_shared<Service::SlopeDirectionDimension>(
        std::vector<math::geometry3D::Point>{{0, 0, 8000}, {0, 0, 9000}, {1000, 0, 9000}, {1000, 0, 8000}}, false));
    EXPECT_GT(primitiveCount(report), plain);
    // The arrow runs from its inner point 300 along +x.
    EXPECT_GE(report.getExtent().right, 8800);
}

TEST(ReportAnnotations, APageDrawsEveryAnnotationBlackInSheetGeometry)
{
    ReportSnap report = squareDrawing();
    report.getDimensions().push_back(
        boost::make_shared<Service::ThreePointsDimension>(Point(0, 0), Point(1000, 0), Point(500, -300), 0, false));
    report.getDimensions().push_back(boost::make_shared<Service::AngleDimension>(
        Point(0, 0), Point(1000, 0), Point(0, 0), Point(0, 1000), false));
    report.getDimensions().push_back(
        boost::make_shared<Service::LevelDimension>(Point(1000, 0), Point(1000, 800), 1, true, false));
    report.getDimensions().push_back(boost::make_shared<Service::SlopeDirectionDimension>(
        std::vector<math::geometry3D::Point>{{0, 0, 0}, {0, 0, 1000}, {1000, 0, 1000}, {1000, 0, 0}}, false));
    auto axis = boost::make_shared<Service::Axis>(false);
    axis->setName("А");
    axis->setAngle(90);
    axis->setIndex(2);
    axis->setPosition(Point(0, 0));
    report.getAxes().push_back(axis);
    // The line runs from -200 to 1200, which gives the 1400 looked for on the sheet at the end of
    // the test.
    report.getSlabLevels().push_back(boost::make_shared<Service::SlabLevel>(600, -200, 1200, true, true));
    // Must come before the sheets and the print scale are read, since it fills in both.
    report.layout(true);
    const auto& items = report.getSheets().front()->getItems();
    // Stops the test if the outline is alone on the sheet: the colour loop starts at the second
    // item and would otherwise pass without checking anything.
    ASSERT_GT(items.size(), 1u);
    // The axis bubble prints at the same size at any scale, grown with its
    // 3.5 mm letters from the 100 units it has at a letter of 16: 7.3 mm
    // across on paper.
    const double bubble = 2.0 * 100.0 * SheetLettering::kNormFont /
                          (SheetLettering::kFontPerStyleHeight * SheetLettering::kAnnotationStyleHeight);
    // Sheet units are hundredths of a millimetre, so 729.2 is the 7.3 mm above. A change to the
    // lettering constants shows up here first, not as a missing bubble further down.
    EXPECT_NEAR(bubble, 729.2, 0.1);
    int bubbles = 0;
    for (auto it = std::next(items.begin()); it != items.end(); ++it) {
        EXPECT_EQ((*it)->getColor(), View2D::Color::black()) << "item of type " << (*it)->getTypeId();
        // The type alone would also count arcs of other sizes; the width, within 0.01 mm of paper,
        // picks out the bubble.
        if ((*it)->getTypeId() == View2D::kArc2D && std::abs((*it)->getExtent().width() - bubble) < 1.0)
            ++bubbles;
    }
    EXPECT_EQ(bubbles, 1);
    // The slab line keeps its length on the sheet.
    bool slabLine = false;
    // Model lengths reach the sheet multiplied by the print scale: at 1:50 that is 2.0, and 1400
    // becomes 2800 units, or 28 mm.
    for (const auto& item : items)
        if (item->getTypeId() == View2D::kLine2D &&
            std::abs(item->getExtent().width() - 1400 * report.getPrintScale()) < 1e-6)
            slabLine = true;
    EXPECT_TRUE(slabLine);
}

TEST(ReportAnnotations, VerticalScalesStandOnThePageOnly)
{
    ReportSnap report = squareDrawing();
    const std::size_t plain = primitiveCount(report);
    report.layout(true);
    // Kept as a number because the second layout() below fills the sheets anew.
    const std::size_t plainItems = report.getSheets().front()->getItems().size();
    auto scale = boost::make_shared<Service::VertScale>(false);
    scale->set(3000, 1200, 0, 200);
    report.getVertScales().push_back(scale);
    EXPECT_EQ(primitiveCount(report), plain);
    report.layout(true);
    EXPECT_GT(report.getSheets().front()->getItems().size(), plainItems);
}

TEST(ReportAnnotations, CopiesShareNoAnnotation)
{
    ReportSnap report = squareDrawing();
    auto label = boost::make_shared<Service::TextLabel>(true);
    label->setText("Крыльцо");
    report.getTextLabels().push_back(label);
    report.getDimensions().push_back(
        boost::make_shared<Service::LevelDimension>(Point(0, 0), Point(0, 3000), 0, true, true));
    ReportSnap copy(report);
    ASSERT_EQ(copy.getTextLabels().size(), 1u);
    // Compares addresses, not contents: a shared label would let an edit in one report change the
    // other. The text is checked separately, so an empty new label would not pass either.
    EXPECT_NE(copy.getTextLabels().front(), label);
    EXPECT_EQ(copy.getTextLabels().front()->getText(), "Крыльцо");
    ASSERT_EQ(copy.getDimensions().size(), 1u);
    EXPECT_NE(copy.getDimensions().front(), report.getDimensions().front());
}

class ReportEditorViews : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        // The report mediator is installed before the base fixture sets up, the same order as in
        // ReportHouses; keep it when adding steps.
        View2D::installReportMediator();
        MediatorFixture::SetUp();
    }
};

TEST_F(ReportEditorViews, AnnotationViewsThenTheReportViewLast)
{
    // Handed to addReport() below and not deleted here.
    auto* report = new ReportSnap(squareDrawing());
    for (const char* text : {"А", "Б"}) {
        auto label = boost::make_shared<Service::TextLabel>(true);
        label->setText(text);
        report->getTextLabels().push_back(label);
    }
    auto axis = boost::make_shared<Service::Axis>(false);
    axis->setName("1");
    // The axis runs 500 past the square at both ends.
    axis->setStart(Point(0, -500));
    axis->setEnd(Point(0, 1500));
    report->getAxes().push_back(axis);
    View2D::ReportMediator& part = *View2D::reportMediator();
    part.addReport(report);
    part.setCurrentReport(report);

    model_editor::ViewList views;
    part.buildSheetViews(views);
    // Two labels give a view each, the single axis gives two (itself and its dimensions), and the
    // report gives one: 2 + 2 + 1. The check also guards the iterator steps below, which would run
    // past the end of a shorter list.
    ASSERT_EQ(views.size(), 5u);
    auto it = views.begin();
    EXPECT_NE(dynamic_cast<const View2D::TextLabelView*>((it++)->get()), nullptr);
    EXPECT_NE(dynamic_cast<const View2D::TextLabelView*>((it++)->get()), nullptr);
    EXPECT_NE(dynamic_cast<const View2D::AxisView*>((it++)->get()), nullptr);
    EXPECT_NE(dynamic_cast<const View2D::AxisDimView*>((it++)->get()), nullptr);
    EXPECT_NE(dynamic_cast<const View2D::ReportView*>((it++)->get()), nullptr);
}

TEST_F(ReportEditorViews, AnnotationsGoToTheCurrentDrawingOnly)
{
    View2D::ReportPart& core = *View2D::Logic2DMediatorImpl::Instance()->report;
    // No report is current yet, so callers must be ready for null.
    EXPECT_EQ(core.currentDrawingDimensions(), nullptr);
    View2D::ReportMediator& part = *View2D::reportMediator();
    auto* drawing = new ReportSnap(squareDrawing());
    part.addReport(drawing);
    part.setCurrentReport(drawing);
    // The addresses must match: what is added through the core's pointer lands in the drawing
    // itself, not in a copy. It also shows that addReport() keeps the very object it was given.
    EXPECT_EQ(core.currentDrawingDimensions(), &drawing->getDimensions());
    EXPECT_EQ(core.currentDrawingTextLabels(), &drawing->getTextLabels());
    // A table is a report but not a drawing, so once it is current the answer is null again, not
    // the lists of the drawing chosen before.
    auto* table = new ReportTable(Table());
    part.addReport(table);
    part.setCurrentReport(table);
    EXPECT_EQ(core.currentDrawingTextLabels(), nullptr);

    // A part built on a null pointer must still answer, with null.
    View2D::ReportPart shell(nullptr);
    EXPECT_EQ(shell.currentDrawingDimensions(), nullptr);
}

}  // namespace
