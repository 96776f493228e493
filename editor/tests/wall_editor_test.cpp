// The wall editor: the axis it takes from the plan and shows, its caption,
// the wall tools it makes, the contours they hand over, and the log, course
// and opening operations on the shown axis.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <boost/make_shared.hpp>

#include "editor/editors/wall_editor.h"
#include "editor/tests/offscreen_surface.h"
#include "editor/tests/plan_editor_fixture.h"
#include "editor/tools/tool.h"
#include "editor/tools/wall/wall_contour.h"
#include "editor/tools/wall/wall_tools.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/elements/roof/roof_on_axis_view.h"
#include "view2d/elements/tests/element_test_support.h"

namespace {

using editor_test::PlanEditorFixture;
using math::geometry2D::Point;
using Point3 = math::geometry3D::Point;
using model_editor::ViewList;

// Runs the wall editor against a real house and mediator, with the user interface, the dialogs and
// the frame replaced by recorders. Most tests draw a wall with the plan's tool, pick it there and
// switch editors, so the shown axis comes from the plan's selection. They then act through tool
// clicks or direct editor calls and read the result from the walls, the views, the messages or the
// pixels. Model changes made straight through the mediator need an update() before the editor's
// views show them. Undo checks empty the history first, so one undo must leave nothing more to
// undo.
void expectPoint(const Point3& actual, const Point3& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.z(), expected.z(), 1e-9);
}

// The fixture takes the name WallEditor inside this namespace, so the editor class itself has to
// be written model_editor::WallEditor.
class WallEditor : public PlanEditorFixture {
protected:
    void SetUp() override
    {
        PlanEditorFixture::SetUp();
        // Installed after the base setup so that ui receives the messages; TearDown removes it
        // before the base fixture is taken down.
        platform::installUserInterface(ui);
    }
    void TearDown() override
    {
        platform::installUserInterface(nullptr);
        PlanEditorFixture::TearDown();
    }

    static model_editor::WallEditor& wallEditor()
    {
        return static_cast<model_editor::WallEditor&>(*manager().editorByIndex(1));
    }
    // A 6000 wall along the plan's x axis, drawn with the plan's wall tool.
    void drawWall()
    {
        // The profile is added before the tool starts, so the wall has one to be built from when
        // the second click completes it.
        addWallProfile();
        plan().setTool(model_editor::kAddWallLineToolCode);
        auto& tool = *plan().getTool();
        // Two clicks give the wall's ends, 6000 apart at y = 1000. A move to the same point comes
        // before each press, as it does with a real mouse.
        for (const Point& p : {Point(0, 1000), Point(6000, 1000)}) {
            tool.onMouseMove(p.x, p.y, 0);
            tool.onLButtonDown(p.x, p.y, 0);
        }
        // Ends drawing by choosing another tool. The reference taken above must not be used past
        // this call, since the editor may have dropped the tool behind it.
        plan().setTool(2);
    }
    // The wall picked in the plan, then F4's switch.
    void openWallEditor()
    {
        drawWall();
        // The order matters: the views must exist before selectAt can hit one, and the wall must
        // be selected before the switch, which takes the axis from it. The pick at (3000, 1000) is
        // the middle of the drawn wall.
        plan().update();
        showModelRectangle();
        plan().selectAt(3000, 1000, false);  // a model point
        manager().switchEditor(1u);
    }
    // Looks the wall up on every call, so it stays usable after an undo that replaces the wall
    // objects. A reference kept across an undo might not.
    static logic_model::Wall& firstWall() { return *house().getWall(0); }
    static ViewList viewsOfKind(int kind)
    {
        // The list is a new one but shares its views with the editor, so select() on an element
        // changes the editor's own selection.
        ViewList views;
        wallEditor().getViewsOfKind(kind, views);
        return views;
    }

    std::shared_ptr<platform::HeadlessUi> ui = std::make_shared<platform::HeadlessUi>();
};

