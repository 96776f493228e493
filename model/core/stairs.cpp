/*
 * Derives a staircase's rise, going and pitch from a few sizes, places it in plan and model, and
 * drives the building of its geometry. After a parameter changes, updateDerivedParams must run
 * before rebuild, which reads the derived values but does not refresh them. Both pass through
 * hasValidParams, which keeps the divisions away from zero. Moving, turning or mirroring changes
 * only the two transforms, because the geometry stays in the local frame.
 */
#include "model/core/stairs.h"

#include <cmath>

#include "geometry/values/numeric.h"
#include "model/walls/free_beam.h"

namespace logic_model {

Stairs::Stairs(ModelElement* parent) : ModelElement(parent)
{
    resetUpdateState();
}

// The base gets no parent, so a copy belongs to no element until one is set.
Stairs::Stairs(const Stairs& other) : ModelElement(nullptr)
{
    copyParamsFrom(other);
    resetUpdateState();
}

Stairs& Stairs::operator=(const Stairs& other)
{
    if (&other == this)
        return *this;
    ModelElement::operator=(other);
    copyParamsFrom(other);
    // Like a copy: the next rebuild makes balusters and pieces anew.
    firstSideBalusters.clear();
    secondSideBalusters.clear();
    pieces.clear();
    return *this;
}

Stairs::~Stairs() = default;

// Copies the tread outlines too, but leaves balusters and pieces to the callers: a new object has
// none, and assignment clears its old ones. A new parameter must be added here or copies lose it.
void Stairs::copyParamsFrom(const Stairs& other)
{
    extentZ = other.extentZ;
    extentX = other.extentX;
    height = other.height;
    width = other.width;
    stairsType = other.stairsType;
    railingSide = other.railingSide;
    railingHeight = other.railingHeight;
    stepThickness = other.stepThickness;
    nosing = other.nosing;
    stepCount = other.stepCount;
    landingStep = other.landingStep;
    balusterStep = other.balusterStep;
    stepRise = other.stepRise;
    stepGoing = other.stepGoing;
    position = other.position;
    elevation = other.elevation;
    mirrored = other.mirrored;
    flightAngle = other.flightAngle;
    rotation = other.rotation;
    treadOutlines = other.treadOutlines;
    planTransform = other.planTransform;
    modelTransform = other.modelTransform;
}

bool Stairs::hasValidParams() const
{
    if (stepCount < 1 || balusterStep < 1)
        return false;
    // At least one step must remain above the landing, since the derived values divide by N - e -
    // 1. With 16 steps the landing may be step 1 to 14; 15 would give a zero divisor.
    if (isTurningKind() && (landingStep < 1 || landingStep > stepCount - 2))
        return false;
    switch (stairsType) {
        case Straight:
            return extentX != 0;
        case QuarterTurn:
            return extentZ != width;
        case HalfTurn:
            return extentX != width;
        default:
            return false;
    }
}

bool Stairs::updateDerivedParams()
{
    const bool valid = hasValidParams();
    if (valid) {
        const double H = height;
        const int N = stepCount;
        const int e = landingStep;
        const double W = width;
        switch (stairsType) {
            case Straight: {
                // Kept in single precision where the dialog's pitch was tuned with it.
                const float fH = static_cast<float>(height);
                const float fN = static_cast<float>(stepCount);
                const float fL = static_cast<float>(extentX);
                extentZ = width;
                // For a height of 2700, 15 steps and a length of 3750, the rise is 180, the going
                // 250 plus the nosing, and the pitch atan(0.72), about 35.8 degrees.
                stepRise = static_cast<double>(fH) / static_cast<double>(fN);
                stepGoing = static_cast<double>(fL) / static_cast<double>(fN) + nosing;
                const float slope = fH / fL;
                const float angle = static_cast<float>(std::atan(slope));
                flightAngle = static_cast<double>(angle) * 180.0 / math::pi;
                break;
            }
            case QuarterTurn:
                stepRise = H / N;
                stepGoing = (extentZ - W) / (N - e - 1) + nosing;
                extentX = static_cast<int>(std::trunc(stepGoing * e + W));
                // The pitch is that of the second flight: the e + 1 rises up to its start are
                // taken off the height. With H = 2800, N = 16 and e = 8 the rise is 175, leaving
                // 1225, or 7 rises, over the run extentZ - W.
                flightAngle = std::atan((H - (e + 1) * stepRise) / (extentZ - W)) * 180.0 / math::pi;
                break;
            case HalfTurn: {
                extentZ = 2 * width;
                stepRise = H / N;
                // The longer flight fixes the going; a landing in the middle
                // takes both branches.
                const double half = N / 2.0;
                // Compares the landing step with half the step count to find the longer flight:
                // with 16 steps and the landing at 6, the upper flight has 9 goings against 6
                // below, so it sets the going.
                if (half >= e)
                    stepGoing = (extentX - W) / (N - e - 1) + nosing;
                else
                    stepGoing = (extentX - W) / e + nosing;
                if (half <= e)
                    extentX = static_cast<int>(std::trunc(e * stepGoing + W));
                flightAngle = std::atan((H - (e + 1) * stepRise) / (extentX - W)) * 180.0 / math::pi;
                break;
            }
            default:
                break;
        }
    }
    // Runs for refused parameters as well, because the transforms depend only on placement and are
    // not stored in the archive; loading relies on this call to restore them.
    updateTransform();
    return valid;
}

// Both transforms are composed in the same order, mirror, turn, move, so that mirroring and
// turning happen about the foot of the stairs and not about the house origin. A change to one has
// to be made in the other, or plan and model drift apart.
void Stairs::updateTransform()
{
    using math::geometry3D::Affine;
    Affine mirror3;
    if (mirrored)
        mirror3.setMirror(false, false, true);
    const Affine turn3 = Affine::rotation(rotation, 0.0, 1.0, 0.0);
    // The plan point (u, v) is the model point (v, 0, u).
    const Affine move3 = Affine::makeTranslation(position.y, elevation, position.x);
    modelTransform = Affine::product(Affine::product(mirror3, turn3), move3);

    math::geometry2D::Affine mirror2;
    if (mirrored)
        mirror2.setMirror(1, 0);
    math::geometry2D::Affine turn2;
    turn2.setRotation(rotation);
    math::geometry2D::Affine move2;
    move2.setTranslation(position.x, position.y);
    planTransform = math::geometry2D::Affine::product(math::geometry2D::Affine::product(mirror2, turn2), move2);
}

void Stairs::setPosition(const math::geometry2D::Point& point, int level)
{
    position = math::geometry2D::Point(point.x, point.y);
    elevation = level;
    updateTransform();
}

// Angles add up: 350 and then 20 gives 10, while a sum of exactly 360 is kept as 360. Zero and
// negative angles are ignored.
void Stairs::rotate(int degrees)
{
    if (degrees <= 0)
        return;
    rotation += degrees;
    if (rotation > 360)
        rotation -= 360;
    updateTransform();
}

void Stairs::toggleMirror()
{
    mirrored = !mirrored;
    updateTransform();
}

void Stairs::clearGeometry()
{
    pieces.clear();
    treadOutlines.clear();
    firstSideBalusters.clear();
    secondSideBalusters.clear();
}

bool Stairs::rebuild()
{
    // Cleared before the check, so refused parameters leave no geometry from an earlier build
    // behind.
    clearGeometry();
    if (!hasValidParams())
        return false;
    switch (stairsType) {
        case Straight:
            buildStraightTreads();
            buildStraightBalusters();
            buildStraightStringersAndRails();
            buildStraightPosts();
            return true;
        case QuarterTurn:
            buildQuarterTurnTreads();
            buildQuarterTurnBalusters();
            buildQuarterTurnStringersAndRails();
            buildQuarterTurnPosts();
            return true;
        case HalfTurn:
            buildHalfTurnTreads();
            buildHalfTurnBalusters();
            buildHalfTurnStringersAndRails();
            buildHalfTurnPosts();
            return true;
        default:
            return false;
    }
}

}  // namespace logic_model
