#pragma once
// The model of "Параметры рамки чертежа": the frame kind, the title block's
// scale in per cent, the four margins in millimetres and the ten texts of the
// title block of one frame record (kept in 0.01 mm and as a factor). Only OK
// writes the record.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/core/sheet_params.h"
#include "ui/common/field_number.h"

namespace logic_model {
namespace report {
struct ReportFrameParams;
}
}  // namespace logic_model

namespace gui {

class FrameParamsDlg {
public:
    static const char* const kTitle;  // "Параметры рамки чертежа"

    enum Field { Scale, Left, Top, Right, Bottom, FieldCount };
    enum Text {
        Code, Project, Drawing, Organisation, Developed, Checked, Accepted, TechnicalControl, StandardsControl,
        Approved, TextCount
    };
    // The frame kinds: "Нет рамки", "Только окантовка", "Упрощенная рамка", "Полная рамка".
    static const std::array<const char*, 4>& kindTexts();
    // "Шифр:" ... "Утвердил:", in Text order.
    static const std::array<const char*, TextCount>& textLabels();

    explicit FrameParamsDlg(logic_model::report::ReportFrameParams& frame);
    // The sheet the frame is drawn on, which the frame must leave room for
    // its drawing; the project's default sheet unless set.
    void setSheet(const logic_model::report::SheetParams& sheet);

    // The fields from the record.
    void initDialog();
    // "По умолчанию": the fields from the project's default frame.
    void restoreDefaults();

    std::array<std::string, FieldCount> fields;
    std::array<std::string, TextCount> texts;
    int kind = 3;

    // Scale 1 to 100 per cent, the four margins 0 to 100000 mm.
    std::vector<NumberField> numberFields();
    // OK: every field checked in order;
    // the first bad field shows its message and is kept in badField, the
    // record untouched (false). So is a title block (by its kind and scale)
    // or offsets that leave the sheet no room for its drawing, with the
    // message that says so and badField on the scale or the offset to
    // change. Otherwise the record takes every value and is marked to apply
    // to all reports.
    bool confirm();
    int badField() const { return badField_; }

private:
    void load(const logic_model::report::ReportFrameParams& frame);

    logic_model::report::ReportFrameParams& frame_;
    std::optional<logic_model::report::SheetParams> sheet_;
    int badField_ = -1;
};

}  // namespace gui
