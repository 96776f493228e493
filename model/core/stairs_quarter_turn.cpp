// The quarter-turn staircase: the first flight along +x, the landing (step
// landingStep) at its far end, the second flight along +z from the landing.
// Side 1 is the outer side of the turn and carries the landing railing.
#include "model/core/stairs.h"
#include "model/walls/beam_profile.h"

namespace logic_model {

using math::geometry3D::Point;

void Stairs::buildQuarterTurnTreads()
{
    const double W = width;
    // The first flight starts at x = 0 and the landing follows from the step sizes, so it meets x
    // = L - W only when extentX is width + landingStep * (stepGoing - nosing), for example 1000 +
    // 6 * 280 = 2680.
    addTurnedTreads(TurnedFlights{0.0, static_cast<int>(W - 50), W / 2.0, false, W, 1.0, extentX - W / 2.0});
}

void Stairs::buildQuarterTurnBalusters()
{
    const double s = balusterStep;
    const double L = extentX;
    const double W = width;
    const double E = (landingStep + 1) * stepRise;

    // The first flight's run is what the landing leaves of extentX. Dividing E by the unrounded q1
    // keeps the baluster feet on the straight line from the floor to the landing's top.
    const double q1 = (L - W) / s;
    const int count1 = wholeCount(q1);
    for (int i = 1; i <= count1; ++i) {
        const double y = i * (E / q1);
        if (isFirstSideRailed())
            addBaluster(firstSideBalusters, i * s, y, 25);
        if (isSecondSideRailed())
            addBaluster(secondSideBalusters, i * s, y, W - 25);
    }

    if (isFirstSideRailed()) {
        // The landing is square, so one count serves both of its outer edges: z = 25 along x and x
        // = L - 25 along z.
        const int m = width / balusterStep;
        for (int i = 1; i <= m; ++i) {
            addBaluster(firstSideBalusters, L - W + i * s, E, 25);
            addBaluster(firstSideBalusters, L - 25, E, i * s);
        }
    }

    // The second flight repeats the scheme along z, starting at z = W and at height E. A run
    // shorter than one baluster step gives no balusters.
    const double q2 = (extentZ - W) / s;
    const int count2 = wholeCount(q2);
    for (int i = 1; i <= count2; ++i) {
        const double y = E + i * ((height - E) / q2);
        const double z = W + i * s;
        if (isFirstSideRailed())
            addBaluster(firstSideBalusters, L - 25, y, z);
        if (isSecondSideRailed())
            addBaluster(secondSideBalusters, L - W + 25, y, z);
    }
}

void Stairs::buildQuarterTurnStringersAndRails()
{
    const BeamProfile stringer = stringerSection();
    const BeamProfile handrail = handrailSection();
    const double L = extentX;
    const double Lz = extentZ;
    const double H = height;
    const double W = width;
    const double Hr = railingHeight;
    const double g = stepGoing;
    const double E = (landingStep + 1) * stepRise;
    const double axis = (stepRise - stepThickness) / 2.0;

    // The first flight's stringers run one going past the landing's edge and get the slanted
    // finish end; the second flight's pair below is made with addPiece and gets no such end.
    addSlantEndedStringers(stringer, Point(0, axis, 25), Point(L - W + g, axis + E, 25), Point(0, axis, W - 25),
                           Point(L - W + g, axis + E, W - 25));
    addPiece(stringer, Point(L - 25, axis + E, W), Point(L - 25, H + axis, Lz));
    addPiece(stringer, Point(L - W + 25, axis + E, W), Point(L - W + 25, H + axis, Lz));
    if (isFirstSideRailed()) {
        addPiece(handrail, Point(0, Hr, 25), Point(L - W, Hr + E, 25));
        // The two level rails each run on to the landing's outer edge, so they cross at x = L -
        // 25, z = 25.
        addPiece(handrail, Point(L - W, Hr + E, 25), Point(L, Hr + E, 25));
        addPiece(handrail, Point(L - 25, Hr + E, 0), Point(L - 25, Hr + E, W));
        addPiece(handrail, Point(L - 25, Hr + E, W), Point(L - 25, Hr + H, Lz));
    }
    if (isSecondSideRailed()) {
        // The inner side has no level rail. The first rail goes 25 past the landing's edge so that
        // it ends exactly where the second one begins, at x = L - W + 25, z = W - 25.
        addPiece(handrail, Point(0, Hr, W - 25), Point(L - W + 25, Hr + E, W - 25));
        addPiece(handrail, Point(L - W + 25, Hr + E, W - 25), Point(L - W + 25, Hr + H, Lz));
    }
}

void Stairs::buildQuarterTurnPosts()
{
    const double L = extentX;
    const double Lz = extentZ;
    const double H = height;
    const double W = width;
    const double E = (landingStep + 1) * stepRise;
    if (isFirstSideRailed()) {
        addPost(Point(0, 0, 50));
        // Three posts stand on the landing's outer corners, at the height E of its top. The inner
        // side below needs just one there, at the corner where both flights meet the landing.
        addPost(Point(L - W, E, 50));
        addPost(Point(L - 50, E, 50));
        addPost(Point(L - 50, E, W));
        addPost(Point(L - 50, H, Lz));
    }
    if (isSecondSideRailed()) {
        addPost(Point(0, 0, W - 50));
        addPost(Point(L - W, E, W));
        addPost(Point(L - W + 50, H, Lz));
    }
}

}  // namespace logic_model
