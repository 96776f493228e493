/*
 * Carries one frame record into editable fields and back, converting units on the way. initDialog
 * and restoreDefaults both fill the fields through load, and confirm alone writes to frame_. That
 * member is a reference, so the record must outlive this object. The Field and Text enums index
 * the arrays on both paths, which makes their order a contract between the tables, load and
 * confirm.
 */
#include "ui/frame_params_dialog.h"

#include "model/core/project.h"
#include "model/core/report_frame_params.h"
#include "report/report_mediator.h"
#include "ui/common/field_number.h"
#include "ui/field_text.h"


namespace gui {

namespace {

constexpr double kHundredths = 100.0;
constexpr double kPercent = 100.0;

NumberRange rangeOf(int field) {
    // Starting at 1 rather than 0 keeps the stored factor between 0.01 and 1, never zero.
    if (field == FrameParamsDlg::Scale)
        return NumberRange(1.0, 100.0);
    // The dialog's description bounds only the left and top margins; the
    // right and bottom ones take the same, a sheet's margins all alike.
    return NumberRange(0.0, 100000.0);
}

}  // namespace

const char* const FrameParamsDlg::kTitle = "Параметры рамки чертежа";

const std::array<const char*, 4>& FrameParamsDlg::kindTexts() {
    static const std::array<const char*, 4> texts = {"Нет рамки", "Только окантовка", "Упрощенная рамка",
                                                     "Полная рамка"};
    return texts;
}

const std::array<const char*, FrameParamsDlg::TextCount>& FrameParamsDlg::textLabels() {
    // Entry i labels texts[i], so a new Text value needs its label at the same place here.
    static const std::array<const char*, TextCount> labels = {
        "Шифр:", "Проект:", "Чертеж:", "Организация:", "Разработал:",
        "Проверил:", "Принял:", "Т. контроль:", "Н. контроль:", "Утвердил:"};
    return labels;
}

FrameParamsDlg::FrameParamsDlg(logic_model::report::ReportFrameParams& frame) : frame_(frame) {}

void FrameParamsDlg::initDialog() {
    load(frame_);
}

void FrameParamsDlg::restoreDefaults() {
    // Works on a copy, which is also the fallback: without a mediator the project's own frame
    // fills the fields. The edited record stays as it was until confirm.
    logic_model::report::ReportFrameParams defaults = logic_model::ProjectSingleton::Instance().getParams().frame;
    if (View2D::ReportMediator* reports = View2D::reportMediator())
        reports->getDefaultFrameParams(&defaults);
    load(defaults);
}

void FrameParamsDlg::load(const logic_model::report::ReportFrameParams& frame) {
    // confirm applies the inverse: a factor of 0.75 shows as 75, and an offset of 2000 shows as
    // 20.
    fields[Scale] = fieldText(frame.frameScale * kPercent);
    fields[Left] = fieldText(frame.offsetLeft / kHundredths);
    fields[Top] = fieldText(frame.offsetTop / kHundredths);
    fields[Right] = fieldText(frame.offsetRight / kHundredths);
    fields[Bottom] = fieldText(frame.offsetBottom / kHundredths);
    kind = frame.frameType;
    // Filled by position, while confirm reads by Text name, so the order here must follow the
    // enum.
    texts = {frame.documentCode, frame.projectName,  frame.drawingName, frame.organisation,
             frame.developedBy,  frame.checkedBy,    frame.acceptedBy,  frame.technicalControl,
             frame.normControl,  frame.approvedBy};
}

std::vector<NumberField> FrameParamsDlg::numberFields() {
    static const std::array<const char*, FieldCount> names = {"Масштаб рамки:", "Слева:", "Сверху:", "Справа:",
                                                             "Снизу:"};
    std::vector<NumberField> numbers;
    // Built in Field order, so an index into this list is also a Field value. Each entry is given
    // the address of its text in this object.
    for (int field = 0; field < FieldCount; ++field)
        numbers.emplace_back(names[field], rangeOf(field), &fields[field]);
    return numbers;
}

bool FrameParamsDlg::confirm() {
    const std::vector<NumberField> numbers = numberFields();
    badField_ = refuseBadNumbers(numbers);
    // A negative result means every field passed, which the dereferences below rely on.
    if (badField_ >= 0)
        return false;
    // All numbers are read before the first assignment, so the record is never left half updated
    // by a refused field.
    std::array<double, FieldCount> values{};
    for (int field = 0; field < FieldCount; ++field)
        values[field] = *numbers[field].value();
    frame_.frameScale = values[Scale] / kPercent;
    frame_.offsetLeft = values[Left] * kHundredths;
    frame_.offsetTop = values[Top] * kHundredths;
    frame_.offsetRight = values[Right] * kHundredths;
    frame_.offsetBottom = values[Bottom] * kHundredths;
    frame_.frameType = kind;
    frame_.documentCode = texts[Code];
    frame_.projectName = texts[Project];
    frame_.drawingName = texts[Drawing];
    frame_.organisation = texts[Organisation];
    frame_.developedBy = texts[Developed];
    frame_.checkedBy = texts[Checked];
    frame_.acceptedBy = texts[Accepted];
    frame_.technicalControl = texts[TechnicalControl];
    frame_.normControl = texts[StandardsControl];
    frame_.approvedBy = texts[Approved];
    // load does not read this flag, so accepting sets it whatever it was before.
    frame_.applyToAllReports = true;
    return true;
}

}  // namespace gui
