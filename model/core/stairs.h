#pragma once
// A parametric staircase: one straight flight, two flights at right angles
// with a square landing, or two parallel flights joined by a landing across
// both. A few numbers give the step rise, the going and the pitch; rebuild
// turns them into tread outlines, baluster footprints and timber pieces.
//
// Local frame: the origin is the foot of the first flight at its first side,
// x runs along the first flight upwards, y up, z across the first flight from
// side 1 (z = 0) to side 2 (z = width). Everything rebuild makes is in this
// frame; modelTransform places it in the house.
#include <list>
#include <memory>
#include <vector>

#include <boost/serialization/export.hpp>

#include "geometry/values/affine2d.h"
#include "geometry/values/affine3d.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/model_element.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class BeamProfile;
class FreeBeam;

class Stairs : public ModelElement {
public:
    enum StairsType : int {
        Straight = 0,
        QuarterTurn = 2,
        HalfTurn = 3,
    };
    enum RailingSide : int {
        NoRailing = 0,
        FirstSide = 1,   // local z = 0; the outer side of a turn
        SecondSide = 2,  // local z = width; the inner side
        BothSides = 3,
    };

    using Outline = std::vector<math::geometry3D::Point>;

    // Position (0, 0), identity transforms, no geometry, baluster step 110;
    // the sizes are 0 until the creator sets them.
    explicit Stairs(ModelElement* parent = nullptr);
    // No parent; parameters, derived values, placement and tread outlines
    // copied. Balusters and pieces start empty: a piece is never shared.
    Stairs(const Stairs& other);
    Stairs& operator=(const Stairs& other);
    ~Stairs() override;

    math::geometry3D::Affine localTransform() const override { return modelTransform; }
    math::geometry2D::Affine getPlanTransform() const { return planTransform; }
    math::geometry3D::Affine getModelTransform() const { return modelTransform; }

    // Whether the parameters allow the derived values and the geometry: at
    // least one step, a landing inside the steps of a turning kind, a baluster
    // step of at least 1 and a pitch that does not divide by zero.
    bool hasValidParams() const;
    // Step rise, going, pitch and, by kind, extentX or extentZ; then the
    // transforms. False (the derived values untouched, the transforms still
    // rebuilt) for an unknown kind or parameters hasValidParams refuses.
    bool updateDerivedParams();
    void updateTransform();
    void setPosition(const math::geometry2D::Point& point, int level);
    // A positive angle turns the plan placement; a sum past 360 wraps once.
    void rotate(int degrees);
    void toggleMirror();
    // Empties and rebuilds the outlines and the pieces from the current
    // derived values. False, with every list left empty, when the parameters
    // are refused or the kind is unknown.
    bool rebuild();

    // Closed rectangle of five points, a along local z and b along x, around
    // centre, flat at the centre's height.
    static Outline makeRectOutline(int a, int b, const math::geometry3D::Vector& centre);

    const math::geometry2D::Point& getPosition() const { return position; }
    int getElevation() const { return elevation; }
    bool isMirrored() const { return mirrored; }
    int getRotation() const { return rotation; }
    double getStepRise() const { return stepRise; }
    double getStepGoing() const { return stepGoing; }
    double getFlightAngle() const { return flightAngle; }

    const std::vector<Outline>& getTreadOutlines() const { return treadOutlines; }
    const std::vector<Outline>& getFirstSideBalusters() const { return firstSideBalusters; }
    const std::vector<Outline>& getSecondSideBalusters() const { return secondSideBalusters; }
    const std::vector<std::shared_ptr<FreeBeam>>& getPieces() const { return pieces; }

    // Parameters: the stairs dialog, the add-stairs tool and the edit command
    // read and write them directly.
    int extentZ = 0;
    int extentX = 0;
    int height = 0;
    int width = 0;
    int stairsType = Straight;
    int railingSide = NoRailing;
    int railingHeight = 0;
    double stepThickness = 0.0;
    double nosing = 0.0;
    int stepCount = 0;
    int landingStep = 0;
    int balusterStep = 110;

private:
    bool isFirstSideRailed() const { return railingSide == FirstSide || railingSide == BothSides; }
    bool isSecondSideRailed() const { return railingSide == SecondSide || railingSide == BothSides; }
    bool isTurningKind() const { return stairsType == QuarterTurn || stairsType == HalfTurn; }
    void clearGeometry();
    void copyParamsFrom(const Stairs& other);

