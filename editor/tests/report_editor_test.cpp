// The report and print editors and the dimension and label tools of the
// report editor, on a drawing report current in the editor manager.
#include <cmath>

#include "editor/editors/print_editor.h"
#include "editor/tests/report_editor_fixture.h"
#include "editor/tools/dimension/dimension_tools.h"
#include "report/tables/report_table.h"
#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/three_points_dimension.h"

namespace report_editor_test {
namespace {

::testing::Environment* const kReportPart = ::testing::AddGlobalTestEnvironment(new ReportPartEnvironment);

using math::geometry2D::Point;
using View2D::Service::AngleDimension;
using View2D::Service::ThreePointsDimension;

using ReportEditor = ReportEditorFixture;

// Gives null when the dimension is of another kind, such as an angle. The pointer is borrowed from
// the report's shared pointer, so it must not be used once an undo or a clear has dropped that
// dimension.
ThreePointsDimension* threePoint(const boost::shared_ptr<View2D::Service::Dimension>& d)
{
    return dynamic_cast<ThreePointsDimension*>(d.get());
}

// No report is added beforehand, so the request for editor 6 has nothing to show and ends in
// editor 0, the one SetUp started with.
TEST_F(ReportEditor, WithoutReportsHandsOverToThePlan)
{
    manager().switchEditor(6u);
    EXPECT_EQ(editor().getKind(), 0);
}

TEST_F(ReportEditor, CaptionNamesTheReportAndTheMenuIsTheReports)
{
    openDrawing();
    EXPECT_EQ(editor().getKind(), 6);
    // The caption is a fixed prefix followed by the report's title, here the default title of
    // addDrawing.
    EXPECT_EQ(editor().getName(), "Чертеж: План");
    // The whole call log is searched instead of its last entry, because the switch may record
    // other frame calls around the menu change.
    EXPECT_NE(std::find(frame_.calls.begin(), frame_.calls.end(), "menu 236"), frame_.calls.end());
    EXPECT_FALSE(editor().getViews().empty());
}

TEST_F(ReportEditor, AxisDimensionFollowsTheSectorOfTheThirdPoint)
{
    // The value and line fields are read just for the cases with made set; a refused placement
    // ends its round at the count check.
    struct Case {
        Point third;
        bool made;
        double value;
        Point line;  // the third point kept
    };
    // The measured points (0, 0) and (1000, 500) span a box. A third point to its right at (1500,
    // 250) asks for the vertical difference, 500; one above it at (500, 900) asks for the
    // horizontal difference, 1000. The point (500, 250) lies inside the box, where neither
    // direction can be told, so no dimension is made.
    const Case cases[] = {
        {{1500, 250}, true, 500, {1500, 250}},
        {{500, 900}, true, 1000, {500, 900}},
        {{500, 250}, false, 0, {}},
    };
    openDrawing();
    for (const Case& c : cases) {
        // Emptied in place for each round, so that the size check below counts just the dimension
        // of this case.
        drawing->getDimensions().clear();
        editor().setTool(model_editor::kAxisDimensionToolCode);
        clicks({{0, 0}, {1000, 500}, c.third});
        ASSERT_EQ(drawing->getDimensions().size(), c.made ? 1u : 0u) << c.third.x;
        if (!c.made)
            continue;
        const ThreePointsDimension* d = threePoint(drawing->getDimensions().front());
        ASSERT_NE(d, nullptr);
        EXPECT_DOUBLE_EQ(d->getValue(), c.value);
        EXPECT_EQ(d->getThirdPoint(), c.line);
        EXPECT_TRUE(d->isUserDefined());
    }
    // Choosing the tool three times leaves a single entry, the dimension button, in the frame's
    // record.
    EXPECT_EQ(frame_.editorChecked, std::vector<int>{model_editor::kButtonDimension});
}

TEST_F(ReportEditor, AlignedDimensionMeasuresTheDistanceAlsoInsideTheBox)
{
    openDrawing();
    editor().setTool(model_editor::kAlignedDimensionToolCode);
    // The third point is the middle of the measured segment, a spot the axis tool refuses. The
    // aligned tool has one direction to measure, so it needs no sector and gives the length, about
    // 1118.03.
    clicks({{0, 0}, {1000, 500}, {500, 250}});
    ASSERT_EQ(drawing->getDimensions().size(), 1u);
    EXPECT_DOUBLE_EQ(drawing->getDimensions().front()->getValue(), std::sqrt(1000.0 * 1000.0 + 500.0 * 500.0));
    // The tool stays for the next dimension, and the step is undone as one.
    EXPECT_EQ(editor().getTool(), tool());
    project().undo();
    // Undo puts copies in place of the edited objects, so the report is fetched from the mediator
    // again instead of being read through the `drawing` pointer.
    EXPECT_TRUE(dynamic_cast<logic_model::report::ReportSnap*>(reports().getCurrentReport())->getDimensions().empty());
}

TEST_F(ReportEditor, ChainDimensionBetweenNeighbours)
{
    openDrawing();
    editor().setTool(model_editor::kChainDimensionToolCode);
    // Three points give two gaps, 300 - 0 = 300 and 1000 - 300 = 700. The double click that ends
    // the measuring first presses on (1000, 0) again; that repeat must not survive as a point, or
    // a third dimension of length 0 would follow.
    clicks({{0, 0}, {300, 0}, {1000, 0}});
    doubleClick(1000, 0);
    click(500, 0);  // inside the box of the points: ignored
    EXPECT_TRUE(drawing->getDimensions().empty());
    click(500, 400);
    ASSERT_EQ(drawing->getDimensions().size(), 2u);
    EXPECT_EQ(drawing->getDimensions()[0]->getText(), "300");
    EXPECT_EQ(drawing->getDimensions()[1]->getText(), "700");
    // The placing click sets the height of the dimension lines; the second dimension is checked,
    // so the height is shown to reach beyond the first one.
    EXPECT_DOUBLE_EQ(threePoint(drawing->getDimensions()[1])->getThirdPoint().y, 400);

    // A double click after two points adds none: its press comes back off.
    clicks({{0, 0}, {300, 0}});
    doubleClick(300, 0);
    // The tool was not set again after the first chain, so this also shows that it starts a new
    // chain by itself after placing one.
    auto chain = boost::dynamic_pointer_cast<model_editor::NPointsDimTool>(tool());
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->getPoints().size(), 2u);
    EXPECT_EQ(chain->getState(), model_editor::NPointsDimTool::kPlacing);
}

TEST_F(ReportEditor, AngleDimensionFromFourClicks)
{
    openDrawing();
    editor().setTool(model_editor::kAngleDimensionToolCode);
    // The order of the clicks matters: the second one is the corner, with the first and third on
    // its two sides, here a right angle. The fourth places the dimension and is stored as it was
    // clicked.
    clicks({{1000, 0}, {0, 0}, {0, 1000}, {300, 300}});
    ASSERT_EQ(drawing->getDimensions().size(), 1u);
    const auto* angle = dynamic_cast<AngleDimension*>(drawing->getDimensions().front().get());
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->getSecondPoint(), Point(0, 0));
    EXPECT_EQ(angle->getFourthPoint(), Point(300, 300));
}

