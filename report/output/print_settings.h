#pragma once
// The printer settings of a report's paper, in the spooler's terms: paper
// code (9 A4, 8 A3, 0 custom), orientation (1 portrait, 2 landscape) and, for
// a custom paper, its length and width in 0.1 mm.
#include "model/core/sheet_params.h"
#include "platform/surface/printers.h"

namespace logic_model {
namespace report {

struct PrintSettings {
    static constexpr int kPaperA4 = 9;
    static constexpr int kPaperA3 = 8;
    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 2;

    bool custom = false;
    int paperSize = 0;
    int orientation = kPortrait;
    int paperLength = 0;  // 0.1 mm, custom paper only
    int paperWidth = 0;   // 0.1 mm, custom paper only
};

// Custom paper: portrait, its sizes truncated to 0.1 mm. Otherwise A3 for
// format 1, else A4, landscape for orientation 1.
PrintSettings makePrintSettings(const SheetParams& sheet);

// The paper the job is printed on, as the page stands.
platform::PrintMedia toPrintMedia(const PrintSettings& settings);

}  // namespace report
}  // namespace logic_model