    // Shared builder rules.
    double stringerRun() const;    // A: the run over which the flight rises t + r
    double stringerDepth() const;  // D: the depth of the stringer square to the pitch
    BeamProfile stringerSection() const;
    static BeamProfile handrailSection();
    static BeamProfile postSection();
    void addPiece(const BeamProfile& section, const math::geometry3D::Point& start, const math::geometry3D::Point& end);
    // The two first-flight stringers of a turning kind, each ending in the
    // slanted cut under the landing.
    void addSlantEndedStringers(const BeamProfile& section, const math::geometry3D::Point& start1,
                                const math::geometry3D::Point& end1, const math::geometry3D::Point& start2,
                                const math::geometry3D::Point& end2);
    void addPost(const math::geometry3D::Point& foot);
    void addBaluster(std::vector<Outline>& side, double x, double y, double z);
    // Where a turning kind's landing and second flight lie. The first flight
    // runs along +x from firstFoot in the strip z 0..width; the landing tread
    // (step landingStep) starts where it ends.
    struct TurnedFlights {
        double firstFoot;
        int landingAcross;         // the landing tread's size along z
        double landingMiddle;      // z of its centre
        bool secondAlongX;         // the second flight runs along x (else along z)
        double secondStart;        // where it starts on its run
        double secondDirection;    // +1 or -1 along that axis
        double secondMiddle;       // the other plan coordinate of its treads' centres
    };
    // The treads of both flights and the landing, from the bottom step up.
    void addTurnedTreads(const TurnedFlights& flights);
    // trunc(q) as a loop count: 0 for a quotient below 1, not finite or past
    // any real staircase (a million).
    static int wholeCount(double q);

    void buildStraightTreads();
    void buildStraightBalusters();
    void buildStraightStringersAndRails();
    void buildStraightPosts();
    void buildQuarterTurnTreads();
    void buildQuarterTurnBalusters();
    void buildQuarterTurnStringersAndRails();
    void buildQuarterTurnPosts();
    void buildHalfTurnTreads();
    void buildHalfTurnBalusters();
    void buildHalfTurnStringersAndRails();
    void buildHalfTurnPosts();

    double stepRise = 0.0;
    double stepGoing = 0.0;
    math::geometry2D::Point position;
    int elevation = 0;
    bool mirrored = false;
    double flightAngle = 0.0;
    int rotation = 0;
    std::vector<Outline> treadOutlines;
    std::vector<Outline> firstSideBalusters;
    std::vector<Outline> secondSideBalusters;
    std::vector<std::shared_ptr<FreeBeam>> pieces;
    math::geometry2D::Affine planTransform;
    math::geometry3D::Affine modelTransform;

    // The archive holds the parameters and the placement; derived values and
    // transforms follow from them after reading, geometry is built on demand.
    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("extentZ", extentZ);
        ar& boost::serialization::make_nvp("extentX", extentX);
        ar& boost::serialization::make_nvp("height", height);
        ar& boost::serialization::make_nvp("width", width);
        ar& boost::serialization::make_nvp("stairsType", stairsType);
        ar& boost::serialization::make_nvp("railingSide", railingSide);
        ar& boost::serialization::make_nvp("railingHeight", railingHeight);
        ar& boost::serialization::make_nvp("stepThickness", stepThickness);
        ar& boost::serialization::make_nvp("nosing", nosing);
        ar& boost::serialization::make_nvp("stepCount", stepCount);
        ar& boost::serialization::make_nvp("landingStep", landingStep);
        ar& boost::serialization::make_nvp("position", position);
        ar& boost::serialization::make_nvp("elevation", elevation);
        ar& boost::serialization::make_nvp("mirrored", mirrored);
        ar& boost::serialization::make_nvp("rotation", rotation);
        ar& boost::serialization::make_nvp("balusterStep", balusterStep);
    }
    void onAfterLoad(unsigned) { updateDerivedParams(); }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Stairs)
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::Stairs, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::Stairs)
