/*
 * Joins two walls that meet in plan by asking their courses for notches and dovetail sockets. For
 * a crossing pair, the wall starting with a half course is put first, the crossing is measured
 * once, and the courses are walked upwards, each wall being notched by where the other's logs lie
 * at that spot. At right angles, tenon ends are also matched against the other wall's faces, and
 * each match cuts sockets in the courses its log spans. The results stay in the walls' rows, so a
 * later fit merges with sockets it still finds there.
 */
#include "model/walls/wall_joints.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/lines/lines2d.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "model/core/object_guided_by_2_points.h"
#include "model/core/plan_point.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beams_row.h"
#include "model/walls/course_span.h"
#include "model/walls/dish.h"
#include "model/walls/notch_request.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

constexpr double kEps = 0.00001;
constexpr int kNoNotch = -1;
// A kind of log end, compared with BeamEnd::getKind(). The 7 that endAwareKind returns is a notch
// kind and belongs to another numbering.
constexpr int kTenon = 7;

// A snapshot of the wall's values: it does not follow later changes, so it has to be taken again
// once the wall's size or courses change.
struct WallTerms {
    double width;
    double rowHeight;
    double length;
    int count;
    Profile* profile;
    bool round;
    int type;
    int firstFilled;
    int lastFilled;
    bool alongZ;
};

WallTerms termsOf(const Wall& wall)
{
    const BeamProfile& section = wall.getSection();
    const math::geometry3D::Point s = wall.getStartPoint();
    const math::geometry3D::Point e = wall.getEndPoint();
    // The values are matched to the fields by position, so a field added or moved in WallTerms
    // needs the same change here.
    return WallTerms{wall.getWidth(),         section.getRowHeight(),  wall.getLength(),
                     wall.getRowCount(),      wall.getLinkedProfile(), section.round,
                     wall.getWallType(),      wall.getFirstFilledRow(), wall.getLastFilledRow(),
                     math::isEqual(s.x(), e.x(), kEps)};
}

bool startsWithHalfCourse(int type) { return type == Wall::kBottomHalf || type == Wall::kBothHalves; }

int barNotchType() { return getProjectParams().basic.barNotchType; }

// A course that does not exist gives 0, the same as no log at the position, so callers may ask one
// course past the top or below the bottom.
int codeAt(const Wall& wall, int course, double position)
{
    const BeamsRow* row = wall.getRow(course);
    return row ? row->classifyPosition(position) : 0;
}

// The kind of the notch a round crossing log leaves, by where the log is at the
// crossing: passing through gives a plain half-bowl; a log ending there gives
// an end bowl, mirrored between walls along z and the others.
int endAwareKind(int code, const WallTerms& notched)
{
    switch (code) {
    case BeamsRow::kInsideLog:
        return 1;
    case BeamsRow::kAtLogStart:
        return notched.alongZ ? 6 : 7;
    case BeamsRow::kAtLogEnd:
        return notched.alongZ ? 7 : 6;
    default:
        return kNoNotch;
    }
}

// Does nothing for a missing course or for kNoNotch, which lets callers work out a kind first and
// pass it on unchecked.
void requestNotch(Wall& wall, int course, double position, double depth, double width, Profile* profile, double angle,
                  int kind)
{
    BeamsRow* row = wall.getRow(course);
    if (!row || kind == kNoNotch)
        return;
    NotchRequest request;
    request.position = position;
    request.depth = depth;
    request.width = width;
    request.profile = profile;
    request.angle = angle;
    request.kind = kind;
    row->addNotch(request);
}

double planAngle(const math::geometry3D::Point& from, const math::geometry3D::Point& to)
{
    const math::geometry2D::Point a = toPlanPoint(from);
    const math::geometry2D::Point b = toPlanPoint(to);
    return math::directionAngle(b.x - a.x, b.y - a.y);
}

// Compares directions in plan only. The cross product of the unit vectors is the sine of the angle
// between them, so walls running in opposite directions count as parallel too.
bool runParallel(const ObjectGuidedBy2Points& a, const ObjectGuidedBy2Points& b)
{
    math::geometry3D::Vector da = a.getEndPoint() - a.getStartPoint();
    math::geometry3D::Vector db = b.getEndPoint() - b.getStartPoint();
    da.y = 0.0;
    db.y = 0.0;
    da.normalize();
    db.normalize();
    return std::fabs(da.x * db.z - da.z * db.x) < 1e-7;
}

