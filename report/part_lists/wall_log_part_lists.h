#pragma once
// The part lists of wall logs: one row per kind of log, with its marks and
// their counts, sizes, count, volume and dimensioned sketch. The axis list
// covers every course of the walls on one axis; the row list a range of
// courses over all given axes, identical logs of different axes merged.
#include <list>
#include <string>
#include <vector>

#include "geometry/values/point3d.h"
#include "model/walls/log_marks.h"
#include "report/tables/table.h"

namespace logic_model {
class HouseAxis;

namespace report {

// One row of the row list: the distinct marks of its logs with their counts,
// the log that stands for them, its length and half kind.
struct RowSpecEntry {
    std::list<std::string> marks;
    std::list<int> counts;
    Beam* beam = nullptr;
    double length = 0.0;
    int halfKind = 0;
};

// Every log's mark also joins the marks grid.
void buildAxisSpecification(const math::geometry3D::Point& axisStart, const math::geometry3D::Point& axisEnd,
                            Table& table, Table& marks);
// Courses first .. last - 1 (every course from first on when last <= 0).
void buildRowSpecification(const std::list<HouseAxis>& axes, int firstCourse, int lastCourse, Table& table);

// The marks of a row: one distinct mark alone, else each with its count
// when above 1, perLine to a line.
std::string markListText(const std::list<std::string>& marks, const std::list<int>& counts, int perLine);

// Orders of the row list (does a come before b).
bool compareRowGroupsByKey(const RowSpecEntry& a, const RowSpecEntry& b);
bool compareRowGroupsByKeyAndLength(const RowSpecEntry& a, const RowSpecEntry& b);
bool compareRowGroupsByLengthAndFirstEntry(const RowSpecEntry& a, const RowSpecEntry& b);

}  // namespace report
}  // namespace logic_model
