// The user's own labels and dimensions on the drawing reports of the report
// editor: stored only there, one undo step each, moved and deleted by kind.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "geometry/label_point/label_point.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/report_part.h"
#include "mediator2d/tests/fake_drawing_report.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/report_root.h"
#include "model/core/reports_collection.h"
#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/line_dimension.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/annotations/three_points_dimension.h"

namespace {

using math::geometry2D::Point;
using math::geometry2D::Vector;
using View2D::ReportPart;
using View2D::Service::AngleDimension;
using View2D::Service::TextLabel;
using View2D::Service::ThreePointsDimension;
using mediator_test::FakeDrawing;
using mediator_test::FakeTable;

// Every test starts in the report editor with an empty FakeDrawing as the active report and no
// undo history, so canUndo() tells whether the call under test took a step.
class UserAnnotations : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        MediatorFixture::SetUp();
        auto* reports = project().getReportsCollection();
        reports->addReport(new FakeDrawing());
        reports->setActiveReportIndex(0);
        editorKind.kind = logic_model::ReportEditor;
        // Must come last: it drops whatever the setup recorded, and expectOneUndoStep relies on an
        // empty history before the change.
        mediator().clearHistory();
    }

    static View2D::AnnotationsMediator& annotations() { return *mediator().annotations; }
    // Looked up on every call, so a check made after undo or redo reads the drawing that is in the
    // project then, not one held from before. The reference cast throws if the first report is of
    // another type.
    static FakeDrawing& drawing()
    {
        return dynamic_cast<FakeDrawing&>(*project().getReportsCollection()->getReports()->front());
    }
    // Throws both on an index out of range and on a dimension of another class, so a wrong result
    // fails the test instead of reading bad memory.
    static ThreePointsDimension& threePoints(std::size_t i)
    {
        return dynamic_cast<ThreePointsDimension&>(*drawing().dimensions.at(i));
    }
    // Undo takes exactly one step back to `before`, redo forward again.
    void expectOneUndoStep(const std::function<std::size_t()>& count, std::size_t before, std::size_t after)
    {
        // The count is passed as a function because it has to be taken again after each step. A
        // failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(count(), after);
        ASSERT_TRUE(mediator().canUndo());
        mediator().undo();
        EXPECT_EQ(count(), before);
        // Nothing may be left to undo after one step, so a change split into two steps fails here
        // even if the count is right.
        EXPECT_FALSE(mediator().canUndo());
        mediator().redo();
        EXPECT_EQ(count(), after);
    }
    std::size_t dimensionCount() const { return drawing().dimensions.size(); }
};

// Covers two refusals: first the wrong editor with a drawing active, then the right editor with a
// table active. The drawing stays the first report throughout, so drawing() still shows whether
// anything slipped into it.
TEST_F(UserAnnotations, OutsideTheReportEditorOrOnATableNothingIsStoredAndNoStepTaken)
{
    const View2D::ThreePointsDimensionRecord record{Point(0, 0), Point(1000, 0), Point(500, 300), 0};
    editorKind.kind = logic_model::PlanEditor;
    annotations().addThreePointsDimension(record);
    annotations().addDimensionChain({Point(0, 0), Point(1000, 0), Point(500, 800)});
    EXPECT_EQ(dimensionCount(), 0u);

    editorKind.kind = logic_model::ReportEditor;
    project().getReportsCollection()->addReport(new FakeTable());
    project().getReportsCollection()->setActiveReportIndex(1);
    // The dialog would answer OK, so a missing label cannot be put down to a cancel; the empty
    // request list shows that the dialog was not even opened.
    dialogs.onTextLabel = [](View2D::TextLabelRequest&) { return true; };
    annotations().addThreePointsDimension(record);
    annotations().addAreaLabel({Point(0, 0), Point(2000, 0), Point(2000, 1500)});
    EXPECT_EQ(dimensionCount(), 0u);
    EXPECT_TRUE(drawing().labels.empty());
    EXPECT_TRUE(dialogs.textLabelRequests.empty());
    EXPECT_FALSE(mediator().canUndo());
}

