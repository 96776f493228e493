#pragma once
// The model of the print editor's side panel: the page setup of the current
// report (paper format or own size, orientation, margins, alignment, text
// scales, drawing scale), its title block, printing and the page arrows.
// Edits change nothing until "Обновить", "А" or "Рамка" hand them to the
// report, which lays its pages out again. The wx view moves the field texts
// to and from its controls; lengths are millimetres, scales percent.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/core/report_frame_params.h"
#include "model/core/sheet_params.h"
#include "ui/common/field_number.h"
#include "ui/static_tables.h"

namespace gui {

class PrintEditorPanel {
public:
    // The texts of the edit boxes, as the user sees and types them.
    struct Fields {
        std::string height;
        std::string width;
        std::string numerator = "1";
        std::string denominator = "100";
        std::string marginLeft;
        std::string marginRight;
        std::string marginTop;     // "Верхнее:", the edge where the page starts
        std::string marginBottom;  // "Нижнее:"
        // Dimensions, labels, vertical rulers, axis marks.
        std::string textScales[4] = {"100", "100", "100", "100"};
    };
    // The fields an up-down arrow steps.
    enum Spinner : int { kNumerator, kDenominator, kDimensionsScale, kLabelsScale, kRulersScale, kAxisMarksScale };

    // The entries of the format list in its order, "Другой" last.
    static std::vector<PaperFormatChoice> formatChoices() { return paperFormatChoices(); }

    // The values of the current sheet of the current report, the ratio its
    // report is laid out at among them; false (nothing changed) without one.
    bool loadFromSheet();
    // A format picked in the list: a standard one fills its portrait size and
    // locks the size fields; "Другой" unlocks them.
    void pickFormat(int code);
    // One step up or down, without bounds of its own: the next read checks.
    void step(Spinner spinner, int delta);
    // The edit boxes in the panel's order: height, width, the ratio, the four
    // margins, the four text scales; the sheet's values take the ranges they
    // have wherever they are typed (ui/dialogs/sheet_values.h).
    enum Field {
        FieldHeight, FieldWidth, FieldNumerator, FieldDenominator,
        FieldLeft, FieldRight, FieldTop, FieldBottom, FieldFirstTextScale
    };
    std::vector<NumberField> numberFields();
    int refusedField() const { return refused_; }
    // "Обновить": every field is checked in the order of the panel; the first
    // bad one is named to the user and nothing is applied. So are paper and
    // margins that leave the frame no room for its title block and drawing,
    // with the message that says so and refusedField() on the value to
    // change. False then, or without a current sheet.
    bool applyToReport();
    // After an apply that could not keep the typed scale (the drawing does
    // not fit the sheet at it): "Лист выложен в масштабе 1:43: в масштабе
    // 1:20 чертеж не помещается." Empty otherwise, and once the panel loads
    // another sheet's values.
    const std::string& scaleNotice() const { return scaleNotice_; }
    // "А": the report picks its own scale, then the ratio shows it.
    bool applyAutomaticScale();
    // "Рамка": the title-block dialog on the panel's copy, applied on OK.
    bool editFrame();
    // "Печать": the print dialog and the project's reports on the printer.
    bool print();
    // "->" and "<-".
    void nextPage() { turnPage(true); }
    void previousPage() { turnPage(false); }

    Fields fields;
    int format = 0;  // the format code of the list's selection (-1 "Другой")
    int orientation = 0;
    int horizontalAlignment = 0;
    int verticalAlignment = 0;
    bool sizeEditable = false;
    std::string pageCounter;
    logic_model::report::ReportFrameParams frame;
    // Installed by the program: the title-block dialog on the frame, for the
    // sheet it will be drawn on; true on OK.
    std::function<bool(logic_model::report::ReportFrameParams&, const logic_model::report::SheetParams&)>
        frameDialog;

private:
    // The sheet the fields give, when every one of them reads; the ratio
    // and text scales are not part of it.
    std::optional<logic_model::report::SheetParams> typedSheet();
    bool apply();
    void turnPage(bool forward);
    // The ratio fields show the print scale (sheet units per millimetre) as
    // 1 : n; a scale of 0 leaves them.
    void showScale(double printScale);

    bool automaticScale_ = false;
    int refused_ = -1;
    std::string scaleNotice_;
};

}  // namespace gui
