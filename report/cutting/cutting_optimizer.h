#pragma once
// Packs the timber parts of one category (wall logs, columns, slab beams or
// rafters) into stock bars of one length: parts of equal section form a group,
// wall logs are split into row bands by course, each band is packed best fit,
// and the useful leftovers of a band are offered to the later bands of the same
// group before new stock is opened. The optimiser only points at parts the
// house owns.
//
// Its second use groups identical parts for the machine export
// (writeDebugList / getResultList).
#include <list>
#include <string>
#include <vector>

namespace logic_model {

class CommonBeam;

namespace report {

using CuttingPartList = std::list<CommonBeam*>;

// One bar being cut: a new stock bar or a pooled remainder.
struct CuttingBar {
    double pieceLength = 0.0;
    double remaining = 0.0;  // never below 0
    double cutLoss = 0.0;    // end trim and saw cuts
    CuttingPartList parts;   // in cutting order
};

// The cutting of one row band of one group, from new stock or from remainders.
struct CuttingMap {
    double stockLength = 0.0;  // 0 for a map cut from remainders
    int lowerRow = 0;
    int upperRow = 0;
    bool fromRemainders = false;
    std::vector<CuttingBar> bars;
};

using CuttingResults = std::vector<std::vector<CuttingMap>>;

class CuttingOptimizer {
public:
    using LengthClass = CuttingPartList;
    using Band = std::list<LengthClass>;
    using Group = std::list<Band>;

    CuttingOptimizer() = default;

    // Both lists are sorted ascending; row bounds are truncated to whole
    // courses. Call once per optimiser: it appends.
    void setParameters(double kerf, double trimAllowance, std::list<double> stockLengths,
                       std::list<double> rowBounds, int usefulRemainderMin);
    // Sorts the parts into groups, bands and length classes; parts that cannot
    // be cut go to the left-out list. Needs a stock length.
    void groupParts(CuttingPartList parts);
    // Packs every group; consumes the length classes as it cuts from remainders.
    void optimize();

    CuttingResults getResults() const { return results; }
    std::list<CuttingPartList> getLeftOutParts() const { return leftOutParts; }
    const std::list<Group>& getGroups() const { return groups; }

    // Groups of identical parts for the machine export: same section object
    // (or, when asked, the same abbreviation), same half kind, then equal length.
    void writeDebugList(CuttingPartList parts, bool matchByAbbreviation);
    std::list<std::list<CuttingPartList>> getResultList() const { return machineGroups; }

private:
    void cutFromStock(Band& band, std::vector<CuttingBar>& bars);
    void cutFromRemainders(Band& band, std::vector<CuttingBar>& bars);
    void collectRemainders(const std::vector<CuttingBar>& bars);
    // After a part: the saw cut behind it, only where material is left.
    void chargeSawCut(CuttingBar& bar) const;

    std::vector<double> remainderPool;  // whole millimetres, longest first
    int usefulRemainderMin = 300;
    std::vector<int> rowBounds;
    double kerf = 5.0;
    double trimAllowance = 0.0;
    CuttingResults results;
    std::vector<double> stockLengths;
    std::list<std::list<CuttingPartList>> machineGroups;
    std::list<Group> groups;
    std::list<CuttingPartList> leftOutParts;
};

// The length a stock-length text of the optimisation settings stands for: the
// number its field takes ("6000", "6000,5").
double stockLengthOf(const std::string& text);

// One optimisation: the left-out parts replace the content of leftOut.
CuttingResults runCuttingOptimization(const CuttingPartList& parts, double kerf, double trimAllowance,
                                      double stockLength, double usefulRemainderMin, std::list<double> rowBounds,
                                      std::list<CuttingPartList>& leftOut);

}  // namespace report
}  // namespace logic_model
