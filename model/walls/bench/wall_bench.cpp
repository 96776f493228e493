// Laying out the walls of a house outline: four walls of a 12 x 9 m outline,
// 20 courses each, eight openings cut through with their casing bands, then
// doweled with the default settings.
#include <benchmark/benchmark.h>

#include <array>
#include <list>

#include "model/core/profile.h"
#include "model/core/project_params.h"
#include "model/walls/wall.h"

namespace {

using logic_model::EmbrasureContour;
using logic_model::EmbrasurePlacement;
using logic_model::Profile;
using logic_model::Wall;
using math::geometry3D::Point;

EmbrasureContour rectangle(double width, double height)
{
    EmbrasureContour contour;
    // The outline lies in the plane x = 0, with height along y and width along z.
    contour.setPoints({Point(0, 0, 0), Point(0, height, 0), Point(0, height, width), Point(0, 0, width)});
    return contour;
}

void BM_CutAndDowelFourWalls(benchmark::State& state)
{
    // The profile is declared outside the loop because the walls hold a pointer to it and must be
    // destroyed first.
    Profile profile;
    const std::array<Point, 4> corners{Point(0, 0, 0), Point(0, 0, 12000), Point(9000, 0, 12000), Point(9000, 0, 0)};
    const logic_model::ProjectParamsNagel dowels;
    for (auto _ : state) {
        // The walls live inside the timed loop, so building and destroying them is part of the
        // measured time.
        std::list<Wall> walls;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point& a = corners[i];
            // The modulo closes the outline: the last wall runs from corner 3 back to corner 0.
            // Even indexes are the 12000 walls, odd ones the 9000 walls.
            const Point& b = corners[(i + 1) % corners.size()];
            const double length = (b - a).length();
            Wall& wall = walls.emplace_back(nullptr, Wall::wallFrame(a, b, profile.getWidth()), length, &profile,
                                            i % 2 == 0 ? Wall::kAllFull : Wall::kBottomHalf, 0, 19);
            wall.addEmbrasure(EmbrasurePlacement{1000, 850, false}, rectangle(1200, 1400), 0);
            // Placed from the wall's far end: at 9500 on the long walls and 6500 on the short
            // ones.
            wall.addEmbrasure(EmbrasurePlacement{length - 2500, 0, false}, rectangle(900, 2100), 1);
            for (int k = 0; k < wall.getEmbrasureCount(); ++k) {
                if (const logic_model::Embrasure* opening = wall.getEmbrasure(k))
                    wall.cutOpening(*opening, logic_model::OpeningCutParams());
            }
            // Dowels come last because their spacing depends on log ends, which the openings have
            // just changed.
            wall.placeDowels(dowels.step, dowels.distanceFromEnds, dowels.distanceFromNotches, dowels.minDistance,
                             dowels.length, dowels.diameter);
        }
        // Using a result keeps the compiler from dropping the work as unused.
        benchmark::DoNotOptimize(walls.back().getRow(10));
    }
}
BENCHMARK(BM_CutAndDowelFourWalls)->Unit(benchmark::kMillisecond);

}  // namespace
