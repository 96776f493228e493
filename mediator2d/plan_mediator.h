#pragma once
// The plan part: the project file path and what belongs to the whole house
// plan rather than to one wall, roof or slab: the marks made for the time of
// an output, house-wide wall commands and the column table.
#include <functional>
#include <list>
#include <string>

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

    // --- House-wide wall commands, one undo step each
    // Wall types 0 -> 1, 3 -> 4, any other -> 0.
    void invertHalfLogs();

    // --- Columns
    // One row per column of equal section, rounded length and mark, counted.
    void fillColumnsTable(std::list<ColumnTableRow>& rows) const;

    Logic2DMediatorImpl* const mediator;

private:
    std::string projectPath;
};

}  // namespace View2D
