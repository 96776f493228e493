// Roofs as a whole: the roof list, names and heights, truss numbering and the
// ridge crossings a truss drawing shows.
#include "mediator2d/roof/roof_mediator.h"

#include <algorithm>
#include <optional>

#include "geometry/values/numeric.h"
#include "geometry/values/point3d.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "platform/surface/input_box.h"

namespace View2D {

namespace {

using Service::NumberRange;

// Lengths of one truss group agree to a hundred-thousandth of a millimetre:
// trusses cut from the same template differ only by rounding noise.
constexpr double kLengthTolerance = 0.00001;

// Whole millimetres up or down; no log house stands 100 m tall.
const NumberRange kHeightShift{-100000.0, 100000.0, true};

}  // namespace

// Asks the current house on every call and keeps no count of its own, so an index checked earlier
// has to be checked again once roofs were added or removed. A house must be current.
int RoofMediator::getRoofCount() const { return logic_model::currentHouse()->getRoofsCount(); }

bool RoofMediator::isValidRoofIndex(int index) const { return index >= 0 && index < getRoofCount(); }

// With three roofs, 2 stays 2, while -1 moves on to 0: only the neighbour is checked, not the
// index passed in.
int RoofMediator::nextRoofIndex(int index) const { return isValidRoofIndex(index + 1) ? index + 1 : index; }

int RoofMediator::prevRoofIndex(int index) const { return isValidRoofIndex(index - 1) ? index - 1 : index; }

void RoofMediator::addRoof(const std::string& name, double baseHeight)
{
    logic_model::HouseUpdateGuard guard;
    guard.house()->addRoof(name, baseHeight);
}

// Removal shifts the list, so the trusses are numbered again over the roofs that remain. This also
// rebuilds the groups, which hold bare truss pointers.
void RoofMediator::deleteRoof(int index)
{
    if (!isValidRoofIndex(index))
        return;
    {
        // The inner scope closes the guard's bracket before the renumbering starts.
        logic_model::HouseUpdateGuard guard;
        guard.house()->removeRoof(index);
    }
    numberTrusses();
}

void RoofMediator::renameRoof(int index)
{
    if (!isValidRoofIndex(index))
        return;
    std::string name = logic_model::currentHouse()->getRoof(index)->getName();
    // Asked before the guard is made, so a cancelled box opens no bracket.
    if (!InputBox::ask("Введите название", &name))
        return;
    // The roof's own setter brackets nothing: without this bracket the next
    // undo would revert the rename together with the step before it.
    logic_model::HouseUpdateGuard guard;
    guard.house()->getRoof(index)->setName(name);
}

void RoofMediator::shiftActiveRoofHeight()
{
    // Checked before asking, so that nobody types an offset that has no roof to go to; the call
    // through the guard's house below relies on it too.
    if (!logic_model::currentHouse()->getActiveRoof())
        return;
    const std::optional<double> shift = InputBox::askNumber("Введите смещение", "0", kHeightShift);
    // A cancelled box and an offset of zero both end here, before any bracket is opened.
    if (!shift || *shift == 0.0)
        return;
    logic_model::HouseUpdateGuard guard;
    guard.house()->getActiveRoof()->shiftHeight(*shift);
}

// An invalid index leaves both outputs as the caller set them, so give them values beforehand.
void RoofMediator::getRoofLevels(int index, double& lower, double& upper) const
{
    if (!isValidRoofIndex(index))
        return;
    logic_model::currentHouse()->getRoof(index)->getWorldHeightRange(lower, upper);
}

void RoofMediator::deleteTrusses(const std::vector<logic_model::Truss*>& trusses)
{
    if (trusses.empty())
        return;
    {
        logic_model::HouseUpdateGuard guard;
        for (logic_model::Truss* truss : trusses) {
            // A truss whose parent is not a roof is passed over. The pointers in the list must not
            // be null.
            if (auto* roof = dynamic_cast<logic_model::Roof*>(truss->getParent()))
                roof->removeTruss(truss);
        }
    }
    numberTrusses();
}

void RoofMediator::resetTrussMarks(const std::vector<logic_model::Truss*>& trusses)
{
    if (trusses.empty())
        return;
    // One guard spans the whole loop, so the resets share a single bracket.
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Truss* truss : trusses)
        truss->resetLabel();
}

