// The half-turn staircase: the first flight along +x in the strip z 0..W, the
// landing (step landingStep) across the far end of both strips, the second
// flight back along -x in the strip z W..2W. Side 1 is the outer side: it runs
// round the landing and along z = 2W on the second flight.
#include "model/core/stairs.h"
#include "model/walls/beam_profile.h"

namespace logic_model {

using math::geometry3D::Point;

namespace {

// The landing's top, the foot of the first flight and the head of the second.
struct HalfTurnLayout {
    double E;
    double X0;
    double X2;
};

// The four half-turn builders each call this with the stairs' current sizes, so treads, balusters,
// timber and posts agree on the same foot, head and landing height. Nothing is cached.
HalfTurnLayout halfTurnLayout(double L, double W, double r, double g, double n, int N, int e)
{
    // Both flights are measured back from the landing's near edge at L - W, one going less nosing
    // per tread. With L 4000, W 1000, r 150, g 300, n 20, N 15 and e 6, E is 1050, X0 is 3000 - 6
    // * 280 = 1320 and X2 is 3000 - 280 * 8 = 760.
    return HalfTurnLayout{(e + 1) * r, L - W - e * (g - n), L - W - (g - n) * (N - e - 1)};
}

}  // namespace

void Stairs::buildHalfTurnTreads()
{
    const double W = width;
    const double L = extentX;
    const HalfTurnLayout at = halfTurnLayout(L, W, stepRise, stepGoing, nosing, stepCount, landingStep);
    // The landing spans both strips, so it is centred on z = W, while the second flight is centred
    // on 1.5 W and runs in the direction -1.
    addTurnedTreads(TurnedFlights{at.X0, static_cast<int>(2 * W - 50), W, true, L - W, -1.0, 1.5 * W});
}

void Stairs::buildHalfTurnBalusters()
{
    const double s = balusterStep;
    const double L = extentX;
    const double Lz = extentZ;
    const double W = width;
    const double g = stepGoing;
    const double n = nosing;
    const int e = landingStep;
    const HalfTurnLayout at = halfTurnLayout(L, W, stepRise, g, n, stepCount, e);

    // q1 keeps its fraction because the rise per baluster is E / q1. With a run of 1680, a step of
    // 150 and E 1050, q1 is 11.2: 11 balusters, each 93.75 higher than the last. For landingStep 0
    // the loop does not run, so nothing is divided by zero.
    const double q1 = e * (g - n) / s;
    const int count1 = wholeCount(q1);
    for (int i = 1; i <= count1; ++i) {
        const double x = at.X0 + i * s;
        const double y = i * (at.E / q1);
        if (isFirstSideRailed())
            addBaluster(firstSideBalusters, x, y, 25);
        if (isSecondSideRailed())
            addBaluster(secondSideBalusters, x, y, W - 25);
    }

    if (isFirstSideRailed()) {
        // The fraction is dropped: a width of 1000 and a step of 150 give 6 balusters on each
        // short edge and 12 along the far edge.
        const int m = width / balusterStep;
        for (int i = 1; i <= m; ++i) {
            addBaluster(firstSideBalusters, L - W + i * s, at.E, 25);
            addBaluster(firstSideBalusters, L - W + i * s, at.E, Lz - 25);
        }
        for (int i = 1; i <= 2 * m; ++i)
            addBaluster(firstSideBalusters, L - 25, at.E, i * s);
    }

    const double q2 = (g - n) * (stepCount - e - 1) / s;
    const int count2 = wholeCount(q2);
    for (int i = 1; i <= count2; ++i) {
        // The second flight climbs back towards smaller x, so x falls from L - W while y rises
        // from the landing's top to the full height.
        const double x = L - i * s - W;
        const double y = at.E + i * ((height - at.E) / q2);
        if (isFirstSideRailed())
            addBaluster(firstSideBalusters, x, y, Lz - 25);
        if (isSecondSideRailed())
            addBaluster(secondSideBalusters, x, y, Lz - W + 25);
    }
}

void Stairs::buildHalfTurnStringersAndRails()
{
    const BeamProfile stringer = stringerSection();
    const BeamProfile handrail = handrailSection();
    const double L = extentX;
    const double Lz = extentZ;
    const double H = height;
    const double W = width;
    const double Hr = railingHeight;
    const double g = stepGoing;
    const HalfTurnLayout at = halfTurnLayout(L, W, stepRise, g, nosing, stepCount, landingStep);
    const double E = at.E;
    const double axis = (stepRise - stepThickness) / 2.0;

    // The first flight's stringers run one going past the landing's edge. Without nosing that
    // makes the run (e + 1) * g for a rise of (e + 1) * r, the pitch of a single step.
    addSlantEndedStringers(stringer, Point(at.X0, axis, 25), Point(L - W + g, axis + E, 25),
                           Point(at.X0, axis, W - 25), Point(L - W + g, axis + E, W - 25));
    addPiece(stringer, Point(at.X2, H + axis, W + 25), Point(L - W, axis + E, W + 25));
    addPiece(stringer, Point(at.X2, H + axis, Lz - 25), Point(L - W, axis + E, Lz - 25));
    if (isFirstSideRailed()) {
        // The five outer rails follow one path: up the first flight, out along the landing, across
        // its far edge, back, and up the second flight. The level pieces all lie at Hr + E.
        addPiece(handrail, Point(at.X0, Hr, 25), Point(L - W, Hr + E, 25));
        addPiece(handrail, Point(L - W, Hr + E, 25), Point(L - 25, Hr + E, 25));
        addPiece(handrail, Point(L - 25, Hr + E, 25), Point(L - 25, Hr + E, Lz - 25));
        addPiece(handrail, Point(L - W, Hr + E, Lz - 25), Point(L - 25, Hr + E, Lz - 25));
        addPiece(handrail, Point(at.X2, Hr + H, Lz - 25), Point(L - W, Hr + E, Lz - 25));
    }
    if (isSecondSideRailed()) {
        addPiece(handrail, Point(at.X0, Hr, W - 25), Point(L - W, Hr + E, W - 25));
        addPiece(handrail, Point(at.X2, Hr + H, W + 25), Point(L - W, Hr + E, W + 25));
    }
}

void Stairs::buildHalfTurnPosts()
{
    const double L = extentX;
    const double Lz = extentZ;
    const double H = height;
    const double W = width;
    const HalfTurnLayout at = halfTurnLayout(L, W, stepRise, stepGoing, nosing, stepCount, landingStep);
    if (isFirstSideRailed()) {
        addPost(Point(at.X0, 0, 50));
        addPost(Point(L - W, at.E, 50));
        addPost(Point(L - 50, at.E, 50));
        addPost(Point(L - 50, at.E, Lz - 50));
        addPost(Point(L - W, at.E, Lz - 50));
        addPost(Point(at.X2, H, Lz - 50));
    }
    if (isSecondSideRailed()) {
        addPost(Point(at.X0, 0, W - 50));
        // One post on the line between the strips serves the inner ends of both flights; the outer
        // side needs four posts round the landing.
        addPost(Point(L - W, at.E, W));
        addPost(Point(at.X2, H, W + 50));
    }
}

}  // namespace logic_model