TEST_F(WallEditor, ShowsTheAxisOfTheWallPickedInThePlanUntilItsWallsAreGone)
{
    openWallEditor();
    ASSERT_EQ(manager().currentEditor(), &wallEditor());
    EXPECT_EQ(wallEditor().getKind(), 1);
    const logic_model::HouseAxis* axis = wallEditor().findShownAxis();
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(wallEditor().getName(), "План порядовки: ось " + axis->getName());
    EXPECT_FALSE(viewsOfKind(model_editor::kBeamKind).empty());
    EXPECT_EQ(wallEditor().getFirstAxisPoint().y(), 0.0);

    // The guide-segment tools see the axis's own ends.
    Point3 start;
    Point3 end;
    ASSERT_TRUE(wallEditor().getShownAxis(start, end));
    expectPoint(start, axis->getStartPoint());
    expectPoint(end, axis->getEndPoint());

    // The axis pointer is not used after this, because the axis can go with its last wall; start
    // and end are copies. The deletion bypasses the editor, hence the update() that follows.
    mediator().walls->deleteWalls({&firstWall()});
    wallEditor().update();
    EXPECT_EQ(wallEditor().getName(), "План порядовки: ось ");
    EXPECT_TRUE(wallEditor().getViews().empty());
    EXPECT_FALSE(wallEditor().getShownAxis(start, end));
}

TEST_F(WallEditor, ToolIdsMakeTheWallToolsAndCheckTheirButtons)
{
    openWallEditor();
    // A button of 0 marks a tool that checks no button. The captureless lambdas convert to the
    // plain function pointer and test the tool's dynamic type.
    struct Case {
        unsigned id;
        int button;
        bool (*is)(model_editor::Tool*);
    };
    const Case cases[] = {
        {21, 2418, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddEmbrasureWallEditorTool*>(t); }},
        {22, 2418, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddRectEmbrasureWallEditorTool*>(t); }},
        {23, 2418,
         [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::AddBrokenLineEmbrasureWallEditorTool*>(t); }},
        {25, 2421, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::DelHoleTool*>(t); }},
        {26, 0, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::CutBeamBrokenLineTool*>(t); }},
        {27, 0, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::DelNagelMouseTool*>(t); }},
        {28, 0, [](model_editor::Tool* t) { return !!dynamic_cast<model_editor::CutDishMouseTool*>(t); }},
    };
    for (const Case& c : cases) {
        // Several ids share button 2418, so a check left in the log by the previous tool would
        // otherwise pass for this one.
        frame.calls.clear();
        wallEditor().setTool(c.id);
        EXPECT_TRUE(c.is(wallEditor().getTool().get())) << "tool " << c.id;
        const std::string checked = "check editor " + std::to_string(c.button);
        // For button 0 the text looked for is "check editor 0", and it has to be absent; for the
        // others the check has to be there.
        const bool found = std::find(frame.calls.begin(), frame.calls.end(), checked) != frame.calls.end();
        EXPECT_EQ(found, c.button != 0) << "tool " << c.id;
    }
}

TEST_F(WallEditor, ClosedContourIsHandedOverFromItsLowerLeftCorner)
{
    EXPECT_TRUE(model_editor::isClosedContour({{1000, 500}, {3000, 500}, {2000, 1500}, {1000, 500}}));
    // The last point misses the first by 10 in y, which is enough to leave the contour open.
    EXPECT_FALSE(model_editor::isClosedContour({{1000, 500}, {3000, 500}, {2000, 1500}, {1000, 510}}));

    const model_editor::WallContour triangle =
        model_editor::makeWallContour({{1000, 500}, {3000, 500}, {2000, 1500}, {1000, 500}});
    ASSERT_EQ(triangle.points.size(), 3u);  // the closing repeat dropped
    // The corner is the smallest x and y, here 1000 and 500. Points are given relative to it, with
    // x going to z: (3000, 500) becomes z = 2000, and (2000, 1500) becomes y = 1000, z = 1000. The
    // offset keeps the corner itself.
    expectPoint(triangle.points[0], Point3(0, 0, 0));
    expectPoint(triangle.points[1], Point3(0, 0, 2000));
    expectPoint(triangle.points[2], Point3(0, 1000, 1000));
    expectPoint(triangle.offset, Point3(0, 500, 1000));

    // An arc bulging below the lowest vertex lowers the corner to its circle.
    math::geometry2D::Arc arc;
    arc.center = Point(500, 1000);
    arc.radius = 600;
    const model_editor::WallContour withArc =
        model_editor::makeWallContour({{0, 1000}, {1000, 1000}, {1000, 2000}, {0, 1000}}, {{}, arc});
    // The vertices alone would give the corner (0, 1000). The circle reaches down to 1000 - 600 =
    // 400 and left to 500 - 600 = -100, and both are taken, so the offset can be negative.
    EXPECT_DOUBLE_EQ(withArc.offset.y(), 400.0);
    EXPECT_DOUBLE_EQ(withArc.offset.z(), -100.0);
}

