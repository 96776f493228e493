#pragma once

// Seeded outlines for the straight skeleton's differential test and its
// benchmark: house plans drawn on a coarse grid, where many events fall at
// one time, and random stars, where almost none do.

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "geometry/values/numeric.h"
#include "geometry/values/point2d.h"

namespace skeleton_outlines {

using math::geometry2D::Point;

struct CellGrid {
    int width = 0;
    int height = 0;
    std::vector<char> cells;

    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && cells[y * width + x]; }
    void set(int x, int y) { cells[y * width + x] = 1; }
};

// Empty cells the outside cannot reach are filled, and so is one cell of every
// pair of filled cells that touch only at a corner: what is left has one
// simple outline.
inline void makeSimple(CellGrid& grid)
{
    for (bool changed = true; changed;) {
        changed = false;
        std::vector<char> outside(grid.cells.size(), 0);
        std::vector<std::pair<int, int>> stack;
        for (int x = 0; x < grid.width; ++x)
            stack.insert(stack.end(), {{x, 0}, {x, grid.height - 1}});
        for (int y = 0; y < grid.height; ++y)
            stack.insert(stack.end(), {{0, y}, {grid.width - 1, y}});
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            if (x < 0 || y < 0 || x >= grid.width || y >= grid.height || grid.at(x, y) || outside[y * grid.width + x])
                continue;
            outside[y * grid.width + x] = 1;
            stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        for (int y = 0; y < grid.height; ++y) {
            for (int x = 0; x < grid.width; ++x) {
                if (!grid.at(x, y) && !outside[y * grid.width + x]) {
                    grid.set(x, y);
                    changed = true;
                }
            }
        }
        for (int y = 0; y + 1 < grid.height; ++y) {
            for (int x = 0; x + 1 < grid.width; ++x) {
                const bool a = grid.at(x, y), b = grid.at(x + 1, y), c = grid.at(x, y + 1), d = grid.at(x + 1, y + 1);
                if (a == d && b == c && a != b) {
                    grid.set(a ? x + 1 : x, y);
                    changed = true;
                }
            }
        }
    }
}

// The counter-clockwise outline of the filled cells, in grid corners, without
// straight corners.
inline std::vector<std::pair<int, int>> traceOutline(const CellGrid& grid)
{
    // Every boundary side of a filled cell, inside on its left, keyed by its
    // start corner; a simple outline has one side leaving each corner.
    const int w = grid.width + 1;
    std::vector<int> nextCorner((grid.width + 1) * (grid.height + 1), -1);
    int start = -1;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (!grid.at(x, y))
                continue;
            if (!grid.at(x, y - 1))
                nextCorner[y * w + x] = y * w + x + 1;
            if (!grid.at(x + 1, y))
                nextCorner[y * w + x + 1] = (y + 1) * w + x + 1;
            if (!grid.at(x, y + 1))
                nextCorner[(y + 1) * w + x + 1] = (y + 1) * w + x;
            if (!grid.at(x - 1, y))
                nextCorner[(y + 1) * w + x] = y * w + x;
            if (start < 0)
                start = y * w + x;
        }
    }
    std::vector<std::pair<int, int>> corners;
    int c = start;
    do {
        corners.emplace_back(c % w, c / w);
        c = nextCorner[c];
    } while (c != start && c >= 0);

    std::vector<std::pair<int, int>> outline;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = corners[(i + n - 1) % n];
        const auto& q = corners[i];
        const auto& r = corners[(i + 1) % n];
        if ((q.first - p.first) * (r.second - q.second) != (q.second - p.second) * (r.first - q.first))
            outline.push_back(q);
    }
    return outline;
}

// A union of rectangles on a grid of 600, 900 or 1200 mm cells, each added
// one touching the plan so far, with 4 to maxCorners corners. Chamfered
// outlines have some corners cut at 45 degrees by 150 mm steps, always less
// than half a cell so that no two cuts meet.
inline std::vector<Point> houseOutline(std::mt19937& random, bool chamfered, int maxCorners = 40)
{
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (;;) {
        const double cell = 300.0 * pick(2, 4);
        CellGrid grid;
        grid.width = pick(4, 14);
        grid.height = pick(4, 14);
        grid.cells.assign(grid.width * grid.height, 0);
        const int rectangles = pick(1, 7);
        for (int placed = 0, tries = 0; placed < rectangles && tries < 50; ++tries) {
            const int w = pick(1, std::max(2, grid.width * 2 / 3));
            const int h = pick(1, std::max(2, grid.height * 2 / 3));
            const int x0 = pick(0, grid.width - w);
            const int y0 = pick(0, grid.height - h);
            bool touches = placed == 0;
            for (int y = y0; y < y0 + h && !touches; ++y) {
                for (int x = x0; x < x0 + w && !touches; ++x)
                    touches = grid.at(x, y) || grid.at(x - 1, y) || grid.at(x + 1, y) || grid.at(x, y - 1) ||
                              grid.at(x, y + 1);
            }
            if (!touches)
                continue;
            for (int y = y0; y < y0 + h; ++y) {
                for (int x = x0; x < x0 + w; ++x)
                    grid.set(x, y);
            }
            ++placed;
        }
        makeSimple(grid);
        const std::vector<std::pair<int, int>> corners = traceOutline(grid);
        if (corners.size() < 4 || static_cast<int>(corners.size()) > maxCorners)
            continue;

        std::vector<Point> outline;
        const std::size_t n = corners.size();
        int budget = maxCorners - static_cast<int>(n);
        const int steps = static_cast<int>(cell / 300.0);  // 150 mm steps below half a cell
        for (std::size_t i = 0; i < n; ++i) {
            const Point q(corners[i].first * cell, corners[i].second * cell);
            if (!chamfered || budget == 0 || pick(0, 2) != 0) {
                outline.push_back(q);
                continue;
            }
            const Point p(corners[(i + n - 1) % n].first * cell, corners[(i + n - 1) % n].second * cell);
            const Point r(corners[(i + 1) % n].first * cell, corners[(i + 1) % n].second * cell);
            const double leg = 150.0 * pick(1, steps - 1);
            const double lp = std::hypot(q.x - p.x, q.y - p.y);
            const double lr = std::hypot(r.x - q.x, r.y - q.y);
            outline.emplace_back(q.x + (p.x - q.x) * leg / lp, q.y + (p.y - q.y) * leg / lp);
            outline.emplace_back(q.x + (r.x - q.x) * leg / lr, q.y + (r.y - q.y) * leg / lr);
            --budget;
        }
        return outline;
    }
}

// Corners at equal angle steps with radii drawn between half and the whole
// radius: always simple, about half of the corners reflex, and hardly two
// events at one time.
inline std::vector<Point> randomStar(int n, double radius, std::mt19937& random)
{
    std::uniform_real_distribution<double> scale(0.5, 1.0);
    std::vector<Point> star;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * math::pi * i / n;
        const double r = radius * scale(random);
        star.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return star;
}

}  // namespace skeleton_outlines
