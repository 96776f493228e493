// The straight skeleton against CGAL's on seeded generated outlines. The
// suite runs a few thousand; TARVEL_SKELETON_SWEEP=N runs N house outlines
// and N stars instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/skeleton/straight_skeleton.h"
#include "geometry/skeleton/tests/reference_skeleton.h"
#include "geometry/skeleton/tests/skeleton_checks.h"
#include "geometry/skeleton/tests/skeleton_outlines.h"

namespace {

using math::geometry2D::Point;
using math::geometry2D::StraightSkeleton;

// Points that stand for one node, whichever side computed them.
constexpr double kSamePoint = 1.0;

// A skeleton as the roof reads it: its points, contour first, and its arcs
// (contour sides left out) as index pairs.
struct Graph {
    std::vector<Point> points;
    std::vector<std::pair<int, int>> arcs;
};

double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Graph ourSkeleton(const std::vector<Point>& contour)
{
    std::vector<math::geometry3D::Point> points;
    std::vector<logic_model::RoofEdge> edges;
    math::geometry2D::straightSkeleton(contour, points, edges);
    Graph g;
    for (const math::geometry3D::Point& p : points)
        g.points.emplace_back(p.x(), p.y());
    for (std::size_t i = contour.size(); i < edges.size(); ++i)
        g.arcs.emplace_back(edges[i].getFirstIndex(), edges[i].getSecondIndex());
    return g;
}

std::vector<Point> counterClockwise(std::vector<Point> contour)
{
    double area = 0.0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Point& a = contour[i];
        const Point& b = contour[(i + 1) % contour.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0.0)
        std::reverse(contour.begin(), contour.end());
    return contour;
}

// The program's output rule applied to arcs in the order given: nodes nearer
// than the merge radius become one point at the midpoint of the stored one
// and the new one, arcs no longer than the minimum length are left out, and
// an arc is kept once. Fed the reference's arcs in the order our run makes
// them (by the time of the later end, from the earlier end), it mostly meets
// close nodes in our order too.
Graph mergeInOrder(const std::vector<Point>& contour, const std::vector<std::pair<Point, Point>>& computed)
{
    Graph g;
    g.points = counterClockwise(contour);
    const auto findPoint = [&](const Point& p) {
        for (std::size_t k = 0; k < g.points.size(); ++k) {
            if (distance(g.points[k], p) < StraightSkeleton::kMergeRadius) {
                g.points[k] = Point((g.points[k].x + p.x) / 2.0, (g.points[k].y + p.y) / 2.0);
                return static_cast<int>(k);
            }
        }
        g.points.push_back(p);
        return static_cast<int>(g.points.size() - 1);
    };
    for (const std::pair<Point, Point>& arc : computed) {
        if (distance(arc.first, arc.second) <= StraightSkeleton::kMinArcLength)
            continue;
        const int i = findPoint(arc.first);
        const int j = findPoint(arc.second);
        const bool known = std::any_of(g.arcs.begin(), g.arcs.end(), [&](const std::pair<int, int>& x) {
            return (x.first == i && x.second == j) || (x.first == j && x.second == i);
        });
        if (i != j && !known)
            g.arcs.emplace_back(i, j);
    }
    return g;
}

// The merge radius and the minimum arc length applied the same way to a
// skeleton from either side. The program's own rule moves a stored node to
// its midpoint with each newcomer, so where distinct nodes lie closer than the
// radius its result depends on the order the arcs come in, which two
// implementations never share. Here points closer than the radius join in one
// group whatever the order, placed at the mean of its distinct points.
Graph mergeNodes(const std::vector<Point>& contour, const std::vector<std::pair<Point, Point>>& computed)
{
    std::vector<Point> all = counterClockwise(contour);
    std::vector<std::pair<int, int>> ends;
    for (const std::pair<Point, Point>& arc : computed) {
        if (distance(arc.first, arc.second) <= StraightSkeleton::kMinArcLength)
            continue;
        all.push_back(arc.first);
        all.push_back(arc.second);
        ends.emplace_back(static_cast<int>(all.size() - 2), static_cast<int>(all.size() - 1));
    }

    std::vector<int> group(all.size());
    std::iota(group.begin(), group.end(), 0);
    const std::function<int(int)> root = [&](int i) { return group[i] == i ? i : group[i] = root(group[i]); };
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (distance(all[i], all[j]) < StraightSkeleton::kMergeRadius)
                group[root(static_cast<int>(j))] = root(static_cast<int>(i));
        }
    }

    // Each group's distinct points (coincident copies counted once), in the
    // order of their first member, so contour corners keep their order.
    std::vector<int> index(all.size(), -1);
    std::vector<std::vector<Point>> members;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int r = root(static_cast<int>(i));
        if (index[r] < 0) {
            index[r] = static_cast<int>(members.size());
            members.emplace_back();
        }
        std::vector<Point>& m = members[index[r]];
        if (std::none_of(m.begin(), m.end(), [&](const Point& p) { return distance(p, all[i]) < 1e-3; }))
            m.push_back(all[i]);
    }
    Graph g;
    for (const std::vector<Point>& m : members) {
        double x = 0.0;
        double y = 0.0;
        for (const Point& p : m) {
            x += p.x;
            y += p.y;
        }
        g.points.emplace_back(x / static_cast<double>(m.size()), y / static_cast<double>(m.size()));
    }
    for (const std::pair<int, int>& e : ends) {
        const int a = index[root(e.first)];
        const int b = index[root(e.second)];
        const bool known = std::any_of(g.arcs.begin(), g.arcs.end(), [&](const std::pair<int, int>& x) {
            return (x.first == a && x.second == b) || (x.first == b && x.second == a);
        });
        if (a != b && !known)
            g.arcs.emplace_back(a, b);
    }
    return g;
}

