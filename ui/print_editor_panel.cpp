/*
 * Moves page settings between the current report sheet and the texts of a side panel. Loading
 * turns stored hundredths of a millimetre and scale factors into millimetres and percent; applying
 * checks every text, converts back, hands the settings to the report mediator and loads again.
 * Automatic scaling and the title-block dialog both end in that same apply step, so they also
 * submit whatever else is pending in the panel. Turning a page reloads the fields from the newly
 * selected sheet.
 */
#include "ui/print_editor_panel.h"

#include <cmath>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "report/report_base.h"
#include "report/report_mediator.h"
#include "report/report_sheet.h"
#include "ui/common/field_number.h"

namespace gui {

namespace {

using logic_model::report::SheetParams;

// Millimetres to a hundredth, without trailing zeros: 297, 12.5.
std::string text(double value)
{
    std::string s = View2D::Service::numberToString(value, 2);
    // The stripping counts on a fraction being present: "100.00" ends as "100", but a bare "100"
    // would end as "1".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    // A tiny negative such as -0.001 is written "-0.00" and stripped to "-0", which would look odd
    // in a field.
    return s == "-0" ? "0" : s;
}

// The field's number when it lies in the range; otherwise the user is told.
bool read(const std::string& field, double min, double max, double& value)
{
    return RangeValidator(min, max).check(field, value);
}

}  // namespace

bool PrintEditorPanel::loadFromSheet()
{
    View2D::ReportMediator* reports = View2D::reportMediator();
    const logic_model::report::ReportSheet* sheet = reports ? reports->getCurrentSheet() : nullptr;
    // Leaves before any member is touched, so the panel keeps its old values when there is no
    // sheet.
    if (!sheet)
        return false;
    const SheetParams& params = sheet->getSheetParams();
    orientation = params.getOrientation() != 0 ? 1 : 0;
    double h, w;
    // A null result means the code is not in the format table; the size then comes from the sheet
    // itself and the size fields are unlocked.
    const PaperFormat* standard = paperFormatOf(params.getPaperFormat());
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
    // The order must match Fields::textScales, which applyToReport reads back by the same indices.
    // A factor of 1.5 is shown as "150".
    const double factors[4] = {scales.dimensions, scales.labels, scales.verticalScales, scales.axisMarks};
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
    // Dividing by 100 undoes the factor applyToReport puts in: 1 : 50 is sent as 2 and comes back
    // here as 0.02.
    math::scaleToRatio(printScale / 100.0, &sign, &ratio);
    // A ratio of 0 cannot be a denominator, so the fields keep their last pair.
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
    // The custom format keeps the size texts already shown as a starting point for typing.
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
    // The scale spinners follow each other in the order of textScales: kRulersScale is 4,
    // kDimensionsScale is 2, so index 2 is stepped. Reordering the enum would step the wrong box.
    default: field = &fields.textScales[spinner - kDimensionsScale]; break;
    }
    // Text that is no number has nothing to step from; the next read names it.
    if (isFieldNumber(*field))
        *field = text(fieldNumber(*field) + delta);
}

std::vector<NumberField> PrintEditorPanel::numberFields()
{
    // The entries point into this panel's fields, so the list must not outlive the panel. The
    // position in the list is the index that refused_ reports.
    return {{"Высота", true, false, &fields.height},
            {"Ширина", true, false, &fields.width},
            {"Масштаб", true, false, &fields.numerator},
            {"Масштаб", true, false, &fields.denominator},
            {"Левое:", true, false, &fields.marginLeft},
            {"Правое:", true, false, &fields.marginRight},
            {"Верхнее:", true, false, &fields.marginTop},
            {"Нижнее:", true, false, &fields.marginBottom},
            {"Размеры", true, false, &fields.textScales[0]},
            {"Надписи", true, false, &fields.textScales[1]},
            {"Вертикальные отметки", true, false, &fields.textScales[2]},
            {"Оси", true, false, &fields.textScales[3]}};
}