TEST_F(WallEditor, AnOpenCuttingLineIsIgnoredWithoutAQuestion)
{
    openWallEditor();
    const std::size_t logs = viewsOfKind(model_editor::kBeamKind).size();
    wallEditor().setTool(model_editor::kCutBeamBrokenLineToolCode);
    auto& tool = *wallEditor().getTool();
    // The third point does not return to the first, so finish() is called on an open line. An
    // unchanged number of log views shows that nothing was cut.
    for (const Point& p : {Point(1000, 100), Point(2000, 100), Point(2000, 900)}) {
        tool.onMouseMove(p.x, p.y, 0);
        tool.onLButtonDown(p.x, p.y, 0);
    }
    tool.finish();
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_EQ(viewsOfKind(model_editor::kBeamKind).size(), logs);
}

// The three opening tools on the shown wall, as the user draws them: a click
// after the dialog, a rectangle, a contour closed on its first point; a
// contour left open adds nothing.
TEST_F(WallEditor, TheOpeningToolsCutIntoTheShownWall)
{
    // A width or vertices of 0 means the value is not checked, as for the single click, where the
    // dialog decides the size. With openings at 0, the remaining fields are unused.
    struct Case {
        unsigned tool;
        std::vector<Point> clicks;
        std::size_t openings;
        double offset, level, width;
        std::size_t vertices;
    };
    // The rectangle is dragged from its upper left to its lower right, yet offset and level must
    // be the lower left corner, 2000 and 500. The closed contour has 3 vertices from 4 clicks, as
    // the closing click repeats the first. The last case repeats its third point instead, which
    // ends the line without closing it.
    const Case cases[] = {
        {model_editor::kAddEmbrasureWallToolCode, {Point(1000, 500)}, 1, 1000, 500, 0, 0},
        {model_editor::kAddRectEmbrasureWallToolCode, {Point(2000, 1500), Point(3000, 500)}, 1, 2000, 500, 1000, 0},
        {model_editor::kAddBrokenLineEmbrasureWallToolCode,
         {Point(4000, 500), Point(5000, 500), Point(4500, 1500), Point(4000, 500)}, 1, 4000, 500, 1000, 3},
        {model_editor::kAddBrokenLineEmbrasureWallToolCode,
         {Point(4000, 500), Point(5000, 500), Point(4500, 1500), Point(4500, 1500)}, 0, 0, 0, 0, 0},
    };
    openWallEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Each case starts on a wall without openings. The first one is fetched again on every
        // pass because the previous one has just been deleted.
        while (!firstWall().getEmbrasures().empty())
            mediator().walls->deleteEmbrasures({&firstWall().getEmbrasures().front()});
        wallEditor().setTool(c.tool);
        // Copies the pointer and does not refer through the editor, so the tool outlives the
        // clicks even if the editor changes tools meanwhile.
        auto tool = wallEditor().getTool();
        for (const Point& p : c.clicks) {
            tool->onMouseMove(p.x, p.y, 0);
            tool->onLButtonDown(p.x, p.y, 0);
        }
        ASSERT_EQ(firstWall().getEmbrasures().size(), c.openings);
        // Without this, front() below would be called on an empty list.
        if (c.openings == 0)
            continue;
        const logic_model::Embrasure& opening = firstWall().getEmbrasures().front();
        EXPECT_NEAR(opening.getOffset(), c.offset, 1e-6);
        EXPECT_NEAR(opening.getLevel(), c.level, 1e-6);
        if (c.width > 0) {
            EXPECT_NEAR(opening.getWidth(), c.width, 1e-6);
        }
        if (c.vertices > 0) {
            EXPECT_EQ(opening.getContourPoints().size(), c.vertices);
        }
    }
}

