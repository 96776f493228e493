/*
 * Turns one frame record into editable texts and back, with the checks that stand between the two.
 * load() fills the fields, from the record on opening or from the default frame on request.
 * confirm() reads them through numberFields(), tests the room left on the sheet and only then
 * replaces the record. The Field order ties the parts together: it indexes the texts, the number
 * fields, the accepted values and badField_. A sheet given by setSheet() counts only for a
 * confirm() that comes after it.
 */
#include "ui/dialogs/frame_params_dialog.h"

#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/report_frame_params.h"
#include "platform/surface/notify_user.h"
#include "report/report_mediator.h"
#include "report/sheet_layout/sheet_room.h"
#include "ui/common/field_number.h"
#include "ui/common/field_text.h"
#include "ui/dialogs/sheet_values.h"


namespace gui {

namespace {

constexpr double kHundredths = 100.0;
constexpr double kPercent = 100.0;

NumberRange rangeOf(int field) {
    if (field == FrameParamsDlg::Scale)
        return NumberRange(1.0, 100.0);
    // The dialog's description bounds only the left and top margins; the
    // right and bottom ones take the same, a sheet's margins all alike.
    return NumberRange(0.0, 100000.0);
}

// The field to change when the frame leaves no room: the scale when the
// title block alone does not fit inside the margins, else the larger offset
// in the direction that lacks room.
int culpritOf(const logic_model::report::SheetParams& sheet, const logic_model::report::ReportFrameParams& frame) {
    // Called once roomProblem() has refused the frame: some field is named in every case, even for
    // a frame that would fit.
    const logic_model::report::SheetRoom room = logic_model::report::sheetRoom(sheet, frame);
    const double least = logic_model::report::SheetRoom::kLeastDrawingSide;
    // The block may fill the frame's width exactly, but in height it must leave at least
    // kLeastDrawingSide free. Smaller margins are not suggested here, the scale is what shrinks
    // the block.
    if (room.blockWidth > room.frameWidth || room.blockHeight + least > room.frameHeight)
        return FrameParamsDlg::Scale;
    // On equal offsets the left one is named, and below the top one: 2000 left and 500 right gives
    // Left, 500 and 500 gives Left too.
    if (!room.wideEnough())
        return frame.offsetLeft >= frame.offsetRight ? FrameParamsDlg::Left : FrameParamsDlg::Right;
    return frame.offsetTop >= frame.offsetBottom ? FrameParamsDlg::Top : FrameParamsDlg::Bottom;
}

}  // namespace

const char* const FrameParamsDlg::kTitle = "Параметры рамки чертежа";

const std::array<const char*, 4>& FrameParamsDlg::kindTexts() {
    static const std::array<const char*, 4> texts = {"Нет рамки", "Только окантовка", "Упрощенная рамка",
                                                     "Полная рамка"};
    return texts;
}

const std::array<const char*, FrameParamsDlg::TextCount>& FrameParamsDlg::textLabels() {
    static const std::array<const char*, TextCount> labels = {
        "Шифр:", "Проект:", "Чертеж:", "Организация:", "Разработал:",
        "Проверил:", "Принял:", "Т. контроль:", "Н. контроль:", "Утвердил:"};
    return labels;
}

FrameParamsDlg::FrameParamsDlg(logic_model::report::ReportFrameParams& frame) : frame_(frame) {}

void FrameParamsDlg::setSheet(const logic_model::report::SheetParams& sheet) {
    // Keeps a copy, so later changes to the caller's sheet do not reach the room test.
    sheet_ = sheet;
}

void FrameParamsDlg::initDialog() {
    load(frame_);
}

void FrameParamsDlg::restoreDefaults() {
    // A copy of the project's own frame, which stands as the default when there is no report
    // mediator to fill it in. Only the dialog's fields change here; the record waits for
    // confirm().
    logic_model::report::ReportFrameParams defaults = logic_model::ProjectSingleton::Instance().getParams().frame;
    if (View2D::ReportMediator* reports = View2D::reportMediator())
        reports->getDefaultFrameParams(&defaults);
    load(defaults);
}

void FrameParamsDlg::load(const logic_model::report::ReportFrameParams& frame) {
    // The inverse of the conversions in confirm(): a factor of 0.5 is shown as 50, an offset of
    // 2000 as 20. A change of unit has to be made in both places.
    fields[Scale] = fieldText(frame.frameScale * kPercent);
    fields[Left] = fieldText(frame.offsetLeft / kHundredths);
    fields[Top] = fieldText(frame.offsetTop / kHundredths);
    fields[Right] = fieldText(frame.offsetRight / kHundredths);
    fields[Bottom] = fieldText(frame.offsetBottom / kHundredths);
    kind = frame.frameType;
    // Filled by position, so this list must keep the order of Text; confirm() takes the texts out
    // again by name, and a swapped pair here would end up in each other's fields.
    texts = {frame.documentCode, frame.projectName,  frame.drawingName, frame.organisation,
             frame.developedBy,  frame.checkedBy,    frame.acceptedBy,  frame.technicalControl,
             frame.normControl,  frame.approvedBy};
}

std::vector<NumberField> FrameParamsDlg::numberFields() {
    // In Field order, as the loop pairs each name with the range and the text of the same index.
    static const std::array<const char*, FieldCount> names = {"Масштаб рамки:", "Слева:", "Сверху:", "Справа:",
                                                             "Снизу:"};
    std::vector<NumberField> numbers;
    for (int field = 0; field < FieldCount; ++field)
        numbers.emplace_back(names[field], rangeOf(field), &fields[field]);
    return numbers;
}

bool FrameParamsDlg::confirm() {
    const std::optional<std::array<double, FieldCount>> numbers = acceptedNumbers<FieldCount>(numberFields(), badField_);
    if (!numbers)
        return false;
    const std::array<double, FieldCount>& values = *numbers;
    // Starts from the record so that members the dialog does not show keep their values. All
    // changes go into this copy, so a refusal below needs no undoing.
    logic_model::report::ReportFrameParams typed = frame_;
    typed.frameScale = values[Scale] / kPercent;
    typed.offsetLeft = values[Left] * kHundredths;
    typed.offsetTop = values[Top] * kHundredths;
    typed.offsetRight = values[Right] * kHundredths;
    typed.offsetBottom = values[Bottom] * kHundredths;
    typed.frameType = kind;
    const logic_model::report::SheetParams sheet =
        sheet_ ? *sheet_ : logic_model::ProjectSingleton::Instance().getParams().sheet;
    // Needs the scale, offsets and kind already converted into the record's units; an empty answer
    // means the frame fits.
    const std::string noRoom = sheet::roomProblem(sheet, typed, sheet::Cause::Frame);
    if (!noRoom.empty()) {
        NotifyUser::Message(noRoom, MessageType::Ok);
        badField_ = culpritOf(sheet, typed);
        return false;
    }
    typed.documentCode = texts[Code];
    typed.projectName = texts[Project];
    typed.drawingName = texts[Drawing];
    typed.organisation = texts[Organisation];
    typed.developedBy = texts[Developed];
    typed.checkedBy = texts[Checked];
    typed.acceptedBy = texts[Accepted];
    typed.technicalControl = texts[TechnicalControl];
    typed.normControl = texts[StandardsControl];
    typed.approvedBy = texts[Approved];
    typed.applyToAllReports = true;
    frame_ = typed;
    return true;
}

}  // namespace gui
