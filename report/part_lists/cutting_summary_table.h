#pragma once
// The two tables that close a cutting run: the summary of every map in stock
// bars, parts, cut loss and useful remainders ("Карта раскроя. Сводная. "),
// and the parts the optimiser could not place.
#include <list>

#include "report/cutting/cutting_optimizer.h"
#include "report/tables/table.h"

namespace logic_model {
namespace report {

void buildCuttingSummaryTable(const CuttingResults& groups, const std::list<CuttingPartList>& leftOut, Table& table);
void buildLeftOutPartsTable(const std::list<CuttingPartList>& leftOut, Table& table);

// Section area times length, mm³ (0 without a section).
double partVolume(const CommonBeam& part);

}  // namespace report
}  // namespace logic_model