// Height of course 0 less a row height: how far a half first course lowers
// every level above it.
double halfCourseShift(const Wall& wall, double rowHeight)
{
    const BeamsRow* first = wall.getRow(0);
    return first ? first->getHeight() - rowHeight : 0.0;
}

// Cuts into O the sockets for one tenon log of W. The heights bottom and top are those of the log,
// and off is where W's face lies along O; a log that straddles a course line of O gets a socket in
// each course it touches.
void cutDovetailSockets(Wall& o, const Wall& w, double bottom, double top, double off,
                        const std::vector<BeamEndParam>& params, double angle, int front, int cutType)
{
    const WallTerms to = termsOf(o);
    if (to.rowHeight <= 0.0)
        return;
    const double pos = off + w.getWidth() / 2.0;
    // Shifts the heights so that course i of O takes up i * rowHeight to (i + 1) * rowHeight even
    // when course 0 is low. With rows of 200 and a first course of 100, a tenon log at 0 to 200
    // becomes 100 to 300.
    if (to.type != Wall::kAllFull) {
        bottom -= halfCourseShift(o, to.rowHeight);
        top -= halfCourseShift(o, to.rowHeight);
    }
    // Heights 100 to 300 over rows of 200 give floor 0 and ceil 2, so courses 0 and 1 are cut. A
    // top lying exactly on a course line leaves the course above it alone. The clamps keep i among
    // the existing courses, which is why the row is used unchecked below.
    const int from = static_cast<int>(std::floor(bottom / to.rowHeight));
    const int until = std::min(static_cast<int>(std::ceil(top / to.rowHeight)), to.count);
    // End parameters that are not given count as 0.
    const auto param = [&](std::size_t k) { return k < params.size() ? params[k].value : 0.0; };
    for (int i = std::max(from, 0); i < until; ++i) {
        double low = std::max(bottom - i * to.rowHeight, 0.0);
        double high = std::min(top - i * to.rowHeight, to.rowHeight);
        BeamsRow* row = o.getRow(i);
        // A second tenon at the same spot (the upper half of a log split by a
        // course line) widens the socket already cut instead of cutting over it.
        for (Beam& log : row->getBeams()) {
            const std::unique_ptr<Dish> earlier = log.takeDishAt(pos - course_span::startOf(log));
            if (earlier && earlier->getKind() == Dish::kDovetail) {
                low = earlier->getSize1();
                high += earlier->getDepth();
            }
        }
        row->takeNotchAt(pos);
        // In the shifted frame the wood of a low course 0 begins above zero, so low is turned back
        // into a height over the course's own bottom: 100 with a shift of -100 gives 0.
        if (to.type != Wall::kAllFull && i == 0 && !math::isZero(low, kEps))
            low = halfCourseShift(o, to.rowHeight) + low;
        NotchRequest request;
        request.position = pos;
        request.depth = high;
        request.width = w.getWidth();
        request.profile = w.getLinkedProfile();
        request.angle = angle;
        request.kind = 5;
        request.size1 = low;
        request.size2 = param(0);
        request.flag = front;
        request.size3 = param(1);
        request.size4 = param(2);
        request.code = cutType;
        row->addNotch(request);
    }
}

}  // namespace

double crossingPosition(const ObjectGuidedBy2Points& w, const ObjectGuidedBy2Points& o)
{
    // W's guide line in its own frame runs along z at x = width / 2, so the
    // position along it is the plan distance from W's start.
    const math::geometry2D::Point ws = toPlanPoint(w.getStartPoint());
    const math::geometry2D::Point we = toPlanPoint(w.getEndPoint());
    const math::geometry2D::Point os = toPlanPoint(o.getStartPoint());
    const math::geometry2D::Point oe = toPlanPoint(o.getEndPoint());
    double t = 0.0;
    // Without a crossing the answer is 0, which looks like a crossing at W's start, so callers
    // have to rule out parallel walls themselves.
    if (math::geometry2D::intersectLines(ws, we, os, oe, &t, nullptr, nullptr, nullptr) == -1)
        return 0.0;
    const double dx = we.x - ws.x;
    const double dy = we.y - ws.y;
    return t * std::sqrt(dx * dx + dy * dy);
}

