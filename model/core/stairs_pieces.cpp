// Rules every staircase kind builds with: the rectangle outline, the three
// timber sections, the stringer depth, the making of one timber piece and the
// treads of the two turning kinds.
#include <cmath>
#include <utility>

#include "geometry/values/fast_sqrt.h"
#include "model/core/stairs.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/beam_profile.h"
#include "model/walls/free_beam.h"

namespace logic_model {

using math::geometry3D::Point;
using math::geometry3D::Vector;

// The size a lies along z and b along x, both centred, at the constant height of the centre. The
// first point is repeated as the fifth to close the ring. For a 950, b 300 and a centre at x 130,
// z 500, the outline covers x -20..280 and z 25..975.
Stairs::Outline Stairs::makeRectOutline(int a, int b, const math::geometry3D::Vector& centre)
{
    const double ha = a / 2.0;
    const double hb = b / 2.0;
    const double x = centre.x;
    const double y = centre.y;
    const double z = centre.z;
    return Outline{Point(x + hb, y, z - ha), Point(x + hb, y, z + ha), Point(x - hb, y, z + ha),
                   Point(x - hb, y, z - ha), Point(x + hb, y, z - ha)};
}

// Scales the going by similar triangles to a rise of tread thickness plus step rise. A going of
// 300, a rise of 150 and a thickness of 50 give 300 * 200 / 150 = 400. stepRise must not be zero.
double Stairs::stringerRun() const
{
    const double rise = stepThickness + stepRise;
    return stepGoing * rise / stepRise;
}

double Stairs::stringerDepth() const
{
    // The altitude onto the hypotenuse of the triangle with legs t + r and A;
    // the root in single precision, as the stringers were always sized.
    const double rise = stepThickness + stepRise;
    const double run = stringerRun();
    const float sum = static_cast<float>(run * run + rise * rise);
    // With a run of 400 and a rise of 200 this is 80000 / 447.2, about 178.9.
    return rise * run / static_cast<double>(math::fastSqrt(sum));
}

BeamProfile Stairs::stringerSection() const
{
    const double depth = stringerDepth();
    return BeamProfile(50, depth, depth, 0, "qwe", "pref");
}

BeamProfile Stairs::handrailSection() { return BeamProfile(50, 50, 50, 0, "qwe", "pref"); }

BeamProfile Stairs::postSection() { return BeamProfile(100, 100, 100, 0, "cs", "pref"); }

// Appends to pieces and never empties it, so building twice into the same list would double the
// timber.
void Stairs::addPiece(const BeamProfile& section, const Point& start, const Point& end)
{
    auto piece = std::make_shared<FreeBeam>();
    piece->setSection(section);
    piece->setGuidePoints(start, end);
    pieces.push_back(std::move(piece));
}

void Stairs::addSlantEndedStringers(const BeamProfile& section, const Point& start1, const Point& end1,
                                    const Point& start2, const Point& end2)
{
    auto cut = std::make_unique<SlantBeamEnd>();
    cut->setParams(stringerRun() - stepThickness, stringerDepth(), 1);

    auto first = std::make_shared<FreeBeam>();
    first->setSection(section);
    first->setGuidePoints(start1, end1);
    // The clone must be taken before the move below, which leaves cut null. Each stringer then
    // owns its own end.
    std::unique_ptr<BeamEnd> copy = cut->clone();
    first->setFinishEnd(std::move(cut));
    pieces.push_back(std::move(first));

    auto second = std::make_shared<FreeBeam>();
    second->setSection(section);
    second->setGuidePoints(start2, end2);
    second->setFinishEnd(std::move(copy));
    pieces.push_back(std::move(second));
}

void Stairs::addPost(const Point& foot)
{
    // The handrails run railingHeight above the same level as the foot, so the post ends 100 above
    // the rail line.
    addPiece(postSection(), foot, Point(foot.x(), foot.y() + railingHeight + 100, foot.z()));
}

void Stairs::addBaluster(std::vector<Outline>& side, double x, double y, double z)
{
    side.push_back(makeRectOutline(20, 20, math::geometry3D::Vector(x, y, z)));
}

// Walks all steps once from the bottom: those below landingStep form the first flight, the step
// equal to it is the landing, and the rest go to the second flight. With landingStep 0 there is no
// first flight.
void Stairs::addTurnedTreads(const TurnedFlights& flights)
{
    const double r = stepRise;
    const double g = stepGoing;
    const double n = nosing;
    const double W = width;
    const double s = flights.secondDirection;
    const int e = landingStep;
    // A tread is 50 narrower than its flight and centred in it, which leaves 25 on either side.
    const int across = static_cast<int>(W - 50);
    const int going = static_cast<int>(g);
    for (int i = 0; i < stepCount; ++i) {
        const double y = i * r + r - stepThickness;
        if (i < e) {
            // The front edge lies one nosing before the foot. With a foot at 0, a going of 300 and
            // a nosing of 20, the centres are 130 and 410, so the treads cover -20..280 and
            // 260..560 and overlap by 20.
            treadOutlines.push_back(
                makeRectOutline(across, going, Vector(flights.firstFoot + i * (g - n) - n + g / 2.0, y, W / 2.0)));
        } else if (i == e) {
            treadOutlines.push_back(makeRectOutline(
                flights.landingAcross, width,
                Vector(flights.firstFoot + e * (g - n) - n + W / 2.0, y, flights.landingMiddle)));
        } else {
            // Each tread of the second flight overlaps the one below by the nosing, as on the first.
            const double along = flights.secondStart + s * ((i - e - 1) * (g - n)) - s * n + s * (g / 2.0);
            // makeRectOutline takes the z size first, so a flight along z needs the two sizes
            // swapped as well as the coordinates.
            treadOutlines.push_back(flights.secondAlongX
                                        ? makeRectOutline(across, going, Vector(along, y, flights.secondMiddle))
                                        : makeRectOutline(going, across, Vector(flights.secondMiddle, y, along)));
        }
    }
}

int Stairs::wholeCount(double q)
{
    // The negated test also catches NaN, which a plain q < 1.0 would let through. The upper limit
    // stops infinity, as from a zero baluster step, before the cast to int. So 11.2 gives 11 and
    // 0.9 gives 0.
    if (!(q >= 1.0) || q > 1e6)
        return 0;
    return static_cast<int>(std::trunc(q));
}

}  // namespace logic_model