TEST_F(ReportEditor, PerpendicularDimensionStartsOnAGuideLine)
{
    openDrawing();
    editor().setTool(model_editor::kPerpendicularDimensionToolCode);
    // The one guide line is the diagonal y = x. The tool takes its first point from such a line,
    // so without this segment none of the clicks below could start a dimension.
    editor().getCanvas()->snapData().rebuild({model_editor::Segment{Point(0, 0), Point(1000, 1000)}});
    auto perpend = boost::dynamic_pointer_cast<model_editor::PerpendDimTool>(tool());
    ASSERT_TRUE(perpend);
    // This point is 300 / sqrt(2), about 212, away from the diagonal, so the tool stays in state
    // 0.
    click(300, 0);  // off every guide line
    EXPECT_EQ(perpend->getState(), 0);
    click(500, 500);
    EXPECT_EQ(perpend->getState(), 1);
    // A second point on the same line would measure a distance of 0, so the tool keeps waiting in
    // state 1.
    click(800, 800);  // on the guide line
    EXPECT_EQ(perpend->getState(), 1);
    // The value is the distance of (1000, 0) from the diagonal, 1000 / sqrt(2), about 707.1, not
    // its distance from the starting point (500, 500). The click on (2000, 0) places the
    // dimension.
    clicks({{1000, 0}, {2000, 0}});
    ASSERT_EQ(drawing->getDimensions().size(), 1u);
    EXPECT_NEAR(drawing->getDimensions().front()->getValue(), 1000.0 / std::sqrt(2.0), 1e-9);
    EXPECT_EQ(threePoint(drawing->getDimensions().front())->getFirstPoint(), Point(500, 500));
}