// Rebuilds the groups from nothing: each truss joins the first group that takes it or starts a new
// one, and numbers are given only after sorting. Lengths 5200, 4100 and 5200, the two long ones of
// equal shape, make two groups; 4100 becomes 1 and both 5200 become 2.
void RoofMediator::numberTrusses()
{
    trussGroups.clear();
    logic_model::House* house = logic_model::currentHouse();
    for (int r = 0; r < house->getRoofsCount(); ++r) {
        logic_model::Roof* roof = house->getRoof(r);
        roof->updateTrusses();
        for (logic_model::Truss* truss : roof->getTrusses()) {
            const double length = truss->getLength();
            auto takes = [&](const TrussGroup& group) {
                // The cheap length test comes first and spares the shape comparison. It measures
                // against the length of the group's first truss, which later members don't change.
                if (!math::isEqual(group.length, length, kLengthTolerance))
                    return false;
                return std::any_of(group.trusses.begin(), group.trusses.end(),
                                   [&](const logic_model::Truss* member) { return truss->isSameShape(*member); });
            };
            auto group = std::find_if(trussGroups.begin(), trussGroups.end(), takes);
            if (group != trussGroups.end())
                group->trusses.push_back(truss);
            else
                trussGroups.push_back(TrussGroup{0, length, {truss}});
        }
    }
    // The list sort is stable: groups of equal length but different shape keep the order in which
    // they were found, so their numbers follow roof and truss order.
    trussGroups.sort([](const TrussGroup& a, const TrussGroup& b) { return a.length < b.length; });
    int number = 1;
    for (TrussGroup& group : trussGroups) {
        group.number = number++;
        for (logic_model::Truss* truss : group.trusses)
            truss->setName(std::to_string(group.number));
    }
}

// Both vectors are emptied first and then filled in step, so entry k of one belongs to entry k of
// the other; a truss without a roof leaves them empty.
void RoofMediator::findRidgeCrossings(const logic_model::Truss& truss,
                                      std::vector<math::geometry2D::Vector>& crossings,
                                      std::vector<int>& ridgeIndices) const
{
    crossings.clear();
    ridgeIndices.clear();
    const auto* roof = dynamic_cast<const logic_model::Roof*>(truss.getParent());
    if (!roof)
        return;
    const math::geometry3D::Point s = truss.getStartPoint();
    const math::geometry3D::Point e = truss.getEndPoint();
    const math::Extent extent = truss.getExtent();
    // The extent's heights count from the truss's start point, so its y is added to compare them
    // with the ridge's world height. Either of bottom and top may be the larger.
    const double low = std::min(extent.bottom, extent.top) + s.y();
    const double high = std::max(extent.bottom, extent.top) + s.y();
    const double tx = e.x() - s.x();
    const double tz = e.z() - s.z();
    const double planLength = std::hypot(tx, tz);
    const double eps = 0.00001;
    const std::vector<logic_model::RidgeBeam*> ridges = roof->getRidgeBeams();
    for (std::size_t i = 0; i < ridges.size(); ++i) {
        const math::geometry3D::Point rs = ridges[i]->getStartPoint();
        const math::geometry3D::Point re = ridges[i]->getEndPoint();
        // The ridge's start point alone gives its height, which treats the beam as level.
        const double height = rs.y();
        if (height < low - eps || height > high + eps)
            continue;
        const double rx = re.x() - rs.x();
        const double rz = re.z() - rs.z();
        // Solves s + t * (tx, tz) = rs + u * (rx, rz) in plan. The denominator is also zero when
        // the truss or the ridge has no length in plan.
        const double denominator = tx * rz - tz * rx;
        if (std::fabs(denominator) < 1e-12)
            continue;  // parallel in plan: no single crossing
        const double dx = rs.x() - s.x();
        const double dz = rs.z() - s.z();
        // For a truss from (0, 0) to (6000, 0) and a ridge from (3000, -1000) to (3000, 4000), the
        // denominator is 30000000, t is 0.5 and u is 0.2, so they cross 3000 along the truss.
        const double t = (dx * rz - dz * rx) / denominator;
        const double u = (dx * tz - dz * tx) / denominator;
        // Here the tolerance is a fraction of each length, not millimetres. It keeps a ridge that
        // just touches an end, so t may come out slightly below 0 or above 1.
        if (t < -eps || t > 1.0 + eps || u < -eps || u > 1.0 + eps)
            continue;
        crossings.emplace_back(t * planLength, height);
        // The position in the roof's full ridge list, counting the beams skipped above.
        ridgeIndices.push_back(static_cast<int>(i));
    }
}

}  // namespace View2D
