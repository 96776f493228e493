#pragma once
// Report titles as the program writes them now, and as projects saved by
// earlier versions may still hold them.
#include <list>
#include <string>

#include "report/cutting/cutting_optimizer.h"

namespace logic_model {
namespace report {

// "Спецификация: " + the name of a slab or roof.
std::string specificationTitle(const std::string& name);

// The list of parts the cutting optimisation left out, named after what it
// holds: wall logs alone, or parts of several kinds.
std::string leftOutPartsTitle(const std::list<CuttingPartList>& leftOut);

// The title a report of a saved project has now: an old spelling gives the
// title the rebuild writes for the same report, any other title itself.
std::string currentReportTitle(const std::string& title);

}  // namespace report
}  // namespace logic_model
