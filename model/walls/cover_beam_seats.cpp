/*
 * Cuts the seats of one slab beam into the courses of one wall. Beam and wall are first crossed in
 * plan, giving a position along each; then the beam's height band becomes a range of course
 * numbers, and a beam end close to the wall gives the seat its run. The tests on the way return
 * false before a notch is requested; the loop at the end then sends requests course by course.
 */
#include "model/walls/cover_beam_seats.h"

#include <algorithm>
#include <cmath>

#include "geometry/lines/lines2d.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "model/core/plan_point.h"
#include "model/walls/beams_row.h"
#include "model/walls/cover_beam.h"
#include "model/walls/notch_request.h"
#include "model/walls/wall.h"
#include "model/walls/wall_joints.h"

namespace logic_model {

namespace {

constexpr double kEps = 0.00001;
// A beam this flat to the wall would need a seat longer than the logs allow.
constexpr double kMinSeatAngle = 10.0;
constexpr double kNoEndRun = 0.1;

// Position along the line s-e (from s) where the line os-oe crosses it; 0 for
// parallel lines.
double positionAlong(const math::geometry3D::Point& s, const math::geometry3D::Point& e,
                     const math::geometry3D::Point& os, const math::geometry3D::Point& oe)
{
    const math::geometry2D::Point a = toPlanPoint(s);
    const math::geometry2D::Point b = toPlanPoint(e);
    double t = 0.0;
    if (math::geometry2D::intersectLines(a, b, toPlanPoint(os), toPlanPoint(oe), &t, nullptr, nullptr, nullptr) == -1)
        return 0.0;
    return t * std::hypot(b.x - a.x, b.y - a.y);
}

double planAngleOf(const math::geometry3D::Vector& v) { return math::directionAngle(v.z, v.x); }

}  // namespace

bool fitCoverBeams(Wall& wall, const CoverBeam& beam, double slabLevel)
{
    const double w = wall.getWidth();
    const double rowHeight = wall.getSection().getRowHeight();
    if (rowHeight <= 0.0)
        return false;
    const math::geometry3D::Point ws = wall.getStartPoint();
    const math::geometry3D::Point we = wall.getEndPoint();
    const math::geometry3D::Point bs = beam.getStartPoint();
    const math::geometry3D::Point be = beam.getEndPoint();
    // The beam extended by half the wall's width at both ends.
    math::geometry3D::Vector out = bs - be;
    out.normalize();
    // A beam stopping less than half a wall width short of the wall's line still reaches it: with
    // width 200 and pB at -60, pE is 40 and passes.
    const math::geometry3D::Point es = bs + out * (w / 2.0);
    const math::geometry3D::Point ee = be - out * (w / 2.0);
    const double extendedLength = (ee - es).length();

    const double pW = positionAlong(ws, we, es, ee);
    const double pE = positionAlong(es, ee, ws, we);
    const double pB = positionAlong(bs, be, ws, we);
    if (!(pE > 0.0 && pE < extendedLength))
        return false;

    const math::geometry3D::Point nearEnd = pE > extendedLength - pE ? ee : es;
    const double sideAngle = planAngleOf(nearEnd - ws) - planAngleOf(we - ws);
    // The sine needs no unwrapping of the difference: -90 and 270 both give -1.
    const bool side = std::sin(math::degToRad(sideAngle)) < 0.0;

    const BeamProfile* section = beam.getBeamProfile();
    const double beamHeight = section ? section->getRowHeight() : beam.getHeight();
    double bottom = bs.y() - beamHeight / 2.0 - slabLevel;
    const BeamsRow* firstCourse = wall.getRow(0);
    const double shift = firstCourse ? firstCourse->getHeight() - rowHeight : 0.0;
    // Puts the courses above the first on an even grid. With courses of 200 and a first one of
    // 100, shift is -100 and a bottom of 400 becomes 500; a beam 150 high then covers courses 2
    // and 3.
    if (wall.getWallType() != Wall::kAllFull)
        bottom = bottom - shift;
    int first = (bottom <= 0.0 || math::isZero(bottom, kEps)) ? 0
                                                             : static_cast<int>(std::ceil(bottom / rowHeight)) - 1;
    int last = static_cast<int>(std::ceil((beamHeight + bottom) / rowHeight)) - 1;
    const int firstFilled = wall.getFirstFilledRow();
    const int lastFilled = wall.getLastFilledRow();
    if (!math::intervalsOverlap(first, last, firstFilled, lastFilled))
        return false;
    first = std::max(first, firstFilled);
    last = std::min(last, lastFilled);

    const double a = std::fabs(crossingAngle(wall, beam));
    if (a <= kMinSeatAngle)
        return false;
    const double sinA = std::fabs(std::sin(math::degToRad(a)));
    double run = -1.0;
    int flag = 1;
    const double beamLength = beam.getLength();
    // The run goes along the beam from its near end to the wall's far face. At a right angle,
    // width 200 and pB 50 give 50 + 100 = 150.
    if (w > pB) {
        run = pB + (w / 2.0) / sinA;
        flag = side ? 1 : 0;
    }
    if (beamLength - pB < w) {
        run = beamLength - pB + (w / 2.0) / sinA;
        flag = side ? 1 : 0;
    }
    // A beam with no end near the wall still has run -1, which passes this test and becomes 0
    // below.
    if (math::isEqual(run, 0.0, kNoEndRun))
        return false;
    run = std::max(run, 0.0);

    const double width = section ? section->getWidth() : beam.getWidth();
    const double depth = beamHeight;
    const int count = wall.getRowCount();
    for (int i = first; i <= last; ++i) {
        double level = bottom - rowHeight * i;
        // The first course lies off the even grid, so its level takes the shift back: 150 with a
        // shift of -100 gives 50.
        if (wall.getWallType() != Wall::kAllFull && i == 0 && !math::isZero(level, kEps))
            level = shift + level;
        if (level + depth <= 0.0)
            continue;
        // The position tests do not depend on i, so only a course number past the count can stop
        // the loop after seats were added.
        if (pW + width / 2.0 <= 0.0 || wall.getLength() <= pW - width / 2.0 || i >= count)
            return false;
        NotchRequest request;
        request.position = pW;
        request.depth = depth;
        request.width = width;
        request.profile = beam.getLibraryProfile();
        request.angle = a;
        request.kind = 4;
        request.size1 = level;
        request.size2 = run;
        request.flag = flag;
        wall.getRow(i)->addNotch(request);
    }
    return true;
}

}  // namespace logic_model
