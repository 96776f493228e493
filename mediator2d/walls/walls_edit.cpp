// Deleting, moving, copying and turning walls and openings; half courses,
// door turns and wall profiles.
#include "mediator2d/walls/walls_mediator.h"

#include "mediator2d/editor_manager_services.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_support.h"
#include "geometry/values/affine3d.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/update_guard.h"
#include "model/walls/embrasure.h"
#include "model/walls/wall.h"

namespace View2D {

using namespace mediator_support;

namespace {

// The selected walls of the current editor, without repeats.
std::vector<logic_model::Wall*> selectedWalls()
{
    model_editor::ViewList views;
    editorManager().getSelectedViews(model_editor::kWallKind, views);
    std::list<logic_model::Wall*> walls;
    for (const auto& view : views)
        if (view)
            walls.push_back(wallOfView(*view));
    // Two selected views may lead to the same wall, hence the removal of repeats.
    return distinct(walls);
}

// Common end of both profile commands. An empty selection or a null profile returns before the
// guard, so the house sees no update.
void giveProfile(const std::vector<logic_model::Wall*>& walls, logic_model::Profile* profile)
{
    if (walls.empty() || !profile)
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Wall* wall : walls)
        wall->setProfile(profile);
}

// Wall types: 0 whole courses, 1 half course at the bottom, 3 at the top, 4 both.
int toggledAtBottom(int type)
{
    // Flips the bottom half course and keeps the top as it is: 0 and 1 swap, 3 and 4 swap. The top
    // counts as 3, not 2, so the types are no bit flags and an exclusive or would not do. An
    // unknown type comes back unchanged.
    switch (type) {
    case logic_model::Wall::kAllFull: return logic_model::Wall::kBottomHalf;
    case logic_model::Wall::kBottomHalf: return logic_model::Wall::kAllFull;
    case logic_model::Wall::kTopHalf: return logic_model::Wall::kBothHalves;
    case logic_model::Wall::kBothHalves: return logic_model::Wall::kTopHalf;
    default: return type;
    }
}

int toggledAtTop(int type)
{
    // The same for the top: 0 and 3 swap, 1 and 4 swap. A wall with a half course at the bottom
    // (1) thus becomes one with both (4), and a second call gives 1 again.
    switch (type) {
    case logic_model::Wall::kAllFull: return logic_model::Wall::kTopHalf;
    case logic_model::Wall::kBottomHalf: return logic_model::Wall::kBothHalves;
    case logic_model::Wall::kTopHalf: return logic_model::Wall::kAllFull;
    case logic_model::Wall::kBothHalves: return logic_model::Wall::kBottomHalf;
    default: return type;
    }
}

}  // namespace