TEST_F(WallEditor, RoofOutlineCutsTheRegionAboveItAfterOneQuestion)
{
    const model_editor::WallContour region = model_editor::roofCutRegion(Point(0, 3000), Point(6000, 4500));
    ASSERT_EQ(region.points.size(), 4u);
    // Points are relative to the line's first end: the far end rises by 4500 - 3000 = 1500, and
    // the upper edge lies 30000 higher, at 31500 and 30000. The region is thus a sloping band
    // above the line, and the offset puts it at height 3000.
    expectPoint(region.points[0], Point3(0, 0, 0));
    expectPoint(region.points[1], Point3(0, 1500, 6000));
    expectPoint(region.points[2], Point3(0, 31500, 6000));
    expectPoint(region.points[3], Point3(0, 30000, 0));
    expectPoint(region.offset, Point3(0, 3000, 0));

    openWallEditor();
    const double height = firstWall().getHeight();
    // Two roof lines over the wall: one question, both cut.
    const Point3 origin = house().getAxes().front().getStartPoint();
    // The lines are level, 200 and 400 below the wall's top. They are put straight into the
    // editor's own view list, where cutUnderRoof finds them, without a roof in the house.
    for (double h : {height - 200.0, height - 400.0})
        wallEditor().getViews().push_back(boost::make_shared<View2D::RoofOnAxisView>(
            Point3(origin.x(), h, origin.z()), Point3(origin.x(), h, origin.z() + 6000.0), origin));
    // The answer is set beforehand because the question is asked and answered inside
    // cutUnderRoof().
    ui->answerMessage(MessageResult::No);
    mediator().clearHistory();
    wallEditor().cutUnderRoof();
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Установить торцы бревен относительно указанной подрезке?");
    // 170 mm courses: the two top ones lie above the lower line.
    auto top = firstWall().getRows().rbegin();
    // The emptied courses stay in the wall as rows without logs. Measured from the top, the second
    // course ends 340 down, above the line at 400.
    EXPECT_TRUE(top->getBeams().empty());
    EXPECT_TRUE((++top)->getBeams().empty());
    // The third course reaches from 340 to 510 below the top, so the line at 400 passes through it
    // and part of its logs remains.
    EXPECT_FALSE((++top)->getBeams().empty());
    // Both cuts come back with one undo.
    mediator().undo();
    // The rows are fetched again, since an iterator taken before the undo may point into rows that
    // were replaced.
    EXPECT_FALSE(firstWall().getRows().rbegin()->getBeams().empty());
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(WallEditor, MergeJoinsTheSelectedLogsCourseByCourse)
{
    openWallEditor();
    auto& rows = firstWall().getRows();
    ASSERT_GE(rows.size(), 3u);
    // Courses 0 and 1 in two logs each, course 2 too.
    std::list<logic_model::Beam*> logs;
    auto row = rows.begin();
    for (int i = 0; i < 3; ++i, ++row)
        logs.push_back(&row->getBeams().front());
    // Splitting at 2000 from the start leaves two logs in each of the three courses. The update()
    // after it is needed for the new logs to have views to select.
    mediator().walls->splitBeamsFromStart(logs, 2000.0);
    wallEditor().update();
    row = rows.begin();
    for (int i = 0; i < 3; ++i, ++row)
        ASSERT_EQ(row->getBeams().size(), 2u);

    // Both logs of courses 0 and 1, one log of course 2.
    std::vector<const void*> rowsOf = {&*rows.begin(), &*std::next(rows.begin())};
    for (const auto& view : viewsOfKind(model_editor::kBeamKind)) {
        // The cast relies on views of the beam kind having a Beam as their model element. Courses
        // are then compared by plain address, which tells whose log it is without naming the
        // parent's type.
        const void* owner = static_cast<const logic_model::Beam*>(view->getModelElement())->getParent();
        if (owner == rowsOf[0] || owner == rowsOf[1])
            view->select();
        else if (owner == &*std::next(rows.begin(), 2) &&
                 view->getModelElement() == &std::next(rows.begin(), 2)->getBeams().front())
            view->select();
    }
    mediator().clearHistory();
    wallEditor().mergeBeams();
    row = rows.begin();
    // The increments inside the next two checks move row on by one course each, so these three
    // lines depend on their order.
    EXPECT_EQ(row->getBeams().size(), 1u);
    EXPECT_EQ((++row)->getBeams().size(), 1u);
    EXPECT_EQ((++row)->getBeams().size(), 2u);  // one log alone merges nothing
    // Both courses' merges come back with one undo.
    mediator().undo();
    EXPECT_EQ(firstWall().getRows().begin()->getBeams().size(), 2u);
    EXPECT_EQ(std::next(firstWall().getRows().begin())->getBeams().size(), 2u);
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(WallEditor, DeletingACourseWithOneOfItsLogsDeletesTheLogFirst)
{
    openWallEditor();
    const std::size_t courses = firstWall().getRows().size();
    // Valid until the deletion: everything needed from this course later, such as its number of
    // logs, has to be read before deleteSelection().
    logic_model::BeamsRow* top = &firstWall().getRows().back();
    model_editor::ViewPointerList selection;
    for (const auto& view : viewsOfKind(model_editor::kBeamRowKind))
        if (view->getModelElement() == top)
            selection.push_back(view.get());
    // Put at the front so that the reverse() further down is sure to leave the course ahead of its
    // log. If the course were deleted in that order, the log's view would refer to a log already
    // gone with it.
    for (const auto& view : viewsOfKind(model_editor::kBeamKind))
        if (view->getModelElement() == &top->getBeams().front())
            selection.push_front(view.get());
    ASSERT_EQ(selection.size(), 2u);
    // The course listed first: the log must still go first.
    selection.reverse();
    const std::size_t topLogs = top->getBeams().size();
    mediator().clearHistory();
    wallEditor().deleteSelection(selection);
    EXPECT_EQ(firstWall().getRows().size(), courses - 1);
    // The log and the course come back with one undo.
    mediator().undo();
    ASSERT_EQ(firstWall().getRows().size(), courses);
    EXPECT_EQ(firstWall().getRows().back().getBeams().size(), topLogs);
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(WallEditor, CopyingTwoOpeningsAtOnceIsRefused)
{
    openWallEditor();
    for (double at : {1000.0, 4000.0})
        mediator().walls->addEmbrasureRect(wallEditor().getFirstAxisPoint(), wallEditor().getSecondAxisPoint(),
                                           Point3(0, 500, at), Point3(0, 1500, at + 800));
    wallEditor().update();
    ASSERT_EQ(firstWall().getEmbrasures().size(), 2u);
    for (const auto& view : viewsOfKind(model_editor::kEmbrasureKind))
        view->select();
    // Counts the dialogs asked so far, so the comparison after the call concerns the copy alone.
    const std::size_t requests = dialogs.embrasureRequests.size();
    // The openings cover 1000..1800 and 4000..4800, so a copy of the same width at 2500 would have
    // room. The refusal comes from the two selected openings, not from the place.
    wallEditor().copyEmbrasureAt(Point3(0, 500, 2500));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Выделено более одного проема! Копирование более одного проема невозможно.");
    EXPECT_EQ(dialogs.embrasureRequests.size(), requests);
    EXPECT_EQ(firstWall().getEmbrasures().size(), 2u);
}

// The cut dialog answering OK with its defaults, counting its openings.
class OpeningCutDialogs : public model_editor::test::ScriptedDialogs {
public:
    // Leaves the parameters as they arrive, so the editor cuts with its own defaults.
    bool askOpeningCut(logic_model::OpeningCutParams&) override
    {
        ++asked;
        return true;
    }
    bool canAskOpeningCut() const override { return true; }
    int asked = 0;
};

TEST_F(WallEditor, CutByOpeningAsksFirstAndCutsOnlyAlongTheSelectedOpenings)
{
    openWallEditor();
    mediator().walls->addEmbrasureRect(wallEditor().getFirstAxisPoint(), wallEditor().getSecondAxisPoint(),
                                       Point3(0, 500, 2000), Point3(0, 1500, 3000));
    wallEditor().update();
    // Needs no capture because firstWall() is static, and it finds the wall anew on each call, so
    // it can be used before and after a cut or an undo.
    const auto logCount = [] {
        std::size_t n = 0;
        for (auto& row : firstWall().getRows())
            n += row.getBeams().size();
        return n;
    };
    const std::size_t before = logCount();
    // Creating the object is enough to put it in charge: the test does not hand it to the editor,
    // yet its counter goes up.
    OpeningCutDialogs cut;
    // The dialog comes before the selection is looked at, so even an OK with nothing selected must
    // leave the number of logs alone.
    wallEditor().cutBeamsByEmbrasure();  // nothing selected: asked, nothing cut
    EXPECT_EQ(cut.asked, 1);
    EXPECT_EQ(logCount(), before);

    viewsOfKind(model_editor::kEmbrasureKind).front()->select();
    wallEditor().cutBeamsByEmbrasure();
    EXPECT_EQ(cut.asked, 2);
    EXPECT_GT(logCount(), before);  // the courses through the opening in two
}

// The cut along an opening and the filled gap each come back with one undo,
// the refit of the axis's walls included.
TEST_F(WallEditor, CuttingAlongAnOpeningAndFillingAGapAreOneUndoStepEach)
{
    openWallEditor();
    mediator().walls->addEmbrasureRect(wallEditor().getFirstAxisPoint(), wallEditor().getSecondAxisPoint(),
                                       Point3(0, 500, 2000), Point3(0, 1500, 3000));
    wallEditor().update();
    const auto logCount = [] {
        std::size_t n = 0;
        for (auto& row : firstWall().getRows())
            n += row.getBeams().size();
        return n;
    };
    const std::size_t whole = logCount();
    OpeningCutDialogs cut;
    viewsOfKind(model_editor::kEmbrasureKind).front()->select();
    mediator().clearHistory();
    wallEditor().cutBeamsByEmbrasure();
    const std::size_t cutThrough = logCount();
    ASSERT_GT(cutThrough, whole);
    mediator().undo();
    EXPECT_EQ(logCount(), whole);
    EXPECT_FALSE(mediator().canUndo());

    // The selection is made again on a freshly fetched view, as the undo may have rebuilt the
    // views. Repeating the cut must give the same count as the first time.
    viewsOfKind(model_editor::kEmbrasureKind).front()->select();
    wallEditor().cutBeamsByEmbrasure();
    ASSERT_EQ(logCount(), cutThrough);
    mediator().clearHistory();
    // The point is the middle of the opening, which covers 2000..3000 along the axis and 500..1500
    // in height. Filling there joins pieces, so the count has to fall.
    wallEditor().fillGapAt(Point3(0, 1000, 2500));
    ASSERT_LT(logCount(), cutThrough);
    mediator().undo();
    EXPECT_EQ(logCount(), cutThrough);
    EXPECT_FALSE(mediator().canUndo());
}

// The course layout drawn off screen: the 6 m wall's logs painted, bare
// above the wall and inside the opening cut through its courses, the
// caption's text in its box. The picture is kept for a person to look at.
TEST_F(WallEditor, CourseLayoutIsDrawnWithTheOpeningCutThroughTheLogs)
{
    editor_test::OffscreenSurface surface(kWindowWidth, kWindowHeight);
    ASSERT_TRUE(surface.isReady());
    // The editor gets the same size as the surface, so that worldToScreen() gives coordinates that
    // can be used directly as pixels of the picture.
    wallEditor().resize(kWindowWidth, kWindowHeight);
    openWallEditor();
    mediator().walls->addEmbrasureRect(wallEditor().getFirstAxisPoint(), wallEditor().getSecondAxisPoint(),
                                       Point3(0, 700, 2000), Point3(0, 1900, 3200));
    wallEditor().update();
    viewsOfKind(model_editor::kEmbrasureKind).front()->select();
    OpeningCutDialogs cut;
    wallEditor().cutBeamsByEmbrasure();
    // Selection marks and the cursor would colour some of the sampled pixels, so both are removed
    // before render(). Zooming to the extents brings the wall into the picture.
    wallEditor().clearSelection();
    wallEditor().zoomToExtents();
    wallEditor().setDefaultTool();
    wallEditor().showCursor(false);
    wallEditor().render();

    const std::filesystem::path file =
        std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "wall_editor_course_layout.png";
    EXPECT_TRUE(platform::writeRgbaPng(file, kWindowWidth, kWindowHeight, surface.context().readRgba()));

    // The limit of 250 lets a nearly white pixel still count as white.
    const auto isWhite = [](const platform::OffscreenGlContext::Rgba& p) { return p.r > 250 && p.g > 250 && p.b > 250; };
    const auto pixelOf = [&](const Point& model) {
        const Point w = wallEditor().worldToScreen(model);
        return surface.pixel(static_cast<int>(w.x), static_cast<int>(w.y));
    };
    const double height = firstWall().getHeight();
    // Logs left and right of the opening, within a course.
    int painted = 0;
    // Twelve samples, all outside the opening's 2000..3200 along the axis. At least ten must be
    // painted, which allows two to fall on something white.
    for (double x : {500.0, 1000.0, 4500.0, 5500.0})
        for (double y : {300.0, 1200.0, 2200.0})
            painted += isWhite(pixelOf(Point(x, y))) ? 0 : 1;
    EXPECT_GE(painted, 10);
    // Nothing but the background and its neutral grey grid; the logs are tinted.
    const auto isBare = [](const platform::OffscreenGlContext::Rgba& p) {
        // Equal channels mean a grey without tint, and the floor of 200 shuts out dark lines.
        return p.r == p.g && p.g == p.b && p.r >= 200;
    };
    // Both places must show no log: 400 above the wall's top, and the centre of the opening,
    // ((2000 + 3200) / 2, (700 + 1900) / 2) = (2600, 1300).
    EXPECT_TRUE(isBare(pixelOf(Point(3000, height + 400))));
    EXPECT_TRUE(isBare(pixelOf(Point(2600, 1300))));  // the opening's middle
}

// The opening tools the plan and the wall editor share.
class OpeningTools : public WallEditor {
protected:
    static void toolClick(model_editor::ModelEditor& editor, const Point& p)
    {
        // Works with whichever tool the given editor has active, so the same helper serves the
        // plan and the wall editor. The caller must set the tool first.
        editor.getTool()->onMouseMove(p.x, p.y, 0);
        editor.getTool()->onLButtonDown(p.x, p.y, 0);
    }
    static ViewList planOpenings()
    {
        ViewList views;
        plan().getViewsOfKind(model_editor::kEmbrasureKind, views);
        return views;
    }
};

TEST_F(OpeningTools, PlanAddsUnderTheClickAndCopiesTheOneSelectedOpening)
{
    drawWall();
    plan().update();
    plan().setTool(model_editor::kAddEmbrasureToolCode);
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "check editor 2475"), frame.calls.end());
    toolClick(plan(), Point(2000, 1000));
    EXPECT_EQ(dialogs.embrasureRequests.size(), 1u);
    ASSERT_EQ(firstWall().getEmbrasures().size(), 1u);

    planOpenings().front()->select();
    plan().setTool(model_editor::kCopyEmbrasureToolCode);
    // The copy asks the dialog as well, which brings the requests to two.
    toolClick(plan(), Point(4500, 1000));
    EXPECT_EQ(dialogs.embrasureRequests.size(), 2u);
    EXPECT_EQ(firstWall().getEmbrasures().size(), 2u);
    EXPECT_TRUE(ui->messages().empty());

    // Two selected: the message, no dialog, not even a rebuild.
    for (const auto& view : planOpenings())
        view->select();
    // The lists are compared by their view pointers, so a rebuild would show up as a difference
    // even if it produced equal looking views.
    const ViewList before = plan().getViews();
    // The plan takes the place in its own x and y, unlike the wall editor, where height is y and
    // the distance along the axis is z.
    plan().copyEmbrasureAt(Point3(3500, 1000, 0));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Выделено более одного проема! Копирование более одного проема невозможно.");
    EXPECT_EQ(dialogs.embrasureRequests.size(), 2u);
    EXPECT_EQ(plan().getViews(), before);
}

// The opening dialog on the picked opening, one undo step on OK: the plan
// opens it on the first picked, the wall editor only on exactly one.
TEST_F(OpeningTools, TheOpeningDialogEditsThePickedOpeningInOneStep)
{
    drawWall();
    for (double at : {1000.0, 4000.0})
        ASSERT_TRUE(firstWall().addEmbrasure(logic_model::EmbrasurePlacement{at, 500, false},
                                             element_test::rectangle(900, 1200), logic_model::Embrasure::kWindow));
    // Finds the opening by position on each call, so it still works after an undo has replaced the
    // objects.
    const auto levelOf = [](std::size_t i) { return std::next(firstWall().getEmbrasures().begin(), i)->getLevel(); };
    // The script changes the level from 500 to 700, so the model itself shows which opening an
    // accepted dialog was applied to.
    dialogs.onEmbrasure = [](View2D::EmbrasureDialogRequest& request) { request.placement.level = 700; };

    plan().update();
    plan().editEmbrasure();  // none picked: nothing asked
    EXPECT_TRUE(dialogs.embrasureRequests.empty());
    planOpenings().back()->select();
    mediator().clearHistory();
    plan().editEmbrasure();
    ASSERT_EQ(dialogs.embrasureRequests.size(), 1u);
    EXPECT_DOUBLE_EQ(levelOf(1), 700);
    EXPECT_DOUBLE_EQ(levelOf(0), 500);
    mediator().undo();
    EXPECT_DOUBLE_EQ(levelOf(1), 500);
    EXPECT_FALSE(mediator().canUndo());

    // The openings start at 1000 and 4000 and are 900 wide, so the first ends at 1900 and the
    // point at 3000 lies on bare wall between them.
    plan().selectAt(3000, 1000, false);
    manager().switchEditor(1u);
    const ViewList shown = viewsOfKind(model_editor::kEmbrasureKind);
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& view : shown)
        view->select();
    wallEditor().editEmbrasure();  // two picked: nothing asked
    EXPECT_EQ(dialogs.embrasureRequests.size(), 1u);
    // The selection is cleared first so that the next select() leaves exactly one opening picked.
    wallEditor().clearSelection();
    viewsOfKind(model_editor::kEmbrasureKind).front()->select();
    wallEditor().editEmbrasure();
    EXPECT_EQ(dialogs.embrasureRequests.size(), 2u);
    // Counted over all openings because the first view need not stand for the first opening. The
    // undo above returned both to 500, so a single 700 comes from this edit.
    EXPECT_EQ(std::count_if(firstWall().getEmbrasures().begin(), firstWall().getEmbrasures().end(),
                            [](const logic_model::Embrasure& e) { return e.getLevel() == 700; }),
              1);
}

TEST_F(OpeningTools, WallEditorCopiesTheSelectedOpeningAlongItsAxis)
{
    openWallEditor();
    mediator().walls->addEmbrasureRect(wallEditor().getFirstAxisPoint(), wallEditor().getSecondAxisPoint(),
                                       Point3(0, 500, 1000), Point3(0, 1500, 1800));
    wallEditor().update();
    viewsOfKind(model_editor::kEmbrasureKind).front()->select();
    wallEditor().setTool(model_editor::kCopyEmbrasureWallToolCode);
    toolClick(wallEditor(), Point(4000, 500));
    ASSERT_EQ(firstWall().getEmbrasures().size(), 2u);
    // The clicked distance along the axis becomes the copy's position, to within 1, and the copy
    // is the last in the wall's list.
    EXPECT_NEAR(firstWall().getEmbrasures().back().getPosition().z(), 4000.0, 1.0);
}

}  // namespace
