#pragma once
// The model of the print editor's side panel: the page setup of the current
// report (paper format or own size, orientation, margins, alignment, text
// scales, drawing scale), its title block, printing and the page arrows.
// Edits change nothing until "Обновить", "А" or "Рамка" hand them to the
// report, which lays its pages out again. The wx view moves the field texts
// to and from its controls; lengths are millimetres, scales percent.
#include <functional>
#include <string>
#include <vector>

#include "model/core/report_frame_params.h"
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
    // margins, the four text scales.
    std::vector<NumberField> numberFields();
    int refusedField() const { return refused_; }
    // "Обновить": every field is checked in the order of the panel; the first
    // bad one is named to the user and nothing is applied. False then, or
    // without a current sheet.
    bool applyToReport();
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
    // Installed by the program: the title-block dialog, true on OK.
    std::function<bool(logic_model::report::ReportFrameParams&)> frameDialog;

private:
    void turnPage(bool forward);
    // The ratio fields show the print scale (sheet units per millimetre) as
    // 1 : n; a scale of 0 leaves them.
    void showScale(double printScale);

    bool automaticScale_ = false;
    int refused_ = -1;
};

}  // namespace gui