TEST_F(ReportEditor, MovingTheLinesOfSelectedDimensionsIsOneUndoStep)
{
    openDrawing();
    editor().setTool(model_editor::kAxisDimensionToolCode);
    // Six clicks make two horizontal dimensions, as the tool starts over after every third one.
    clicks({{0, 0}, {1000, 0}, {500, 200}, {0, 500}, {1000, 500}, {500, 700}});
    ASSERT_EQ(drawing->getDimensions().size(), 2u);
    // Drops the steps that made the dimensions, so that the undo checks below see the move alone.
    project().clearHistory();
    selectElements({drawing->getDimensions()[0].get(), drawing->getDimensions()[1].get()});
    editor().setTool(model_editor::kDimensionLineEditToolCode);
    tool()->onMouseMove(500, 1500, 0);
    click(500, 1500);
    // Both lines go to the clicked height. The stored x is 0 and not the clicked 500, which costs
    // nothing, since the height alone decides where a horizontal dimension's line runs.
    EXPECT_EQ(threePoint(drawing->getDimensions()[0])->getThirdPoint(), Point(0, 1500));
    EXPECT_EQ(threePoint(drawing->getDimensions()[1])->getThirdPoint(), Point(0, 1500));
    EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId);
    ASSERT_TRUE(project().canUndo());
    project().undo();
    // Two dimensions were moved, yet one undo leaves the history empty: the click recorded a
    // single step for both.
    EXPECT_FALSE(project().canUndo());
    auto* restored = dynamic_cast<logic_model::report::ReportSnap*>(reports().getCurrentReport());
    EXPECT_EQ(threePoint(restored->getDimensions()[0])->getThirdPoint(), Point(500, 200));
}

// One aligned dimension: the click becomes its third point, then the
// selection is gone and the window selection is back.
TEST_F(ReportEditor, LineEditOnOneAlignedDimensionTakesTheClickAsItsThirdPoint)
{
    openDrawing();
    editor().setTool(model_editor::kAlignedDimensionToolCode);
    clicks({{0, 0}, {1000, 500}, {0, 300}});
    ASSERT_EQ(drawing->getDimensions().size(), 1u);
    selectElements({drawing->getDimensions()[0].get()});
    editor().setTool(model_editor::kDimensionLineEditToolCode);
    click(200, 900);
    // Both coordinates of the click are kept here, unlike with the horizontal dimensions of the
    // previous test, where x came out as 0.
    EXPECT_EQ(threePoint(drawing->getDimensions()[0])->getThirdPoint(), Point(200, 900));
    EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId);
    model_editor::ViewList selected;
    editor().getSelection(selected);
    EXPECT_TRUE(selected.empty());
}

// While placing, a double click drops the last measured point as long as
// three are held, and the box shrinks with it: a click beyond the smaller box
// is a placement again.
TEST_F(ReportEditor, ChainDoubleClickWhilePlacingDropsTheLastPoint)
{
    openDrawing();
    editor().setTool(model_editor::kChainDimensionToolCode);
    clicks({{0, 0}, {300, 0}, {1000, 0}});
    doubleClick(1000, 0);
    auto chain = boost::dynamic_pointer_cast<model_editor::NPointsDimTool>(tool());
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->getPoints().size(), 3u);
    doubleClick(500, 0);  // inside the box: the press is ignored, the double click drops (1000, 0)
    ASSERT_EQ(chain->getPoints().size(), 2u);
    EXPECT_EQ(chain->getState(), model_editor::NPointsDimTool::kPlacing);
    doubleClick(150, 0);  // two points left: nothing changes
    EXPECT_EQ(chain->getPoints().size(), 2u);
    // With (1000, 0) dropped the box ends at x = 300, and this click lies outside it. The gap from
    // 300 to 1000 went with the point, so the one dimension left reads 300.
    click(500, 400);
    ASSERT_EQ(drawing->getDimensions().size(), 1u);
    EXPECT_EQ(drawing->getDimensions()[0]->getText(), "300");
}

