#include "model/roof/truss.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/numeric.h"
#include "geometry/values/point_lists.h"
#include "geometry/polygons/polygon3d.h"
#include "model/core/mediator_services.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/profile_registration.h"
#include "model/core/update_guard.h"
#include "model/walls/beam_end_kinds.h"

namespace logic_model {

namespace {

constexpr double kTolerance = 0.00001;

bool isDefaultDirection(const math::geometry2D::Vector& v) { return v.x == 0.0 && v.y == -1.0; }

math::geometry2D::Vector planeVector(const math::geometry3D::Affine& toPlane, const math::geometry3D::Vector& v)
{
    const math::geometry3D::Vector m = toPlane.applyToVector(v);
    math::geometry2D::Vector out(m.x, m.y);
    if (out.x == 0.0 && out.y == 0.0)
        out = math::geometry2D::Vector(0.0, -1.0);
    return out;
}

double tanDeg(double degrees) { return std::tan(math::degToRad(degrees)); }

std::unique_ptr<BeamEnd> slantEnd(const RafterCut& cut)
{
    auto end = std::make_unique<SlantBeamEnd>();
    end->setParams(cut.first, cut.second, cut.cutType);
    return end;
}

}  // namespace

Truss::Truss(ModelElement* parent) : ModelElement(parent) { resetUpdateState(); }

Truss::Truss(const Truss& other) : ModelElement(other) { *this = other; }

Truss& Truss::operator=(const Truss& other)
{
    if (&other == this)
        return *this;
    ModelElement::operator=(other);
    setProfile(other.profile_);
    if (!other.profile_)
        section_ = other.section_;
    frame_ = other.frame_;
    outline_ = other.outline_;
    startDirection_ = other.startDirection_;
    endDirection_ = other.endDirection_;
    labelPlaced_ = other.labelPlaced_;
    name_ = other.name_;
    labelPosition_ = other.labelPosition_;
    labelDirection_ = other.labelDirection_;
    extent_ = other.extent_;
    storedProfile_ = other.storedProfile_;
    rebuildPending_ = other.rebuildPending_;
    deleteMembers();
    for (const auto& member : other.members_)
        members_.push_back(std::make_unique<RoofBeam>(*member));
    relinkChildren();
    return *this;
}

Truss::~Truss()
{
    setProfile(nullptr);
    deleteMembers();
}

void Truss::deleteMembers() { members_.clear(); }

void Truss::relinkChildren()
{
    for (auto& member : members_)
        member->setParent(this);
}

std::unique_ptr<Truss> Truss::clone() const { return std::make_unique<Truss>(*this); }

std::vector<RoofBeam*> Truss::getBeams() const
{
    std::vector<RoofBeam*> out;
    out.reserve(members_.size());
    for (const auto& member : members_)
        out.push_back(member.get());
    return out;
}

void Truss::setLabelPlacement(const math::geometry2D::Point& position, const math::geometry2D::Vector& direction)
{
    labelPosition_ = position;
    labelDirection_ = direction;
    labelPlaced_ = true;
}

void Truss::resetLabel()
{
    name_.clear();
    labelPosition_ = math::geometry2D::Point(0.0, 0.0);
    labelDirection_ = math::geometry2D::Vector(0.0, 0.0);
    labelPlaced_ = false;
}

math::geometry3D::Point Truss::getStartPoint() const
{
    return members_.empty() ? math::geometry3D::Point() : members_.front()->getStartPoint();
}

math::geometry3D::Point Truss::getEndPoint() const
{
    return members_.empty() ? math::geometry3D::Point() : members_.back()->getEndPoint();
}

double Truss::getLength() const { return members_.empty() ? 0.0 : (getEndPoint() - getStartPoint()).length(); }

void Truss::shiftHeight(double dy) { frame_ = frame_ * math::geometry3D::translation(0.0, dy, 0.0); }

void Truss::setAxisCrossings(std::vector<double> crossings, std::vector<int> refs)
{
    axisCrossings_ = std::move(crossings);
    axisCrossingRefs_ = std::move(refs);
}

void Truss::setProfile(Profile* p)
{
    moveProfileRegistration(this, profile_, p, &Profile::addTrussMember, &Profile::removeTrussMember);
    if (p)
        section_ = *p->getBeamProfile(Profile::kFullSection);
}

void Truss::relinkProfile(Profile* p)
{
    UpdateGuard guard(this);
    setProfile(p);
}

void Truss::relinkToLibrary(const ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary)
{
    // A profile the old library does not hold has no place to carry over.
    setProfile(relinkedProfile(profile_, oldLibrary, newLibrary));
}

void Truss::setGeometry(std::vector<math::geometry3D::Point> points, math::geometry3D::Vector startDir,
                        math::geometry3D::Vector endDir)
{
    if (points.empty())
        return;
    const math::geometry3D::Point f = points.front();
    const math::geometry3D::Point l = points.back();
    const bool sameX = math::isEqual(f.x(), l.x(), kTolerance);
    if (!math::isLessOrEqual(f.x(), l.x(), kTolerance) || (sameX && !math::isGreaterOrEqual(f.y(), l.y(), kTolerance))) {
        std::reverse(points.begin(), points.end());
        std::swap(startDir, endDir);
    }
    const math::geometry3D::Point last = points.back();
    points.push_back(math::geometry3D::Point(last.x(), last.y(), last.z() - 100000.0));
    const math::geometry3D::Vector n = math::geometry3D::polygonNormal(points);
    points.pop_back();

    math::geometry3D::Vector xAxis = math::geometry3D::Vector(0.0, 0.0, 1.0).cross(n);
    xAxis.normalize();
    math::geometry3D::Affine plane;
    plane.setAxes(xAxis, math::geometry3D::Vector(0.0, 0.0, 1.0), n, points.front());
    const math::geometry3D::Affine toPlane = plane.inverse();

    outline_.clear();
    for (const math::geometry3D::Point& p : points) {
        const math::geometry3D::Point q = toPlane.apply(p);
        outline_.emplace_back(q.x(), q.y());
    }
    startDirection_ = planeVector(toPlane, startDir);
    endDirection_ = planeVector(toPlane, endDir);
    frame_ = plane;
    createRafters();
}

double computeRafterJointCut(const math::geometry2D::Vector& a, const math::geometry2D::Vector& b,
                             const math::geometry2D::Vector& c, double h, RafterCut& cut)
{
    cut = RafterCut();
    const double a1 = math::round(a.angle(), 0);
    const double a2 = math::round(b.angle(), 0);
    const double a3 = math::round(c.angle(), 0);
    if (math::isEqual(a3, a1, kTolerance))
        return 0.0;
    // Orientation of O, O + a, O + a + b.
    const double turn = a.x * b.y - a.y * b.x;
    const int orientation = turn > 0.0 ? 1 : (turn < 0.0 ? -1 : 0);
    const bool a3Zero = math::isEqual(a3, 0.0, kTolerance);
    cut.set = true;
    cut.second = h;
    if (orientation < 0) {
        const double t = a3Zero ? a1 : a1 - a3;
        const double u = a3Zero ? a2 : a2 + 360.0 - a3;
        if (t + 360.0 - u < 90.0) {
            const double g = u - t - 270.0;
            cut.first = tanDeg(g) * h;
            cut.cutType = BeamEnd::kFromAbove;
            return h / std::cos(math::degToRad(g));
        }
        const double g = t + 270.0 - u;
        cut.first = tanDeg(g) * h;
        cut.cutType = BeamEnd::kFromBelow;
        return h / std::cos(math::degToRad(g)) + tanDeg(g) * h;
    }
    if (orientation > 0) {
        const double u = a3Zero ? a1 : a1 + 360.0 - a3;
        const double v = a3Zero ? a2 : a2 - a3;
        if (v + 360.0 - u < 90.0) {
            const double g = 90.0 - v - (360.0 - u);
            cut.first = tanDeg(g) * h;
            cut.cutType = BeamEnd::kFromBelow;
            return tanDeg(g) * h;
        }
        const double g = v - (u - 270.0);
        cut.first = tanDeg(g) * h;
        cut.cutType = BeamEnd::kFromAbove;
        return 0.0;
    }
    cut = RafterCut();
    return 0.0;
}

math::geometry3D::Affine computeRafterPlacement(const math::geometry2D::Point& p, const math::geometry2D::Point& next,
                                                const RoofBeam& rafter, double startExt)
{
    const double alpha = (next - p).angle();
    const double w = rafter.getWidth();
    // Row vectors: the rightmost step applies first.
    return math::geometry3D::translation(p.x, p.y, 0.0) * math::geometry3D::Affine::rotation(alpha, 0.0, 0.0, 1.0) *
           math::geometry3D::Affine::rotation(90.0, 0.0, 1.0, 0.0) *
           math::geometry3D::translation(-w / 2.0, 0.0, -startExt);
}

void Truss::createRafters()
{
    // Without a profile there is no section to size the cuts by.
    if (!profile_ || outline_.size() < 2)
        return;
    const double h = profile_->getBeamProfile(Profile::kFullSection)->getRowHeight();
    math::roundPoints2D(outline_, 0);
    deleteMembers();
    const std::size_t last = outline_.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const math::geometry2D::Point& p = outline_[i];
        const math::geometry2D::Point& next = outline_[i + 1];
        RafterCut startCut;
        double startExt = 0.0;
        if (i > 0) {
            const math::geometry2D::Point& prev = outline_[i - 1];
            startExt = computeRafterJointCut(p - prev, next - p, next - prev, h, startCut);
        } else if (!isDefaultDirection(startDirection_)) {
            const math::geometry2D::Point q = p + startDirection_;
            startExt = computeRafterJointCut(p - q, next - p, next - q, h, startCut);
        } else {
            const double a = (next - p).angle();
            startCut.set = true;
            startCut.second = h;
            if (math::isGreaterOrEqual(a, 270.0, kTolerance)) {
                startExt = tanDeg(360.0 - a) * h;
                startCut.first = startExt;
                startCut.cutType = BeamEnd::kFromBelow;
            } else {
                startCut.first = tanDeg(a) * h;
                startCut.cutType = BeamEnd::kFromAbove;
            }
        }
        RafterCut endCut;
        double endExt = 0.0;
        const double d = std::hypot(next.x - p.x, next.y - p.y);
        if (i + 1 < last) {
            const math::geometry2D::Point& after = outline_[i + 2];
            endExt = computeRafterJointCut(next - p, after - next, after - p, h, endCut);
        } else if (!isDefaultDirection(endDirection_)) {
            const math::geometry2D::Point q = next + endDirection_;
            endExt = computeRafterJointCut(next - p, endDirection_, q - p, h, endCut);
        } else {
            const double a = (next - p).angle();
            endCut.set = true;
            endCut.second = h;
            if (math::isLessOrEqual(a, 90.0, kTolerance)) {
                endExt = tanDeg(a) * h;
                endCut.first = endExt;
                endCut.cutType = BeamEnd::kFromBelow;
            } else {
                endCut.first = tanDeg(360.0 - a) * h;
                endCut.cutType = BeamEnd::kFromAbove;
            }
        }
        const double length = startExt + d + endExt;
        auto rafter = std::make_unique<RoofBeam>(this, profile_, math::geometry3D::Point(0.0, 0.0, 0.0),
                                                 math::geometry3D::Point(0.0, 0.0, length));
        if (endCut.set)
            rafter->setFinishEnd(slantEnd(endCut));
        if (startCut.set)
            rafter->setStartEnd(slantEnd(startCut));
        rafter->setParent(this);
        rafter->setLocalTransform(computeRafterPlacement(p, next, *rafter, startExt));
        members_.push_back(std::move(rafter));
    }
    updateExtent();
}

