#pragma once
// The walls part of the mediator: walls, courses, logs, openings and columns in
// walls as the floor-plan and wall editors change them, the floor-plan and
// elevation views of walls, and the marks of notches and beam ends.
//
// Plan points are 2D (a tool's 3D point with the plan coordinates in x and y
// reduces to one). The wall editor addresses the walls it shows through the
// two model points of its axis; an elevation point there is a 3D point whose
// z is the distance along the axis from its start and whose y is the height
// above the bottom of the walls (x is 0).
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/lines/arcs2d.h"
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"
#include "mediator2d/editor_view_set.h"
#include "model/walls/beam_end_marks.h"
#include "model/walls/log_marks.h"
#include "model/walls/opening_cut_params.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Beam;
class BeamEnd;
class BeamsRow;
class Column;
class Dish;
class Embrasure;
class HouseAxis;
class Profile;
class Wall;
}  // namespace logic_model

namespace View2D {

class Logic2DMediatorImpl;

// The rectangle tool's input: plan coordinates of two opposite corners, then
// the course range of the new walls.
struct WallRect {
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
    int firstCourse = 0;
    int lastCourse = 0;
};

// One notch with the log that carries it.
using NotchLogPair = std::pair<logic_model::Dish*, logic_model::Beam*>;
// Equal notches; the first stands for the group.
using NotchLogGroup = std::list<NotchLogPair>;

class WallsMediator {
public:
    using Point2 = math::geometry2D::Point;
    using Point3 = math::geometry3D::Point;
    using Vector2 = math::geometry2D::Vector;
    using WallList = std::list<logic_model::Wall*>;
    using EmbrasureList = std::list<logic_model::Embrasure*>;
    using RowList = std::list<logic_model::BeamsRow*>;
    using LogList = std::list<logic_model::Beam*>;

    explicit WallsMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    WallsMediator(const WallsMediator&) = delete;
    WallsMediator& operator=(const WallsMediator&) = delete;

    // --- Creating walls (the wall profile dialog opens instead when no wall
    // profile is active; a side not longer than 100 makes no wall)
    void addWallLine(const Point2& start, const Point2& end, int firstCourse, int lastCourse);
    void addWallRect(const WallRect& rect);
    void addWallPolyline(const std::vector<Point2>& points, int firstCourse, int lastCourse);

    // --- Axes
    // The first house axis holding the segment; null when none does.
    logic_model::HouseAxis* findAxis(Point3 a, Point3 b) const;

    // --- Deleting, moving, copying and turning walls and openings
    void deleteWalls(const WallList& walls);
    void deleteEmbrasures(const EmbrasureList& openings);
    void moveWalls(const WallList& walls, const Vector2& displacement);
    void copyWalls(const WallList& walls, const Vector2& displacement);
    // Angle in degrees about the vertical through the plan centre.
    void rotateWalls(const WallList& walls, const Point2& centre, double angle);
    // Elevation displacement: x along the wall, y up.
    void moveEmbrasures(const EmbrasureList& openings, const Vector2& displacement);
    void invertLowerHalfLog(logic_model::Wall* wall);
    void invertUpperHalfLog(logic_model::Wall* wall);
    // The opening views of the list turn their openings.
    void turnDoors(const model_editor::ViewList& views);

    // --- Wall profiles of the current editor's selected walls
    void applyActiveWallProfile();
    void applyWallProfile(logic_model::Profile* profile);

    // --- Wall lengths and joining collinear walls
    // Positive shortens at the start, lengthens at the end.
    void changeWallLengthAtStart(const WallList& walls, double length);
    void changeWallLengthAtEnd(const WallList& walls, double length);
    // True when a neighbour on the wall's axis was joined into another wall.
    bool joinAxisNeighbours(logic_model::Wall* wall);
    // a takes over b's logs and openings; overlap is their common stretch.
    void mergeWalls(logic_model::Wall* a, logic_model::Wall* b, double overlap);
    // Logs of one course that overlap or touch become one log.
    void joinTouchingBeams(logic_model::Wall* wall);