// With an axis and an aligned dimension selected together the tool does not wait for a click:
// setting it is enough to clear the selection and bring the window selection back.
TEST_F(ReportEditor, LineEditOnAnAlignedDimensionAmongOthersHandsOverAtOnce)
{
    openDrawing();
    editor().setTool(model_editor::kAxisDimensionToolCode);
    clicks({{0, 0}, {1000, 0}, {500, 200}});
    editor().setTool(model_editor::kAlignedDimensionToolCode);
    clicks({{0, 500}, {1000, 900}, {0, 1200}});
    ASSERT_EQ(drawing->getDimensions().size(), 2u);
    selectElements({drawing->getDimensions()[0].get(), drawing->getDimensions()[1].get()});
    editor().setTool(model_editor::kDimensionLineEditToolCode);
    EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId);
    model_editor::ViewList selected;
    editor().getSelection(selected);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ReportEditor, TextPositionGoesHomeNearTheMiddleElseWhereClicked)
{
    struct Case {
        Point click;
        bool flipped;
        Point offset;
    };
    // The dimension line of (0, 0)-(1000, 0) through y = 500 has its middle at (500, 500).
    const Case cases[] = {{{640, 360}, false, {500, 500}}, {{660, 500}, true, {660, 500}}};
    openDrawing();
    editor().setTool(model_editor::kAxisDimensionToolCode);
    clicks({{0, 0}, {1000, 0}, {500, 500}});
    ThreePointsDimension* d = threePoint(drawing->getDimensions().front());
    for (const Case& c : cases) {
        // Both values start out as the opposite of what is expected, so the checks cannot pass
        // unless the tool writes them.
        d->setOffsetPoint(Point(-1, -1));
        d->setFlipped(!c.flipped);
        editor().update();
        selectElements({d});
        editor().setTool(model_editor::kDimensionTextToolCode);
        click(c.click.x, c.click.y);
        EXPECT_EQ(d->isFlipped(), c.flipped);
        EXPECT_EQ(d->getOffsetPoint(), c.offset);
        EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId);
    }
}

TEST_F(ReportEditor, TextPositionWithALabelAlsoSelectedOnlyReturnsToWindowSelection)
{
    openDrawing();
    editor().setTool(model_editor::kAxisDimensionToolCode);
    clicks({{0, 0}, {1000, 0}, {500, 500}});
    // The answer has to be queued before the click, because the scripted dialog counts as
    // cancelled when its script is empty.
    dialogs_.answer("А");
    editor().setTool(model_editor::kTextLabelToolCode);
    click(200, 200);
    ASSERT_EQ(drawing->getTextLabels().size(), 1u);
    ThreePointsDimension* d = threePoint(drawing->getDimensions().front());
    selectElements({d, drawing->getTextLabels().front().get()});
    editor().setTool(model_editor::kDimensionTextToolCode);
    // Far from the middle at (500, 500), this click would flip the text if the dimension were
    // selected alone. The label in the selection makes the tool give up without a change.
    click(2000, 2000);
    EXPECT_FALSE(d->isFlipped());
    EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId);
}

TEST_F(ReportEditor, MoveTakesDimensionsAndLabelsDeleteAlsoAngles)
{
    openDrawing();
    editor().setTool(model_editor::kAxisDimensionToolCode);
    clicks({{0, 0}, {1000, 0}, {500, 500}});
    editor().setTool(model_editor::kAngleDimensionToolCode);
    clicks({{1000, 0}, {0, 0}, {0, 1000}, {300, 300}});
    dialogs_.answer("Б");
    editor().setTool(model_editor::kTextLabelToolCode);
    click(200, 200);
    editor().setTool(2);
    auto* line = threePoint(drawing->getDimensions()[0]);
    auto* angle = dynamic_cast<AngleDimension*>(drawing->getDimensions()[1].get());
    auto* label = drawing->getTextLabels().front().get();
    selectElements({line, angle, label});
    editor().moveSelected(math::geometry2D::Vector(100, 50));
    // The line and the label are shifted by (100, 50), from (0, 0) and (200, 200). The angle
    // dimension was selected too but keeps its corner at (0, 0): moving passes it over, while the
    // deletion below takes it.
    EXPECT_EQ(line->getFirstPoint(), Point(100, 50));
    EXPECT_EQ(label->getPosition(), Point(300, 250));
    EXPECT_EQ(angle->getSecondPoint(), Point(0, 0));

    // Selected anew, so the deletion does not depend on what the move left selected.
    selectElements({line, angle, label});
    editor().deleteSelected();
    EXPECT_TRUE(drawing->getDimensions().empty());
    EXPECT_TRUE(drawing->getTextLabels().empty());
}