void Truss::updateExtent()
{
    std::vector<math::Extent> extents;
    extents.reserve(members_.size());
    for (const auto& member : members_)
        extents.push_back(member->getSideExtent());
    extent_ = math::Extent::unionOf(extents);
}

void Truss::updateCrossings()
{
    updateExtent();
    if (members_.empty())
        return;
    math::geometry3D::Point s = getStartPoint();
    math::geometry3D::Point e = getEndPoint();
    s.setY(0.0);
    e.setY(0.0);
    axisCrossings_.clear();
    axisCrossingRefs_.clear();
    ridgeCrossings_.clear();
    ridgeCrossingList_.clear();
    const MediatorServices* mediator = mediatorServices();
    if (mediator)
        mediator->findAxisCrossings(s, e, axisCrossings_, axisCrossingRefs_);
    // Crossings closer than 0.1 to the last kept one count as the same.
    std::vector<double> crossings;
    std::vector<int> refs;
    for (std::size_t i = 0; i < axisCrossings_.size(); ++i) {
        if (!crossings.empty() && math::isEqual(axisCrossings_[i], crossings.back(), 0.1))
            continue;
        crossings.push_back(axisCrossings_[i]);
        if (i < axisCrossingRefs_.size())
            refs.push_back(axisCrossingRefs_[i]);
    }
    axisCrossings_ = std::move(crossings);
    axisCrossingRefs_ = std::move(refs);
    if (mediator)
        mediator->findRidgeCrossings(*this, ridgeCrossings_, ridgeCrossingList_);
}

