// Trusses from the points where vertical cuts meet the roof's surfaces.
#include <algorithm>
#include <memory>

#include "geometry/values/numeric.h"
#include "geometry/values/point_order3d.h"
#include "model/core/profile.h"
#include "model/roof/roof.h"

namespace logic_model {

namespace {

using Point3 = math::geometry3D::Point;

constexpr double kCoincidence = 0.001;

bool coincide(const Point3& a, const Point3& b)
{
    return math::isEqual(a.x(), b.x(), kCoincidence) && math::isEqual(a.y(), b.y(), kCoincidence) &&
           math::isEqual(a.z(), b.z(), kCoincidence);
}

// The runs of one sorted section: points shared by several surfaces come in
// repeats and join two pieces; a single point between pieces ends a run.
std::vector<std::vector<Point3>> splitIntoRuns(std::vector<Point3> points)
{
    std::vector<std::vector<Point3>> runs;
    std::size_t next = 0;
    while (next < points.size()) {
        std::vector<Point3> run{points[next++]};
        while (next < points.size()) {
            if (next + 1 == points.size()) {
                run.push_back(points[next++]);
                break;
            }
            if (coincide(points[next], points[next + 1])) {
                run.push_back(points[next]);
                while (next + 1 < points.size() && coincide(points[next], points[next + 1]))
                    ++next;
                ++next;  // the last copy of the joint
                continue;
            }
            run.push_back(points[next++]);
            break;
        }
        if (run.size() >= 2)
            runs.push_back(std::move(run));
    }
    return runs;
}

}  // namespace

void Roof::createTrusses(std::vector<std::vector<math::geometry3D::Point>> sections,
                         std::vector<std::vector<math::geometry3D::Point>>)
{
    Profile* rafters = activeProfile(Profile::kRafters);
    for (std::vector<Point3>& section : sections) {
        // stable: points equal within the tolerance keep their cut order
        std::stable_sort(section.begin(), section.end(), math::geometry3D::lessWithTolerance);
        while (section.size() >= 2 && coincide(section[0], section[1]))
            section.erase(section.begin());
        while (section.size() >= 2 && coincide(section[section.size() - 1], section[section.size() - 2]))
            section.pop_back();
        if (section.size() < 2)
            continue;
        std::vector<std::vector<Point3>> runs;
        if (section.size() == 2)
            runs.push_back(section);
        else
            runs = splitIntoRuns(section);
        for (std::vector<Point3>& run : runs) {
            auto truss = std::make_unique<Truss>(this);
            truss->setProfile(rafters);
            truss->setGeometry(std::move(run), math::geometry3D::Vector(), math::geometry3D::Vector());
            appendTruss(std::move(truss));
        }
    }
}

}  // namespace logic_model