// Distance from W's start to a face of O, where x is half of O's width. Normally this is the near
// face; when that face lies before W's start, it is the far one.
double crossingFaceOffset(const ObjectGuidedBy2Points& w, const ObjectGuidedBy2Points& o, double x)
{
    const math::geometry3D::Point s = w.getStartPoint();
    math::geometry3D::Vector d = w.getEndPoint() - s;
    d.normalize();
    // W is lengthened by x at both ends, so distances measured from s1 are greater by x than those
    // from W's start.
    const math::geometry3D::Point s1 = s - d * x;
    const math::geometry3D::Point e1 = w.getEndPoint() + d * x;
    math::geometry3D::Point os = o.getStartPoint();
    math::geometry3D::Point oe = o.getEndPoint();
    os.setY(0.0);
    oe.setY(0.0);
    math::geometry3D::Point a = s1;
    math::geometry3D::intersectLines(s1, e1, os, oe, nullptr, nullptr, nullptr, &a);
    math::geometry3D::Vector toA = s1 - a;
    const double distance = toA.length();
    toA.normalize();
    // Signed distance from s1 to the crossing along W, rounded to whole units so that the
    // comparisons within kEps against log ends can succeed.
    const double g = -(toA.dot(d) * math::round(distance, 0));
    // With O 200 wide, x is 100. A crossing at 1000 gives g = 1100 and the result 900, the near
    // face; a crossing at W's start gives g = 100, less than 200, and 100 is returned, the far
    // face.
    return 2.0 * x <= g ? g - 2.0 * x : g;
}

// The turn between the two guide lines, regardless of which way each wall runs, brought into -90
// to 90. A difference of 200 becomes 20, and one of 135 becomes -45. Both 90 and -90 stay as they
// are, so callers test the absolute value.
double crossingAngle(const ObjectGuidedBy2Points& a, const ObjectGuidedBy2Points& b)
{
    double r = planAngle(b.getEndPoint(), b.getStartPoint()) - planAngle(a.getEndPoint(), a.getStartPoint());
    if (r > 180.0)
        r -= 180.0;
    else if (r < -180.0)
        r += 180.0;
    if (r > 90.0)
        r -= 180.0;
    else if (r < -90.0)
        r += 180.0;
    return r;
}

namespace {

// Where two walls cross and what of them the notches of each course ask:
// fixed while their courses are notched, so taken once for the pair rather
// than once a course (each a walk up the frames of both walls).
struct Crossing {
    WallTerms f, s;
    double alongF, alongS;
};

Crossing crossingOf(const Wall& f, const Wall& s)
{
    return Crossing{termsOf(f), termsOf(s), crossingPosition(f, s), crossingPosition(s, f)};
}

// The interlocking notches of course i of each wall (F starts with a half course).
void notchSecondWallCourse(int i, Profile* profile, double depth, double width, double angle, const Crossing& at,
                           Wall& f, Wall& s)
{
    const double dF = at.alongF;
    const double dS = at.alongS;
    const WallTerms& ts = at.s;
    // The strip taken up by F must touch S. For F 200 wide and S 4000 long, dS has to lie between
    // -100 and 4100. This is narrower than the test in fitCrossingWalls, so a pair can count as
    // meeting and still get no notch here.
    if (!(dS + width / 2.0 > 0.0 && ts.length > dS - width / 2.0))
        return;
    const bool round = at.f.round;
    const int bars = barNotchType();
    const int base = (round || bars == 1) ? 1 : 3;
    // F starts half a course lower, so course i of S faces the upper half of F's course i and the
    // lower half of F's course i + 1. Both are looked up, and the kind follows from which of them
    // has a log there.
    const int c = codeAt(f, i, dF);
    const int c2 = codeAt(f, i + 1, dF);
    int kind = kNoNotch;
    if (c > 0 && c2 > 0)
        kind = round ? endAwareKind(c, ts) : base;
    else if (c > 0)
        kind = round ? endAwareKind(c, ts) : 1;
    else if (c2 > 0)
        kind = (!round && bars == 0) ? 2 : kNoNotch;
    requestNotch(s, i, dS, depth, width, profile, angle, kind);
}

void notchFirstWallCourse(int i, Profile* profile, double depth, double width, double angle, const Crossing& at,
                          Wall& f, Wall& s, int lo)
{
    const double dF = at.alongF;
    const double dS = at.alongS;
    const WallTerms& tf = at.f;
    if (!(dF + width / 2.0 > 0.0 && tf.length > dF - width / 2.0))
        return;
    const bool round = at.s.round;
    const int bars = barNotchType();
    const int base = (round || bars == 1) ? 1 : 3;
    if (i >= s.getRowCount() || i >= tf.count)
        return;
    // The mirror case: course i of F faces S's course i with its upper half and S's course i - 1
    // with its lower half.
    const int c = codeAt(s, i, dS);
    int kind = kNoNotch;
    if (c > 0) {
        // At the lowest common course nothing below is taken into account, so only the log of S
        // above can ask for a notch.
        if (i == lo) {
            kind = (!round && bars == 0) ? 2 : kNoNotch;
        } else {
            const int below = codeAt(s, i - 1, dS);
            if (below == 0)
                kind = round ? kNoNotch : 2;
            else
                kind = round ? endAwareKind(below, tf) : base;
        }
    } else if (i > lo) {
        const int below = codeAt(s, i - 1, dS);
        if (below > 0)
            kind = round ? endAwareKind(below, tf) : 1;
    }
    requestNotch(f, i, dF, depth, width, profile, angle, kind);
}

}  // namespace

