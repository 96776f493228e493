#pragma once
// What a sheet's paper, margins and frame leave for its drawing. A sheet is
// made to be built from: its title block must lie within the frame, and
// above it, inside the frame's offsets, there must stay a drawing area a
// plan can be read in. Margins, a paper size or a title-block scale that
// leave less are refused where they are typed, so that no page is laid out
// blank or with its block hanging off the paper.
#include "model/core/report_frame_params.h"
#include "model/core/sheet_params.h"

namespace logic_model {
namespace report {

struct SheetRoom {
    // The least width and height of the drawing area: 50 mm, room for a
    // plan at a scale one can still read, in sheet units.
    static constexpr double kLeastDrawingSide = 5000.0;

    // All in sheet units (0.01 mm): the paper as it lies, the frame inside
    // the margins, the title block at its scale (none: 0 × 0), the drawing
    // area above the block inside the frame's offsets.
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    double frameWidth = 0.0;
    double frameHeight = 0.0;
    double blockWidth = 0.0;
    double blockHeight = 0.0;
    double drawingWidth = 0.0;
    double drawingHeight = 0.0;

    // Across the paper: the block fits the frame's width and the drawing
    // area is wide enough.
    bool wideEnough() const;
    // Down the paper: the drawing area above the block is high enough.
    bool highEnough() const;
    bool enough() const { return wideEnough() && highEnough(); }
};

SheetRoom sheetRoom(const SheetParams& sheet, const ReportFrameParams& frame);

}  // namespace report
}  // namespace logic_model