// Our skeleton as computed, before the program's output rule.
std::vector<std::pair<Point, Point>> ourComputedArcs(const std::vector<Point>& contour)
{
    StraightSkeleton skeleton(contour);
    skeleton.run();
    return skeleton.getComputedArcs();
}

// A merged graph in the program's output form: the contour's n corners and
// sides first.
skeleton_checks::Skeleton asSkeleton(const Graph& g, std::size_t n)
{
    skeleton_checks::Skeleton s;
    for (const Point& p : g.points)
        s.points.emplace_back(p.x, p.y, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        s.edges.emplace_back(static_cast<int>(i), static_cast<int>((i + 1) % n));
    for (const std::pair<int, int>& arc : g.arcs)
        s.edges.emplace_back(arc.first, arc.second);
    return s;
}

std::vector<std::pair<Point, Point>> cgalArcs(const std::vector<Point>& contour)
{
    return reference_skeleton::cgalSkeleton(counterClockwise(contour)).arcs;
}

// Two arcs leaving one node in one direction: a face of no area between
// them. No exact skeleton has one; CGAL leaves one where a side shrinks to
// nothing between two vertices that go on in step (their other sides lie on
// one line), and places the ridge between those sides' faces, which share a
// plane, along the empty face instead of square to the line.
bool hasFaceWithoutArea(const std::vector<std::pair<Point, Point>>& arcs)
{
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        for (std::size_t j = i + 1; j < arcs.size(); ++j) {
            for (const Point& node : {arcs[i].first, arcs[i].second}) {
                const Point& a = distance(arcs[i].first, node) < 1e-6 ? arcs[i].second : arcs[i].first;
                const Point* b = nullptr;
                if (distance(arcs[j].first, node) < 1e-6)
                    b = &arcs[j].second;
                else if (distance(arcs[j].second, node) < 1e-6)
                    b = &arcs[j].first;
                if (b == nullptr)
                    continue;
                const double ux = a.x - node.x, uy = a.y - node.y, vx = b->x - node.x, vy = b->y - node.y;
                const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
                if (lengths > 0.0 && std::fabs(ux * vy - uy * vx) < 1e-9 * lengths && ux * vx + uy * vy > 0.0)
                    return true;
            }
        }
    }
    return false;
}