// Returns whether a half-start and a full-start wall meet. Sockets at right angles are cut
// whatever that result is, except after the two early returns.
bool fitCrossingWalls(Wall& a, Wall& b)
{
    // Walls on parallel lines never cross: the crossing would be taken at
    // position 0 of both and notch logs that meet nothing.
    if (runParallel(a, b))
        return false;
    // When neither wall starts with a half course, F is simply b; the notching below is then
    // skipped and the order does not matter.
    Wall& f = startsWithHalfCourse(a.getWallType()) ? a : b;
    Wall& s = &f == &a ? b : a;
    const Crossing crossing = crossingOf(f, s);
    const WallTerms& tf = crossing.f;
    const WallTerms& ts = crossing.s;
    const double ang = crossingAngle(s, f);
    bool result = false;
    // Logs interlock only when one wall is half a course off the other. Two walls that start alike
    // go straight on to the tenon ends.
    if (startsWithHalfCourse(tf.type) != startsWithHalfCourse(ts.type)) {
        if (ts.firstFilled > ts.count - 1)
            return true;  // nothing to notch, not even sockets
        // The filled range is widened by one course each way, because a log also reaches into the
        // neighbouring course of the offset wall.
        const int fF = std::max(tf.firstFilled - 1, 0);
        const int fS = std::max(ts.firstFilled - 1, 0);
        const int lF = tf.lastFilled + 1;
        const int lS = ts.lastFilled + 1;
        const int lo = std::max(fF, fS);
        int hi = std::min(lF, lS);
        int nF = tf.count;
        int nS = ts.count;
        if (!(tf.type == Wall::kBothHalves && ts.type == Wall::kTopHalf)) {
            // Rows of S above F's closing half course must stay whole. With 5 courses in each wall
            // and a last filled row of 4, hi drops from 5 to 4 and nS to 4: courses 0 to 3 are
            // notched in pairs, and at i = 4 only F is notched, over S's course 3.
            if (tf.type == Wall::kBothHalves && nF <= nS) {
                --hi;
                nS = nF - 1;
            }
            if (ts.type == Wall::kTopHalf && nS < nF) {
                --hi;
                nF = nS;
            }
        }
        const double d1 = crossing.alongF;
        const double d2 = crossing.alongS;
        // The crossing may lie past a wall's end by up to the other wall's width, so corners count
        // as meeting.
        const bool meet = math::intervalsOverlap(fF, lF, fS, lS) && d1 > -ts.width - kEps &&
                          d1 < tf.length + ts.width + kEps && d2 > -tf.width - kEps && d2 < ts.length + tf.width + kEps;
        if (meet) {
            // The half-course offset holds all the way up only with equal row heights. Otherwise
            // no notches are made, though the walls still count as meeting.
            if (std::fabs(tf.rowHeight - ts.rowHeight) < kEps) {
                for (int i = lo; i <= hi; ++i) {
                    if (i < nS && i < nF) {
                        // Each wall is notched with the other's profile, width and half row
                        // height, and the angle changes sign with the side it is seen from.
                        notchSecondWallCourse(i, tf.profile, tf.rowHeight / 2.0, tf.width, ang, crossing, f, s);
                        notchFirstWallCourse(i, ts.profile, ts.rowHeight / 2.0, ts.width, -ang, crossing, f, s, lo);
                    } else if (i > lo) {
                        // Above the paired courses F may still have one resting on S's last log,
                        // so only the log below decides.
                        const int c = codeAt(s, i - 1, d2);
                        if (i - 1 < ts.count && i < tf.count && c > 0) {
                            const int kind = ts.round ? endAwareKind(c, tf) : 1;
                            requestNotch(f, i, d1, ts.rowHeight / 2.0, ts.width, ts.profile, -ang, kind);
                        }
                    }
                }
            }
            result = true;
        }
    }
    const double oF = crossingFaceOffset(f, s, ts.width / 2.0);
    const double oS = crossingFaceOffset(s, f, tf.width / 2.0);
    if (math::isEqual(std::fabs(ang), 90.0, kEps)) {
        fitDovetailEnds(f, s, oF, oS);
        fitDovetailEnds(s, f, oS, oF);
    }
    return result;
}