    // --- Axis grid of the plans: a bubble per house axis and dimension
    // chains between neighbouring straight axes. Variant 1 (floor and slab
    // plans) also dimensions the outer axes to the extent's edges and always
    // gives an overall dimension; variant 0 (foundation and roof plans) gives
    // the overall one between the outer axes of three or more. Given the
    // extent of the plan drawn with them, the bottom and left chains and
    // bubbles stand their tiers beyond its edges rather than the outer axes',
    // and the bubbles of oblique axes on the top and right sides beyond those.
    void makeAxisViews(model_editor::EditorViewSet& set, int variant,
                       const std::optional<math::Extent>& drawing = std::nullopt);
    void addAxisViews(model_editor::EditorViewSet& set, const std::optional<math::Extent>& drawing = std::nullopt)
    {
        makeAxisViews(set, 1, drawing);
    }

    // --- Row layout sheet of one axis: crossing-axis bubbles, the chains of
    // the openings and axes, level marks, the height scale, slab level lines
    // and a synchronised label per log. The caller clears the set first.
    void makeRowLayoutViews(const logic_model::HouseAxis& axis, model_editor::EditorViewSet& set);
    // The axes crossing this one (or ending on one of its walls within half
    // the wall's width): positions along it, ascending, and their names.
    void collectCrossingAxes(const logic_model::HouseAxis& axis, std::vector<double>& positions,
                             std::vector<std::string>& names) const;

    // --- Floor-plan views
    void makeFloorViews(int firstCourse, int lastCourse, model_editor::ViewList& views);
    void makeFloorColumnViews(int firstCourse, int lastCourse, model_editor::ViewList& views);
    void makeFloorWallViews(int firstCourse, int lastCourse, model_editor::ViewList& views);
    void makeFloorStairsViews(int firstCourse, int lastCourse, model_editor::ViewList& views);
    void makeWallPlanViews(const std::vector<logic_model::Wall*>& walls, model_editor::ViewList& views,
                           int firstCourse, int lastCourse);
    // The all-zero clip extent clips nothing.
    void makeWallViewsForLevel(model_editor::ViewList& views, double lo, double hi, const math::Extent& clip);
    void makeLevelWallViews(logic_model::Wall* wall, model_editor::ViewList& views, double lo, double hi,
                            const math::Extent& clip);
    void makeColumnViewsForLevel(model_editor::ViewList& views, double lo, double hi, const math::Extent& clip);

    // --- Course and log commands of the wall editor
    void copyRows(const RowList& rows);
    void fillRows(const RowList& rows);
    void splitBeamsFromStart(const LogList& logs, double distance);
    void splitBeamsFromEnd(const LogList& logs, double distance);
    void joinBeams(const LogList& logs, logic_model::BeamsRow* row);
    // A dowel at that distance along the wall into every log spanning it.
    void addNagelAtEnd(const std::vector<logic_model::Beam*>& logs, double position);
    void removeHoleAt(Point3 axisStart, Point3 axisEnd, const Point3& point);
    void removeDowelAt(Point3 axisStart, Point3 axisEnd, const Point3& point);
    void cutAtNotch(Point3 axisStart, Point3 axisEnd, const Point3& point);
    // The beam-end dialog for the selected logs when their ends are equal.
    void editBeamEnds(const model_editor::ViewList& views);
    void updateAxisWalls(Point3 axisStart, Point3 axisEnd);
    bool axisHasRows(Point3 axisStart, Point3 axisEnd, int count) const;
    // Courses first .. last - 1 (every course from first on when last <= 0).
    void collectAxisBeams(Point3 axisStart, Point3 axisEnd, std::list<logic_model::LogGroup>& groups,
                          int firstCourse, int lastCourse) const;
    // True when the logs do not form one run over the wall's whole length.
    bool hasLogGap(const logic_model::Wall* wall) const;
    double getTotalDowelLength() const;

