// The straight staircase: one flight along local x from the origin to extentX.
#include "model/core/stairs.h"
#include "model/walls/beam_profile.h"

namespace logic_model {

using math::geometry3D::Point;
using math::geometry3D::Vector;

void Stairs::buildStraightTreads()
{
    const double r = stepRise;
    const double g = stepGoing;
    const double n = nosing;
    const double W = width;
    for (int i = 0; i < stepCount; ++i) {
        // Places treads by the same rule as the first flight in addTurnedTreads. With a rise of
        // 150 and a thickness of 50 the outlines lie at heights 100, 250, 400 and so on.
        const Vector centre(i * (g - n) - n + g / 2.0, i * r + r - stepThickness, W / 2.0);
        treadOutlines.push_back(makeRectOutline(static_cast<int>(W - 50), static_cast<int>(g), centre));
    }
}

void Stairs::buildStraightBalusters()
{
    const double q = static_cast<double>(extentX) / balusterStep;
    const int count = wholeCount(q);
    // Leaving here keeps the division below away from a q of zero or NaN.
    if (count < 1)
        return;
    // The height is divided by the unrounded q, not by count, so the feet stay on the stair's
    // slope. With a length of 2500, a step of 200 and a height of 1500, q is 12.5 and dy is 120;
    // the twelfth baluster stands at x 2400, y 1440.
    const double dy = height / q;
    for (int i = 1; i <= count; ++i) {
        const double x = static_cast<double>(i) * balusterStep;
        const double y = i * dy;
        if (isFirstSideRailed())
            addBaluster(firstSideBalusters, x, y, 25);
        if (isSecondSideRailed())
            addBaluster(secondSideBalusters, x, y, width - 25);
    }
}

void Stairs::buildStraightStringersAndRails()
{
    const BeamProfile stringer = stringerSection();
    const BeamProfile handrail = handrailSection();
    const double L = extentX;
    const double H = height;
    const double W = width;
    const double Hr = railingHeight;
    const double axis = (stepRise - stepThickness) / 2.0;
    // Stringers and handrails all rise H over the length L, so they are parallel; only their
    // height offsets differ, axis for the stringers and Hr for the rails.
    addPiece(stringer, Point(0, axis, 25), Point(L, H + axis, 25));
    addPiece(stringer, Point(0, axis, W - 25), Point(L, H + axis, W - 25));
    if (isFirstSideRailed())
        addPiece(handrail, Point(0, Hr, 25), Point(L, H + Hr, 25));
    if (isSecondSideRailed())
        addPiece(handrail, Point(0, Hr, W - 25), Point(L, H + Hr, W - 25));
}

void Stairs::buildStraightPosts()
{
    const double L = extentX;
    const double H = height;
    const double W = width;
    if (isFirstSideRailed()) {
        // One post stands on the floor and one at the full height, each 50 in from the side's
        // edge.
        addPost(Point(0, 0, 50));
        addPost(Point(L, H, 50));
    }
    if (isSecondSideRailed()) {
        addPost(Point(0, 0, W - 50));
        addPost(Point(L, H, W - 50));
    }
}

}  // namespace logic_model
