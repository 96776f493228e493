// Cutting the courses of a wall along a closed outline in its elevation: an
// opening's contour, a broken line drawn by the user, or the roof line above the
// wall. Courses that lie wholly within the outline's height are cut through;
// the courses it only partly covers and a chosen number of whole courses above
// and below receive a band of flat cuts for the casing instead.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/lines/arcs2d.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "model/core/update_guard.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

using math::geometry3D::Point;

// Distance below which two coordinates count as equal, both for points on a band line and for the
// course counts in cutByOutline. It has to stay smaller than kBandInset, otherwise outline points
// on a course's own bottom or top line would be taken for points on the band line.
constexpr double kEps = 0.00001;
// The band lines are taken this far inside the course: an outline edge that
// runs exactly along a course's bottom or top line bounds the course's logs
// and cuts them like a side that crosses the line.
constexpr double kBandInset = 0.0001;

struct CollectedPoint {
    Point point;  // (0, y, z) in the outline's frame
    // Set where a straight edge with equal z at both ends crosses a band line, and passed on as
    // notchEnd of the cut edge. Arc crossings and inner vertices carry false.
    bool vertical = false;
};

// One piece of the outline inside a course band, from a band line to a band line.
struct Run {
    double maxZ = 0.0;
    double minZ = 0.0;
    // The piece ends on the band line it started from, so it does not lead across the course's
    // height.
    bool sameLine = false;
    bool maxVertical = false;
    bool minVertical = false;
    bool direction = false;  // the max-z point lies below the min-z point
    // Steps from the first to the last point; 1 means that no outline vertex lies between the two
    // band line points.
    int pointCount = 0;
};

// Turns a closed outline into the cut edges of one course. The caller feeds the outline edge by
// edge, the crossings of an edge before its end vertex, and then asks for edges(), which pairs the
// points into runs, orders the runs along the wall and sweeps them. The feeding order matters
// because buildRuns relies on neighbours in the list being neighbours on the outline.
class OutlineBandCrossing {
public:
    OutlineBandCrossing(double lowerLine, double upperLine, double width)
        : lo(lowerLine), hi(upperLine), w(width)
    {
    }

    void addCutPoint(const Point& p, bool vertical)
    {
        // Two edges that share a corner can both report it; a further copy would shift the pairing
        // in buildRuns.
        if (!collected.empty() && collected.back().point == p)
            return;
        collected.push_back({p, vertical});
    }

    // Crossings of the band lines by the arc from prev to next, in the order the
    // arc meets them.
    void addArcCrossings(const math::geometry2D::Arc& arc, const Point& prev, const Point& next)
    {
        const math::geometry2D::Point start(prev.z(), prev.y());
        const math::geometry2D::Point end(next.z(), next.y());
        std::vector<math::geometry2D::Point> crossings;
        math::geometry2D::intersectArcWithHorizontalLine(arc, start, end, lo, &crossings);
        math::geometry2D::intersectArcWithHorizontalLine(arc, start, end, hi, &crossings);
        math::geometry2D::sortAlongArc(crossings, arc, start);
        for (const math::geometry2D::Point& c : crossings) {
            const Point p(0.0, c.y, c.x);
            addCutPoint(p, false);
            const bool onLower = math::isEqual(c.y, lo, kEps);
            // A corner on the band line ends one run and begins the next, so it is entered twice.
            if (onLower && (math::isEqual(c.y, prev.y(), kEps) || math::isEqual(c.y, next.y(), kEps)))
                collected.push_back({p, false});
        }
    }

    void addSegmentCrossings(const Point& prev, const Point& next)
    {
        // The line met first has to be collected first: a rising edge crosses lo before hi, a
        // falling one hi before lo.
        const bool rising = next.y() >= prev.y();
        const double first = rising ? lo : hi;
        const double second = rising ? hi : lo;
        addLineCrossing(prev, next, first);
        addLineCrossing(prev, next, second);
    }

    void addInnerPoint(const Point& p)
    {
        // Vertices on a band line already come from the crossings, hence the strict comparison.
        // Inner vertices widen the z range of their run, so a bend between the two lines counts in
        // maxZ and minZ.
        if (lo < p.y() && p.y() < hi)
            collected.push_back({p, false});
    }

    std::vector<CutEdge> edges()
    {
        // buildRuns reads the list as a ring, where a last point equal to the first would stand
        // twice in a row.
        while (collected.size() > 1 && collected.back().point == collected.front().point)
            collected.pop_back();
        std::vector<Run> runs = buildRuns();
        orderRuns(runs);
        return sweep(runs);
    }

private:
    // 0 not on a band line, 1 the lower line, 2 the upper line.
    int lineOf(const Point& p) const
    {
        if (math::isEqual(p.y(), lo, kEps))
            return 1;
        if (math::isEqual(p.y(), hi, kEps))
            return 2;
        return 0;
    }

