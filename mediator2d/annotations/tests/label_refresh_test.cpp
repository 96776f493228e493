// The label refresh of a built row-layout sheet after model changes made
// without rebuilding it: its synchronisers hold plain pointers, so the ones
// whose log, course or wall has gone must be skipped, never read. Under the
// sanitizer build any read of a freed element fails these tests.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/house_axis.h"
#include "view2d/annotations/label_beam_syncro.h"
#include "view2d/annotations/text_label.h"

namespace {

using Point3 = math::geometry3D::Point;

// Where no refresh has placed a label.
constexpr double kUnplaced = -1e9;

class LabelRefreshAfterDeletionTest : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        MediatorFixture::SetUp();
        set.clear();
        keptLabels.clear();
        editedLabels.clear();
        edited = kept = nullptr;
        addWallProfile();
        // Two walls on one axis, apart (walls meeting end to end merge): the
        // first is edited, the second stays.
        drawWall(Point3(0, 0, 0), Point3(0, 0, 3000), 3);
        drawWall(Point3(0, 0, 3500), Point3(0, 0, 6000), 3);
        ASSERT_EQ(house().getWallsCount(), 2);
        for (logic_model::Wall* wall : house().getWalls())
            (wall->getStartPoint().z() < 1 ? edited : kept) = wall;
        ASSERT_TRUE(edited && kept && edited != kept);
        walls().makeRowLayoutViews(*walls().findAxis(Point3(0, 0, 0), Point3(0, 0, 6000)), set);
        // The sheet adds each log's label and its synchroniser side by side.
        ASSERT_EQ(set.textLabels.size(), set.labelSynchros.size());
        auto label = set.textLabels.begin();
        for (const auto& synchro : set.labelSynchros) {
            const auto* log = dynamic_cast<const View2D::Service::LabelBeamSyncro*>(synchro.get());
            ASSERT_TRUE(log);
            (log->getWall() == kept ? keptLabels : editedLabels).push_back(label->get());
            (*label++)->setPosition(math::geometry2D::Point(kUnplaced, kUnplaced));
        }
        ASSERT_FALSE(keptLabels.empty());
        ASSERT_FALSE(editedLabels.empty());
    }

    static bool placed(const View2D::Service::TextLabel* label) { return label->getPosition().x != kUnplaced; }

    logic_model::Wall* edited = nullptr;
    logic_model::Wall* kept = nullptr;
    model_editor::EditorViewSet set;
    std::vector<View2D::Service::TextLabel*> keptLabels;
    std::vector<View2D::Service::TextLabel*> editedLabels;
};

TEST_F(LabelRefreshAfterDeletionTest, SynchronisersOfFreedElementsAreSkipped)
{
    struct Case {
        const char* change;
        std::function<void(logic_model::Wall*)> apply;
        // Whether the edited wall's labels still refresh (some of them).
        bool someEditedPlaced;
    };
    const Case cases[] = {
        {"a log deleted",
         [](logic_model::Wall* w) { walls().deleteLogs({&w->getRow(0)->getBeams().front()}); }, true},
        {"a course deleted", [](logic_model::Wall* w) { walls().deleteRows({w->getRow(1)}); }, true},
        {"the wall deleted", [](logic_model::Wall* w) { walls().deleteWalls({w}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TearDown();
        SetUp();
        const size_t before = editedLabels.size();
        c.apply(edited);
        mediator().annotations->updateLabelSynchros(set);
        for (const auto* label : keptLabels)
            EXPECT_TRUE(placed(label));
        size_t editedPlaced = 0;
        for (const auto* label : editedLabels)
            editedPlaced += placed(label) ? 1 : 0;
        EXPECT_LT(editedPlaced, before);
        EXPECT_EQ(editedPlaced > 0, c.someEditedPlaced);
    }
}

// Undo replaces the house's elements: nothing of the old sheet may be read.
TEST_F(LabelRefreshAfterDeletionTest, UndoLeavesEveryOldSynchroniserUnread)
{
    mediator().undo();
    mediator().annotations->updateLabelSynchros(set);
    size_t placedCount = 0;
    for (const auto& label : set.textLabels)
        placedCount += placed(label.get()) ? 1 : 0;
    // The wall drawn last is gone; the other may be the same object or a copy.
    for (const auto* label : keptLabels)
        EXPECT_FALSE(placed(label));
    EXPECT_LE(placedCount, editedLabels.size());
}

}  // namespace