// The outline is 2000 by 1500, or 3,000,000 square units; in millimetres that is 3.00 square
// metres, the text expected below. The label goes to the outline's inner point, which is also
// where the dialog is asked to open.
TEST_F(UserAnnotations, AreaLabelStatesSquareMetresAndIsStoredOnOkAsOneStep)
{
    const std::vector<Point> rectangle{Point(0, 0), Point(2000, 0), Point(2000, 1500), Point(0, 1500)};
    annotations().addAreaLabel(rectangle);  // cancelled
    ASSERT_EQ(dialogs.textLabelRequests.size(), 1u);
    const View2D::TextLabelRequest& asked = dialogs.textLabelRequests.front();
    EXPECT_TRUE(asked.isNew);
    EXPECT_EQ(asked.at, math::geometry2D::innerPoint(rectangle));
    EXPECT_TRUE(drawing().labels.empty());
    EXPECT_FALSE(mediator().canUndo());

    std::string text;
    // Reads the text while the dialog is open, so the area must already be filled in before the
    // user answers.
    dialogs.onTextLabel = [&text](View2D::TextLabelRequest& request) {
        text = request.label->getText();
        return true;
    };
    annotations().addAreaLabel(rectangle);
    EXPECT_EQ(text, "3.00 м.кв.");
    ASSERT_EQ(drawing().labels.size(), 1u);
    EXPECT_TRUE(drawing().labels.front()->isUserDefined());
    EXPECT_EQ(drawing().labels.front()->getPosition(), math::geometry2D::innerPoint(rectangle));
    expectOneUndoStep([] { return drawing().labels.size(); }, 0, 1);

    // The outline crosses itself and its two halves wind opposite ways: the shoelace terms are 0,
    // -3,000,000, 3,000,000 and 0, which cancel out. No dialog opens, so the count stays at the
    // two requests made above.
    annotations().addAreaLabel({Point(0, 0), Point(2000, 1500), Point(2000, 0), Point(0, 1500)});  // a bow-tie
    EXPECT_EQ(dialogs.textLabelRequests.size(), 2u);
}

TEST_F(UserAnnotations, NewTextLabelAtThePointOnOkOnly)
{
    // No handler is set yet, which counts as a cancel, so nothing is stored.
    annotations().createTextLabel(math::geometry3D::Point(300, 400, 0));
    EXPECT_TRUE(drawing().labels.empty());
    dialogs.onTextLabel = [](View2D::TextLabelRequest& request) {
        request.label->setText("Веранда");
        return true;
    };
    annotations().createTextLabel(math::geometry3D::Point(300, 400, 0));
    ASSERT_EQ(drawing().labels.size(), 1u);
    EXPECT_EQ(drawing().labels.front()->getText(), "Веранда");
    // The label lies in the drawing plane: x and y of the 3D point are kept and z is dropped.
    EXPECT_EQ(drawing().labels.front()->getPosition(), Point(300, 400));
    EXPECT_TRUE(dialogs.textLabelRequests.back().isNew);
    expectOneUndoStep([] { return drawing().labels.size(); }, 0, 1);
}

// texts and thirds run in parallel, one entry for each dimension expected; both are empty when the
// chain must be refused.
struct ChainCase {
    const char* name;
    std::vector<Point> points;  // the direction point last
    std::vector<std::string> texts;
    std::vector<Point> thirds;
};

