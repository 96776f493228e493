// The columns and stairs of the floor plan, the house-wide dowel commands and
// the wall editor's hooks on the walls of one axis.
#include <boost/make_shared.hpp>

#include "geometry/values/affine2d.h"
#include "geometry/values/affine3d.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/plan/plan_mediator.h"
#include "model/core/house.h"
#include "model/core/stairs.h"
#include "model/core/update_guard.h"
#include "model/walls/column.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"

namespace View2D {

namespace {

using Point3 = math::geometry3D::Point;
using math::geometry3D::Affine;

// Turned about the vertical through the plan centre.
Affine turnAbout(const math::geometry2D::Point& centre, double angle)
{
    // Shifting this pivot to the origin before the turn and back after it keeps the centre in
    // place; the rotation alone would swing everything about the model origin. The axis is
    // vertical, so heights do not change.
    const Point3 pivot = Logic2DMediatorImpl::toModelPoint(centre);
    return Affine::translation(pivot.x(), pivot.y(), pivot.z()) * Affine::rotationY(angle) *
           Affine::translation(-pivot.x(), -pivot.y(), -pivot.z());
}

// The axes swap between plan and model: a plan shift of (100, 50) takes a column foot from (1000,
// 0, 2000) to (1050, 0, 2100). The vertical part is zero, so levels are kept.
Affine planShift(const math::geometry2D::Vector& shift)
{
    const math::geometry3D::Vector d = Logic2DMediatorImpl::toModelVector(shift);
    return Affine::translation(d.x, d.y, d.z);
}

// Both ends go through the same matrix, so a shift or a turn keeps the column's length. The
// column's own rotation is not touched here; rotateColumns adds that separately.
void moveColumn(logic_model::Column& column, const Affine& m)
{
    column.setGuidePoints(column.getStartPoint() * m, column.getEndPoint() * m);
}

// Only whole degrees count for an element's own rotation; the model turns
// forwards only.
int wholeDegrees(double angle) { return static_cast<int>(angle); }

}  // namespace

void PlanMediator::addColumn(const ColumnRecord& record)
{
    // The plan point carries no height, so the level has to be put into Y afterwards: plan (2000,
    // 1000) at level 200 becomes the model point (1000, 200, 2000).
    Point3 base = Logic2DMediatorImpl::toModelPoint(record.position);
    base.setY(record.level);
    // The house refuses without an active column profile, before its bracket.
    logic_model::currentHouse()->addColumn(base, record.length);
}

// The request is filled from the column and the dialog changes it in place. A null column or a
// cancelled dialog returns before the guard exists, so neither leaves an undo step.
void PlanMediator::editColumn(logic_model::Column* column)
{
    if (!column)
        return;
    const Point3 start = column->getStartPoint();
    ColumnDialogRequest request;
    request.position = Logic2DMediatorImpl::toPlanPoint(start);
    request.level = start.y();
    request.length = column->getLength();
    request.profile = column->getLibraryProfile();
    if (!mediatorDialogs().editColumn(request))
        return;
    // Opened only after OK, so the bracket covers just the changes to the model and not the time
    // the dialog is up.
    logic_model::HouseUpdateGuard guard;
    Point3 foot = Logic2DMediatorImpl::toModelPoint(request.position);
    foot.setY(request.level);
    // The top is put straight above the foot, so the column stands upright whatever its guide
    // points were before: level 200 and length 1800 give a top at 2000.
    column->setGuidePoints(foot, Point3(foot.x(), foot.y() + request.length, foot.z()));
    if (request.profile)
        column->linkProfile(request.profile);
    // Comes last because the marks depend on the length just set; marking earlier would count the
    // old one.
    guard.house()->markColumns();
}

// Builds the same upright guide points as editColumn, but from a model point and without a dialog,
// leaving the profile as it is.
void PlanMediator::placeColumn(logic_model::Column* column, const Point3& foot, double length)
{
    if (!column)
        return;
    logic_model::HouseUpdateGuard guard;
    column->setGuidePoints(foot, Point3(foot.x(), foot.y() + length, foot.z()));
    guard.house()->markColumns();
}

// The pointers in the list must not be used after this call, since the house has dropped the
// columns they name.
void PlanMediator::deleteColumns(const std::vector<logic_model::Column*>& columns)
{
    if (columns.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (const logic_model::Column* column : columns)
        guard.house()->removeColumn(column);
    // Once, after the whole loop, so that the remaining columns are marked without any of the
    // deleted ones.
    guard.house()->markColumns();
}

void PlanMediator::moveColumns(const std::vector<logic_model::Column*>& columns,
                               const math::geometry2D::Vector& shift)
{
    if (columns.empty())
        return;
    const Affine m = planShift(shift);
    logic_model::HouseUpdateGuard guard;
    // One guard spans the loop, so moving a whole selection is undone in one go. The columns are
    // not marked again, as a shift leaves their lengths alone.
    for (logic_model::Column* column : columns)
        moveColumn(*column, m);
}

void PlanMediator::copyColumns(const std::vector<logic_model::Column*>& columns,
                               const math::geometry2D::Vector& shift)
{
    if (columns.empty())
        return;
    const Affine m = planShift(shift);
    logic_model::HouseUpdateGuard guard;
    // Copied first: the listed columns may be the house's own, and copies
    // of copies must not follow.
    std::vector<logic_model::Column> copies;
    for (const logic_model::Column* column : columns)
        copies.push_back(*column);
    for (logic_model::Column& copy : copies) {
        // The copy is moved before the house receives it, so it joins at its final place and the
        // original stays where it was.
        moveColumn(copy, m);
        guard.house()->addColumnCopy(copy);
    }
}

// The two parts of the turn differ in precision: at 30.7 degrees the guide points turn by the full
// 30.7 while the column's own rotation gains 30. A turn of 0.5 moves the column but adds nothing
// to its own rotation.
void PlanMediator::rotateColumns(const std::vector<logic_model::Column*>& columns,
                                 const math::geometry2D::Point& centre, double angle)
{
    if (columns.empty())
        return;
    const Affine m = turnAbout(centre, angle);
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Column* column : columns) {
        moveColumn(*column, m);
        column->rotate(wholeDegrees(angle));
    }
}

void PlanMediator::resetColumnMarks(const std::vector<logic_model::Column*>& columns)
{
    if (columns.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Column* column : columns)
        column->resetMarkPlacement();
}

void PlanMediator::addStairs(const logic_model::Stairs& stairs)
{
    // Unlike addColumn, which relies on the bracket of the house's own command, this one has to
    // open the guard itself.
    logic_model::HouseUpdateGuard guard;
    guard.house()->addStairs(stairs);
}

void PlanMediator::deleteStairs(const std::vector<logic_model::Stairs*>& stairs)
{
    if (stairs.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (const logic_model::Stairs* one : stairs)
        guard.house()->removeStairs(one);
}

void PlanMediator::moveStairs(const std::vector<logic_model::Stairs*>& stairs, const math::geometry2D::Vector& shift)
{
    if (stairs.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    // Stairs keep their position in plan coordinates, so the shift is added directly, without the
    // swap to model axes that columns need. The elevation is handed back unchanged because
    // setPosition takes both.
    for (logic_model::Stairs* one : stairs)
        one->setPosition(one->getPosition() + shift, one->getElevation());
}

void PlanMediator::copyStairs(const std::vector<logic_model::Stairs*>& stairs, const math::geometry2D::Vector& shift)
{
    if (stairs.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (const logic_model::Stairs* one : stairs) {
        logic_model::Stairs copy(*one);
        copy.setPosition(copy.getPosition() + shift, copy.getElevation());
        guard.house()->addStairs(copy);
    }
}

// Works in plan coordinates throughout: 90 degrees about (0, 0) takes (600, 550) to (-550, 600).
// As with columns, the position follows the exact angle and the own rotation only its whole part.
void PlanMediator::rotateStairs(const std::vector<logic_model::Stairs*>& stairs, const math::geometry2D::Point& centre,
                                double angle)
{
    if (stairs.empty())
        return;
    // Counter-clockwise in the plan, about the centre.
    const math::geometry2D::Affine turn = math::geometry2D::Affine::translation(centre.x, centre.y) *
                                          math::geometry2D::Affine::rotation(angle) *
                                          math::geometry2D::Affine::translation(-centre.x, -centre.y);
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Stairs* one : stairs) {
        one->setPosition(one->getPosition() * turn, one->getElevation());
        one->rotate(wholeDegrees(angle));
    }
}

void PlanMediator::placeDowelsInAllWalls()
{
    logic_model::HouseUpdateGuard guard;
    guard.house()->placeDowels();
}

void PlanMediator::removeDowelsInAllWalls()
{
    logic_model::HouseUpdateGuard guard;
    guard.house()->clearDowels();
}

// An axis without walls returns before the guard, so the command leaves no empty undo step.
void PlanMediator::refitAxisWalls(logic_model::HouseAxis& axis)
{
    if (axis.getWalls().empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Wall* wall : axis.getWalls())
        guard.house()->updateWallConnections(wall);
}

// Only clears; nothing is fitted again here. The notches come back when the walls are next
// re-fitted, which recomputeDishes does and with it every mark pass.
void PlanMediator::clearAxisNotches(logic_model::HouseAxis& axis)
{
    if (axis.getWalls().empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Wall* wall : axis.getWalls())
        wall->clearNotches();
}

}  // namespace View2D