    void addLineCrossing(const Point& prev, const Point& next, double y)
    {
        double ta = 0.0;
        double tb = 0.0;
        Point at;
        // The probe line runs from z = 0 to w, so crossings beyond the outline's width are not
        // collected.
        if (math::geometry3D::intersectSegments(prev, next, Point(0.0, y, 0.0), Point(0.0, y, w), &ta, &tb, &at) != 1)
            return;
        const Point p(0.0, y, at.z());
        if (!collected.empty() && collected.back().point == p)
            return;
        const bool vertical = math::isEqual(prev.z(), next.z(), kEps);
        collected.push_back({p, vertical});
        if (math::isEqual(prev.y(), y, kEps) || math::isEqual(next.y(), y, kEps))
            collected.push_back({p, vertical});
    }

    std::vector<Run> buildRuns() const
    {
        std::vector<Run> runs;
        const std::size_t n = collected.size();
        std::size_t first = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (lineOf(collected[i].point) != 0) {
                first = i;
                break;
            }
        }
        if (first == n)
            return runs;
        // The outline may start between the band lines, so reading begins at the first point on a
        // line and wraps around; offset n is that first point again.
        auto at = [&](std::size_t offset) -> const CollectedPoint& { return collected[(first + offset) % n]; };
        std::size_t start = 0;
        while (start < n) {
            std::size_t end = start + 1;
            while (end <= n && lineOf(at(end).point) == 0)
                ++end;
            if (end > n || end == start)
                break;
            const CollectedPoint* maxPoint = &at(start);
            const CollectedPoint* minPoint = &at(start);
            for (std::size_t k = start + 1; k <= end; ++k) {
                const CollectedPoint& c = at(k);
                if (c.point.z() > maxPoint->point.z())
                    maxPoint = &c;
                if (c.point.z() < minPoint->point.z())
                    minPoint = &c;
            }
            Run run;
            run.maxZ = maxPoint->point.z();
            run.minZ = minPoint->point.z();
            run.sameLine = lineOf(at(start).point) == lineOf(at(end).point);
            run.maxVertical = maxPoint->vertical;
            run.minVertical = minPoint->vertical;
            run.direction = maxPoint->point.y() < minPoint->point.y();
            run.pointCount = static_cast<int>(end - start);
            runs.push_back(run);
            // The end point is used up, so the crossings A, B, C, D give the runs A-B and C-D,
            // while the stretch from B to C forms no run.
            start = end + 1;
        }
        return runs;
    }

    // Sorts by maxZ, then compares neighbours once. Where the later run reaches further back, the
    // earlier one takes over its minZ: 40..50 followed by 20..60 becomes 20..50 and 20..60. With
    // equal maxZ the two change places instead.
    static void orderRuns(std::vector<Run>& runs)
    {
        std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.maxZ < b.maxZ; });
        for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
            if (runs[i + 1].minZ < runs[i].minZ) {
                if (math::isEqual(runs[i].maxZ, runs[i + 1].maxZ, kEps))
                    std::swap(runs[i], runs[i + 1]);
                else
                    runs[i].minZ = runs[i + 1].minZ;
            }
        }
    }

    static CutEdge edgeAt(double position, bool notchEnd, bool slantSide, double slantRun)
    {
        CutEdge edge;
        edge.position = position;
        edge.notchEnd = notchEnd;
        edge.slantSide = slantSide;
        edge.slantRun = slantRun;
        return edge;
    }

    // Alternating cut starts and ends. The sweep starts with a placeholder edge
    // that the first crossing replaces; a list emptied by merges is treated the
    // same way: there is nothing to compare with.
    static std::vector<CutEdge> sweep(const std::vector<Run>& runs)
    {
        std::vector<CutEdge> edges{edgeAt(-1.0, false, false, 0.0)};
        bool placeholder = true;
        // True while the sweep stands between two cuts. With sides leaning over 10..14 and 90..95,
        // the first run opens the cut at its maxZ, 14, and the second closes it at its minZ, 90,
        // so the cut spans what is open over the whole band height.
        bool outside = true;
        for (const Run& run : runs) {
            const double run_span = run.maxZ - run.minZ;
            if (outside) {
                if (run.sameLine)
                    continue;
                // The new cut would start at or before the end of the previous one. Removing that
                // end joins them: 10..50 and 50..90 become 10..90.
                if (!edges.empty() && math::isGreaterOrEqual(edges.back().position, run.maxZ, kEps)) {
                    edges.pop_back();
                    placeholder = false;
                } else {
                    if (edges.size() == 1 && placeholder) {
                        edges.clear();
                        placeholder = false;
                    }
                    edges.push_back(
                        edgeAt(run.maxZ, run.maxVertical, run.direction, run.pointCount > 1 ? 0.0 : run_span));
                }
                outside = false;
                continue;
            }
            // The side that should close the cut reaches back past its start, for example a start
            // at 50 and a minZ of 30. No width is open over the full height, so the start is
            // withdrawn.
            const bool merges = !edges.empty() && edges.back().position > run.minZ &&
                                !math::isEqual(edges.back().position, run.minZ, kEps);
            if (merges) {
                edges.pop_back();
                placeholder = placeholder && !edges.empty();
            } else if (run.sameLine) {
                // The outline dips into the open cut and returns through the same line, so log
                // material stays there. A cut from 10 to 90 with a dip over 40..60 gives the edges
                // 10, 40, 60, 90, and the sweep remains inside.
                edges.push_back(edgeAt(run.minZ, run.minVertical, run.direction, run_span));
                edges.push_back(edgeAt(run.maxZ, run.maxVertical, run.direction, run_span));
            } else {
                edges.push_back(edgeAt(run.minZ, run.minVertical, run.direction, run_span));
            }
            if (!run.sameLine)
                outside = true;
        }
        return edges;
    }

    double lo;
    double hi;
    double w;
    std::vector<CollectedPoint> collected;
};

}  // namespace

