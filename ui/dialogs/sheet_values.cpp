/*
 * Supplies the limits for typed sheet values and turns a failed room check into a message and the
 * field to correct. The ranges are in millimetres, while paper, margins and room are held in
 * hundredths, so sizes are divided by 100 for the text. roomProblem and roomCulprit each compute
 * the room anew from the same sheet and frame, so their answers match only if neither object
 * changes between the two calls.
 */
#include "ui/dialogs/sheet_values.h"

#include "model/core/report_frame_params.h"
#include "model/core/sheet_params.h"
#include "report/sheet_layout/sheet_room.h"
#include "ui/common/field_text.h"

namespace gui {
namespace sheet {

namespace {

// Sheet units are hundredths of a millimetre.
constexpr double kHundredths = 100.0;
constexpr double kLargestPaper = 10000.0;
constexpr double kLeastMargin = 5.0;
constexpr double kLeastTextScale = 10.0;
constexpr double kLargestTextScale = 500.0;

std::string millimetres(double units) {
    return fieldText(units / kHundredths);
}

std::string size(double width, double height) {
    return millimetres(width) + " × " + millimetres(height) + " мм";
}

}  // namespace

NumberRange paperSize() {
    return NumberRange(1.0, kLargestPaper);
}

NumberRange margin() {
    return NumberRange(kLeastMargin, kLargestPaper);
}

NumberRange textScale() {
    return NumberRange(kLeastTextScale, kLargestTextScale, true);
}

std::string roomProblem(const logic_model::report::SheetParams& sheet,
                        const logic_model::report::ReportFrameParams& frame, Cause cause) {
    using logic_model::report::SheetRoom;
    const SheetRoom room = logic_model::report::sheetRoom(sheet, frame);
    if (room.enough())
        return {};
    // The cause selects only these opening words; the check and the figures that follow are the
    // same for both.
    std::string text = cause == Cause::Paper ? "Поля не оставляют места для чертежа"
                                             : "Штамп и отступы рамки не оставляют места для чертежа";
    text += " на листе " + size(room.paperWidth, room.paperHeight);
    // Margins that use up the whole width or height leave a zero or negative frame size, which
    // would read as nonsense, so the parenthesis is left out.
    if (room.frameWidth > 0.0 && room.frameHeight > 0.0)
        text += " (внутри полей " + size(room.frameWidth, room.frameHeight) + ")";
    const std::string least = size(SheetRoom::kLeastDrawingSide, SheetRoom::kLeastDrawingSide);
    if (room.blockWidth > 0.0)
        text += ": внутри полей должны поместиться штамп " + size(room.blockWidth, room.blockHeight) +
                " и над ним поле чертежа не меньше " + least + " с отступами рамки.";
    else
        text += ": внутри полей должно остаться поле чертежа не меньше " + least + " с отступами рамки.";
    return text;
}

// There is no "nothing wrong" answer: a sheet with enough room still yields a vertical culprit, so
// call this only after roomProblem has returned a message. Width is judged before height when both
// fall short.
Culprit roomCulprit(const logic_model::report::SheetParams& sheet,
                    const logic_model::report::ReportFrameParams& frame) {
    const logic_model::report::SheetRoom room = logic_model::report::sheetRoom(sheet, frame);
    const bool ownPaper = sheet.getPaperFormat() == logic_model::report::SheetParams::Custom;
    // The sheet's margins are in hundredths, so the 5 mm minimum is compared as 500.
    const double least = kLeastMargin * kHundredths;
    if (!room.wideEnough()) {
        const double left = sheet.getMarginLeft();
        const double right = sheet.getMarginRight();
        if (ownPaper && left <= least && right <= least)
            return Culprit::PaperWidth;
        // Equal margins go to the left one; 2000 and 3000 give Right.
        return left >= right ? Culprit::Left : Culprit::Right;
    }
    const double top = sheet.getMarginTop();
    const double bottom = sheet.getMarginBottom();
    if (ownPaper && top <= least && bottom <= least)
        return Culprit::PaperHeight;
    return top >= bottom ? Culprit::Top : Culprit::Bottom;
}

}  // namespace sheet
}  // namespace gui
