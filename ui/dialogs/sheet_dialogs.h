#pragma once
// The models of "Параметры страницы" (the paper, margins, placement and text
// scales of a report sheet, edited in place on OK) and "Введите интервал"
// (how many courses one part of the split bar part list takes). The
// record keeps lengths in 0.01 mm and scales as factors; the fields show
// millimetres and per cent.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/core/report_frame_params.h"
#include "ui/common/field_number.h"

namespace logic_model {
namespace report {
class SheetParams;
}
}  // namespace logic_model

namespace gui {

class SheetParamsDlg {
public:
    static const char* const kTitle;  // "Параметры страницы"

    // The edit fields, in the order OK reads and checks them.
    enum Field {
        Height, Width, Left, Right, Upper, Lower,
        ScaleDimensions, ScaleLabels, ScaleVerticalScales, ScaleAxisMarks,
        FieldCount
    };

    explicit SheetParamsDlg(logic_model::report::SheetParams& params);
    // The frame the sheet is drawn with, which must leave it room for its
    // drawing; the project's default frame unless set.
    void setFrame(const logic_model::report::ReportFrameParams& frame);

    // The format list as shown (sorted): "A3 (297x420)", "A4 (210x297)", "Другой".
    static const std::vector<std::string>& formatTexts();
    static const std::vector<std::string>& horizontalTexts();
    static const std::vector<std::string>& verticalTexts();

    void initDialog();

    // What the controls show; the view writes back what the user changed.
    std::array<std::string, FieldCount> fields;
    int formatEntry = 0;
    int orientation = 0;  // 0 "Портретная", 1 "Альбомная"
    int horizontalAlignment = 0;
    int verticalAlignment = 0;
    // The size edits take input only for "Другой".
    bool sizeEditable() const;

    // A format chosen in the list: a standard one shows its portrait size.
    void onFormatChanged(int entry);
    // One click on a scale's spin button: up raises it by 1, down lowers it.
    void spinScale(Field field, bool up);

    // The sheet's ranges (ui/dialogs/sheet_values.h): paper 1 to 10000 mm, margins
    // 5 to 10000 mm, text scales whole per cent 10 to 500.
    std::vector<NumberField> numberFields();
    // OK: every field checked in order; the first bad one shows its message
    // and is returned in badField (the dialog stays open, the record kept).
    // So are paper and margins that leave the frame no room for its title
    // block and drawing, with the message that says so and badField on the
    // margin (or paper size) to change. Otherwise the record takes every
    // value, is marked to apply to all reports, and true is returned.
    bool confirm();
    int badField() const { return badField_; }

private:
    logic_model::report::SheetParams& params_;
    std::optional<logic_model::report::ReportFrameParams> frame_;
    int badField_ = -1;
};

class RowNumberSpecificationDlg {
public:
    static const char* const kTitle;   // "Введите интервал"
    static const char* const kPrompt;  // "Разбить спецификацию брусков дома по N рядов:"

    int n = 0;
    // "N =", whole courses from 0, where an empty text means 0; its text
    // comes with OK.
    static std::vector<NumberField> numberFields();
    // OK with the text of "N =": its number, 0 for an empty text; other
    // text is refused with the field's message (false, n unchanged).
    bool confirm(const std::string& text);
};

}  // namespace gui
