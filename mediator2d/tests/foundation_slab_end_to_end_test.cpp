// A 6 x 9 m house on a ring of bands, with a slab of joists, a group and a
// floor: after every edit, its undo and its redo, the views built from the
// model show what the model holds.
#include <typeinfo>

#include <gtest/gtest.h>

#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/basement.h"
#include "model/core/floor.h"
#include "model/core/slab.h"
#include "model/walls/beam_profile.h"
#include "view2d/elements/foundation/band_view.h"
#include "view2d/elements/slabs/floor_view.h"
#include "view2d/elements/slabs/slab_beam_view.h"
#include "view2d/elements/slabs/slab_group_view.h"

namespace {

using math::geometry2D::Point;

// What one side holds, as plain numbers, so that model and views compare with a single ==.
// Positions and sizes are not compared: a joist that moved without changing the count would go
// unnoticed.
struct Counts {
    int bands = 0, joists = 0, groups = 0, floors = 0;
    bool operator==(const Counts& o) const
    {
        return bands == o.bands && joists == o.joists && groups == o.groups && floors == o.floors;
    }
};

// Counts the same things by two separate routes, from the model's collections and from freshly
// built views, and step compares them around every edit.
class FoundationSlabEndToEnd : public mediator_test::MediatorFixture {
protected:
    Counts model()
    {
        Counts c;
        c.bands = static_cast<int>(house().getBasement().getBandsCount());
        // Slab 0 is read only when a slab exists; without one the slab's three counts stay 0.
        // Further slabs are not counted.
        if (house().getSlabsCount() > 0) {
            c.joists = house().getSlab(0)->getCoverBeamsCount();
            c.groups = house().getSlab(0)->getBeamsGroupsCount();
            c.floors = house().getSlab(0)->getFloorsCount();
        }
        return c;
    }
    Counts views()
    {
        // The list is built anew on each call, so the counts reflect the model as it is now and
        // not views left from before an undo.
        model_editor::ViewList list;
        mediator().basement->makeViews(list, false);
        mediator().slab->makeViews(0, list);
        Counts c;
        for (const auto& v : list) {
            // Dereferencing the pointer makes typeid give the view's real class. The match is
            // exact, so a class derived from BandView would not count.
            c.bands += typeid(*v) == typeid(View2D::BandView) ? 1 : 0;
            c.joists += typeid(*v) == typeid(View2D::SlabBeamView) ? 1 : 0;
            c.groups += typeid(*v) == typeid(View2D::SlabGroupView) ? 1 : 0;
            c.floors += typeid(*v) == typeid(View2D::FloorView) ? 1 : 0;
        }
        return c;
    }
    // The edit, its undo and its redo each leave model and views agreeing.
    void step(const char* what, const std::function<void()>& edit)
    {
        const Counts before = model();
        edit();
        const Counts after = model();
        // An edit that changed no count would let the undo and redo checks pass without proving
        // anything.
        EXPECT_FALSE(after == before) << what;
        EXPECT_TRUE(views() == after) << what;
        // One undo has to bring back the earlier counts, so each edit passed in must amount to a
        // single history entry.
        mediator().undo();
        EXPECT_TRUE(model() == before) << what << " undone";
        EXPECT_TRUE(views() == before) << what << " undone";
        // The redo also leaves the edit in place for the next step, which may build on it.
        mediator().redo();
        EXPECT_TRUE(model() == after) << what << " redone";
        EXPECT_TRUE(views() == after) << what << " redone";
    }
};

TEST_F(FoundationSlabEndToEnd, EveryEditUndoAndRedoKeepModelAndViewsInStep)
{
    addWallProfile();
    logic_model::Profile joist;
    joist.setKind(logic_model::Profile::kFloorBeams);
    joist.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Балка перекрытий", "БП"));
    house().getProfileLibrary()->addProfile(joist);
    drawWall(mediator().toModelPoint(Point(0, 0)), mediator().toModelPoint(Point(6000, 0)));
    drawWall(mediator().toModelPoint(Point(6000, 0)), mediator().toModelPoint(Point(6000, 9000)));
    mediator().slab->addSlab({2800, "Перекрытие"});
    // Drops the history of the setup, so the walls and the slab are not among the edits that can
    // be undone.
    mediator().clearHistory();

    step("bands", [&] { mediator().basement->addBandRect({0, 6000, 0, 9000}); });
    View2D::SlabFillParams fill;
    fill.topLevel = 2800;
    step("joists", [&] { mediator().slab->fillSlabSquare(0, Point(0, 0), Point(6000, 9000), fill); });
    // Indices 0, 1 and 2 refer to joists laid by the step before, so this step cannot come
    // earlier.
    step("group", [&] {
        mediator().slab->addBeamsGroup({0, {0, 1, 2}, math::Extent(), false, math::geometry3D::Point(), ""});
    });
    step("floor", [&] {
        logic_model::Floor floor;
        // Plan (100, 3000) becomes model (3000, 0, 100); the height is not in the outline but is
        // set by setLevel.
        floor.setOutline({mediator().toModelPoint(Point(100, 100)), mediator().toModelPoint(Point(100, 3000)),
                          mediator().toModelPoint(Point(4000, 3000)), mediator().toModelPoint(Point(4000, 100))});
        floor.setThickness(50);
        floor.setLevel(2800);
        // The guard closes at the end of the lambda, before step compares the counts and calls
        // undo.
        logic_model::HouseUpdateGuard bracket;
        mediator().slab->addFloor(0, floor);
    });
}

}  // namespace
