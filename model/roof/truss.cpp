#include "model/roof/truss.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
// A cut line this close to running along the rafter (against its length)
// would meet the top face nowhere near the end: the rafter is cut square.
constexpr double kSquareCut = 1e-9;
// How far, in row heights, a rafter may run past its piece of the roof at
// one joint or end: a longer sliver is stock a workshop cuts away.
constexpr double kLongestReach = 1.2;

math::geometry2D::Vector planeVector(const math::geometry3D::Affine& toPlane, const math::geometry3D::Vector& v)
{
    const math::geometry3D::Vector m = toPlane.applyToVector(v);
    math::geometry2D::Vector out(m.x, m.y);
    if (out.x == 0.0 && out.y == 0.0)
        out = math::geometry2D::Vector(0.0, -1.0);
    return out;
}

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

namespace {

double lengthOf(const math::geometry2D::Vector& v) { return std::hypot(v.x, v.y); }

// The direction in whole degrees, 0 .. 359: 359.6 and 0.4 are one direction.
int wholeDegrees(const math::geometry2D::Vector& v) { return static_cast<int>(std::lround(v.angle())) % 360; }

// An end whose top edge stops `offset` past the underside's end along the
// rafter (before it when negative), the underside running `underside` past
// the outline point. A top running on makes the box longer and is cut from
// below; one stopping short is cut from above.
RafterEnd endWithTopOffset(double offset, double h, bool atStart, double underside = 0.0)
{
    RafterEnd end;
    end.cut.set = true;
    end.cut.second = h;
    end.cut.first = std::fabs(offset);
    const bool runsOn = atStart ? offset < 0.0 : offset >= 0.0;
    end.cut.cutType = runsOn ? BeamEnd::kFromBelow : BeamEnd::kFromAbove;
    end.extension = underside + (runsOn ? std::fabs(offset) : 0.0);
    return end;
}

// The rafters of a symmetric ridge lie side by side: each runs on until its
// underside meets the other's top face, h / sin(deflection) past the apex,
// and is cut along that face, whose line leans h / tan(deflection) back over
// it from there (forward past a right angle).
RafterEnd lapEnd(double deflection, double h)
{
    const double underside = h / std::sin(deflection);
    const double lean = h / std::tan(deflection);
    // Square to the other rafter the face stands plumb over the underside's end.
    return endWithTopOffset(std::fabs(lean) < 1e-9 ? 0.0 : -lean, h, false, underside);
}

// A lap runs the underside h / sin(deflection) along the other rafter; past
// twice the row height (a ridge flatter than 15 degrees) it is no joint a
// carpenter makes, nor on rafters hardly longer than the lap (a bump where a
// cut passes by a ridge's end), and the ridge is mitred. The mirror is judged
// in whole degrees.
bool lapsAtApex(int a, int b, double deflection, double shorter, double h)
{
    const double sine = std::sin(deflection);
    return a > 0 && a < 90 && b > 270 && a + b == 360 && sine >= 0.5 - 1e-12 && shorter >= h / sine + h;
}

// Where a cut lap or a mitre would run a rafter on past kLongestReach (a
// steep apex), the rafters still lie side by side, each cut square where its
// underside meets the other's top face, or at kLongestReach when that is
// nearer.
RafterEnd squareLapEnd(double deflection, double h)
{
    RafterEnd end;
    end.extension = std::min(h / std::sin(deflection), kLongestReach * h);
    return end;
}

bool isApex(const math::geometry2D::Vector& a, const math::geometry2D::Vector& b) { return a.y > 0.0 && b.y < 0.0; }

}  // namespace

RafterEnd computeRafterEndCut(const math::geometry2D::Vector& along, const math::geometry2D::Vector& line, double h,
                              bool atStart)
{
    const double length = lengthOf(along);
    double offset = 0.0;
    if (length > 0.0) {
        const math::geometry2D::Vector u(along.x / length, along.y / length);
        const double across = line.x * -u.y + line.y * u.x;
        const double ahead = line.x * u.x + line.y * u.y;
        if (std::fabs(across) > kSquareCut * lengthOf(line))
            offset = h * ahead / across;
    }
    return endWithTopOffset(offset, h, atStart);
}