    // --- Openings and columns along the wall editor's axis (dx along, dy up)
    void copyEmbrasuresAlongAxis(Point3 axisStart, Point3 axisEnd, const EmbrasureList& openings, double dx,
                                 double dy);
    // --- Stairs of the floor plan
    // The stairs dialog on the stairs of the first view when it is a stairs
    // view; on OK the values are written, the stairs recomputed (one undo
    // step) and the current editor updated.
    void editStairs(const model_editor::ViewList& views);
    // Every stairs view's stairs mirrored, in one undo step; other views are
    // passed over.
    void mirrorStairs(const model_editor::ViewList& views);

    void copyColumnsAlongAxis(Point3 axisStart, Point3 axisEnd, const std::list<logic_model::Column*>& columns,
                              double dx, double dy);
    void addEmbrasureOutline(Point3 axisStart, Point3 axisEnd, const std::vector<Point3>& outline,
                             double referenceHeight, double place);

    // --- Division of long logs
    void divideLongBeams(Point3 axisStart, Point3 axisEnd);

    // --- Wall elevation views
    void makeWallElevationViews(const logic_model::HouseAxis& axis, model_editor::ViewList& views);

    // --- Cutting logs along an outline
    void cutBeamsByPolyline(Point3 axisStart, Point3 axisEnd, const std::vector<math::geometry2D::Arc>& arcs,
                            const std::vector<Point3>& outline, const Point3& origin, bool setEnds);
    void cutByOpenings(const EmbrasureList& openings, const logic_model::OpeningCutParams& params, Point3 axisStart,
                       Point3 axisEnd);

    // --- Clearing, deleting and resizing courses and logs
    void collectSelectedRows(RowList& rows);
    void clearRows(const RowList& rows);
    void deleteRows(const RowList& rows);
    void deleteLogs(const LogList& logs);
    void changeBeamLengthAtStart(const LogList& logs, double distance);
    void changeBeamLengthAtEnd(const LogList& logs, double distance);

    // --- Openings in walls (each after the opening dialog)
    void addEmbrasureAtPoint(Point3 axisStart, Point3 axisEnd, const Point3& point);
    void addEmbrasureRect(Point3 axisStart, Point3 axisEnd, const Point3& first, const Point3& second);
    // False when no wall's footprint holds the point.
    bool addEmbrasureInPlan(const Point2& point);
    void editEmbrasure(logic_model::Embrasure* opening);
    // With inPlan the target's x and y are plan coordinates.
    void copyEmbrasure(const Point3& target, logic_model::Embrasure* opening, Point3 axisStart, Point3 axisEnd,
                       bool inPlan);
    bool wallContainsPlanPoint(const logic_model::Wall* wall, const Point2& point) const;
    void crossingAxesOfSegment(const Point3& a, const Point3& b, std::vector<double>& positions,
                               std::vector<const logic_model::HouseAxis*>& axes) const;
    // The crossings of crossingAxesOfSegment with each axis given by its
    // index in the house's axis list (what a truss keeps for its drawing).
    void findAxisCrossings(const Point3& a, const Point3& b, std::vector<double>& positions,
                           std::vector<int>& axisIndices) const;
    void crossingAxisNames(const Point3& a, const Point3& b, std::vector<double>& positions,
                           std::vector<std::string>& names) const;

    // --- Marks of notches and beam ends
    void markFlatCuts();
    void markBeamEnds();
    std::list<NotchLogGroup>& getFlatCutGroups() { return flatCutGroups; }
    // The inner flat cuts of the last beam-end pass, each with its logs.
    std::list<logic_model::FlatCutGroup> getFlatCutBeamGroups() const { return flatCutBeamGroups; }
    // One beam end per mark, in mark order.
    void collectBeamEndRepresentatives(std::list<logic_model::BeamEnd*>& ends) const;

    // --- Splitting a wall at a stretch that no course fills
    bool splitWallAtGap(logic_model::Wall* wall);

    Logic2DMediatorImpl* const mediator;

    // Results of the last marking pass; they point into the house and hold
    // only until the model changes.
    std::list<NotchLogGroup> flatCutGroups;
    std::list<logic_model::BeamEndGroup> beamEndGroups;
    std::list<logic_model::FlatCutGroup> flatCutBeamGroups;
};

}  // namespace View2D