void Wall::cutOpening(const Embrasure& opening, const OpeningCutParams& params)
{
    if (opening.getParent() != this)
        return;
    const EmbrasurePlacement placement = opening.getPlacement();
    const Point position(0.0, placement.level, placement.offset);
    cutByOutline(opening.getContourPoints(), {}, position, opening.getWidth(), opening.getHeight(), params, false);
}

// Finds the courses n to above - 1 that lie wholly within the outline's height and cuts them, then
// gives the courses next to them the casing band. The params are a copy because the two course
// counts are adjusted on the way.
void Wall::cutByOutline(const std::vector<Point>& points, const std::vector<math::geometry2D::Arc>& arcs,
                        const Point& position, double w, double h, OpeningCutParams params, bool slant)
{
    const double rh = section.getRowHeight();
    if (rh <= 0.0 || points.empty())
        return;
    // Course d (d >= 1) spans [d rh - e, (d + 1) rh - e] above a lower half course.
    double e = 0.0;
    if (wallType == kBottomHalf || wallType == kBothHalves)
        e = getCourseHeight(Profile::kFullSection) - getCourseHeight(Profile::kUpperHalfSection);

    const double bottom = position.y();
    int n = 0;
    if (bottom > 0.0) {
        // The first course whose lower line is not below the outline's bottom. With rh = 200, e =
        // 0 and bottom = 900 this gives ceil(4.5) = 5; with e = 100 it is also 5, and that course
        // then starts exactly at 900.
        n = static_cast<int>(std::ceil((bottom + e - kEps) / rh));
        if (bottom - (rh * n - e) >= kEps) {
            ++n;
            ++params.wholeLogsBelow;
        }
        // The bottom lies inside course n - 1, which therefore joins the band in addition to the
        // requested whole courses.
        if (rh * n - e - bottom >= kEps)
            ++params.wholeLogsBelow;
    } else {
        params.wholeLogsBelow = 0;
    }

    const double top = bottom + h;
    // The first course not wholly below the outline's top: top = 2100 with rh = 200 and e = 0
    // gives 10. Course 10 is covered up to 2100, so it is added to the band above.
    int above = static_cast<int>(std::floor((top + e + kEps) / rh));
    if (top + e - rh * above >= kEps)
        ++params.wholeLogsAbove;
    const int count = getRowCount();
    // The band may not run past the top course: with 11 courses and above = 10, one course is left
    // for it.
    if (above + params.wholeLogsAbove > count)
        params.wholeLogsAbove = count - above;
    if (above > count) {
        above = count;
        params.wholeLogsAbove = 0;
    }

    UpdateGuard guard(this);
    for (int d = std::max(n, 0); d < above; ++d) {
        BeamsRow* course = getRow(d);
        if (!course || course->isEmpty())
            continue;
        const double lo = d == 0 ? 0.0 : d * rh - e;
        std::vector<CutEdge> edges;
        intersectCourseWithOutline(lo, lo + rh, edges, points, arcs, position, w);
        // Edges are used in pairs, so an odd list cannot be cut. This also skips a course the
        // outline does not cross, whose list holds the lone placeholder at -1.
        if (edges.size() % 2 != 0)
            continue;
        for (std::size_t k = 0; k + 1 < edges.size(); k += 2) {
            CutEdge a = edges[k];
            CutEdge b = edges[k + 1];
            for (CutEdge* edge : {&a, &b}) {
                // The edges come back in the outline's frame; the course expects positions along
                // the wall.
                edge->position += position.z();
                if (!params.keyGrooves)
                    edge->notchEnd = false;
                edge->flatCutEnd = params.casingFlatCut;
                edge->flatCutType = params.flatCutType;
            }
            course->cutBetweenEdges(a, b, slant);
        }
    }

    if (params.casingFlatCut) {
        FlatCut band;
        // Read before setWidth replaces it: the default width of a flat cut serves as the casing
        // margin on both sides. With a margin of 100, an outline 900 wide at 1000 gets a band from
        // 900 to 2000.
        const double margin = band.getWidth();
        band.setOffset(position.z() - margin);
        band.setWidth(w + 2.0 * margin);
        band.setType(params.flatCutType);
        applyFlatCutBand(std::max(0, n - params.wholeLogsBelow), n, band);
        applyFlatCutBand(above, above + params.wholeLogsAbove, band);
    }
}