void computeRafterJointCut(const math::geometry2D::Vector& a, const math::geometry2D::Vector& b, double h,
                           RafterEnd& endOfA, RafterEnd& startOfB)
{
    endOfA = RafterEnd();
    startOfB = RafterEnd();
    const double la = lengthOf(a);
    const double lb = lengthOf(b);
    const int da = wholeDegrees(a);
    const int db = wholeDegrees(b);
    if (la == 0.0 || lb == 0.0 || da == db)
        return;
    const double deflection = std::acos(std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0, 1.0));
    const double longest = kLongestReach * h + 1e-9;
    const bool laps = lapsAtApex(da, db, deflection, std::min(la, lb), h);
    if (laps && lapEnd(deflection, h).extension <= longest) {
        endOfA = startOfB = lapEnd(deflection, h);
        return;
    }
    // The top faces meet on the line bisecting the angle between the two
    // rafters: the sum of their upward normals runs along it.
    const math::geometry2D::Vector bisector(-a.y / la - b.y / lb, a.x / la + b.x / lb);
    endOfA = computeRafterEndCut(a, bisector, h, false);
    startOfB = computeRafterEndCut(b, bisector, h, true);
    if ((endOfA.extension > longest || startOfB.extension > longest) && isApex(a, b) &&
        std::sin(deflection) > 1e-9)
        endOfA = startOfB = squareLapEnd(deflection, h);
}

std::size_t apexToPart(const std::vector<math::geometry2D::Point>& outline, double h)
{
    const double longest = kLongestReach * h + 1e-9;
    // Only a member between two joints: one ending the truss has its end
    // cut square instead (createRafters).
    for (std::size_t i = 1; i + 2 < outline.size(); ++i) {
        const math::geometry2D::Vector before = outline[i] - outline[i - 1];
        const math::geometry2D::Vector along = outline[i + 1] - outline[i];
        const math::geometry2D::Vector after = outline[i + 2] - outline[i + 1];
        RafterEnd unused;
        RafterEnd start;
        RafterEnd end;
        computeRafterJointCut(before, along, h, unused, start);
        computeRafterJointCut(along, after, h, end, unused);
        if (start.extension + end.extension <= longest)
            continue;
        if (isApex(before, along))
            return i;
        if (isApex(along, after))
            return i + 1;
    }
    return 0;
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

namespace {

using Outline = std::vector<math::geometry2D::Point>;

double distanceFromLine(const math::geometry2D::Point& p, const math::geometry2D::Point& a,
                        const math::geometry2D::Point& b)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return length > 0.0 ? std::fabs(cross) / length : std::hypot(p.x - a.x, p.y - a.y);
}

double pieceLength(const Outline& outline, std::size_t i)
{
    return std::hypot(outline[i + 1].x - outline[i].x, outline[i + 1].y - outline[i].y);
}

// The ends of every rafter of the outline: the truss's own ends cut along
// their directions (plumb by default), the joints where the rafters meet.
// A truss's plumb end whose top would run on past kLongestReach (the upper
// end of a rafter steeper than 50 degrees) is cut square instead: the
// direction across the rafter, upward.
math::geometry2D::Vector endDirectionFor(const math::geometry2D::Vector& along,
                                         const math::geometry2D::Vector& direction, double h, bool atStart)
{
    const double length = lengthOf(along);
    if (direction.x != 0.0 || length <= 0.0)
        return direction;
    if (computeRafterEndCut(along, direction, h, atStart).extension <= kLongestReach * h + 1e-9)
        return direction;
    return math::geometry2D::Vector(-along.y / length, along.x / length);
}

void computeEnds(const Outline& outline, const math::geometry2D::Vector& startDirection,
                 const math::geometry2D::Vector& endDirection, double h, std::vector<RafterEnd>& starts,
                 std::vector<RafterEnd>& ends)
{
    const std::size_t count = outline.size() - 1;
    starts.assign(count, RafterEnd());
    ends.assign(count, RafterEnd());
    starts.front() = computeRafterEndCut(outline[1] - outline[0], startDirection, h, true);
    ends.back() = computeRafterEndCut(outline[count] - outline[count - 1], endDirection, h, false);
    for (std::size_t i = 1; i < count; ++i)
        computeRafterJointCut(outline[i] - outline[i - 1], outline[i + 1] - outline[i], h, ends[i - 1], starts[i]);
}

// How far the top edge's cuts from both ends run over each other: above 0
// the rafter's cuts cross.
double topCutsOverrun(const RafterEnd& start, const RafterEnd& end, double length)
{
    const double fromStart = start.cut.cutType == BeamEnd::kFromAbove ? start.cut.first : 0.0;
    const double fromEnd = end.cut.cutType == BeamEnd::kFromAbove ? end.cut.first : 0.0;
    return fromStart + fromEnd - length;
}

// The piece a workshop could not cut as a rafter: shorter than the rafters
// are high, or so short between its cuts that they cross (where a cut passes
// a few centimetres from a corner of the roof); the count when none is.
std::size_t uncuttablePiece(const Outline& outline, const std::vector<RafterEnd>& starts,
                            const std::vector<RafterEnd>& ends, double h)
{
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const double piece = pieceLength(outline, i);
        const double length = starts[i].extension + piece + ends[i].extension;
        if (piece < h || topCutsOverrun(starts[i], ends[i], length) > 0.0)
            return i;
    }
    return outline.size();
}

