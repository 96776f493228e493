#include "model/walls/log_marks.h"

#include <algorithm>
#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "geometry/values/numeric.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/cut_length.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "platform/threads/parallel_tasks.h"

namespace logic_model {

namespace {

double roundedLength(const Beam* log) { return math::round(cutLength(*log), 0); }

std::string wholeNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Group numbers: 1, 2, ... in list order, or reversed.
void numberGroups(std::list<LogGroup>& groups, bool descending, const std::string& code)
{
    int n = descending ? static_cast<int>(groups.size()) : 1;
    for (LogGroup& group : groups) {
        for (Beam* log : group)
            log->setLabel(replaceAll(log->getLabel(), code, std::to_string(n)));
        n += descending ? -1 : 1;
    }
}

// Counters of the logs of each course index along one axis; one per course of
// the tallest wall, so no wall is too tall for the table.
class CourseCounters {
public:
    int next(std::size_t course)
    {
        if (course >= counters.size())
            counters.resize(course + 1, 1);
        return counters[course]++;
    }

private:
    std::vector<int> counters;
};

bool eachWallOnOneAxis(const std::vector<HouseAxis*>& axes)
{
    std::vector<const Wall*> walls;
    for (const HouseAxis* axis : axes)
        walls.insert(walls.end(), axis->getWallsConst().begin(), axis->getWallsConst().end());
    std::sort(walls.begin(), walls.end());
    return std::adjacent_find(walls.begin(), walls.end()) == walls.end();
}

}  // namespace

std::string replaceAll(std::string text, const std::string& code, const std::string& value)
{
    if (code.empty())
        return text;
    std::size_t at = 0;
    while ((at = text.find(code, at)) != std::string::npos) {
        text.replace(at, code.size(), value);
        at += value.size();
    }
    return text;
}

void expandMarkTemplate(const std::string& markTemplate)
{
    House* house = currentHouse();
    if (!house)
        return;
    expandAxisMarks(markTemplate, house->getAxes(), getProjectParams().basic.lengthMarkOrder != 0);
}

void expandAxisMarks(const std::string& markTemplate, std::list<HouseAxis>& axes, bool descending)
{
    std::vector<HouseAxis*> ordered;
    for (HouseAxis& axis : axes)
        ordered.push_back(&axis);
    // Each axis's logs sorted by length and numbered within the axis. The
    // axes own their walls, so each axis is marked on a thread of its own; a
    // wall listed on two axes would be labelled by both, so then the axes
    // are marked one after another and the last one's labels stand.
    std::vector<std::list<Beam*>> axisLogs(ordered.size());
    const auto markAxis = [&](std::size_t i) {
        const HouseAxis& axis = *ordered[i];
        const std::string t = replaceAll(markTemplate, "%a", axis.getName());
        CourseCounters counters;
        std::list<Beam*>& logs = axisLogs[i];
        int w = 1;
        for (Wall* wall : axis.getWallsConst()) {
            const std::string tw = replaceAll(t, "%w", std::to_string(w++));
            std::size_t c = 0;
            for (BeamsRow& course : wall->getRows()) {
                const std::string tr = replaceAll(tw, "%r", std::to_string(course.getIndexInWall() + 1));
                int n = 1;
                for (Beam& log : course.getBeams()) {
                    std::string label = replaceAll(tr, "%l", wholeNumber(cutLength(log)));
                    label = replaceAll(label, "%n", std::to_string(n++));
                    label = replaceAll(label, "%k", std::to_string(counters.next(c)));
                    log.setLabel(label);
                    logs.push_back(&log);
                }
                ++c;
            }
        }
        logs.sort(isShorterRounded);
        std::list<LogGroup> groups;
        groupIdenticalLogs(logs, groups);
        numberGroups(groups, descending, "%i");
    };
    const bool apart = eachWallOnOneAxis(ordered);
    platform::runParallel(ordered.size(), markAxis, apart ? platform::parallelThreads() : 1);

    std::list<Beam*> houseLogs;
    for (std::list<Beam*>& logs : axisLogs)
        houseLogs.splice(houseLogs.end(), logs);
    // One stable sort of the axes' runs in axis order puts equal lengths in
    // the order merging them axis by axis would, without walking the whole
    // list again for every axis.
    houseLogs.sort(isShorterRounded);
    std::list<LogGroup> groups;
    groupIdenticalLogs(houseLogs, groups);
    numberGroups(groups, descending, "%p");
}

bool isShorterRounded(const Beam* a, const Beam* b) { return roundedLength(a) < roundedLength(b); }

void groupIdenticalLogs(const std::list<Beam*>& logs, std::list<LogGroup>& groups)
{
    // Rounded lengths are whole millimetres, so they key a map exactly; the map
    // finds a length's run of groups at once instead of walking every group for
    // every log, which grew with the square of a big house's part count.
    std::map<double, std::list<LogGroup>::iterator> firstOfLength;
    for (auto it = groups.begin(); it != groups.end(); ++it)
        if (!it->empty())
            firstOfLength.emplace(roundedLength(it->front()), it);

    for (Beam* log : logs) {
        const double length = roundedLength(log);
        const auto next = firstOfLength.upper_bound(length);
        const auto runEnd = next == firstOfLength.end() ? groups.end() : next->second;
        const auto found = firstOfLength.find(length);
        bool placed = false;
        if (found != firstOfLength.end()) {
            for (auto it = found->second; it != runEnd; ++it) {
                if (it->front()->isSameShape(*log)) {
                    it->push_back(log);
                    placed = true;
                    break;
                }
            }
        }
        if (placed)
            continue;
        const auto inserted = groups.insert(runEnd, LogGroup{log});
        if (found == firstOfLength.end())
            firstOfLength.emplace(length, inserted);
    }
}

void clearLogMarks(const std::vector<Wall*>& walls)
{
    for (Wall* wall : walls) {
        for (BeamsRow& course : wall->getRows()) {
            for (Beam& log : course.getBeams())
                log.setLabel(std::string());
        }
    }
}

void clearLogMarks()
{
    if (House* house = currentHouse())
        clearLogMarks(house->getWalls());
}

void collectRowBeams(const std::list<Wall*>& walls, std::list<Beam*>& logs, int first, int last)
{
    for (Wall* wall : walls) {
        const int count = wall->getRowCount();
        const int end = last <= 0 ? count : std::min(last, count);
        for (int i = std::max(first, 0); i < end; ++i) {
            for (Beam& log : wall->getRow(i)->getBeams())
                logs.push_back(&log);
        }
    }
}

}  // namespace logic_model