// The last point picks the measuring axis by the side of the others' bounding box it lies on: left
// or right measures y, above measures x. The rest are sorted along that axis and each neighbouring
// pair gives one dimension. In the first case y = 0, 1000, 2500 gives 1000 and 1500. Each third
// point joins the direction point's x = 800 with the y of the pair's later point: (800,1000) and
// (800,2500). Points level with each other add no zero dimension, and a direction point inside the
// box or beyond a corner gives nothing.
TEST_F(UserAnnotations, DimensionChainMeasuresNeighboursAlongTheDirectionSide)
{
    const std::vector<ChainCase> cases{
        {"vertical line, direction right", {Point(0, 0), Point(0, 1000), Point(0, 2500), Point(800, 1200)},
         {"1000", "1500"}, {Point(800, 1000), Point(800, 2500)}},
        {"unsorted, direction left", {Point(0, 2500), Point(0, 0), Point(0, 1000), Point(-800, 1200)},
         {"1000", "1500"}, {Point(-800, 1000), Point(-800, 2500)}},
        {"two share y, direction right", {Point(0, 0), Point(100, 0), Point(50, 1000), Point(2000, 500)},
         {"1000"}, {Point(2000, 1000)}},
        {"horizontal line, direction above", {Point(3000, 0), Point(0, 0), Point(1200, 0), Point(1500, 700)},
         {"1200", "1800"}, {Point(1200, 700), Point(3000, 700)}},
        {"all coinciding", {Point(5, 5), Point(5, 5), Point(5, 5), Point(800, 5)}, {}, {}},
        {"direction inside the box", {Point(0, 0), Point(1000, 1000), Point(500, 400)}, {}, {}},
        {"direction in a corner sector", {Point(0, 0), Point(1000, 1000), Point(2000, 2000)}, {}, {}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one drawing, so the previous chain has to go before the next is counted.
        drawing().dimensions.clear();
        annotations().addDimensionChain(c.points);
        // Guards the indexing below; for the refused cases it is the whole check, as the loop does
        // not run.
        ASSERT_EQ(dimensionCount(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(threePoints(i).getText(), c.texts[i]);
            EXPECT_EQ(threePoints(i).getThirdPoint(), c.thirds[i]);
            EXPECT_TRUE(threePoints(i).isUserDefined());
        }
    }
}

TEST_F(UserAnnotations, AChainIsOneUndoStep)
{
    annotations().addDimensionChain({Point(0, 0), Point(0, 1000), Point(0, 2500), Point(800, 1200)});
    // Both dimensions of the chain must vanish with a single undo, from 2 straight to 0.
    expectOneUndoStep([this] { return dimensionCount(); }, 0, 2);
}

TEST_F(UserAnnotations, ThreePointAndAngleDimensionsAreUserDefined)
{
    annotations().addThreePointsDimension({Point(0, 0), Point(1000, 0), Point(500, 300), 1});
    annotations().addAngleDimension({Point(1000, 0), Point(0, 0), Point(0, 1000), Point(300, 300)});
    ASSERT_EQ(dimensionCount(), 2u);
    // The 1 is the last field of the record above, passed through as the value mode.
    EXPECT_EQ(threePoints(0).getValueMode(), 1);
    EXPECT_TRUE(drawing().dimensions[1]->isUserDefined());
    EXPECT_EQ(drawing().dimensions[1]->getKind(), View2D::Service::kAngleDimension);
}

// Only three-point and angle dimensions may be deleted this way. A list holding just the line
// dimension does nothing and takes no step; in a mixed list the line is left and the other two go,
// 3 to 1.
TEST_F(UserAnnotations, DeletingDimensionsLeavesOtherKinds)
{
    auto line = boost::make_shared<View2D::Service::LineDimension>(Point(0, 0), Point(100, 0), true);
    auto three = boost::make_shared<ThreePointsDimension>(Point(0, 0), Point(100, 0), Point(50, 50), 0, true);
    auto angle = boost::make_shared<AngleDimension>(Point(1, 0), Point(0, 0), Point(0, 1), Point(1, 1), true);
    drawing().dimensions = {line, three, angle};
    annotations().deleteDimensions({line});
    EXPECT_FALSE(mediator().canUndo());
    // The argument is the drawing's own list, the very one being erased from, so the deletion must
    // cope with that.
    annotations().deleteDimensions(drawing().dimensions);
    ASSERT_EQ(dimensionCount(), 1u);
    EXPECT_EQ(drawing().dimensions.front(), line);
    expectOneUndoStep([this] { return dimensionCount(); }, 3, 1);
}

// All the labels here are built alike, so they can be told apart only by identity: a label that is
// not in the drawing matches nothing, and deleting b must leave a.
TEST_F(UserAnnotations, DeletingLabelsErasesTheListedOnesOnly)
{
    auto a = boost::make_shared<TextLabel>(true);
    auto b = boost::make_shared<TextLabel>(true);
    drawing().labels = {a, b};
    annotations().deleteTextLabels({boost::make_shared<TextLabel>(true)});  // not in the drawing
    EXPECT_FALSE(mediator().canUndo());
    annotations().deleteTextLabels({b});
    ASSERT_EQ(drawing().labels.size(), 1u);
    EXPECT_EQ(drawing().labels.front(), a);
    // The label is in the drawing this time, but outside the report editor the call must leave it
    // there.
    editorKind.kind = logic_model::PlanEditor;
    annotations().deleteTextLabels({a});
    EXPECT_EQ(drawing().labels.size(), 1u);
}

TEST_F(UserAnnotations, MovingShiftsThreePointAndAngleDimensionsNotLevelOnes)
{
    auto three = boost::make_shared<ThreePointsDimension>(Point(0, 0), Point(0, 1000), Point(500, 0), 0, true);
    auto angle = boost::make_shared<AngleDimension>(Point(1, 0), Point(0, 0), Point(0, 1), Point(1, 1), true);
    auto level = boost::make_shared<View2D::Service::LevelDimension>(Point(0, 0), Point(0, 500), 0, true, true);
    const ReportPart::DimensionList listed{three, angle, level};
    // A list with only a level dimension and an empty list both come to nothing to move, so
    // neither may record a step.
    annotations().moveDimensions({level}, Vector(100, 0));
    annotations().moveDimensions({}, Vector(100, 0));
    EXPECT_FALSE(mediator().canUndo());
    EXPECT_EQ(level->getFirstPoint(), Point(0, 0));

    // In a mixed list the level dimension is passed over while the others move by 100 in x. The
    // angle's fourth point goes from (1,1) to (101,1), so all points shift together.
    annotations().moveDimensions(listed, Vector(100, 0));
    EXPECT_EQ(three->getFirstPoint(), Point(100, 0));
    EXPECT_EQ(three->getSecondPoint(), Point(100, 1000));
    EXPECT_EQ(three->getThirdPoint(), Point(600, 0));
    // All three points moved by the same vector, so the measured 1000 does not change.
    EXPECT_EQ(three->getText(), "1000");
    EXPECT_EQ(angle->getSecondPoint(), Point(100, 0));
    EXPECT_EQ(angle->getFourthPoint(), Point(101, 1));
    EXPECT_EQ(level->getFirstPoint(), Point(0, 0));
    EXPECT_EQ(level->getSecondPoint(), Point(0, 500));
}

TEST_F(UserAnnotations, MovingLabelsIsOneUndoStep)
{
    auto label = boost::make_shared<TextLabel>(true);
    label->setPosition(Point(10, 20));
    drawing().labels.push_back(label);
    annotations().moveTextLabels(drawing().labels, Vector(100, -20));
    EXPECT_EQ(drawing().labels.front()->getPosition(), Point(110, 0));
    // The label's x stands in for the count: 10 before the move and after undo, 110 after the move
    // and after redo. It is read through drawing(), not through the local pointer.
    expectOneUndoStep([] { return static_cast<std::size_t>(drawing().labels.front()->getPosition().x); }, 10, 110);
}

TEST_F(UserAnnotations, EditingTheOneSelectedLabelIsOneStepAfterOk)
{
    auto label = boost::make_shared<TextLabel>(true);
    label->setText("А");
    drawing().labels.push_back(label);
    // The view is given the label's plain pointer, so the label has to outlive the views; the
    // test's own shared pointer sees to that.
    auto view = [](const boost::shared_ptr<TextLabel>& l) {
        return boost::make_shared<View2D::TextLabelView>(l.get(), View2D::TextLabelView::kSheetMode, 1.0);
    };
    auto& selected = editors.selected[model_editor::kTextLabelKind];
    // Editing needs exactly one selected label; with two the dialog must not open.
    selected = {view(label), view(label)};
    annotations().editTextLabel();  // two selected
    EXPECT_TRUE(dialogs.textLabelRequests.empty());

    selected = {view(label)};
    // The handler changes the text and then cancels. The drawing's label must still read as
    // before, so the edit may not reach it until OK.
    dialogs.onTextLabel = [](View2D::TextLabelRequest& request) {
        request.label->setText("Б");
        return false;
    };
    annotations().editTextLabel();
    ASSERT_EQ(dialogs.textLabelRequests.size(), 1u);
    EXPECT_FALSE(dialogs.textLabelRequests.front().isNew);
    EXPECT_EQ(label->getText(), "А");
    EXPECT_FALSE(mediator().canUndo());
    EXPECT_EQ(editors.count("rebuild"), 0);

    dialogs.onTextLabel = [](View2D::TextLabelRequest& request) {
        request.label->setText("Б");
        return true;
    };
    annotations().editTextLabel();
    EXPECT_EQ(label->getText(), "Б");
    // One rebuild in all: the cancelled edit above caused none, the accepted one causes one.
    EXPECT_EQ(editors.count("rebuild"), 1);
    ASSERT_TRUE(mediator().canUndo());
    mediator().undo();
    EXPECT_EQ(drawing().labels.front()->getText(), "А");
    EXPECT_FALSE(mediator().canUndo());
}

}  // namespace