// Points match one to one within kSamePoint, and arcs as point pairs; the
// text says what differs, empty when nothing does.
std::string difference(const Graph& ours, const Graph& reference)
{
    std::ostringstream out;
    std::vector<char> used(reference.points.size(), 0);
    for (const Point& p : ours.points) {
        bool found = false;
        for (std::size_t k = 0; k < reference.points.size() && !found; ++k) {
            if (!used[k] && distance(p, reference.points[k]) < kSamePoint)
                used[k] = found = true;
        }
        if (!found)
            out << " extra point (" << p.x << ", " << p.y << ");";
    }
    for (std::size_t k = 0; k < reference.points.size(); ++k) {
        if (!used[k])
            out << " missing point (" << reference.points[k].x << ", " << reference.points[k].y << ");";
    }

    const auto same = [](const Graph& a, const std::pair<int, int>& x, const Graph& b, const std::pair<int, int>& y) {
        const Point& a0 = a.points[x.first];
        const Point& a1 = a.points[x.second];
        const Point& b0 = b.points[y.first];
        const Point& b1 = b.points[y.second];
        return (distance(a0, b0) < kSamePoint && distance(a1, b1) < kSamePoint) ||
               (distance(a0, b1) < kSamePoint && distance(a1, b0) < kSamePoint);
    };
    std::vector<char> matched(reference.arcs.size(), 0);
    for (const std::pair<int, int>& arc : ours.arcs) {
        bool found = false;
        for (std::size_t k = 0; k < reference.arcs.size() && !found; ++k) {
            if (!matched[k] && same(ours, arc, reference, reference.arcs[k]))
                matched[k] = found = true;
        }
        if (!found) {
            const Point& a = ours.points[arc.first];
            const Point& b = ours.points[arc.second];
            out << " extra arc (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ");";
        }
    }
    for (std::size_t k = 0; k < reference.arcs.size(); ++k) {
        if (!matched[k]) {
            const Point& a = reference.points[reference.arcs[k].first];
            const Point& b = reference.points[reference.arcs[k].second];
            out << " missing arc (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ");";
        }
    }
    return out.str();
}

// The outline in the "n x y x y ..." form, to rerun a failure by hand.
std::string describe(const std::vector<Point>& contour)
{
    std::ostringstream out;
    out.precision(17);
    out << contour.size();
    for (const Point& p : contour)
        out << ' ' << p.x << ' ' << p.y;
    return out.str();
}

int sweepSize(int suite)
{
    const char* sweep = std::getenv("TARVEL_SKELETON_SWEEP");
    const int n = sweep ? std::atoi(sweep) : 0;
    return n > 0 ? n : suite;
}

// How outlines came out against the reference.
struct Tally {
    int outlines = 0;
    int corners = 0;
    // The skeletons differ.
    int differ = 0;
    // The skeletons agree, but the program's merge rule, whose result hangs
    // on the order it meets close nodes in, left a node over a millimetre
    // from where the reference's nodes merged.
    int mergeOrderOnly = 0;
    // The reference has a face without area (see hasFaceWithoutArea).
    int referenceWithEmptyFace = 0;

    void check(int seed, const std::vector<Point>& contour, const std::vector<std::pair<Point, Point>>& reference)
    {
        check(seed, contour, reference, ourSkeleton(contour), ourComputedArcs(contour));
    }

