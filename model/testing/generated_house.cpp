/*
 * Builds plain test houses inside the singleton project: the project is started anew, walls are
 * drawn from a layout's numbers, and columns or shorter logs can be added to the result. The
 * layouts are plain values, so the same numbers ask for the same walls. Cutting works on the walls
 * present when it is called, so it has to follow the drawing. Counting after a cut sees the
 * pieces, not the logs as first drawn.
 */
#include "model/testing/generated_house.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/column.h"
#include "model/walls/wall.h"

namespace model_testing {

using math::geometry3D::Point;

// The house belongs to the project singleton; a second call starts a new project, so references
// from before it must not be kept.
logic_model::House& newHouseWithLogProfile()
{
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    logic_model::House& house = *project.getHouse();
    house.getProfileLibrary()->addProfile(logic_model::Profile());
    return house;
}

void drawWalls(logic_model::House& house, const CrossingWalls& layout)
{
    // Three walls 5000 apart stand at 0, 5000 and 10000: they span two gaps, not three.
    const double spanX = layout.spacing * (layout.alongZ - 1);
    const double spanZ = layout.spacing * (layout.alongX - 1);
    for (int i = 0; i < layout.alongZ; ++i)
        house.createWall(Point(i * layout.spacing, 0, 0), Point(i * layout.spacing, 0, spanZ), 0,
                         layout.lastCourse);
    for (int j = 0; j < layout.alongX; ++j)
        house.createWall(Point(0, 0, j * layout.spacing), Point(spanX, 0, j * layout.spacing), 0,
                         layout.lastCourse);
}

BoxesOfWalls boxesOfAboutLogs(int logs)
{
    constexpr int kLogsPerBox = 60;
    int across = 0;
    int down = 0;
    // The general rule below would give some of these sizes another shape: for 5000 it finds 84
    // boxes, 9 down and 10 across, which makes 90 boxes and 5,400 logs.
    switch (logs) {
    case 2500:  // 2,520 logs
        across = 7, down = 6;
        break;
    case 5000:  // 5,040 logs
        across = 12, down = 7;
        break;
    case 10000:  // 10,080 logs
        across = 14, down = 12;
        break;
    case 20000:  // 20,160 logs
        across = 24, down = 14;
        break;
    default: {
        // Rounded up twice, so never fewer logs than asked: 1000 logs need 17 boxes, 4 down and 5
        // across, giving 20. Zero still gives one box.
        const int boxes = std::max(1, (logs + kLogsPerBox - 1) / kLogsPerBox);
        down = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(boxes))));
        across = (boxes + down - 1) / down;
        break;
    }
    }
    return BoxesOfWalls{across, down, 6000.0, 2000.0, 14};
}

void drawWalls(logic_model::House& house, const BoxesOfWalls& layout)
{
    for (int i = 0; i < layout.across; ++i)
        for (int j = 0; j < layout.down; ++j) {
            const double x = i * (layout.side + layout.gap);
            const double z = j * (layout.side + layout.gap);
            const Point a(x, 0, z), b(x, 0, z + layout.side), c(x + layout.side, 0, z + layout.side),
                d(x + layout.side, 0, z);
            // Each wall starts where the one before it ended, and the last closes the box at a.
            house.createWall(a, b, 0, layout.lastCourse);
            house.createWall(b, c, 0, layout.lastCourse);
            house.createWall(c, d, 0, layout.lastCourse);
            house.createWall(d, a, 0, layout.lastCourse);
        }
}

void drawWalls(logic_model::House& house, const ParallelWalls& layout)
{
    for (int i = 0; i < layout.count; ++i)
        house.createWall(Point(i * layout.spacing, 0, 0), Point(i * layout.spacing, 0, layout.length), 0,
                         layout.lastCourse);
}

void placeColumns(logic_model::House& house, const ColumnGrid& layout)
{
    std::vector<logic_model::Profile*> profiles;
    for (int k = 0; k < layout.profiles; ++k) {
        logic_model::Profile source;
        source.setKind(logic_model::Profile::kColumns);
        profiles.push_back(house.getProfileLibrary()->addProfile(source));
    }
    // The profile count and perRow are both divisors here, so they must be at least 1 when there
    // are columns.
    for (int i = 0; i < layout.count; ++i) {
        logic_model::Column& column = house.getColumns().emplace_back();
        column.linkProfile(profiles[i % layout.profiles]);
        // With 5 to a row, column 7 stands third in the second row.
        const double x = layout.originX + layout.spacing * (i % layout.perRow);
        const double z = layout.originZ + layout.spacing * (i / layout.perRow);
        column.setGuidePoints(Point(x, 0, z), Point(x, layout.height, z));
    }
}

void cutLogsInto(logic_model::House& house, double pieceLength)
{
    // A split invalidates the course's iteration, so each cut starts over.
    for (logic_model::Wall* wall : house.getWalls())
        for (logic_model::BeamsRow& course : wall->getRows())
            for (bool cut = true; cut;) {
                cut = false;
                // The allowance of 1 keeps a piece that is a rounding error too long from being
                // cut again.
                for (logic_model::Beam& log : course.getBeams())
                    if (log.getLength() > pieceLength + 1.0) {
                        log.split(pieceLength);
                        cut = true;
                        break;
                    }
            }
}

long long logCount(const logic_model::House& house)
{
    long long count = 0;
    for (const logic_model::Wall* wall : house.getWalls())
        for (const logic_model::BeamsRow& course : wall->getRows())
            count += static_cast<long long>(course.getBeamCount());
    return count;
}

}  // namespace model_testing
