#pragma once
// The pieces the cutting maps, their summary and the wall-log part lists build
// their tables from: the columns and header of a map, the row of totals of a
// summary, the machining notes of a log and of a stock bar, and the orders in
// which bars and groups of parts are sorted.
#include <string>

#include "model/walls/log_marks.h"
#include "report/cutting/cutting_optimizer.h"
#include "report/tables/table.h"

namespace logic_model {
namespace report {

// One row of a cutting summary; volumes in mm³, lengths in mm.
struct CuttingTotalsRecord {
    double stockLength = 0.0;
    int barCount = 0;
    double totalStockLength = 0.0;
    double stockVolume = 0.0;
    int partCount = 0;
    double partsLength = 0.0;
    double partsVolume = 0.0;
    double cutLossLength = 0.0;
    double cutLossVolume = 0.0;
    double remainderLength = 0.0;
    double remainderVolume = 0.0;
};

// The map's columns from the report format, the report kind and the machine
// of the project settings, then the header row.
bool setupCuttingMapColumns(const std::string& reportFormat, Table& table);
void buildCuttingMapHeader(const std::string& reportFormat, Table& table);
// Eleven cells; the stock length blank in a totals row.
void addCuttingTotalsRow(const CuttingTotalsRecord& record, TableRow& row, bool blankFirst);

// The note of the part at position (from 1) of count on its bar; " " unless
// mode 1 (the machine that takes notes) and a wall log.
std::string describeLogMachining(int mode, int position, int count, const CommonBeam& part);
// Every part's label and note, for the parts that have one.
std::string describeBarMachining(int mode, const CuttingBar& bar);

// --- Orders (each: does a come before b)
bool compareBarsByLowestCourse(const CuttingBar& a, const CuttingBar& b);
bool compareBarsByRemaining(const CuttingBar& a, const CuttingBar& b);
bool compareGroupsByHalfKind(const LogGroup& a, const LogGroup& b);
bool compareGroupsByLength(const LogGroup& a, const LogGroup& b);
bool compareGroupsByLengthAndLabel(const LogGroup& a, const LogGroup& b);

// The half kind of a part's section (0 whole, 1 and 3 the halves).
int partHalfKind(const CommonBeam& part);
// The course of a wall log (0 for anything else).
int partCourse(const CommonBeam& part);

}  // namespace report
}  // namespace logic_model