TEST_F(ReportEditor, AreaLabelsStateTheAreaInSquareMetres)
{
    openDrawing();
    dialogs_.answer("=");
    editor().setTool(model_editor::kRectAreaLabelToolCode);
    // The corners are given from the far one back to the origin, and the area still comes out
    // positive: 4000 x 3000 mm is 12 square metres. The queued "=" accepts the offered text
    // unchanged.
    clicks({{4000, 3000}, {0, 0}});
    ASSERT_EQ(dialogs_.offered.size(), 1u);
    EXPECT_EQ(dialogs_.offered.back(), "12.00 м.кв.");
    ASSERT_EQ(drawing->getTextLabels().size(), 1u);
    EXPECT_TRUE(drawing->getTextLabels().front()->isUserDefined());

    editor().setTool(model_editor::kPolygonAreaLabelToolCode);
    // The model length of one pixel, the view being 400 pixels wide since SetUp. A point this far
    // off in x and y is near enough to the first corner to close the polygon.
    const double pixel = editor().getCanvas()->getVisibleRect().width() / 400.0;
    dialogs_.cancel();
    clicks({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {pixel, pixel}});  // closed on the first point
    dialogs_.cancel();
    // Repeating the last point ends the polygon without a return to the start. The offered 0.50 is
    // what the first three corners enclose, half of the 1000 x 1000 square.
    clicks({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 1000}});  // ended on the last one
    ASSERT_EQ(dialogs_.offered.size(), 3u);
    EXPECT_EQ(dialogs_.offered[1], "1.00 м.кв.");
    EXPECT_EQ(dialogs_.offered[2], "0.50 м.кв.");
    EXPECT_EQ(drawing->getTextLabels().size(), 1u);  // both cancelled

    // The sides (0, 0)-(1000, 1000) and (1000, 0)-(0, 1000) cross at (500, 500). Such an outline
    // has no usable area, so the dialog is not opened and the number of offered texts stays at 3.
    clicks({{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}, {pixel, pixel}});  // a bow tie
    EXPECT_EQ(dialogs_.offered.size(), 3u);
}

TEST_F(ReportEditor, TextLabelNeedsOkAndAText)
{
    openDrawing();
    editor().setTool(model_editor::kTextLabelToolCode);
    dialogs_.answer("");
    click(10, 10);
    dialogs_.cancel();
    click(20, 20);
    EXPECT_TRUE(drawing->getTextLabels().empty());
    dialogs_.answer("Текст");
    click(30, 30);
    ASSERT_EQ(drawing->getTextLabels().size(), 1u);
    EXPECT_EQ(drawing->getTextLabels().front()->getPosition(), Point(30, 30));
    // The dialog was opened as for a new label at each of the three clicks, also for the two that
    // stored nothing.
    EXPECT_EQ(dialogs_.newLabels, 3);
}

TEST_F(ReportEditor, NothingIsStoredOnATableReport)
{
    openDrawing();
    auto* table = new logic_model::report::ReportTable();
    reports().addReport(table);
    reports().setCurrentReport(table);
    editor().setTool(model_editor::kAxisDimensionToolCode);
    // The same clicks make a dimension on a drawing. The drawing is still among the reports but no
    // longer current, so this also shows that the tool does not fall back on it.
    clicks({{0, 0}, {1000, 500}, {1500, 250}});
    EXPECT_TRUE(drawing->getDimensions().empty());
}

using PrintEditor = ReportEditorFixture;

