#pragma once
// The models of two small dialogs of the 2D editors: "Введите точные
// значения" (a point or an offset typed exactly, as dX, dY or as angle a and
// radius R) and "Шаг сетки" (the grid step). The wx views only move texts
// between their edits and these.
#include <array>
#include <string>
#include <vector>

#include "ui/common/field_number.h"

namespace gui {

class GetPositionDlg {
public:
    enum Field { FieldDX = 0, FieldDY = 1, FieldA = 2, FieldR = 3 };

    // In and out: the opener presets them and reads them after OK.
    double dX = 0.0;
    double dY = 0.0;

    // The texts the dialog opens with: dX and dY whole, a and R "0".
    void initDialog();
    const std::string& text(Field field) const { return texts_[field]; }

    // The user changed the text of a field: it becomes the field changed
    // last, and the two fields changed last give the other two. A value
    // that has no answer (R below |dX| or |dY|, dX with a at 90 or 270, dY
    // with a at 0 or 180) leaves the other fields as they were. While one of
    // the two holds no number, or one outside its range, there is no point:
    // the other two are empty.
    void onTextChanged(Field field, const std::string& text);

    // The four fields in the order dX, dY, a, R: dX and dY on the building
    // site, a from 0 to 360 degrees, R from 0 to the site's reach; a and R
    // are checked only while they are among the two fields changed last.
    std::vector<NumberField> numberFields();

    // OK: dX and dY as their texts read now. A field that holds no number or
    // one outside its range is refused with the message (false, dX and dY as
    // they were; the field in refusedField()).
    bool confirm();
    int refusedField() const { return refused_; }
    // The user leaves the field for another one: a text it does not take
    // (while it is checked, see numberFields) gets its message and false,
    // the field in refusedField(); its text stays and no point is taken.
    bool leaveField(Field field);

    int lastChanged() const { return last_; }
    int changedBefore() const { return beforeLast_; }

private:
    void recompute();
    void setComputed(Field field, double value);

    std::array<std::string, 4> texts_{"0", "0", "0", "0"};
    int last_ = FieldDY;
    int beforeLast_ = FieldDX;
    int refused_ = -1;
};

class GridDlg {
public:
    // In and out: the editor's grid step.
    double step = 0.0;

    // The text the edit opens with: the step rounded to whole millimetres.
    std::string stepText() const;
    // The step field; its text is handed to confirm.
    static std::vector<NumberField> numberFields();
    // OK with the edit's text: a number from 1 to 1000000 is taken as typed
    // and true returned; anything else is refused with a message and the
    // dialog stays open (false, the step unchanged).
    bool confirm(const std::string& text);
};

}  // namespace gui
