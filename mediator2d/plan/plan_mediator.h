#pragma once
// The plan part: the project file path and what belongs to the whole house
// plan rather than to one wall, roof or slab: the marks made for the time of
// an output, house-wide wall commands and the column table.
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "model/walls/beam_profile.h"

namespace logic_model {
class Column;
class HouseAxis;
class Stairs;
class SubstrateBeam;
}  // namespace logic_model

namespace View2D {

class Logic2DMediatorImpl;

// One row of the column table.
struct ColumnTableRow {
    std::string profileName;
    double rowHeight = 0.0;
    double width = 0.0;
    double length = 0.0;
    int count = 0;
    std::string mark;
    bool round = false;
    double area = 0.0;
};

// What the add-column tool hands over: the plan position, the level of the
// column's foot and its length; the active column profile is used.
struct ColumnRecord {
    math::geometry2D::Point position;
    double level = 0.0;
    double length = 0.0;
};

// A board of the automatic placement while it is being fitted: its ends at
// level 0 (model points) and its section; removed ones are skipped.
struct EmbeddedBoard {
    math::geometry3D::Point start;
    math::geometry3D::Point end;
    logic_model::BeamProfile section;
    bool removed = false;
};

class PlanMediator {
public:
    explicit PlanMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    PlanMediator(const PlanMediator&) = delete;
    PlanMediator& operator=(const PlanMediator&) = delete;

    // The path of the current project file; empty while it has none.
    void setProjectPath(const std::string& path) { projectPath = path; }
    const std::string& getProjectPath() const { return projectPath; }

    // --- Marks and checks before output
    // Every wall log shows its length again.
    void clearMarks();
    void applyMarkTemplate();
    std::string getMarkTemplate() const;
    // Re-fits all walls and recomputes their notches; one undo step.
    void recomputeDishes();
    // False when a log is longer than the project's maximum log length.
    bool logsWithinMaxLength() const;
    // Marks every part of the house under the wait indicator, runs output and
    // clears the log marks again however output ends. A non-empty template
    // (the machine export's own) stands in for the project's, which stays.
    void runMarkPass(const std::function<void()>& output, const std::string& markTemplate = std::string());
    // The same pass for an output that changes nothing the file holds (a file
    // written, a machine job): the marks and the fitted notches are derived
    // from what the file holds, so the pass runs as upkeep, leaving no undo
    // step and the project as saved as it was.
    void runMarkPassForOutput(const std::function<void()>& output,
                              const std::string& markTemplate = std::string());

    // --- House-wide wall commands, one undo step each
    // Wall types 0 -> 1, 3 -> 4, any other -> 0.
    void invertHalfLogs();

    // Every wall places its dowels with the project's dowel settings; every
    // dowel of every log removed.
    void placeDowelsInAllWalls();
    void removeDowelsInAllWalls();
    // The wall editor's axis: its walls re-fitted with every other wall;
    // its walls' notches cleared.
    void refitAxisWalls(logic_model::HouseAxis& axis);
    void clearAxisNotches(logic_model::HouseAxis& axis);

    // --- Columns. Lists: nothing, and no undo step, when empty.
    // Refused with the house's message without an active column profile.
    void addColumn(const ColumnRecord& record);
    // The column dialog; on OK the column stands at the entered plan
    // position and level with the entered length and profile.
    void editColumn(logic_model::Column* column);
    // The column stands anew with its foot at the model point and the given
    // length, one undo step; the marks follow, since they count lengths.
    void placeColumn(logic_model::Column* column, const math::geometry3D::Point& foot, double length);
    void deleteColumns(const std::vector<logic_model::Column*>& columns);
    // By the plan vector (u, v), the model vector (v, 0, u).
    void moveColumns(const std::vector<logic_model::Column*>& columns, const math::geometry2D::Vector& shift);
    void copyColumns(const std::vector<logic_model::Column*>& columns, const math::geometry2D::Vector& shift);
    // About the plan centre; the own rotation takes the whole degrees.
    void rotateColumns(const std::vector<logic_model::Column*>& columns, const math::geometry2D::Point& centre,
                       double angle);
    void resetColumnMarks(const std::vector<logic_model::Column*>& columns);
    // One row per column of equal section, rounded length and mark, counted.
    void fillColumnsTable(std::list<ColumnTableRow>& rows) const;

    // --- Stairs of the floor plan
    // A copy of the given stairs joins the house.
    void addStairs(const logic_model::Stairs& stairs);
    void deleteStairs(const std::vector<logic_model::Stairs*>& stairs);
    void moveStairs(const std::vector<logic_model::Stairs*>& stairs, const math::geometry2D::Vector& shift);
    void copyStairs(const std::vector<logic_model::Stairs*>& stairs, const math::geometry2D::Vector& shift);
    // The plan position turns about the centre; the own rotation takes the
    // whole degrees.
    void rotateStairs(const std::vector<logic_model::Stairs*>& stairs, const math::geometry2D::Point& centre,
                      double angle);

    // --- Embedded boards: substrate beams under the walls' first course
    // The section the project's foundation settings give: "Закладная доска",
    // "ЗД", board width by board height.
    static logic_model::BeamProfile embeddedBoardSection();
    void addEmbeddedBoard(const math::geometry3D::Point& a, const math::geometry3D::Point& b,
                          logic_model::BeamProfile section);
    // Between two plan points, with the embedded-board section; not fitted.
    void addEmbeddedBoardBetween(const math::geometry2D::Point& a, const math::geometry2D::Point& b);
    // Boards anew under every wall whose first course holds a log, over the
    // pieces its line shares with a foundation band; split where they cross,
    // fitted at their corners, joined where they run on in a line.
    void placeEmbeddedBoards();
    void deleteAllEmbeddedBoards();
    void deleteEmbeddedBoards(std::vector<logic_model::SubstrateBeam*> boards);
    // When the segments a and b share an end, turns them so that a ends and
    // b starts there, and says so.
    static void orientAtSharedEnd(math::geometry3D::Point& a0, math::geometry3D::Point& a1,
                                  math::geometry3D::Point& b0, math::geometry3D::Point& b1, bool& shared);

    // The steps of the placement after the boards are laid, in this order.
    // Ends are rounded to whole millimetres first; every pair of boards is
    // visited once, the earlier one as A. Crossing boards are cut into the
    // pieces that meet at the crossing.
    static void splitBoardsAtCrossings(std::vector<EmbeddedBoard>& boards);
    // At a square corner the earlier board runs to the outer edge of the
    // later one, which stops at the inner edge of the earlier; at another
    // angle the earlier runs on by half the later's width times the sine of
    // the turn. Further boards at the corner are fitted to the earlier one.
    static void fitBoardCorners(std::vector<EmbeddedBoard>& boards);
    // Boards meeting end to end in a line become one.
    static void mergeCollinearBoards(std::vector<EmbeddedBoard>& boards);

    Logic2DMediatorImpl* const mediator;

private:
    static void fitBoardsAtCorner(std::vector<EmbeddedBoard>& boards, std::size_t a,
                                  const math::geometry3D::Point& corner, double extension);

    std::string projectPath;
};

}  // namespace View2D