void WallsMediator::deleteWalls(const WallList& walls)
{
    const std::vector<logic_model::Wall*> targets = distinct(walls);
    if (targets.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    // Walls the current house does not hold are passed over, so removeWall is given only walls
    // found in its list.
    for (logic_model::Wall* wall : targets)
        if (houseHoldsWall(wall))
            guard.house()->removeWall(wall);
}

void WallsMediator::deleteEmbrasures(const EmbrasureList& openings)
{
    const std::vector<logic_model::Embrasure*> targets = distinct(openings);
    if (targets.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    // The opening is removed through the wall that is its parent; one whose parent is not a wall
    // stays.
    for (logic_model::Embrasure* opening : targets)
        if (auto* wall = dynamic_cast<logic_model::Wall*>(opening->getParent()))
            wall->removeEmbrasure(opening);
}

void WallsMediator::moveWalls(const WallList& walls, const Vector2& displacement)
{
    // Repeats must go first: a wall listed twice would be shifted twice.
    const std::vector<logic_model::Wall*> targets = distinct(walls);
    if (targets.empty())
        return;
    const math::geometry3D::Vector v = Logic2DMediatorImpl::toModelVector(displacement);
    logic_model::HouseUpdateGuard guard;
    // Both ends take the same vector, which keeps the wall's length and direction.
    for (logic_model::Wall* wall : targets)
        wall->setGuidePoints(wall->getStartPoint() + v, wall->getEndPoint() + v);
}

void WallsMediator::copyWalls(const WallList& walls, const Vector2& displacement)
{
    const std::vector<logic_model::Wall*> sources = distinct(walls);
    if (sources.empty())
        return;
    const math::geometry3D::Vector v = Logic2DMediatorImpl::toModelVector(displacement);
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Wall* wall : sources) {
        // The copy is shifted before the house receives it, so the source wall keeps its place.
        // The loop runs over the list gathered beforehand, so new walls are not copied again.
        logic_model::Wall copy(*wall);
        copy.setGuidePoints(wall->getStartPoint() + v, wall->getEndPoint() + v);
        guard.house()->addWallCopy(copy);
    }
}

void WallsMediator::rotateWalls(const WallList& walls, const Point2& centre, double angle)
{
    const std::vector<logic_model::Wall*> targets = distinct(walls);
    if (targets.empty())
        return;
    // One pivot and one matrix serve all the walls, so they turn as a rigid group. With the pivot
    // at x = 10 and a half turn, a point at x = 14 goes to 4, then -4, then 6; heights do not
    // change.
    const Point3 pivot = Logic2DMediatorImpl::toModelPoint(centre);
    // Applied right to left: to the pivot, turned about the vertical, back.
    const math::geometry3D::Affine turn = math::geometry3D::translation(pivot.x(), pivot.y(), pivot.z()) *
                                          math::geometry3D::Affine::rotationY(angle) *
                                          math::geometry3D::translation(-pivot.x(), -pivot.y(), -pivot.z());
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Wall* wall : targets)
        wall->moveTo(wall->getStartPoint() * turn, wall->getEndPoint() * turn);
}

void WallsMediator::moveEmbrasures(const EmbrasureList& openings, const Vector2& displacement)
{
    const std::vector<logic_model::Embrasure*> targets = distinct(openings);
    if (targets.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Embrasure* opening : targets) {
        // Elevation axes differ from model axes: displacement.x runs along the wall, which is z,
        // and displacement.y is height. A displacement of (200, 50) takes (0, 900, 1000) to (0,
        // 950, 1200); x, across the wall, is kept.
        const Point3 p = opening->getPosition();
        opening->setPosition(Point3(p.x(), p.y() + displacement.y, p.z() + displacement.x));
    }
}

void WallsMediator::invertLowerHalfLog(logic_model::Wall* wall)
{
    // Applying the toggle twice restores the type, and the top half course is not touched.
    if (wall)
        wall->setWallType(toggledAtBottom(wall->getWallType()));
}

void WallsMediator::invertUpperHalfLog(logic_model::Wall* wall)
{
    if (wall)
        wall->setWallType(toggledAtTop(wall->getWallType()));
}

void WallsMediator::turnDoors(const model_editor::ViewList& views)
{
    std::list<logic_model::Embrasure*> openings;
    for (const auto& view : views)
        if (view)
            openings.push_back(embrasureOfView(*view));
    // An opening shown by two views of the list must be turned once, as a second flip would undo
    // the first.
    const std::vector<logic_model::Embrasure*> targets = distinct(openings);
    if (targets.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Embrasure* opening : targets)
        opening->flipOrientation();
}

void WallsMediator::applyActiveWallProfile()
{
    // With no active wall profile giveProfile gets null and changes nothing; unlike drawing a
    // wall, this opens no dialog.
    giveProfile(selectedWalls(),
                logic_model::currentHouse()->getProfileLibrary()->getActiveProfile(logic_model::Profile::kWalls));
}

void WallsMediator::applyWallProfile(logic_model::Profile* profile) { giveProfile(selectedWalls(), profile); }

}  // namespace View2D
