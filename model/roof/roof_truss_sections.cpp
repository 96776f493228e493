// Trusses from the points where vertical cuts meet the roof's surfaces.
#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/values/numeric.h"
#include "geometry/values/point_order3d.h"
#include "model/core/profile.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"

namespace logic_model {

namespace {

using Point3 = math::geometry3D::Point;

constexpr double kCoincidence = 0.001;
// Points closer than this make no piece of a truss: the roof's own graph
// merges its points as near (the straight skeleton's nodes), and a cut at a
// glancing angle through a joint of several surfaces finds it in pieces a
// few millimetres apart.
constexpr double kShortestPiece = 10.0;
// tan 1°: a step whose plan length is less than this part of its rise.
constexpr double kPlumbSlope = 0.017455;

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

// Whether the step from a to b rises (or falls) steeper than any rafter
// stands: within a degree of plumb.
bool plumb(const Point3& a, const Point3& b)
{
    const double plan = std::hypot(b.x() - a.x(), b.y() - a.y());
    const double rise = std::fabs(b.z() - a.z());
    return rise > kCoincidence && plan < kPlumbSlope * rise;
}

// The distance of p from the line through a and b.
double offLine(const Point3& p, const Point3& a, const Point3& b)
{
    const math::geometry3D::Vector ab = b - a;
    const double length = ab.length();
    return length > 0.0 ? ab.cross(p - a).length() / length : (p - a).length();
}

// A cut passing a few millimetres from a corner of the roof finds slivers of
// its surfaces there: inner points nearer than a piece to the line through
// their neighbours make no kink a rafter follows, and are dropped, the
// nearest first, so the truss keeps to the roof within that.
void dropSlightKinks(std::vector<Point3>& part)
{
    while (part.size() > 2) {
        std::size_t slightest = 0;
        double least = kShortestPiece;
        for (std::size_t i = 1; i + 1 < part.size(); ++i) {
            const double off = offLine(part[i], part[i - 1], part[i + 1]);
            if (off < least) {
                least = off;
                slightest = i;
            }
        }
        if (slightest == 0)
            return;
        part.erase(part.begin() + static_cast<std::ptrdiff_t>(slightest));
    }
}

// The run with a point repeated in it (a joint of three surfaces' cuts, or
// points nearer than a piece) taken once, parted at its plumb steps, which no
// rafter takes: a repeated point leaves the truss no plane to lie in, and a
// rafter between points that stand one over the other in the plan would
// stand on its end.
std::vector<std::vector<Point3>> rafterRuns(const std::vector<Point3>& run)
{
    std::vector<std::vector<Point3>> parts(1);
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (!parts.back().empty() && (run[i] - parts.back().back()).length() < kShortestPiece)
            continue;
        if (i > 0 && plumb(run[i - 1], run[i]))
            parts.emplace_back();
        parts.back().push_back(run[i]);
    }
    parts.erase(std::remove_if(parts.begin(), parts.end(),
                               [](const std::vector<Point3>& part) { return part.size() < 2; }),
                parts.end());
    for (std::vector<Point3>& part : parts)
        dropSlightKinks(part);
    return parts;
}

double outlineLength(const std::vector<math::geometry2D::Point>& outline)
{
    double length = 0.0;
    for (std::size_t i = 1; i < outline.size(); ++i)
        length += (outline[i] - outline[i - 1]).length();
    return length;
}

// The trusses of one rafter run. A run shorter than the rafters are high
// makes none: a cut grazing a corner of the roof finds a sliver there that
// no workshop cuts, and that lies in a face once its bump is dropped. A run
// whose apex would leave a member longer than its cuts allow is parted
// there, each part ending on the roof's line at the apex.
void appendRunTrusses(Roof& roof, Profile* rafters, std::vector<Point3> run)
{
    auto truss = std::make_unique<Truss>(&roof);
    truss->setProfile(rafters);
    truss->setGeometry(std::move(run), math::geometry3D::Vector(), math::geometry3D::Vector());
    if (rafters) {
        const std::vector<math::geometry2D::Point>& outline = truss->getOutline();
        const double h = rafters->getBeamProfile(Profile::kFullSection)->getRowHeight();
        if (outlineLength(outline) < h)
            return;
        if (const std::size_t apex = apexToPart(outline, h)) {
            const math::geometry3D::Affine toRoof = truss->localTransform();
            std::vector<Point3> below;
            std::vector<Point3> beyond;
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Point3 p = toRoof.apply(Point3(outline[i].x, outline[i].y, 0.0));
                if (i <= apex)
                    below.push_back(p);
                if (i >= apex)
                    beyond.push_back(p);
            }
            appendRunTrusses(roof, rafters, std::move(below));
            appendRunTrusses(roof, rafters, std::move(beyond));
            return;
        }
    }
    roof.appendTruss(std::move(truss));
}

}  // namespace

void Roof::createTrusses(std::vector<std::vector<math::geometry3D::Point>> sections,
                         std::vector<std::vector<math::geometry3D::Point>>)
{
    Profile* rafters = activeProfile(Profile::kRafters);
    for (std::vector<Point3>& section : sections) {
        // stable: points equal within the tolerance keep their cut order
        std::stable_sort(section.begin(), section.end(), math::geometry3D::lessWithTolerance);
        // Points nearer than a piece are one: the cuts of several surfaces
        // through one joint join there.
        for (std::size_t i = 1; i < section.size(); ++i)
            if ((section[i] - section[i - 1]).length() < kShortestPiece)
                section[i] = section[i - 1];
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
        for (const std::vector<Point3>& run : runs)
            for (std::vector<Point3>& part : rafterRuns(run))
                appendRunTrusses(*this, rafters, std::move(part));
    }
}

}  // namespace logic_model
