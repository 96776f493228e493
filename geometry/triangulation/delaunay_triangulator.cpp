#include "geometry/triangulation/delaunay_triangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <numeric>
#include <utility>

#include "geometry/triangulation/delaunay_angles.h"
#include "geometry/triangulation/delaunay_circle.h"
#include "geometry/triangulation/delaunay_line.h"
#include "geometry/triangulation/delaunay_point_set.h"
#include "geometry/values/numeric.h"

namespace math::delaunay {

namespace {

constexpr int kFramePoints = 12;

// A point straight to the right of p, far beyond any cross-section, gives the
// reference direction from which the search direction is turned.
constexpr double kFarRight = 10000000.0;

// The circles of the search step away from the edge by this many edge lengths.
constexpr double kCircleStep = 2.5;

// Circles tried past the first one that can hold a candidate, in case
// rounding leaves it empty.
constexpr int kSpareCircles = 8;

bool isCount(int n, const std::vector<DelaunayVertex>& points)
{
    return n >= 0 && n <= static_cast<int>(points.size());
}

bool holds(const TriangleRecord& t, int p)
{
    return t.a == p || t.b == p || t.c == p;
}

// The vertex of t that is neither p nor c; -1 for a triangle without one.
int thirdVertex(const TriangleRecord& t, int p, int c)
{
    for (int v : {t.a, t.b, t.c})
        if (v != p && v != c)
            return v;
    return -1;
}

// The nearest point to p is a Delaunay neighbour; the diameter test settles
// which of several at nearly the same distance it is. Each replacement is
// strictly nearer in exact arithmetic; the bound on replacements keeps
// rounding from making it go round in circles.
int firstNeighbour(int p, const std::vector<DelaunayVertex>& points, const std::vector<int>& byDistance)
{
    int c = byDistance.size() > 1 ? byDistance[1] : 0;
    Circle circle;
    circle.setDiameter(points[p], points[c]);
    for (std::size_t moves = 0; moves < points.size(); ++moves) {
        const auto inside = std::find_if(byDistance.begin(), byDistance.end(), [&](int q) {
            return q != p && q != c && circle.contains(points[q]);
        });
        if (inside == byDistance.end())
            break;
        c = *inside;
        circle.setDiameter(points[p], points[c]);
    }
    return c;
}

// Of the candidates, the one with the widest angle at itself over the edge
// p-c (the later one at equal angles): the Delaunay partner of the edge.
int widestCandidate(int p, int c, const std::vector<DelaunayVertex>& points, const std::vector<int>& candidates)
{
    int best = -1;
    double bestAngle = 0.0;
    for (int q : candidates) {
        const double angle = turnAngle(points[c], points[q], points[p]);
        if (best < 0 || angle >= bestAngle) {
            best = q;
            bestAngle = angle;
        }
    }
    return best;
}

// Grows circles through p and c away from the edge, to its right, until one
// holds a candidate, and takes the widest candidate in it. The circles' parts
// right of the edge are nested, so the first step whose circle can hold
// candidate q is computed directly instead of stepping out to it one circle
// at a time, which could take billions of steps for a short edge beside
// nearly collinear points.
int searchRightOf(int p, int c, const std::vector<DelaunayVertex>& points, const std::vector<int>& candidates,
                  const DelaunayVertex& farRight)
{
    const DelaunayVertex& from = points[p];
    const DelaunayVertex& to = points[c];
    const double direction = normalizeAngle(turnAngle(farRight, from, to) - pi / 2.0);
    const double ux = std::cos(direction);
    const double uy = std::sin(direction);
    const DelaunayVertex middle = DelaunayVertex::midpointOf(from, to);
    const double step = kCircleStep * distance(from, to);
    const double halfSquared = distance(from, to) * distance(from, to) / 4.0;

    // Circle k holds q when k * step * h >= (|q - middle|^2 - half^2) / 2,
    // h being q's distance ahead along the search direction.
    double firstStep = std::numeric_limits<double>::infinity();
    for (int q : candidates) {
        const double vx = points[q].x - middle.x;
        const double vy = points[q].y - middle.y;
        const double ahead = vx * ux + vy * uy;
        const double excess = vx * vx + vy * vy - halfSquared;
        if (excess <= 0.0)
            firstStep = std::min(firstStep, 1.0);
        else if (ahead > 0.0)
            firstStep = std::min(firstStep, excess / (2.0 * ahead * step));
    }

    if (std::isfinite(firstStep)) {
        std::vector<int> inside;
        const double start = std::max(1.0, std::floor(firstStep));
        for (int spare = 0; spare <= kSpareCircles; ++spare) {
            const double k = start + spare;
            const DelaunayVertex centre(0, middle.x + k * step * ux, middle.y + k * step * uy);
            Circle circle;
            circle.setCentreRadius(centre, distance(centre, from));
            for (int q : candidates)
                if (circle.contains(points[q]))
                    inside.push_back(q);
            if (!inside.empty())
                return widestCandidate(p, c, points, inside);
        }
    }
    // Rounding kept every circle empty: the limit of the growing circles is
    // the whole right side.
    return widestCandidate(p, c, points, candidates);
}

}  // namespace

int framePointCount()
{
    return kFramePoints;
}

bool clearTable(int count, IndexTable& table)
{
    if (count < 0)
        return false;
    table.assign(static_cast<std::size_t>(count), {});
    return true;
}

bool addFramePoints(int n, std::vector<DelaunayVertex>& points)
{
    if (!isCount(n, points))
        return false;
    const Box inner = boundingBox(n, points);
    const double xmin = inner.xmin - inner.width() / 2.0;
    const double xmax = inner.xmax + inner.width() / 2.0;
    const double ymin = inner.ymin - inner.height() / 2.0;
    const double ymax = inner.ymax + inner.height() / 2.0;
    const double w = xmax - xmin;
    const double h = ymax - ymin;
    const std::pair<double, double> frame[kFramePoints] = {
        {xmin, ymin},          {xmin, ymin + h / 3.0},       {xmin, ymin + 2.0 * h / 3.0},
        {xmin, ymax},          {xmin + w / 3.0, ymax},       {xmin + 2.0 * w / 3.0, ymax},
        {xmax, ymax},          {xmax, ymin + 2.0 * h / 3.0}, {xmax, ymin + h / 3.0},
        {xmax, ymin},          {xmin + 2.0 * w / 3.0, ymin}, {xmin + w / 3.0, ymin},
    };
    for (int i = 0; i < kFramePoints; ++i)
        points.emplace_back(n + i, frame[i].first, frame[i].second);
    return true;
}

bool gridOrder(int n, const std::vector<DelaunayVertex>& points, std::vector<int>& order)
{
    if (!isCount(n, points))
        return false;
    try {
        order.resize(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        const Box box = boundingBox(n, points);
        const double cell = std::min(box.width(), box.height()) / 10.0;
        const bool finite = std::all_of(points.begin(), points.begin() + n, [](const DelaunayVertex& q) {
            return std::isfinite(q.x) && std::isfinite(q.y);
        });
        if (!finite || !(cell > 0.0) || !std::isfinite(cell))
            return true;
        // Cells stay doubles: a long thin set has more columns than an int holds.
        std::vector<std::pair<double, double>> rowColumn(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            rowColumn[i] = {std::floor((points[i].y - box.ymin) / cell), std::floor((points[i].x - box.xmin) / cell)};
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rowColumn[a] < rowColumn[b]; });
        return true;
    } catch (const std::bad_alloc&) {
        order.clear();
        return false;
    }
}

int connectPoint(int p, const std::vector<DelaunayVertex>& points, IndexTable& neighbours,
                 IndexTable& incidence, std::vector<TriangleRecord>& triangles)
{
    const int count = static_cast<int>(points.size());
    if (p < 0 || p >= count || static_cast<int>(neighbours.size()) < count ||
        static_cast<int>(incidence.size()) < count)
        return -1;
    try {
        std::vector<char> visited(points.size(), 0);
        visited[p] = 1;
        const int first = firstNeighbour(p, points, sortByDistance(points, points[p]));
        std::vector<int>& row = neighbours[p];
        row.assign({p});
        if (first == p)
            return 1;
        row.push_back(first);
        visited[first] = 1;
        const DelaunayVertex farRight(0, points[p].x + kFarRight, points[p].y);

        int c = first;
        std::vector<int> candidates;
        // A row can list each point once; the bound also ends a walk that
        // rounding sends back to points already passed.
        while (static_cast<int>(row.size()) < count) {
            // A triangle of an earlier point right of p -> c gives the next
            // neighbour without a search.
            int w = -1;
            bool closed = false;
            for (int id : incidence[c]) {
                if (id < 0 || id >= static_cast<int>(triangles.size()) || !holds(triangles[id], p))
                    continue;
                const int third = thirdVertex(triangles[id], p, c);
                if (third < 0 || third >= count)
                    continue;
                const bool cIsSecond = row.size() > 2 && row[2] == c;
                if (third == first && !cIsSecond) {
                    closed = true;
                    break;
                }
                if (!visited[third] && turnAngle(points[p], points[c], points[third]) < pi) {
                    w = third;
                    break;
                }
            }
            if (closed)
                break;

            if (w < 0) {
                Line edge;
                edge.throughPoints(points[p], points[c], true);
                candidates.clear();
                for (int q = 0; q < count; ++q)
                    if (q != p && q != c && edge.side(points[q]) == Line::Right)
                        candidates.push_back(q);
                if (candidates.empty())
                    break;
                w = searchRightOf(p, c, points, candidates, farRight);
                const int id = static_cast<int>(triangles.size());
                triangles.push_back({id, p, c, w});
                incidence[p].push_back(id);
                incidence[c].push_back(id);
                incidence[w].push_back(id);
            }

            if (w == first)
                break;
            row.push_back(w);
            visited[w] = 1;
            c = w;
        }
        return static_cast<int>(row.size());
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

bool collectTriangles(int nInput, const std::vector<int>& indexMap,
                      const std::vector<TriangleRecord>& triangleList,
                      std::vector<TriangleRecord>& output)
{
    output.clear();
    const auto inputNumber = [&](int position, int& number) {
        if (position < 0 || position >= static_cast<int>(indexMap.size()))
            return false;
        number = indexMap[position];
        return number >= 0 && number < nInput;
    };
    for (const TriangleRecord& t : triangleList) {
        TriangleRecord mapped{t.id, 0, 0, 0};
        if (inputNumber(t.a, mapped.a) && inputNumber(t.b, mapped.b) && inputNumber(t.c, mapped.c))
            output.push_back(mapped);
    }
    return true;
}

}  // namespace math::delaunay