bool Truss::isSameShape(const Truss& other) const
{
    const std::size_t n = members_.size();
    if (n != other.members_.size() || axisCrossings_.size() != other.axisCrossings_.size())
        return false;
    const std::size_t m = axisCrossings_.size();
    bool direct = true;
    for (std::size_t i = 0; i < n && direct; ++i)
        direct = members_[i]->isEquivalentTo(other.members_[i].get());
    for (std::size_t i = 0; i < m && direct; ++i)
        direct = math::isEqual(axisCrossings_[i], other.axisCrossings_[i], 0.001);
    if (direct)
        return true;
    const double w = extent_.right - extent_.left;
    for (std::size_t i = 0; i < n; ++i)
        if (!members_[i]->isEquivalentTo(other.members_[n - 1 - i].get()))
            return false;
    for (std::size_t i = 0; i < m; ++i)
        if (!math::isEqual(axisCrossings_[i], w - other.axisCrossings_[m - 1 - i], 1.0))
            return false;
    return true;
}

void Truss::reanchorAtFirstMember()
{
    if (members_.empty())
        return;
    const math::geometry3D::Point s = members_.front()->getStartPoint();
    const math::geometry3D::Point origin(frame_.m[3][0], frame_.m[3][1], frame_.m[3][2]);
    // A roof frame takes roof (x, y, z) to model (y, z, x).
    const math::geometry3D::Point o(origin.y(), origin.z(), origin.x());
    const math::geometry3D::Vector offset = globalTransform().inverse().applyToVector(s - o);
    if (offset.length() > 0.0) {
        for (auto& member : members_)
            member->setLocalTransform(math::geometry3D::translation(-offset.x, -offset.y, -offset.z) *
                                      member->localTransform());
    }
    frame_.m[3][0] = s.z();
    frame_.m[3][1] = s.x();
    frame_.m[3][2] = s.y();
}

void Truss::onAfterLoad(unsigned version)
{
    relinkChildren();
    updateExtent();
    if (version < 2) {
        if (profile_)
            createRafters();
        else
            rebuildPending_ = true;  // the rafters need the profile's row height
    }
    setProfile(nullptr);
}

void Truss::resolveProfileLink(const ProfileLibrary& library)
{
    if (storedProfile_.isNone())
        return;
    setProfile(storedProfile_.resolve(library));
    storedProfile_ = ProfilePosition();
    if (rebuildPending_ && profile_) {
        rebuildPending_ = false;
        createRafters();
    }
}

}  // namespace logic_model
