#pragma once
// The model of the roof editor's side panel: the length of the selected
// trusses, ridge beams and valley beams changed at either end by a whole
// number of millimetres, along the member or in plan projection, and their
// end dialog. The wx view moves the length text and the check box.
#include <string>

#include "ui/common/field_number.h"

namespace gui {

class RoofEditorPanel {
public:
    // The four arrows, in the panel's order.
    enum LengthButton : int {
        kLongerAtStart,   // 1147 "<-": grows at its start
        kShorterAtStart,  // 1150 "->"
        kShorterAtEnd,    // 1152 "<-"
        kLongerAtEnd,     // 1151 "->": grows at its end
    };

    // Text that is no length (whole millimetres above 0 and below 100 m) is
    // named to the user and changes nothing; the editor is read anew after
    // any length. False when nothing was changed.
    bool changeLength(LengthButton button);
    // The length field; 0 in refusedField() after an arrow refused it.
    std::vector<NumberField> numberFields() { return {NumberField("Длина", house::size(true), &length)}; }
    int refusedField() const { return refused_; }
    // "Изменить торцы".
    void editEnds();

    std::string length = "0";
    // "По проекции".
    bool inProjection = false;

private:
    int refused_ = -1;
};

}  // namespace gui