bool PrintEditorPanel::applyToReport()
{
    // The request is taken and cleared before any check, so a refused automatic apply does not
    // turn the next ordinary one automatic.
    const bool automatic = automaticScale_;
    automaticScale_ = false;
    refused_ = refuseNonNumbers(numberFields());
    if (refused_ >= 0)
        return false;
    View2D::ReportMediator* reports = View2D::reportMediator();
    if (!reports || !reports->getCurrentSheet())
        return false;
    double height, width, numerator, denominator, left, top, right, bottom, scales[4];
    // The chain stops at the first value out of range, so the user gets one message. Values after
    // that point stay unset, which is why nothing below may run unless valid is true.
    const bool valid = read(fields.height, 0, 10000, height) && read(fields.width, 0, 10000, width) &&
                       read(fields.numerator, 1, 10000, numerator) &&
                       read(fields.denominator, 1, 10000, denominator) &&
                       read(fields.marginLeft, 0, 1000, left) && read(fields.marginRight, 0, 1000, right) &&
                       read(fields.marginTop, 0, 1000, top) && read(fields.marginBottom, 0, 1000, bottom) &&
                       read(fields.textScales[0], 10, 500, scales[0]) &&
                       read(fields.textScales[1], 10, 500, scales[1]) &&
                       read(fields.textScales[2], 10, 500, scales[2]) && read(fields.textScales[3], 10, 500, scales[3]);
    if (!valid)
        return false;
    SheetParams params;
    params.setPaperFormat(format);
    params.setOrientation(orientation != 0 ? 1 : 0);
    // Back to hundredths of a millimetre: 297 becomes 29700.
    params.setCustomPaperSize(height * 100.0, width * 100.0);
    // The setter takes left, top, right, bottom, unlike the left, right, top, bottom order of the
    // fields.
    params.setMargins(left * 100.0, top * 100.0, right * 100.0, bottom * 100.0);
    params.setAlignment(horizontalAlignment, verticalAlignment);
    logic_model::report::TextScales textScales;
    textScales.dimensions = scales[0] / 100.0;
    textScales.labels = scales[1] / 100.0;
    textScales.verticalScales = scales[2] / 100.0;
    textScales.axisMarks = scales[3] / 100.0;
    params.setTextScales(textScales);
    // A scale of 0 asks the report to choose its own. Otherwise 1 : 50 gives 2, and the range
    // check has already ruled out a zero denominator.
    double scale = automatic ? 0.0 : numerator / denominator * 100.0;
    reports->setSheetSettings(params, &scale, frame, 1);
    if (auto* manager = model_editor::EditorsManagerImpl::Instance()) {
        if (model_editor::ModelEditor* editor = manager->currentEditor()) {
            editor->update();
            editor->zoomToExtents();
        }
    }
    // Shows what the report settled on, including a ratio it chose itself.
    loadFromSheet();
    return true;
}

bool PrintEditorPanel::applyAutomaticScale()
{
    // The typed ratio is not used in this mode, yet it must still pass the checks in
    // applyToReport.
    automaticScale_ = true;
    return applyToReport();
}

bool PrintEditorPanel::editFrame()
{
    // Cleared first, so a cancelled dialog does not leave the index of an earlier refusal behind.
    refused_ = -1;
    // The dialog edits the panel's own frame; the report sees it only through applyToReport. An
    // empty frameDialog must not be called, as std::function would throw.
    if (!frameDialog || !frameDialog(frame))
        return false;
    return applyToReport();
}

bool PrintEditorPanel::print()
{
    View2D::ReportMediator* reports = View2D::reportMediator();
    // Edits still pending in the fields are not applied first; the reports print as they stand.
    return reports && reports->printReports();
}

void PrintEditorPanel::turnPage(bool forward)
{
    View2D::ReportMediator* reports = View2D::reportMediator();
    if (!reports)
        return;
    reports->selectAdjacentSheet(forward);
    // Reloading replaces all field texts, so edits not applied before the page turn are lost.
    loadFromSheet();
}

}  // namespace gui
