/*
 * Edits a report sheet's record through text fields and asks for the interval of a parts list.
 * initDialog converts the record to millimetres and per cent, the view changes the public fields,
 * and confirm converts them back. The work in confirm happens on a copy that replaces the record
 * only after the numbers and the room for the frame have passed. Several tables and comparisons
 * here rely on the order of the Field enum, and the format list and the paper table share one
 * index. The interval dialog is independent and only turns one text into a whole number.
 */
#include "ui/dialogs/sheet_dialogs.h"

#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/sheet_params.h"
#include "platform/surface/notify_user.h"
#include "ui/common/field_number.h"
#include "ui/common/field_text.h"
#include "ui/dialogs/sheet_values.h"
#include "ui/static_tables.h"

#include <cmath>

namespace gui {

namespace {

// Record lengths are hundredths of a millimetre.
constexpr double kHundredths = 100.0;
// Scales are factors in the record: 0.8 shows as 80.
constexpr double kPercent = 100.0;

// Sizes are upright and in millimetres; a negative format marks the custom size.
struct PaperEntry {
    int format;
    double width;
    double height;
};

// In the sorted order the list shows them: the standard formats, then the
// custom size.
const std::vector<PaperEntry>& papers() {
    static const std::vector<PaperEntry> entries = [] {
        std::vector<PaperEntry> list;
        for (const PaperFormatChoice& choice : paperFormatChoices()) {
            const PaperFormat* standard = paperFormatOf(choice.code);
            // A choice without a standard format gets 0 by 0. For the custom entry these zeros are
            // never displayed, since its size comes from the record or the fields.
            list.push_back({choice.code, standard ? standard->width / kHundredths : 0.0,
                            standard ? standard->height / kHundredths : 0.0});
        }
        return list;
    }();
    return entries;
}

int entryOfFormat(int format) {
    const std::vector<PaperEntry>& entries = papers();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].format == format)
            return static_cast<int>(i);
    }
    // An unknown format falls back to the last entry, the custom size, so the record's own
    // measurements are shown.
    return static_cast<int>(entries.size()) - 1;
}

// Relies on the enum order: sizes up to Width, then margins up to Lower, then scales. Upper, at 4,
// lies past Width (1) and within Lower (5), so it is a margin. A new field must be placed in its
// own group.
NumberRange rangeOf(int field) {
    if (field <= SheetParamsDlg::Width)
        return sheet::paperSize();
    if (field <= SheetParamsDlg::Lower)
        return sheet::margin();
    return sheet::textScale();
}

// The field the user is put back on when the sheet has no room.
SheetParamsDlg::Field fieldOf(sheet::Culprit culprit) {
    switch (culprit) {
    case sheet::Culprit::Left: return SheetParamsDlg::Left;
    case sheet::Culprit::Right: return SheetParamsDlg::Right;
    case sheet::Culprit::Top: return SheetParamsDlg::Upper;
    case sheet::Culprit::Bottom: return SheetParamsDlg::Lower;
    case sheet::Culprit::PaperWidth: return SheetParamsDlg::Width;
    case sheet::Culprit::PaperHeight: return SheetParamsDlg::Height;
    }
    return SheetParamsDlg::Left;
}

}  // namespace

const char* const SheetParamsDlg::kTitle = "Параметры страницы";
const char* const RowNumberSpecificationDlg::kTitle = "Введите интервал";
const char* const RowNumberSpecificationDlg::kPrompt = "Разбить спецификацию брусков дома по N рядов:";

// The record is held by reference and must outlive the dialog. Nothing is loaded here; initDialog
// fills the fields.
SheetParamsDlg::SheetParamsDlg(logic_model::report::SheetParams& params) : params_(params) {}

void SheetParamsDlg::setFrame(const logic_model::report::ReportFrameParams& frame) {
    frame_ = frame;
}

const std::vector<std::string>& SheetParamsDlg::formatTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> names;
        // Taken from the same choices in the same order as papers(), so formatEntry is valid for
        // both.
        for (const PaperFormatChoice& choice : paperFormatChoices())
            names.push_back(choice.name);
        return names;
    }();
    return texts;
}

const std::vector<std::string>& SheetParamsDlg::horizontalTexts() {
    static const std::vector<std::string> texts = {"По левому краю", "По центру", "По правому краю"};
    return texts;
}

const std::vector<std::string>& SheetParamsDlg::verticalTexts() {
    static const std::vector<std::string> texts = {"По верхнему краю", "По центру", "По нижнему краю"};
    return texts;
}

bool SheetParamsDlg::sizeEditable() const {
    return papers()[formatEntry].format < 0;
}

