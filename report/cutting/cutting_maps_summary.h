#pragma once
// What one run of the cutting maps did, for the user to be told.

namespace logic_model {
namespace report {

struct CuttingMapsSummary {
    // Parts cut, from new stock and from remainders.
    int parts = 0;
    // New stock bars opened for them.
    int stockBars = 0;
    // Cutting map sheets made.
    int maps = 0;
    // Parts that no stock length could take.
    int leftOut = 0;
};

}  // namespace report
}  // namespace logic_model
