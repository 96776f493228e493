/*
 * Holds a roof's graph of points, edges and surfaces together with the trusses and beams it owns,
 * and converts between the roof's frame and the world. Height is z in the roof and y in the world,
 * and the conversions between them go through the global transform. Surfaces follow from points
 * and edges, so setGeometry() and the repair after a load finish with rebuildSurfaces(). The
 * children live in lists of unique_ptr, while callers get raw pointers that last only as long as
 * the item stays in its list. Copying, loading and appending make this roof the parent of the
 * children concerned.
 */
#include "model/roof/roof.h"

#include <algorithm>
#include <cmath>

#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/update_guard.h"

namespace logic_model {

namespace {

// Roof (x, y, z) to parent (y, z, x): rotation about z by -90, then about x by
// -90, written with exact axes.
math::geometry3D::Affine initialFrame()
{
    // The roof's x axis goes to the parent's z, y to x and z to y, so roof point (1, 2, 3) lands
    // at (2, 3, 1) and heights end up on the parent's y.
    math::geometry3D::Affine frame;
    frame.setAxes(math::geometry3D::Vector(0.0, 0.0, 1.0), math::geometry3D::Vector(1.0, 0.0, 0.0),
                  math::geometry3D::Vector(0.0, 1.0, 0.0), math::geometry3D::Point(0.0, 0.0, 0.0));
    return frame;
}

// clone() hands back the base type, and the static_cast down to T is unchecked: it holds only
// while clone() of a T makes a T or something derived from it.
template <class T>
std::unique_ptr<T> cloneAs(const T& source)
{
    std::unique_ptr<CommonBeam> copy = source.clone();
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

template <class T>
std::vector<T*> rawList(const std::vector<std::unique_ptr<T>>& owned)
{
    std::vector<T*> out;
    out.reserve(owned.size());
    for (const auto& item : owned)
        out.push_back(item.get());
    return out;
}

// Matches by address, not by equal content, and destroys the item it finds, so the caller's
// pointer dangles after a true result.
template <class T>
bool eraseItem(std::vector<std::unique_ptr<T>>& owned, const T* item)
{
    const auto it = std::find_if(owned.begin(), owned.end(), [item](const auto& p) { return p.get() == item; });
    if (it == owned.end())
        return false;
    owned.erase(it);
    return true;
}

}  // namespace

const char* const Roof::kNoRoofMessage =
    "По данному контуру создать крышу невозможно. Попробуйте задать другой контур.";

Roof::Roof(ModelElement* parent) : ModelElement(parent), name_("Не установлено"), frame_(initialFrame())
{
    resetUpdateState();
}

Roof::Roof(const Roof& other) : ModelElement(other) { copyGeometryFrom(other); }

Roof& Roof::operator=(const Roof& other)
{
    // Without this, deleteChildren() would destroy the very trusses and beams that are about to be
    // cloned.
    if (&other == this)
        return *this;
    ModelElement::operator=(other);
    deleteChildren();
    copyGeometryFrom(other);
    return *this;
}

// The children go while the roof is still whole, so one that reaches for its parent as it is
// destroyed finds a live Roof.
Roof::~Roof() { deleteChildren(); }

// Appends clones without emptying the lists first, so these must be empty on entry: the copy
// constructor starts that way and operator= calls deleteChildren() before. relinkChildren() comes
// last, so that the clones belong to this roof and not to the source.
void Roof::copyGeometryFrom(const Roof& other)
{
    points_ = other.points_;
    edges_ = other.edges_;
    surfaces_ = other.surfaces_;
    frame_ = other.frame_;
    baseHeight_ = other.baseHeight_;
    name_ = other.name_;
    for (const auto& truss : other.trusses_)
        trusses_.push_back(truss->clone());
    for (const auto& beam : other.endaBeams_)
        endaBeams_.push_back(cloneAs(*beam));
    for (const auto& beam : other.ridgeBeams_)
        ridgeBeams_.push_back(cloneAs(*beam));
    relinkChildren();
}

void Roof::deleteChildren()
{
    endaBeams_.clear();
    ridgeBeams_.clear();
    trusses_.clear();
}

void Roof::relinkChildren()
{
    for (auto& truss : trusses_)
        truss->setParent(this);
    for (auto& beam : ridgeBeams_)
        beam->setParent(this);
    for (auto& beam : endaBeams_)
        beam->setParent(this);
}

void Roof::onAfterLoad(unsigned)
{
    relinkChildren();
    // A damaged file may name points that are not there: such edges are
    // dropped and the surfaces derived from what remains.
    const int count = getPointCount();
    // With 4 points the valid indices are 0 to 3, so an edge (2, 4) is dropped.
    const auto invalid = [count](const RoofEdge& e) {
        return e.getFirstIndex() < 0 || e.getSecondIndex() < 0 || e.getFirstIndex() >= count ||
               e.getSecondIndex() >= count;
    };
    // The surfaces read from the archive are kept as they are unless an edge had to go.
    if (std::any_of(edges_.begin(), edges_.end(), invalid)) {
        edges_.erase(std::remove_if(edges_.begin(), edges_.end(), invalid), edges_.end());
        rebuildSurfaces();
    }
}

// Takes the roof z of a world point at height h. With the initial frame under a parent raised by
// 500, world level 3000 is stored as base height 2500, and getBaseLevel() gives 3000 back.
void Roof::setBaseLevel(double h) { baseHeight_ = worldToRoof(math::geometry3D::Point(0.0, h, 0.0)).z(); }

double Roof::getBaseLevel() const { return roofToWorld(math::geometry3D::Point(0.0, 0.0, baseHeight_)).y(); }

math::geometry3D::Point Roof::worldToRoof(const math::geometry3D::Point& p) const
{
    return globalTransform().inverse().apply(p);
}

math::geometry3D::Point Roof::roofToWorld(const math::geometry3D::Point& p) const { return globalTransform().apply(p); }

math::geometry3D::Vector Roof::worldPositionToRoof(const math::geometry3D::Vector& v) const
{
    const math::geometry3D::Point origin;
    // The whole transform is applied, its offset included, as fits a position; a direction passed
    // in here would come out shifted by that offset.
    return worldToRoof(origin + v) - origin;
}

math::geometry3D::Vector Roof::roofPositionToWorld(const math::geometry3D::Vector& v) const
{
    const math::geometry3D::Point origin;
    return roofToWorld(origin + v) - origin;
}

math::geometry3D::Point Roof::getWorldPoint(int i) const { return roofToWorld(points_[i]); }

void Roof::getHeightRange(double& lowest, double& highest) const
{
    if (points_.empty()) {
        lowest = highest = baseHeight_;
        return;
    }
    lowest = highest = points_.front().z();
    for (const RoofPoint& p : points_) {
        lowest = std::min(lowest, p.z());
        highest = std::max(highest, p.z());
    }
}

void Roof::getWorldHeightRange(double& lowest, double& highest) const
{
    double low = 0.0;
    double high = 0.0;
    getHeightRange(low, high);
    // Only z is carried over, on the roof's own z axis, so this is the points' world range as long
    // as that axis is vertical in the world.
    lowest = roofToWorld(math::geometry3D::Point(0.0, 0.0, low)).y();
    highest = roofToWorld(math::geometry3D::Point(0.0, 0.0, high)).y();
}

math::Extent Roof::getExtent() const
{
    if (points_.empty())
        return math::Extent();
    double left = points_.front().x();
    double right = left;
    double bottom = points_.front().y();
    double top = bottom;
    for (const RoofPoint& p : points_) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    }
    double low = 0.0;
    double high = 0.0;
    getHeightRange(low, high);
    return math::Extent(left, bottom, right, top, low, high);
}

void Roof::clear()
{
    // Name, frame and base height survive, and setGeometry() relies on the last. Raw pointers
    // handed out for the children are dead afterwards.
    UpdateGuard guard(this);
    surfaces_.clear();
    edges_.clear();
    points_.clear();
    trusses_.clear();
    endaBeams_.clear();
    ridgeBeams_.clear();
}

void Roof::setGeometry(std::vector<math::geometry3D::Point> points, std::vector<RoofEdge> edges)
{
    clear();
    points_.assign(points.begin(), points.end());
    edges_ = std::move(edges);
    // clear() left baseHeight_ alone, so it can be added here: with 2500, a point given at 1200 is
    // stored at 3700. The surfaces are derived only after this, from the final heights.
    for (RoofPoint& p : points_)
        p.setZ(p.z() + baseHeight_);
    rebuildSurfaces();
}

void Roof::shiftHeight(double dh)
{
    UpdateGuard guard(this);
    for (int i = 0; i < getPointCount(); ++i) {
        const math::geometry3D::Point w = getWorldPoint(i);
        // dh is added in the world, where height is y, and only the z of the result is used: a
        // point at 3000 with dh 50 gets the roof z of world height 3050.
        setPointHeight(i, worldPositionToRoof(math::geometry3D::Vector(0.0, w.y() + dh, 0.0)).z);
    }
    for (auto& truss : trusses_)
        truss->shiftHeight(dh);
    // For dh 12.7 the points and trusses rise by 12.7 and the beams by 12; for -0.8 the beams are
    // shifted by 0.
    const int whole = static_cast<int>(dh);  // toward zero
    for (auto& beam : endaBeams_)
        beam->shiftHeight(whole);
    for (auto& beam : ridgeBeams_)
        beam->shiftHeight(whole);
}

std::vector<Truss*> Roof::getTrusses() const { return rawList(trusses_); }

std::vector<RidgeBeam*> Roof::getRidgeBeams() const { return rawList(ridgeBeams_); }

std::vector<EndaBeam*> Roof::getEndaBeams() const { return rawList(endaBeams_); }

void Roof::removeTruss(const Truss* truss) { eraseItem(trusses_, truss); }

bool Roof::removeRidgeBeam(const RidgeBeam* beam) { return eraseItem(ridgeBeams_, beam); }

bool Roof::removeEndaBeam(const EndaBeam* beam) { return eraseItem(endaBeams_, beam); }

void Roof::removeAllBeams()
{
    UpdateGuard guard(this);
    ridgeBeams_.clear();
    endaBeams_.clear();
}

void Roof::appendTruss(std::unique_ptr<Truss> truss)
{
    // The loops over the children dereference each entry unchecked, so a null must not get into
    // the list.
    if (!truss)
        return;
    truss->setParent(this);
    trusses_.push_back(std::move(truss));
}

void Roof::appendRidgeBeam(std::unique_ptr<RidgeBeam> beam)
{
    if (!beam)
        return;
    beam->setParent(this);
    ridgeBeams_.push_back(std::move(beam));
}

void Roof::appendEndaBeam(std::unique_ptr<EndaBeam> beam)
{
    if (!beam)
        return;
    beam->setParent(this);
    endaBeams_.push_back(std::move(beam));
}

void Roof::updateTrusses()
{
    for (auto& truss : trusses_)
        truss->updateCrossings();
}

void Roof::relinkProfiles(const ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary)
{
    for (auto& truss : trusses_)
        truss->relinkToLibrary(newLibrary, oldLibrary);
    for (auto& beam : endaBeams_)
        beam->relinkToLibrary(newLibrary, oldLibrary);
    for (auto& beam : ridgeBeams_)
        beam->relinkToLibrary(newLibrary, oldLibrary);
}

void Roof::resolveProfileLinks(const ProfileLibrary& library)
{
    for (auto& truss : trusses_)
        truss->resolveProfileLink(library);
    for (auto& beam : endaBeams_)
        beam->resolveProfileLink(library);
    for (auto& beam : ridgeBeams_)
        beam->resolveProfileLink(library);
}

double Roof::getRafterProfileSize() const
{
    // The first entry stands for its whole list; ridge beams are not asked at all.
    if (!trusses_.empty())
        return trusses_.front()->getSection().getRowHeight();
    if (!endaBeams_.empty())
        return endaBeams_.front()->getBeamProfile()->getRowHeight();
    return 0.0;
}

Profile* Roof::activeProfile(int kind) const
{
    // Starts above the roof and stops at the nearest house, even one without a library: the answer
    // is then null, and houses further up are not tried.
    for (ModelElement* e = getParent(); e; e = e->getParent()) {
        if (const House* house = dynamic_cast<const House*>(e)) {
            const ProfileLibrary* library = house->getProfileLibrary();
            return library ? library->getActiveProfile(kind) : nullptr;
        }
    }
    return nullptr;
}

}  // namespace logic_model
