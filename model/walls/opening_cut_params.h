#pragma once
// How a wall cuts its courses along an opening's contour: what the new log ends
// receive and how many whole courses around the opening get the casing band.
// The defaults are what the cut dialog offers when it opens.

namespace logic_model {

struct OpeningCutParams {
    // Vertical cut edges make rectangular-notch (key-groove) log ends.
    bool keyGrooves = true;
    // Every new log end gets a flat cut, and the band of flat cuts for the
    // casing is laid above and below the opening.
    bool casingFlatCut = true;
    // FlatCut type of the new ends and of the band: 1 front, 2 back, 3 both.
    int flatCutType = 1;
    // Whole courses above and below the opening that receive the band.
    int wholeLogsAbove = 1;
    int wholeLogsBelow = 1;
};

}  // namespace logic_model
