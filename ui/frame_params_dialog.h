#pragma once
// The model of "Параметры рамки чертежа": the frame kind, the title block's
// scale in per cent, the four margins in millimetres and the ten texts of the
// title block of one frame record (kept in 0.01 mm and as a factor). Only OK
// writes the record.
#include <array>
#include <string>
#include <vector>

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
    // record untouched (false). Otherwise the record takes every value and
    // is marked to apply to all reports.
    bool confirm();
    int badField() const { return badField_; }

private:
    void load(const logic_model::report::ReportFrameParams& frame);

    logic_model::report::ReportFrameParams& frame_;
    int badField_ = -1;
};

}  // namespace gui