bool Wall::intersectCourseWithOutline(double lo, double hi, std::vector<CutEdge>& edges,
                                      const std::vector<Point>& points,
                                      const std::vector<math::geometry2D::Arc>& arcs, const Point& position,
                                      double w) const
{
    edges.clear();
    OutlineBandCrossing crossing(lo - position.y() + kBandInset, hi - position.y() - kBandInset, w);
    if (points.empty()) {
        edges.push_back(CutEdge{-1.0, false, false, false, 0.0, 0});
        return true;
    }
    const double axisOffset = std::max(0.0, getAxisOffset());
    // Starting from the last point closes the outline, and arcs[i] belongs to the edge that ends
    // in points[i]. A missing arc or a radius of 0 means a straight edge.
    Point prev = points.back();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        if (i < arcs.size() && arcs[i].radius > 0.0) {
            math::geometry2D::Arc arc = arcs[i];
            // The points are already in the outline's frame, while the arc centres still contain
            // its position and the axis offset.
            arc.center.x -= axisOffset + position.z();
            arc.center.y -= position.y();
            crossing.addArcCrossings(arc, prev, p);
        } else {
            crossing.addSegmentCrossings(prev, p);
        }
        crossing.addInnerPoint(p);
        prev = p;
    }
    edges = crossing.edges();
    return true;
}

// Flattens the logs of the courses first to last - 1 where they meet the band from a to b. For a
// band 900..2000, a log 0..4000 gets an inner cut at offset 900, a log 0..1500 an end cut 600
// wide, and a log 1500..4000 a start cut 500 wide.
void Wall::applyFlatCutBand(int first, int last, FlatCut flatCut)
{
    const double a = flatCut.getOffset();
    const double b = flatCut.getOffset() + flatCut.getWidth();
    for (int d = std::max(first, 0); d < last; ++d) {
        BeamsRow* course = getRow(d);
        if (!course)
            break;
        for (Beam& log : course->getBeams()) {
            const double s = log.getOrigin().z();
            const double t = s + log.getLength();
            if (s < a && b < t) {
                FlatCut inner = flatCut;
                inner.setInner(true);
                // Offsets of inner cuts count from the log's own start, not from the wall's.
                inner.setOffset(a - s);
                log.addFlatCut(inner);
                break;
            }
            if (s < a && a < t && t < b) {
                // An existing end keeps its kind and just receives the flat cut; a default end is
                // created where there is none to carry it.
                if (!log.getFinishEnd())
                    log.setFinishEnd(std::make_unique<DefaultBeamEnd>());
                log.getFinishEnd()->getFlatCut().setType(flatCut.getType());
                log.getFinishEnd()->getFlatCut().setWidth(t - a);
            } else if (a < s && s < b && b < t) {
                if (!log.getStartEnd())
                    log.setStartEnd(std::make_unique<DefaultBeamEnd>());
                log.getStartEnd()->getFlatCut().setType(flatCut.getType());
                log.getStartEnd()->getFlatCut().setWidth(b - s);
            }
        }
    }
    invalidateCaches();
}

}  // namespace logic_model
