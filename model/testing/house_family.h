#pragma once
// A family of whole houses as a designer draws them, for the tests that print
// every sheet of a house: a plan of log walls (each with its own course
// count), openings, slabs, roofs with their trusses, a wall profile and the
// names the title block prints. A house is described first and built from
// the description into the current project through the calls the program's
// tools make, so a test can name what it built and a seed can draw further
// houses of the same kinds. Plan coordinates are millimetres, plan x to the
// right and plan y up (logic_model::toModelPoint).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"

namespace logic_model {
class House;
}

namespace model_testing {

using PlanPoint = math::geometry2D::Point;

// A plan rectangle from (x0, y0) to (x1, y1).
struct PlanRect {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    double width() const { return x1 - x0; }
    double depth() const { return y1 - y0; }
};

// A log wall of courses 0 .. lastCourse drawn from `from` to `to`.
struct FamilyWall {
    PlanPoint from;
    PlanPoint to;
    int lastCourse = 14;
};

// An opening of the described wall of that index: its near edge `offset`
// along the wall from the wall's `from` end, its bottom `level` above the
// wall's bottom. Kinds as logic_model::Embrasure's (0 window, 1 door).
struct FamilyOpening {
    std::size_t wall = 0;
    double offset = 0.0;
    double level = 900.0;
    double width = 1200.0;
    double height = 1200.0;
    int kind = 0;
};

// A joisted slab at that level: `joists` joists running along plan y across
// the area, spread evenly along plan x, all in one marked group.
struct FamilySlab {
    double level = 0.0;
    PlanRect area;
    int joists = 6;
};

// One fill of the roof tool: trusses `step` apart perpendicular to the eaves
// running along plan x (alongX) or plan y, or along `along` (a unit plan
// vector) when it is set, `count` of them centred over the region, across the
// roof's surfaces that slope across them and lie in the region (as the
// designer picks them); or, with a pivot, trusses fanned out from it all
// round, `step` degrees apart, over the surfaces in the region. Their marks
// are placed with the truss-mark tool on a guide line through all of them.
struct FamilyTrussRow {
    PlanRect region;
    bool alongX = true;
    int count = 5;
    double step = 1000.0;
    std::optional<math::geometry2D::Vector> along;
    std::optional<PlanPoint> pivot;
};

enum class RoofKind {
    kAuto,     // the automatic roof over the outline: hips at every corner
    kGable,    // the gable template over a rectangle, ridge along its longer side
    kHip,      // the hip template over a rectangle
    kHalfHip,  // the four-slope (half-hip) template over a rectangle
    kLeanTo,   // the single-slope template over a rectangle, high along its third side
    kMansard,  // the mansard template over a rectangle
};

struct FamilyRoof {
    std::string name = "Крыша";
    RoofKind kind = RoofKind::kAuto;
    // Counter-clockwise; four corners for the templates.
    std::vector<PlanPoint> outline;
    double slope = 30.0;  // degrees
    // The roof stands on the top of walls of courses 0 .. this, or at the
    // level given (a roof on columns).
    int onCourse = 14;
    std::optional<double> level;
    std::vector<FamilyTrussRow> trusses;
    // The template's own parameters by name (angles in whole degrees,
    // widths in millimetres), as the roof-shape dialog sets them.
    std::vector<std::pair<std::string, int>> shapeParameters;
    // Ridge beams along the horizontal ridges, valley beams in the valleys.
    bool ridgeBeams = false;
    bool valleyBeams = false;
};

// A column standing on the plan point, `height` tall, of the house's column
// profile.
struct FamilyColumn {
    PlanPoint at;
    double height = 2500.0;
};

// The wall profile: a round log of that diameter and course height, or a
// squared timber that wide and a course high.
struct FamilyProfile {
    double diameter = 220.0;
    double rowHeight = 170.0;
    std::string name;  // empty: the library's own name
    bool squared = false;
};

// What the title block and the specifications print besides the drawings.
struct FamilyNames {
    std::string projectName;
    std::string developedBy;
    std::string checkedBy;
    std::string approvedBy;
};

// What the designer changes after opening the saved house: a window added
// and an inner wall moved in the plan.
struct FamilyChange {
    FamilyOpening addedWindow;
    std::size_t movedWall = 0;
    double shiftX = 0.0, shiftY = 0.0;
};

struct HouseDescription {
    std::string name;  // a test's name: letters and digits
    FamilyProfile profile;
    std::vector<FamilyWall> walls;
    std::vector<FamilyOpening> openings;
    std::vector<FamilySlab> slabs;
    std::vector<FamilyColumn> columns;
    std::vector<FamilyRoof> roofs;
    FamilyNames names;
    // Floor plans: courses first .. last, 0-based.
    std::vector<std::pair<int, int>> floorPlans;
    // Saved, opened, rebuilt, changed and rebuilt again.
    std::optional<FamilyChange> change;
    // How many trusses the fills leave out for bearing on nothing, and how
    // many picked faces they leave without a rafter.
    int trussesLeftOut = 0;
    int facesLeftBare = 0;
    // Sheet rules, by name, that this house's sheets are known to break
    // through a sheet's layout rather than the house: their findings are
    // shown, and the test fails once such a rule holds, so the name goes
    // when the layout is mended.
    std::vector<std::string> sheetRulesBroken;
};

// What the build could not do as described: an opening the wall refused, a
// roof the template or the contour did not make, a fill that placed no truss;
// where the fills left trusses out for bearing on nothing (a plan point of
// each, with its roof and row); the faces they picked, and those they named
// as left without a rafter.
// A face of a roof a fill picked, and whether the fill named it as left
// without a rafter.
struct PickedFace {
    int roof = 0;
    int surface = 0;
    bool named = false;
};

struct FamilyBuild {
    logic_model::House* house = nullptr;
    std::vector<std::string> refused;
    std::vector<std::string> leftOut;
    // The faces each fill named as left bare, with where and why.
    std::vector<std::string> bareFaces;
    std::vector<PickedFace> picked;
};

// The current project emptied and the house built into it: walls on bands
// with their anchor boards, openings cut, logs cut to 6000 as the trade
// delivers them, slabs named "Перекрытие №N", columns, roofs on their walls
// (or at their level) with their ridge and valley beams and then the trusses
// filled and marked, the names and floor plans set.
FamilyBuild buildFamilyHouse(const HouseDescription& description);

// The change made in the house as the tools make it; what was refused.
std::vector<std::string> changeFamilyHouse(logic_model::House& house, const FamilyChange& change,
                                           const HouseDescription& description);

// The named members of the family, each a kind of house the sheets must
// print clean for.
std::vector<HouseDescription> houseFamily();

// Houses a designer draws by mistake or types oddly into: one wall, a roof
// without trusses, names of 300 letters, a profile named in signs outside
// the PDF's old code page, an empty signer, twenty axes 100 mm apart,
// trusses 300 mm apart, a roof of eight faces meeting at one point.
std::vector<HouseDescription> badInputHouses();

// A house drawn from the seed: a plan shape (box, L, T, U or cross) of drawn
// sizes, wings with their own course counts, openings, slabs and roofs of
// drawn kinds; or a plan with walls at any angle (slantedHouse). One seed
// always draws the same house.
HouseDescription drawnHouse(std::uint64_t seed);

// The named members of the family whose walls stand at any angle: trapezoids,
// pavilions, an L at 60 degrees, a bay, offset blocks, sheds and hips of
// every slope, a veranda on columns.
std::vector<HouseDescription> slantedHouseFamily();

// The named members of the family whose roofs test how a fill frames every
// face: a 36 x 24 m hip roof, a half-hip of squared timber, a veranda on
// posts, a bay's slanted faces, a mansard, a T with valleys.
std::vector<HouseDescription> framedRoofFamily();
// Odd input of the same kind: a veranda on one post, a mansard broken 100 mm
// from its ridge, an outline whose walls turn inward at 120 degrees.
std::vector<HouseDescription> badFramingHouses();

// A house with walls at any angle drawn from the seed: a trapezoid, a
// regular polygon, a block with a bay or two offset blocks, of drawn sizes
// and slope, under an automatic roof filled in rows or radially.
HouseDescription slantedHouse(std::uint64_t seed);

// The members of the family that crowd their marks: a T under one hip roof
// with valleys and inner corners, a bay at 45 degrees on two storeys.
std::vector<HouseDescription> roofMarkHouseFamily();
// Odd input of the same kind: eight small faces meeting at one point, forty
// axes along one side.
std::vector<HouseDescription> badRoofMarkHouses();

}  // namespace model_testing
