#pragma once
// One edge of a cut through a course, as the wall's outline cut finds it: where
// it lies along the course and what the log end made there receives.

namespace logic_model {

struct CutEdge {
    double position = 0.0;  // along the course
    bool notchEnd = false;  // the end made here becomes a rectangular-notch end
    bool flatCutEnd = false;  // the end made here receives a flat cut of flatCutType
    bool slantSide = false;  // side of a slanted end; picks its cut type
    double slantRun = 0.0;  // horizontal run of a slanted edge across the course, signed
    int flatCutType = 0;
};

}  // namespace logic_model