void fitPerpendicularWalls(Wall& a, Wall& b)
{
    const double oA = crossingFaceOffset(a, b, b.getWidth() / 2.0);
    const double oB = crossingFaceOffset(b, a, a.getWidth() / 2.0);
    if (math::isEqual(std::fabs(crossingAngle(a, b)), 90.0, kEps)) {
        fitDovetailEnds(a, b, oA, oB);
        fitDovetailEnds(b, a, oB, oA);
    }
}

// True when the start of a log, moved on by the tenon parameter p0, lands on O's far face. A log
// at z = 0 with p0 = 100 matches off = 100, already the far face at a corner; further along, z =
// 1050 with p0 = 50 matches 900 + 200, the near face plus O's width.
bool dovetailEndAtFace(double z, double p0, double off, double wO)
{
    return z <= 0.0 ? math::isEqual(z + p0, off, kEps) : math::isEqual(z + p0, off + wO, kEps);
}

void fitDovetailEnds(Wall& w, Wall& o, double offW, double offO)
{
    const WallTerms tw = termsOf(w);
    const math::geometry3D::Point ws = w.getStartPoint();
    const math::geometry3D::Point we = w.getEndPoint();
    int i = 0;
    for (BeamsRow& course : w.getRows()) {
        double bottom = tw.rowHeight * i;
        if (tw.type != Wall::kAllFull)
            bottom = halfCourseShift(w, tw.rowHeight) + bottom;
        // A half course 0 would come out at -100 with rows of 200; it really stands at 0, and its
        // top is then its own height.
        bottom = std::max(bottom, 0.0);
        const double top = bottom + course.getHeight();
        for (Beam& log : course.getBeams()) {
            const double z = log.getOrigin().z();
            const double wO = o.getWidth();
            if (const BeamEnd* end = log.getStartEnd(); end && end->getKind() == kTenon) {
                const double p0 = end->getParams().empty() ? 0.0 : end->getParams()[0].value;
                if (dovetailEndAtFace(z, p0, offW, wO)) {
                    // The flag tells the two directions apart: a wall running towards larger x, or
                    // along z, gives 0 at a log's start and 1 at its finish, and one running
                    // towards smaller x gives the reverse.
                    const int front = we.x() <= ws.x() - kEps ? 1 : 0;
                    cutDovetailSockets(o, w, bottom, top, offO, end->getParams(), 90.0, front, end->getCutType());
                }
            }
            if (const BeamEnd* end = log.getFinishEnd(); end && end->getKind() == kTenon) {
                const double p0 = end->getParams().empty() ? 0.0 : end->getParams()[0].value;
                // A finish end comes from the other side, so it is matched against the near face:
                // a log ending at 950 with a parameter of 50 meets a face at 900.
                if (math::isEqual(z + log.getLength() - p0, offW, kEps)) {
                    const int front = (we.x() > ws.x() || math::isEqual(we.x(), ws.x(), kEps)) ? 1 : 0;
                    cutDovetailSockets(o, w, bottom, top, offO, end->getParams(), 90.0, front, end->getCutType());
                }
            }
        }
        ++i;
    }
}

bool hasTenonEnds(const Wall& wall)
{
    const auto isTenon = [](const BeamEnd* end) { return end && end->getKind() == kTenon; };
    for (const BeamsRow& course : wall.getRows()) {
        for (const Beam& log : course.getBeamsConst()) {
            if (isTenon(log.getStartEnd()) || isTenon(log.getFinishEnd()))
                return true;
        }
    }
    return false;
}

}  // namespace logic_model
