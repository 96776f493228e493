/*
 * Builds section outlines, measures and extrudes them, and takes them over from text files and old
 * archives. The constructors that take sizes or points set outline, width, rowHeight and overlap
 * together, and the other methods read these fields without checking that they still agree, so a
 * change to one has to carry the rest along. Outlines built here run clockwise with x to the right
 * and y up. readTextFile goes through the constructor for points, while onAfterLoad replaces the
 * outline alone.
 */
#include "model/walls/beam_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "geometry/values/vector3d.h"

namespace logic_model {

namespace {

using math::geometry2D::Point;

// A 150 x 150 bar with a 70-wide tongue on top and a groove below, 20 deep,
// its corners chamfered 20.
std::vector<Point> defaultBarOutline()
{
    // The tongue spans x 40 to 110 at y 150 to 170, and the groove spans the same x at y 0 to 20,
    // so bars laid 150 apart interlock.
    return {{0, 20},    {0, 130},   {20, 150},  {40, 150}, {40, 170}, {110, 170}, {110, 150}, {130, 150},
            {150, 130}, {150, 20},  {130, 0},   {110, 0},  {110, 20}, {40, 20},   {40, 0},    {20, 0}};
}

double sinDeg(double degrees) { return std::sin(math::degToRad(degrees)); }
double cosDeg(double degrees) { return std::cos(math::degToRad(degrees)); }

std::vector<math::geometry3D::Point> sectionBase(const std::vector<Point>& outline)
{
    return std::vector<math::geometry3D::Point>(outline.begin(), outline.end());
}

// "X:Y" with either part possibly missing; a missing part keeps its previous value.
void parseCoordinates(const std::string& item, long& x, long& y)
{
    const std::size_t colon = item.find(':');
    // Without a colon substr returns the whole item, which is then read as X. After 0:20 the item
    // :130 gives 0 and 130, and a following 20: gives 20 and 130.
    const std::string before = item.substr(0, colon);
    if (!before.empty())
        x = std::strtol(before.c_str(), nullptr, 10);
    if (colon != std::string::npos && colon + 1 < item.size())
        y = std::strtol(item.c_str() + colon + 1, nullptr, 10);
}

}  // namespace

BeamProfile::BeamProfile() : outline(defaultBarOutline()) {}

// The initialisers work from the parameters because width and rowHeight are declared after overlap
// and outline, so those members are not initialised yet when the outline is built.
BeamProfile::BeamProfile(double w, double fullHeight, double h, double c, const std::string& profileName,
                         const std::string& profileAbbreviation)
    : name(profileName),
      abbreviation(profileAbbreviation),
      overlap(fullHeight - h),
      chamfer(c),
      outline(rectangularOutline(w, h, c)),
      width(w),
      rowHeight(h)
{
}

BeamProfile::BeamProfile(double diameter, double h, const std::string& profileName,
                         const std::string& profileAbbreviation)
    : name(profileName),
      abbreviation(profileAbbreviation),
      overlap(diameter - h),
      outline(roundOutline(diameter, diameter - h)),
      round(true),
      width(diameter),
      rowHeight(h)
{
}

BeamProfile::BeamProfile(std::vector<Point> points, double h, const std::string& profileName,
                         const std::string& profileAbbreviation)
    : name(profileName), abbreviation(profileAbbreviation), outline(std::move(points)), rowHeight(h)
{
    // Without points the width stays 0 and the overlap becomes -h, which makes getFullHeight 0. An
    // outline spanning 150 by 170 with h = 150 gets width 150 and overlap 20. The points
    // themselves are not shifted to the section frame.
    double fullHeight = 0.0;
    if (!outline.empty()) {
        const auto [minX, maxX] = std::minmax_element(outline.begin(), outline.end(),
                                                      [](const Point& a, const Point& b) { return a.x < b.x; });
        const auto [minY, maxY] = std::minmax_element(outline.begin(), outline.end(),
                                                      [](const Point& a, const Point& b) { return a.y < b.y; });
        width = std::floor(maxX->x - minX->x);
        fullHeight = std::floor(maxY->y - minY->y);
    }
    overlap = fullHeight - h;
}

std::vector<Point> BeamProfile::rectangularOutline(double w, double h, double c)
{
    // With c = 0 the chamfered list below would hold each corner twice, so a plain section gets
    // its own list of four corners and two midpoints.
    if (math::isZero(c, math::kPointTolerance))
        return {{0, 0}, {0, h}, {w / 2, h}, {w, h}, {w, 0}, {w / 2, 0}};
    return {{c, 0},     {0, c},     {0, h - c}, {c, h},     {w / 2, h},
            {w - c, h}, {w, h - c}, {w, c},     {w - c, 0}, {w / 2, 0}};
}

// A circle sampled every 20 degrees whose bottom segment, below the chord y = 0
// on which the log bears, is folded up into the groove that takes the course
// below.
std::vector<Point> BeamProfile::roundOutline(double diameter, double overlapHeight)
{
    const double r = diameter / 2;
    const double half = overlapHeight / 2;
    // Outside -1 to 1 acos returns NaN. A row height above the diameter makes the overlap negative
    // and pushes the ratio over 1.
    double ratio = (r - half) / r;
    ratio = std::max(-1.0, std::min(1.0, ratio));  // an overlap beyond the diameter has no groove to fold
    // alpha is half the angle the bearing chord spans, measured from straight down; a1 and a2 are
    // the chord's left and right ends. Diameter 220 with overlap 50 gives ratio 85 / 110, alpha
    // about 39.4, a1 about -129.4 and a2 about -50.6.
    const double alpha = math::radToDeg(std::acos(ratio));
    const double a1 = -90.0 - alpha;
    const double a2 = alpha - 90.0;

    std::vector<Point> points;
    for (int g = 180; g > -180; g -= 20) {
        const double y0 = r + r * sinDeg(g);
        // Lowering the circle by half puts the chord on y = 0. Samples below the chord change
        // sign, which mirrors them upwards: in the example above these are -60, -80, -100 and
        // -120.
        const double y = (a1 < g && g < a2) ? half - y0 : y0 - half;
        points.emplace_back(r + r * cosDeg(g), y);
        // The chord's ends rarely fall on a 20-degree step, so each is inserted between the
        // samples on either side of it, here after -40 and below after -120. The strict
        // comparisons add nothing when a sample hits the end exactly.
        if (g > a2 && g - 20 < a2)
            points.emplace_back(r + r * sinDeg(alpha), r + r * sinDeg(a2) - half);
        if (g > a1 && g - 20 < a1)
            points.emplace_back(r - r * sinDeg(alpha), r + r * sinDeg(a1) - half);
    }
    return points;
}

double BeamProfile::getArea() const
{
    // The area is nominal: the disc ignores the folded groove, and the product below ignores
    // chamfers, tongue and groove.
    if (round) {
        const double disc = math::pi * width * width / 4;
        return halfPart != kWholeSection ? disc / 2 : disc;
    }
    return width * (rowHeight + overlap);
}

bool BeamProfile::equals(const BeamProfile& other) const
{
    // The sizes must be compared first, since std::equal reads as many points from the other
    // outline as this one has.
    return outline.size() == other.outline.size() && std::equal(outline.begin(), outline.end(), other.outline.begin()) &&
           std::fabs(overlap - other.overlap) <= math::kPointTolerance && name == other.name &&
           abbreviation == other.abbreviation;
}

math::geometry3D::Polyhedron BeamProfile::extrude(double length) const
{
    return math::geometry3D::extrudePolygon(sectionBase(outline), math::geometry3D::Vector(0, 0, length));
}

math::geometry3D::ShadedPolyhedron BeamProfile::extrudeShaded(double length) const
{
    const math::geometry3D::Vector offset(0, 0, length);
    if (round)
        return math::geometry3D::extrudePolygonRadialShaded(
            sectionBase(outline), offset, math::geometry3D::Point(width / 2, rowHeight / 2 + overlap, 0));
    return math::geometry3D::extrudePolygonFlatShaded(sectionBase(outline), offset);
}

// The overlap is 220 - 170 = 50, so the outline gets a groove 25 deep.
BeamProfile BeamProfile::makeLogProfile() { return BeamProfile(220, 170, "Бревно", "Б"); }
BeamProfile BeamProfile::makeFloorBeamProfile() { return BeamProfile(50, 150, 150, 0, "Балка перекрытий", "БП"); }
// Row height equal to the diameter means overlap 0, so no sample is folded up.
BeamProfile BeamProfile::makePostProfile() { return BeamProfile(220, 220, "Столб", "Ст"); }
BeamProfile BeamProfile::makeRafterProfile() { return BeamProfile(50, 150, 150, 0, "Стропильная нога", "СН"); }
BeamProfile BeamProfile::makeHipRafterProfile()
{
    return BeamProfile(100, 150, 150, 0, "Диагональная нога", "ДН");
}
BeamProfile BeamProfile::makeRidgeProfile() { return BeamProfile(150, 150, 150, 0, "Конёк", "К"); }

bool BeamProfile::readTextFile(const std::string& path, BeamProfile& target)
{
    std::ifstream in(path);
    if (!in)
        return false;
    const std::vector<std::string> items{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};

    std::string profileName;
    std::string descriptionText;
    double h = 0.0;
    std::size_t words = 0;
    // Starts on a key and leaves i on the item that ends the text, or past the last item, so the
    // loop below goes on from there. words also counts towards the position of the first point.
    const auto appendWords = [&](std::size_t& i, const char* until, std::string& text) {
        for (++i; i < items.size() && items[i] != until; ++i) {
            text += " " + items[i];
            ++words;
        }
    };
    for (std::size_t i = 0; i < items.size() && items[i] != "points:";) {
        if (items[i] == "nameProfile:") {
            appendWords(i, "descriptions:", profileName);
        } else if (items[i] == "descriptions:") {
            appendWords(i, "planting", descriptionText);
        } else if (items[i] == "lower:" || items[i] == "upper:") {
            // The value after lower: becomes the row height; the one after upper: is skipped
            // unread. i may step past the end here, which the loop condition catches.
            if (items[i] == "lower:" && i + 1 < items.size())
                h = std::strtol(items[i + 1].c_str(), nullptr, 10);
            i += 2;
        } else {
            ++i;
        }
    }

    // The header before the points is nine items besides the words of the texts.
    std::vector<Point> points;
    // Declared outside the loop because an item may leave out a coordinate and take it from the
    // item before.
    long x = 0;
    long y = 0;
    // The start is found by counting, not by looking for the points: key. A name of two words and
    // a description of three make words 5, so the first point is items[14].
    for (std::size_t i = 9 + words; i < items.size(); ++i) {
        parseCoordinates(items[i], x, y);
        points.emplace_back(static_cast<double>(x), static_cast<double>(y));
    }
    // The whole value is replaced, so flags set on target earlier return to their defaults.
    target = BeamProfile(std::move(points), h, profileName, descriptionText);
    return true;
}

void BeamProfile::onAfterLoad(unsigned version)
{
    if (version != 2)
        return;
    // Emptied first, because the default constructor already fills outline with the bar and the
    // loaded points would be appended to it.
    outline.clear();
    for (const math::geometry3D::Point& p : legacyOutline)
        outline.emplace_back(p.x(), p.y());
    // Left empty so that the old points are not written again with the next save.
    legacyOutline.clear();
}

}  // namespace logic_model