void SheetParamsDlg::initDialog() {
    orientation = params_.getOrientation() != 0 ? 1 : 0;
    formatEntry = entryOfFormat(params_.getPaperFormat());
    double h = 0.0;
    double w = 0.0;
    if (sizeEditable()) {
        // The record answers after orientation; the fields show it as it is.
        h = params_.getPaperHeight() / kHundredths;
        w = params_.getPaperWidth() / kHundredths;
        // Turns the record's lying size upright, to match the standard sizes, before the fields
        // turn it back. A landscape sheet of height 200 and width 300 becomes h 300 and w 200, and
        // is then shown as height 200 and width 300.
        if (orientation == 1)
            std::swap(h, w);
    } else {
        h = papers()[formatEntry].height;
        w = papers()[formatEntry].width;
    }
    fields[Height] = fieldText(orientation == 1 ? w : h);
    fields[Width] = fieldText(orientation == 1 ? h : w);
    fields[Left] = fieldText(params_.getMarginLeft() / kHundredths);
    fields[Upper] = fieldText(params_.getMarginTop() / kHundredths);
    fields[Right] = fieldText(params_.getMarginRight() / kHundredths);
    fields[Lower] = fieldText(params_.getMarginBottom() / kHundredths);
    horizontalAlignment = params_.getHorizontalAlignment();
    verticalAlignment = params_.getVerticalAlignment();
    const logic_model::report::TextScales& scales = params_.getTextScales();
    // Rounding hides binary fractions: 0.29 times 100 comes out just below 29 and would otherwise
    // show a long tail.
    fields[ScaleDimensions] = fieldText(std::round(scales.dimensions * kPercent));
    fields[ScaleLabels] = fieldText(std::round(scales.labels * kPercent));
    fields[ScaleVerticalScales] = fieldText(std::round(scales.verticalScales * kPercent));
    fields[ScaleAxisMarks] = fieldText(std::round(scales.axisMarks * kPercent));
}

void SheetParamsDlg::onFormatChanged(int entry) {
    if (entry < 0 || entry >= static_cast<int>(papers().size()))
        return;
    formatEntry = entry;
    // Switching to the custom size keeps the texts already shown as a starting point for typing.
    if (sizeEditable())
        return;
    fields[Height] = fieldText(papers()[entry].height);
    fields[Width] = fieldText(papers()[entry].width);
}

void SheetParamsDlg::spinScale(Field field, bool up) {
    if (field < ScaleDimensions || field > ScaleAxisMarks)
        return;
    // Text that is no number, or a number too long to step, is left for OK
    // to name.
    const std::optional<double> typed = readFieldNumber(fields[field]);
    // The fraction is dropped before the step: 99.5 goes up to 100 and down to 98. No range is
    // applied here; a value stepped outside it is refused on OK.
    if (typed && std::isfinite(*typed))
        fields[field] = fieldText(std::trunc(*typed) + (up ? 1 : -1));
}

std::vector<NumberField> SheetParamsDlg::numberFields() {
    // The names follow the Field enum, since the loop uses one index for name, range and text.
    static const std::array<const char*, FieldCount> names = {
        "Высота", "Ширина", "Слева", "Справа", "Сверху", "Снизу",
        "Размеры", "Надписи", "Вертикальные отметки", "Оси"};
    std::vector<NumberField> numbers;
    for (int field = 0; field < FieldCount; ++field)
        numbers.emplace_back(names[field], rangeOf(field), &fields[field]);
    return numbers;
}

bool SheetParamsDlg::confirm() {
    const std::optional<std::array<double, FieldCount>> numbers = acceptedNumbers<FieldCount>(numberFields(), badField_);
    if (!numbers)
        return false;
    const std::array<double, FieldCount>& values = *numbers;
    // Changes go to a copy, so any refusal below leaves the record as it was.
    logic_model::report::SheetParams typed = params_;
    typed.setPaperFormat(papers()[formatEntry].format);
    typed.setOrientation(orientation);
    // The fields show the paper as it lies; the record keeps it upright, so
    // a landscape sheet opened and confirmed keeps its shape.
    if (orientation == 1)
        typed.setCustomPaperSize(values[Width] * kHundredths, values[Height] * kHundredths);
    else
        typed.setCustomPaperSize(values[Height] * kHundredths, values[Width] * kHundredths);
    // The setter's order is left, top, right, bottom, unlike the enum, where Right comes before
    // Upper.
    typed.setMargins(values[Left] * kHundredths, values[Upper] * kHundredths, values[Right] * kHundredths,
                     values[Lower] * kHundredths);
    const logic_model::report::ReportFrameParams frame =
        frame_ ? *frame_ : logic_model::ProjectSingleton::Instance().getParams().frame;
    // The check needs the paper, orientation and margins already set on the copy; alignment and
    // scales follow only once there is room.
    const std::string noRoom = sheet::roomProblem(typed, frame, sheet::Cause::Paper);
    if (!noRoom.empty()) {
        NotifyUser::Message(noRoom, MessageType::Ok);
        badField_ = fieldOf(sheet::roomCulprit(typed, frame));
        return false;
    }
    typed.setAlignment(horizontalAlignment, verticalAlignment);
    logic_model::report::TextScales scales;
    scales.dimensions = values[ScaleDimensions] / kPercent;
    scales.labels = values[ScaleLabels] / kPercent;
    scales.verticalScales = values[ScaleVerticalScales] / kPercent;
    scales.axisMarks = values[ScaleAxisMarks] / kPercent;
    typed.setTextScales(scales);
    typed.setApplyToAllReports(true);
    // The single write to the caller's record, made after the last check that can refuse.
    params_ = typed;
    return true;
}

std::vector<NumberField> RowNumberSpecificationDlg::numberFields() {
    // 0 (or an empty field) makes no parts list by courses.
    return {NumberField("N =", house::count(0)).allowEmpty()};
}

bool RowNumberSpecificationDlg::confirm(const std::string& text) {
    const std::vector<NumberField> fields = numberFields();
    if (refuseBadNumbers(fields, {text}) >= 0)
        return false;
    // An accepted empty field has no number and becomes 0; "12" gives 12. The cast loses nothing
    // because the field takes whole numbers only.
    n = static_cast<int>(fields[0].value(text).value_or(0.0));
    return true;
}

}  // namespace gui
