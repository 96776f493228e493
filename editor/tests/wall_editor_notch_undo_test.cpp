// The course layout's notch marks through undo and redo: after an edit of the
// shown axis is taken back (and done again), the logs the wall editor draws
// carry the same notches, and are drawn the same, as before (after) it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editors/wall_editor.h"
#include "editor/tests/editor_test_support.h"
#include "editor/tests/plan_editor_fixture.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/dish.h"
#include "model/walls/wall.h"
#include "view2d/elements/child_beam_view.h"

namespace {

using editor_test::PlanEditorFixture;
using Point3 = math::geometry3D::Point;

// The cut dialog answering OK with its defaults.
class OpeningCutOk : public model_editor::test::ScriptedDialogs {
public:
    bool askOpeningCut(logic_model::OpeningCutParams&) override { return true; }
    bool canAskOpeningCut() const override { return true; }
};

class WallEditorNotchUndo : public PlanEditorFixture {
public:
    void SetUp() override
    {
        PlanEditorFixture::SetUp();
        addNotchedBox();
        wallEditor().setAxisPoints(Point3(0, 0, 0), Point3(0, 0, 6000));
        manager().switchEditor(1u);
    }
    static model_editor::WallEditor& wallEditor()
    {
        return static_cast<model_editor::WallEditor&>(*manager().editorByIndex(1));
    }
    static model_editor::ViewList viewsOfKind(int kind)
    {
        model_editor::ViewList views;
        wallEditor().getViewsOfKind(kind, views);
        return views;
    }
    // The logs of the shown wall's lowest courses (the wall of the axis is
    // found afresh: undo brings back copies).
    static View2D::WallsMediator::LogList firstLogsOfCourses(int courses)
    {
        View2D::WallsMediator::LogList logs;
        for (logic_model::Wall* wall : house().getWalls()) {
            if (wall->getStartPoint().x() > 1 || wall->getEndPoint().x() > 1)
                continue;
            auto row = wall->getRows().begin();
            for (int i = 0; i < courses && row != wall->getRows().end(); ++i, ++row)
                logs.push_back(&row->getBeams().front());
        }
        return logs;
    }
    // Selects the views of every log of the shown wall's lowest course.
    static void selectLowestCourse()
    {
        const logic_model::Beam* first = firstLogsOfCourses(1).front();
        for (const auto& view : viewsOfKind(model_editor::kBeamKind))
            if (static_cast<const logic_model::Beam*>(view->getModelElement())->getParent() == first->getParent())
                view->select();
    }

    // Every log the course layout shows, as drawn: where it lies, its
    // notches (place, kind, angle, the crossing profile known) and the
    // number of primitives its view draws, sorted for comparison.
    static std::vector<std::string> shownLogs()
    {
        std::vector<std::string> logs;
        for (const auto& view : viewsOfKind(model_editor::kBeamKind)) {
            auto* logView = dynamic_cast<View2D::ChildBeamView*>(view.get());
            if (!logView)
                continue;
            const logic_model::Beam& log = *logView->getBeam();
            const auto* course = dynamic_cast<const logic_model::BeamsRow*>(log.getParent());
            std::ostringstream out;
            out << "course at " << (course ? course->getOrigin().y() : -1.0) << " log at " << log.getOrigin().z()
                << " long " << log.getLength() << ':';
            for (const auto& dish : log.getDishes())
                out << " (" << dish->getPosition() << ' ' << dish->getKind() << ' ' << dish->getAngle() << ' '
                    << (dish->getProfileConst() != nullptr) << ')';
            View2D::PrimitiveList drawn;
            logView->getPrimitives(drawn);
            out << " drawn " << drawn.size();
            logs.push_back(out.str());
        }
        std::sort(logs.begin(), logs.end());
        return logs;
    }
    static std::size_t shownNotches()
    {
        std::size_t n = 0;
        for (const auto& view : viewsOfKind(model_editor::kBeamKind))
            if (auto* logView = dynamic_cast<View2D::ChildBeamView*>(view.get()))
                n += logView->getBeam()->getDishCount();
        return n;
    }
};

struct NotchUndoCase {
    const char* name;
    // Brings the axis to where the edit starts; not taken back by the test.
    std::function<void()> prepare;
    std::function<void()> edit;
};

void PrintTo(const NotchUndoCase& c, std::ostream* out) { *out << c.name; }

// The edits a user makes in the course layout, each one undo step.
const NotchUndoCase kCases[] = {
    {"CutAlongAnOpening",
     [] {
         View2D::Logic2DMediatorImpl::Instance()->walls->addEmbrasureRect(
             Point3(0, 0, 0), Point3(0, 0, 6000), Point3(0, 500, 2000), Point3(0, 1500, 3000));
     },
     [] {
         const model_editor::ViewList openings = WallEditorNotchUndo::viewsOfKind(model_editor::kEmbrasureKind);
         ASSERT_FALSE(openings.empty());
         openings.front()->select();
         OpeningCutOk ok;
         WallEditorNotchUndo::wallEditor().cutBeamsByEmbrasure();
     }},
    {"SplitFromTheStart", [] {},
     [] {
         View2D::Logic2DMediatorImpl::Instance()->walls->splitBeamsFromStart(
             WallEditorNotchUndo::firstLogsOfCourses(3), 2000.0);
     }},
    {"JoinLogs",
     [] {
         View2D::Logic2DMediatorImpl::Instance()->walls->splitBeamsFromStart(
             WallEditorNotchUndo::firstLogsOfCourses(1), 2000.0);
     },
     [] {
         WallEditorNotchUndo::selectLowestCourse();
         WallEditorNotchUndo::wallEditor().mergeBeams();
     }},
    {"DivideLongLogs",
     [] {
         // Logs longer than the longest allowed, with a crossing wall to
         // divide them at (it passes through the shown wall).
         logic_model::getProjectParams().basic.maxLogLength = 4000.0;
         {
             logic_model::HouseUpdateGuard guard;
             logic_model::ProjectSingleton::Instance().getHouse()->createWall(Point3(-2000, 0, 3000),
                                                                              Point3(6000, 0, 3000), 0, 9);
         }
         WallEditorNotchUndo::wallEditor().refreshAxisWalls();
     },
     [] { WallEditorNotchUndo::wallEditor().splitLongBeams(); }},
};

class NotchesThroughUndo : public WallEditorNotchUndo, public ::testing::WithParamInterface<NotchUndoCase> {};

TEST_P(NotchesThroughUndo, TheLogsAreDrawnWithTheirNotchesAfterUndoAndRedo)
{
    GetParam().prepare();
    wallEditor().update();
    const std::vector<std::string> before = shownLogs();
    ASSERT_GT(shownNotches(), 0u);

    mediator().clearHistory();
    GetParam().edit();
    wallEditor().update();
    const std::vector<std::string> after = shownLogs();
    ASSERT_NE(after, before);
    ASSERT_TRUE(mediator().canUndo());

    // Ctrl+Z and Ctrl+Y as the program has them.
    mediator().undo();
    EXPECT_EQ(shownLogs(), before);
    mediator().redo();
    EXPECT_EQ(shownLogs(), after);
    mediator().undo();
    EXPECT_EQ(shownLogs(), before);
}

INSTANTIATE_TEST_SUITE_P(WallEditorEdits, NotchesThroughUndo, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NotchUndoCase>& info) { return info.param.name; });

}  // namespace