TEST_F(PrintEditor, ShowsThePageGreyWithoutGridAndChangesNothing)
{
    addDrawing("Разрез");
    manager().switchEditor(7u);
    ASSERT_EQ(editor().getKind(), 7);
    // The sheet number in the caption counts from 1, while the current sheet index set by
    // addDrawing is 0.
    EXPECT_EQ(editor().getName(), "Чертеж: Разрез. Лист №1");
    EXPECT_FALSE(editor().isGridShown());
    EXPECT_FALSE(editor().isGridSnapOn());
    EXPECT_EQ(editor().getViews().size(), 1u);
    EXPECT_NE(std::find(printPanel_.calls.begin(), printPanel_.calls.end(), "show"), printPanel_.calls.end());
    // With the history empty and the views selected, a step recorded by any of the four edits
    // below would show up in canUndo.
    project().clearHistory();
    for (const auto& view : editor().getViews())
        view->select();
    editor().deleteSelected();
    editor().moveSelected(math::geometry2D::Vector(10, 10));
    editor().copySelected(math::geometry2D::Vector(10, 10));
    editor().rotateSelected(Point(0, 0), 90);
    EXPECT_FALSE(project().canUndo());
    EXPECT_EQ(editor().getViews().size(), 1u);

    manager().switchEditor(0u);
    EXPECT_EQ(printPanel_.calls.back(), "hide");
}

TEST_F(PrintEditor, ARebuiltPageOrAnotherReportIsShownWithItsValuesInThePanel)
{
    addDrawing("Разрез");
    manager().switchEditor(7u);
    // Forgets the calls made on opening, so the "refresh" found below must come from the update.
    printPanel_.calls.clear();
    // F9 and the reports panel make another report current and let the
    // print editor read it anew: the panel beside it follows.
    addDrawing("План");
    editor().update();
    EXPECT_EQ(editor().getName(), "Чертеж: План. Лист №1");
    EXPECT_NE(std::find(printPanel_.calls.begin(), printPanel_.calls.end(), "refresh"), printPanel_.calls.end());
}

TEST_F(PrintEditor, WithoutAPageHandsOverToTheReportEditor)
{
    auto* empty = addDrawing();
    // An index of -1 means that no page is current. The report itself still is, so control goes to
    // editor 6 and not on to the plan.
    empty->setCurrentSheetIndex(-1);
    manager().switchEditor(7u);
    EXPECT_EQ(editor().getKind(), 6);
}

}  // namespace
}  // namespace report_editor_test

namespace report_editor_test {
namespace {

// An undo while an editing tool waits replaces the drawing's dimensions with
// copies; the tool's click then changes nothing and touches no freed object.
TEST_F(ReportEditor, EditingToolsOutliveAnUndoOfTheirDimensions)
{
    openDrawing();
    editor().setTool(model_editor::kAxisDimensionToolCode);
    clicks({{0, 0}, {1000, 0}, {500, 500}});
    editor().setTool(model_editor::kAlignedDimensionToolCode);
    clicks({{0, 2000}, {1000, 2500}, {0, 3000}});
    ASSERT_EQ(drawing->getDimensions().size(), 2u);

    for (unsigned code : {model_editor::kDimensionTextToolCode, model_editor::kDimensionLineEditToolCode}) {
        editor().setTool(2);
        selectElements({drawing->getDimensions()[0].get()});
        editor().setTool(code);
        // The history was not cleared, so the last step is the making of the aligned dimension.
        // The tool was set before this and still refers to the objects from before the undo.
        project().undo();  // the second dimension goes, the first is copied
        editor().update();
        auto* current = dynamic_cast<logic_model::report::ReportSnap*>(reports().getCurrentReport());
        ASSERT_EQ(current->getDimensions().size(), 1u);
        auto* copy = dynamic_cast<View2D::Service::ThreePointsDimension*>(current->getDimensions()[0].get());
        // Taken by value before the click, for comparison afterwards.
        const Point third = copy->getThirdPoint();
        const bool flipped = copy->isFlipped();
        // The spot is chosen so that a working tool would show: it is 200 to the right of the
        // text's middle and far above it, which would flip the text, and its height differs from
        // the line's 500.
        click(700, 1700);
        EXPECT_EQ(copy->getThirdPoint(), third) << code;
        EXPECT_EQ(copy->isFlipped(), flipped) << code;
        EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId) << code;
        project().redo();
        editor().update();
        // Redo replaces the objects once more, so `drawing` is fetched again before the next round
        // selects from it. That round needs both dimensions back for its own undo.
        drawing = dynamic_cast<logic_model::report::ReportSnap*>(reports().getCurrentReport());
        ASSERT_EQ(drawing->getDimensions().size(), 2u);
    }
}

}  // namespace
}  // namespace report_editor_test
