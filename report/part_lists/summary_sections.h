#pragma once
// The summary part list of the house is made of sections: wall logs, slab
// beams, columns, roof members and dowels, each a titled block of rows with a
// volume total, and single rows for the embedded board, the foundation, the
// floor coverings, the profile totals and the openings. They append to a table
// whose columns the caller set up from the template they are given.
#include <list>
#include <string>

#include "model/walls/log_marks.h"
#include "mediator2d/roof/roof_mediator.h"
#include "report/tables/table.h"

namespace logic_model {
class HouseAxis;
class Profile;
}  // namespace logic_model

namespace View2D {
struct CoverBeamRecord;
struct ColumnTableRow;
}  // namespace View2D

namespace logic_model {
namespace report {

// The roof part's table rows: members of one section, length and mark.
using RoofBeamTableRow = View2D::RoofBeamTableRow;

struct SummaryRecord {
    // Kinds of part.
    enum Kind : int { kWallLogs = 0, kSlabBeams = 1, kDowels = 2, kEmbeddedBoard = 3, kColumns = 4, kRoofBeams = 6 };

    std::string name;
    double width = 0.0;
    double height = 0.0;
    double length = 0.0;
    unsigned count = 0;
    unsigned char round = 0;
    unsigned char sectionFlag = 0;
    int halfKind = 0;
    std::string mark;
    const Profile* owner = nullptr;  // wall logs only: records of one profile merge
    int kind = kWallLogs;
    double value = 0.0;  // m³
    // All pieces end to end, mm: what a supplier delivers in running metres.
    double runningLength = 0.0;
};

using SummaryRecordList = std::list<SummaryRecord>;

void collectWallLogRecords(const std::list<HouseAxis>& axes, std::list<LogGroup>& groups, SummaryRecordList& records);
void collectSlabBeamRecords(std::list<View2D::CoverBeamRecord>& groups, SummaryRecordList& records, int slabCount);
void collectRoofBeamRecords(std::list<RoofBeamTableRow>& rows, SummaryRecordList& records);
void collectColumnRecords(std::list<View2D::ColumnTableRow>& rows, SummaryRecordList& records);
void collectDowelRecord(SummaryRecordList& records);

void buildSummarySection(const std::string& title, const std::string& columnTemplate, const SummaryRecordList& records,
                         Table& table);
void addFoundationRow(const std::string& columnTemplate, Table& table);
void addFloorCoveringRows(const std::string& columnTemplate, Table& table);
void addProfileTotalRows(const std::string& columnTemplate, Table& table);
void addOpeningAreaRow(const std::string& columnTemplate, Table& table);

// Merges the record into the list (by the rule of its kind) or appends it.
// Merged records add up their pieces, running length and volume.
void mergeSummaryRecord(const SummaryRecord& record, SummaryRecordList& records);

}  // namespace report
}  // namespace logic_model