// Drops the inner end of piece i, of an inner piece the end nearer the line
// through its neighbours; the truss's own ends stay where they bear.
void dropPieceEnd(Outline& outline, std::size_t i)
{
    std::size_t drop = i + 1;
    if (i + 2 == outline.size())
        drop = i;
    else if (i > 0 && distanceFromLine(outline[i], outline[i - 1], outline[i + 1]) <
                          distanceFromLine(outline[i + 1], outline[i], outline[i + 2]))
        drop = i;
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(drop));
}

// A lone rafter whose top edge is cut back from both ends by more than it is
// long (a truss far steeper than a roof) stops where the two cuts meet
// instead of crossing over.
void keepTopEdge(RafterEnd& start, RafterEnd& end, double length)
{
    const double overrun = topCutsOverrun(start, end, length);
    if (overrun <= 0.0)
        return;
    const double scale = length / (length + overrun);
    if (start.cut.cutType == BeamEnd::kFromAbove)
        start.cut.first *= scale;
    if (end.cut.cutType == BeamEnd::kFromAbove)
        end.cut.first *= scale;
}

}  // namespace

void Truss::createRafters()
{
    // Without a profile there is no section to size the cuts by.
    if (!profile_ || outline_.size() < 2)
        return;
    const double h = profile_->getBeamProfile(Profile::kFullSection)->getRowHeight();
    math::roundPoints2D(outline_, 0);
    // Points a millimetre's rounding made one leave no piece between them.
    outline_.erase(std::unique(outline_.begin(), outline_.end(),
                               [](const math::geometry2D::Point& p, const math::geometry2D::Point& q) {
                                   return p.x == q.x && p.y == q.y;
                               }),
                   outline_.end());
    deleteMembers();
    if (outline_.size() < 2) {
        updateExtent();
        return;
    }
    std::vector<RafterEnd> starts;
    std::vector<RafterEnd> ends;
    const math::geometry2D::Vector givenStart = startDirection_;
    const math::geometry2D::Vector givenEnd = endDirection_;
    const double longest = kLongestReach * h + 1e-9;
    for (;;) {
        startDirection_ = endDirectionFor(outline_[1] - outline_[0], givenStart, h, true);
        endDirection_ = endDirectionFor(outline_.back() - outline_[outline_.size() - 2], givenEnd, h, false);
        computeEnds(outline_, startDirection_, endDirection_, h, starts, ends);
        // The reach counts both ends of a member: a plumb end that takes it
        // past kLongestReach with the joint's cut at its other end is cut
        // square as well.
        const std::size_t last = outline_.size() - 2;
        const auto square = [](const math::geometry2D::Vector& along) {
            const double l = lengthOf(along);
            return math::geometry2D::Vector(-along.y / l, along.x / l);
        };
        if (givenStart.x == 0.0 && starts.front().extension + ends.front().extension > longest)
            startDirection_ = square(outline_[1] - outline_[0]);
        if (givenEnd.x == 0.0 && starts[last].extension + ends[last].extension > longest)
            endDirection_ = square(outline_.back() - outline_[last]);
        computeEnds(outline_, startDirection_, endDirection_, h, starts, ends);
        const std::size_t piece = uncuttablePiece(outline_, starts, ends, h);
        if (piece == outline_.size() || outline_.size() <= 2)
            break;
        dropPieceEnd(outline_, piece);
    }
    const std::size_t count = outline_.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const math::geometry2D::Point& p = outline_[i];
        const math::geometry2D::Point& next = outline_[i + 1];
        const double length = starts[i].extension + pieceLength(outline_, i) + ends[i].extension;
        keepTopEdge(starts[i], ends[i], length);
        auto rafter = std::make_unique<RoofBeam>(this, profile_, math::geometry3D::Point(0.0, 0.0, 0.0),
                                                 math::geometry3D::Point(0.0, 0.0, length));
        if (ends[i].cut.set)
            rafter->setFinishEnd(slantEnd(ends[i].cut));
        if (starts[i].cut.set)
            rafter->setStartEnd(slantEnd(starts[i].cut));
        rafter->setParent(this);
        rafter->setLocalTransform(computeRafterPlacement(p, next, *rafter, starts[i].extension));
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
