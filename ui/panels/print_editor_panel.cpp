/*
 * Moves the page setup between the current report sheet and the panel's text fields, and has the
 * report laid out again from those texts. loadFromSheet fills the fields; applyToReport checks
 * them, builds the sheet through typedSheet, hands it over with scale and frame, then loads back
 * what the report settled on. The automatic scale and the frame dialog end in that same apply.
 * Sheet lengths are hundredths of a millimetre and text scales are factors, while the fields show
 * millimetres and percent.
 */
#include "ui/panels/print_editor_panel.h"

#include <cmath>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "report/output/printer_output.h"
#include "report/pages/report_base.h"
#include "report/report_mediator.h"
#include "report/pages/report_sheet.h"
#include "report/snaps/report_snap.h"
#include "report/sheet_layout/standard_scales.h"
#include "platform/surface/notify_user.h"
#include "ui/common/field_number.h"
#include "ui/commands/report_files.h"
#include "ui/dialogs/sheet_values.h"

namespace gui {

namespace {

using logic_model::report::SheetParams;

// Millimetres to a hundredth, without trailing zeros: 297, 12.5.
std::string text(double value)
{
    std::string s = View2D::Service::numberToString(value, 2);
    // Zeros go first and the point after them, so 100.00 ends as 100 with its own zeros kept.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    // A tiny negative value rounded to two places can be left as "-0" after the stripping.
    return s == "-0" ? "0" : s;
}

// The field the user is put back on when the sheet has no room. The size
// fields show the paper's own height and width as they were entered,
// upright, whichever way it lies.
int fieldOf(sheet::Culprit culprit, int orientation)
{
    const bool turned = orientation != 0;
    switch (culprit) {
    case sheet::Culprit::Left: return PrintEditorPanel::FieldLeft;
    case sheet::Culprit::Right: return PrintEditorPanel::FieldRight;
    case sheet::Culprit::Top: return PrintEditorPanel::FieldTop;
    case sheet::Culprit::Bottom: return PrintEditorPanel::FieldBottom;
    // On a turned sheet the width as laid out is the paper's upright height, so the two size
    // fields change places.
    case sheet::Culprit::PaperWidth: return turned ? PrintEditorPanel::FieldHeight : PrintEditorPanel::FieldWidth;
    case sheet::Culprit::PaperHeight: return turned ? PrintEditorPanel::FieldWidth : PrintEditorPanel::FieldHeight;
    }
    return PrintEditorPanel::FieldLeft;
}

}  // namespace

bool PrintEditorPanel::loadFromSheet()
{
    // A notice of the last apply speaks of that apply's sheet only.
    scaleNotice_.clear();
    View2D::ReportMediator* reports = View2D::reportMediator();
    const logic_model::report::ReportSheet* sheet = reports ? reports->getCurrentSheet() : nullptr;
    if (!sheet)
        return false;
    const SheetParams& params = sheet->getSheetParams();
    // Any orientation code other than 0 counts as turned and is held as 1.
    orientation = params.getOrientation() != 0 ? 1 : 0;
    double h, w;
    const PaperFormat* standard = paperFormatOf(params.getPaperFormat());
    // A code without a table entry is an own size: its measures come from the sheet and can be
    // edited. A standard format takes them from the table and locks the fields.
    if (!standard) {
        format = kCustomPaperFormat;
        sizeEditable = true;
        h = params.getPaperHeight() / 100.0;
        w = params.getPaperWidth() / 100.0;
    } else {
        format = params.getPaperFormat();
        sizeEditable = false;
        h = standard->height / 100.0;
        w = standard->width / 100.0;
    }
    fields.height = text(orientation == 0 ? h : w);
    fields.width = text(orientation == 0 ? w : h);
    fields.marginLeft = text(params.getMarginLeft() / 100.0);
    fields.marginRight = text(params.getMarginRight() / 100.0);
    fields.marginTop = text(params.getMarginTop() / 100.0);
    fields.marginBottom = text(params.getMarginBottom() / 100.0);
    horizontalAlignment = params.getHorizontalAlignment();
    verticalAlignment = params.getVerticalAlignment();
    const logic_model::report::TextScales& scales = params.getTextScales();
    const double factors[4] = {scales.dimensions, scales.labels, scales.verticalScales, scales.axisMarks};
    // Factors are shown as whole percent: 1.25 becomes 125.
    for (int i = 0; i < 4; ++i)
        fields.textScales[i] = View2D::Service::numberToString(math::round(factors[i] * 100.0, 0), 0);
    pageCounter = std::to_string(reports->getCurrentSheetNumber()) + "/" + std::to_string(reports->getSheetCount());
    frame = sheet->getFrameParams();
    // The ratio the page is laid out at, whoever chose it: the last apply,
    // the report's own fit or a rebuild.
    if (const logic_model::report::Report* report = reports->getCurrentReport())
        showScale(report->getPrintScale());
    return true;
}

void PrintEditorPanel::showScale(double printScale)
{
    // A report with nothing to fit has no scale: the ratio stays.
    if (printScale == 0.0)
        return;
    int sign = 1, ratio = 0;
    // The print scale is 100 times the plain ratio, so 2.0 becomes 0.02, which is 1:50.
    math::scaleToRatio(printScale / 100.0, &sign, &ratio);
    // A ratio of 0 cannot serve as a denominator, so the fields keep their texts.
    if (ratio != 0) {
        fields.numerator = std::to_string(sign);
        fields.denominator = std::to_string(ratio);
    }
}

void PrintEditorPanel::pickFormat(int code)
{
    format = code;
    const PaperFormat* standard = paperFormatOf(code);
    sizeEditable = standard == nullptr;
    // An own size starts from the texts already in the fields.
    if (!standard)
        return;
    fields.height = text(standard->height / 100.0);
    fields.width = text(standard->width / 100.0);
}

void PrintEditorPanel::step(Spinner spinner, int delta)
{
    std::string* field = nullptr;
    switch (spinner) {
    case kNumerator: field = &fields.numerator; break;
    case kDenominator: field = &fields.denominator; break;
    // The scale spinners follow kDimensionsScale in the order of textScales, so the difference is
    // the array index: kRulersScale gives 4 - 2 = 2. Reordering either one breaks this.
    default: field = &fields.textScales[spinner - kDimensionsScale]; break;
    }
    // Text that is no number, or a number too long to step, is left for the
    // next read to name.
    const std::optional<double> typed = readFieldNumber(*field);
    // The new value passes through text(), so 12.5 stepped down by 1 reads 11.5.
    if (typed && std::isfinite(*typed))
        *field = text(*typed + delta);
}

std::vector<NumberField> PrintEditorPanel::numberFields()
{
    const NumberRange ratio(1, 10000);
    const NumberRange paper = sheet::paperSize();
    const NumberRange margin = sheet::margin();
    const NumberRange textScale = sheet::textScale();
    // The order must match the Field enum: typedSheet and applyToReport index by it, and refused_
    // is a position in this list. The text scales take places 8 to 11. Each entry points at a
    // string of this panel, so the list must not outlive it.
    return {NumberField("Высота", paper, &fields.height),
            NumberField("Ширина", paper, &fields.width),
            NumberField("Масштаб", ratio, &fields.numerator),
            NumberField("Масштаб", ratio, &fields.denominator),
            NumberField("Левое:", margin, &fields.marginLeft),
            NumberField("Правое:", margin, &fields.marginRight),
            NumberField("Верхнее:", margin, &fields.marginTop),
            NumberField("Нижнее:", margin, &fields.marginBottom),
            NumberField("Размеры", textScale, &fields.textScales[0]),
            NumberField("Надписи", textScale, &fields.textScales[1]),
            NumberField("Вертикальные отметки", textScale, &fields.textScales[2]),
            NumberField("Оси", textScale, &fields.textScales[3])};
}

// Stops silently at the first field that does not read; telling the user is left to applyToReport.
std::optional<SheetParams> PrintEditorPanel::typedSheet()
{
    const std::vector<NumberField> numbers = numberFields();
    std::vector<double> values;
    for (const NumberField& field : numbers) {
        const std::optional<double> value = field.value();
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    SheetParams params;
    params.setPaperFormat(format);
    params.setOrientation(orientation != 0 ? 1 : 0);
    // Millimetres become hundredths: 297 is stored as 29700.
    params.setCustomPaperSize(values[FieldHeight] * 100.0, values[FieldWidth] * 100.0);
    // The setter takes left, top, right, bottom, which is not the order of the panel's fields.
    params.setMargins(values[FieldLeft] * 100.0, values[FieldTop] * 100.0, values[FieldRight] * 100.0,
                      values[FieldBottom] * 100.0);
    params.setAlignment(horizontalAlignment, verticalAlignment);
    logic_model::report::TextScales textScales;
    textScales.dimensions = values[FieldFirstTextScale] / 100.0;
    textScales.labels = values[FieldFirstTextScale + 1] / 100.0;
    textScales.verticalScales = values[FieldFirstTextScale + 2] / 100.0;
    textScales.axisMarks = values[FieldFirstTextScale + 3] / 100.0;
    params.setTextScales(textScales);
    return params;
}

bool PrintEditorPanel::applyToReport()
{
    const bool automatic = automaticScale_;
    // The request is taken and cleared before any check, so a refused apply does not make the next
    // ordinary one automatic.
    automaticScale_ = false;
    const std::vector<NumberField> numbers = numberFields();
    refused_ = refuseBadNumbers(numbers);
    if (refused_ >= 0)
        return false;
    View2D::ReportMediator* reports = View2D::reportMediator();
    if (!reports || !reports->getCurrentSheet())
        return false;
    // The same fields have just passed the number check, so the sheet is present and can be
    // dereferenced.
    const SheetParams params = *typedSheet();
    // Room is checked before anything reaches the report, so a refusal leaves the report as it
    // was.
    const std::string noRoom = sheet::roomProblem(params, frame, sheet::Cause::Paper);
    if (!noRoom.empty()) {
        NotifyUser::Message(noRoom, MessageType::Ok);
        refused_ = fieldOf(sheet::roomCulprit(params, frame), orientation);
        return false;
    }
    const double numerator = *numbers[FieldNumerator].value();
    const double denominator = *numbers[FieldDenominator].value();
    // Print scales are sheet units per millimetre: 1:20 gives 5.
    const double typedScale = numerator / denominator * 100.0;
    double scale = automatic ? 0.0 : typedScale;
    // The scale goes in and comes out through the pointer. A 0 asks the report to choose, and
    // afterwards the variable is compared with the typed scale to see what was used.
    reports->setSheetSettings(params, &scale, frame, 1);
    if (auto* manager = model_editor::EditorsManagerImpl::Instance()) {
        if (model_editor::ModelEditor* editor = manager->currentEditor()) {
            editor->update();
            // The new setup may change the paper's size, so the view is fitted to it again.
            editor->zoomToExtents();
        }
    }
    // This has to run before the notice is composed, because loading clears scaleNotice_.
    loadFromSheet();
    // The report takes a scale of the standard row for one typed off it, and
    // fits a drawing that does not fit at the typed scale; the user learns
    // why the ratio fields now show another.
    constexpr double kSameScale = 1e-9;
    // The comparison is relative, so rounding in the division raises no notice. Nor does an
    // automatic scale, as nothing typed was overridden.
    if (!automatic && scale != 0.0 && std::fabs(scale - typedScale) > kSameScale * std::fabs(typedScale)) {
        using namespace logic_model::report;
        const std::string typed = text(numerator) + ":" + text(denominator);
        // The scale the typed one would become on the standard row alone: itself if it is on the
        // row, otherwise the standard scale at or below it.
        const double rowScale = isStandardScale(typedScale) ? typedScale : standardScaleAtMost(typedScale);
        const auto* drawing = dynamic_cast<const ReportSnap*>(reports->getCurrentReport());
        // Only a drawing with a known least scale can be illegible. That limit is raised to the
        // row before comparing, and the small factor keeps an equal scale from counting as below
        // it.
        const bool illegible = drawing && drawing->getLeastScale() > 0.0 &&
                               rowScale < standardScaleAtLeast(drawing->getLeastScale()) * (1.0 - kSameScale);
        std::string why;
        // The row is blamed only when the used scale is exactly the one it dictates. If the report
        // moved further, legibility is tested next, and lack of room is what remains.
        if (!isStandardScale(typedScale) && std::fabs(scale - rowScale) <= kSameScale * rowScale)
            why = "масштаба " + typed + " нет в ряду ГОСТ 2.302.";
        else if (illegible)
            why = "в масштабе " + typed + " надписи чертежа сливаются.";
        else
            why = "в масштабе " + typed + " чертеж не помещается.";
        scaleNotice_ = "Лист выложен в масштабе " + logic_model::report::Report::scaleText(scale) + ": " + why;
    }
    return true;
}

bool PrintEditorPanel::applyAutomaticScale()
{
    // The flag lasts for this one apply, which resets it on entry.
    automaticScale_ = true;
    return applyToReport();
}

bool PrintEditorPanel::editFrame()
{
    refused_ = -1;
    if (!frameDialog)
        return false;
    // The frame is drawn on the sheet the fields give, or, while one of them
    // does not read, on the current one (the apply afterwards names it).
    std::optional<SheetParams> sheet = typedSheet();
    // An unreadable field does not block the dialog: it gets the current sheet's values, or
    // default ones without a sheet.
    if (!sheet) {
        View2D::ReportMediator* reports = View2D::reportMediator();
        const logic_model::report::ReportSheet* current = reports ? reports->getCurrentSheet() : nullptr;
        sheet = current ? current->getSheetParams() : SheetParams();
    }
    // The dialog receives the panel's own frame by reference. Without its OK nothing is applied to
    // the report.
    if (!frameDialog(frame, *sheet))
        return false;
    return applyToReport();
}

bool PrintEditorPanel::print()
{
    View2D::ReportMediator* reports = View2D::reportMediator();
    logic_model::report::PrintRequest request;
    // Without a report mediator nothing is printed and the result is false.
    return reports && tellPrinted(reports->printReports(request), request);
}

void PrintEditorPanel::turnPage(bool forward)
{
    View2D::ReportMediator* reports = View2D::reportMediator();
    if (!reports)
        return;
    reports->selectAdjacentSheet(forward);
    // Reloading replaces the field texts with those of the newly selected sheet, so edits that
    // were typed but not applied are dropped.
    loadFromSheet();
}

}  // namespace gui