    // Ours given as its output and as computed, before the merge rule.
    void check(int seed, const std::vector<Point>& contour, const std::vector<std::pair<Point, Point>>& reference,
               const Graph& ours, const std::vector<std::pair<Point, Point>>& computed)
    {
        ++outlines;
        corners += static_cast<int>(contour.size());
        if (difference(ours, mergeInOrder(contour, reference)).empty())
            return;
        const std::string diff = difference(mergeNodes(contour, computed), mergeNodes(contour, reference));
        if (diff.empty()) {
            ++mergeOrderOnly;
        } else if (hasFaceWithoutArea(reference)) {
            // No reference to go by: ours must still make a roof (its nodes
            // merged in any order, so that the merge rule does not decide).
            ++referenceWithEmptyFace;
            SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << describe(contour));
            skeleton_checks::expectRoofPlanesOf(counterClockwise(contour),
                                                asSkeleton(mergeNodes(contour, computed), contour.size()));
        } else if (++differ <= 10) {
            ADD_FAILURE() << "seed " << seed << ": " << describe(contour) << "\n" << diff;
        }
    }

    void report(const char* what) const
    {
        std::cout << "[ skeleton ] " << outlines << " " << what << ", " << corners << " corners: " << differ
                  << " differ from CGAL; " << mergeOrderOnly
                  << " more only by the order the 10 mm merge meets close nodes in; " << referenceWithEmptyFace
                  << " where CGAL's has a face without area\n";
    }
};

TEST(StraightSkeletonReference, HouseOutlinesMatchCgalEitherWayRound)
{
    // Every second outline has chamfered corners.
    Tally tally;
    const int count = sweepSize(2000);
    for (int seed = 1; seed <= count; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        const std::vector<Point> outline = skeleton_outlines::houseOutline(random, seed % 2 == 0);
        const std::vector<std::pair<Point, Point>> reference = cgalArcs(outline);
        tally.check(seed, outline, reference);
        tally.check(seed, std::vector<Point>(outline.rbegin(), outline.rend()), reference);
    }
    tally.report("house outlines, both ways round");
    EXPECT_EQ(tally.differ, 0);
    // Distinct nodes closer than the merge radius come with chamfers only.
    EXPECT_LE(tally.mergeOrderOnly * 50, tally.outlines);
}

TEST(StraightSkeletonReference, HouseOutlinesTurnedAndMovedMatchCgalOnTheGrid)
{
    // A plan drawn at an angle, far from the origin: no coordinate is round
    // any more, yet events still fall together. Ours, turned back, must match
    // CGAL's on the outline as drawn on the grid.
    Tally tally;
    const int count = sweepSize(500);
    for (int seed = 1; seed <= count; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        const std::vector<Point> outline = skeleton_outlines::houseOutline(random, seed % 2 == 0);
        const double angle = 0.3 * (seed % 7) + 0.01;
        const Point shift(123456.7, -98765.4);
        const auto turnBack = [&](const Point& p) {
            const double x = p.x - shift.x;
            const double y = p.y - shift.y;
            return Point(std::cos(angle) * x + std::sin(angle) * y, -std::sin(angle) * x + std::cos(angle) * y);
        };
        std::vector<Point> moved;
        for (const Point& p : outline)
            moved.emplace_back(std::cos(angle) * p.x - std::sin(angle) * p.y + shift.x,
                               std::sin(angle) * p.x + std::cos(angle) * p.y + shift.y);

        Graph ours = ourSkeleton(moved);
        for (Point& p : ours.points)
            p = turnBack(p);
        std::vector<std::pair<Point, Point>> computed = ourComputedArcs(moved);
        for (std::pair<Point, Point>& arc : computed)
            arc = {turnBack(arc.first), turnBack(arc.second)};
        tally.check(seed, outline, cgalArcs(outline), ours, computed);
    }
    tally.report("house outlines turned and moved");
    EXPECT_EQ(tally.differ, 0);
    EXPECT_LE(tally.mergeOrderOnly * 50, tally.outlines);
}

TEST(StraightSkeletonReference, RandomStarsMatchCgal)
{
    Tally tally;
    const int count = sweepSize(400);
    for (int seed = 1; seed <= count; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        std::vector<Point> star = skeleton_outlines::randomStar(5 + seed % 96, 8000.0, random);
        if (seed % 2 == 0)
            std::reverse(star.begin(), star.end());
        tally.check(seed, star, cgalArcs(star));
    }
    tally.report("random stars");
    EXPECT_EQ(tally.differ, 0);
    EXPECT_LE(tally.mergeOrderOnly * 10, tally.outlines);
}

}  // namespace
