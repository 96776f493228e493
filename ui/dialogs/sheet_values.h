#pragma once
// The values of a report sheet as the user types them, wherever that is
// ("Параметры страницы", the print editor's panel, "Параметры рамки
// чертежа"): one range for each value, and the one answer to paper, margins
// or a frame that leave the sheet no room for its drawing.
#include <string>

#include "ui/common/field_number.h"

namespace logic_model {
namespace report {
class SheetParams;
struct ReportFrameParams;
}  // namespace report
}  // namespace logic_model

namespace gui {
namespace sheet {

// The paper's own height or width, millimetres: up to 10 m, a plotter's
// roll; the room check below says what a small paper lacks.
NumberRange paperSize();
// A margin between the paper's edge and the frame, millimetres: from 5,
// the edge a printer leaves unprinted, so that no frame line is cut off;
// up to the largest paper, the room check saying what a wide one leaves.
NumberRange margin();
// A text scale, whole per cent.
NumberRange textScale();

// Who left the sheet no room, for the message's first words.
enum class Cause { Paper, Frame };

// Empty when the sheet keeps room for its drawing (report/sheet_layout/sheet_room.h);
// otherwise the message, naming the paper, what the margins leave, the
// title block and the least drawing area.
std::string roomProblem(const logic_model::report::SheetParams& sheet,
                        const logic_model::report::ReportFrameParams& frame, Cause cause);

// The value to put the user back on when the sheet has no room: in the
// direction it lacks room, the larger margin, or the paper's own size as it
// lies when both margins are already the least.
enum class Culprit { Left, Right, Top, Bottom, PaperWidth, PaperHeight };
Culprit roomCulprit(const logic_model::report::SheetParams& sheet,
                    const logic_model::report::ReportFrameParams& frame);

}  // namespace sheet
}  // namespace gui
