#pragma once
// The plan editor's side panel: the selected walls lengthened or shortened at
// either end by a typed length, and the course range the plan shows stepped
// with two arrows. Toolkit-free; the program's window only moves the texts
// and the button presses here.
#include <string>
#include <vector>

#include "ui/common/field_number.h"

namespace gui {

class FloorEditorPanel {
public:
    // The plan editor's course range, as the user counts courses (from 1).
    void updateFromEditor();

    // The arrows beside "Верхний ряд:": up raises the top course; down lowers
    // it while it stays at or above the bottom one. Then the plan shows the
    // new range.
    void stepTopRow(bool up);
    // The arrows beside "Нижний ряд:": up while below the top course, down
    // while above course 1.
    void stepBottomRow(bool up);

    int getBottomRow() const { return bottomRow_; }
    int getTopRow() const { return topRow_; }
    int getRowCount() const { return topRow_ - bottomRow_ + 1; }

    // The length field: the text is read when a button is pressed; a text
    // that is no length above 0 and below 100 m is refused with the field's
    // message and nothing changes.
    void setLengthText(const std::string& text) { lengthText_ = text; }
    // The length as the field shows it: whole millimetres.
    std::string getLengthText() const;
    double getLength() const { return length_; }
    // The length field; 0 in refusedField() after a button refused it.
    std::vector<NumberField> numberFields() { return {NumberField("Изменить длину", house::size(), &lengthText_)}; }
    int refusedField() const { return refused_; }

    // "<-" "->" at the start, "<-" "->" at the end: each selected wall of the
    // current editor grows (lengthen) or shrinks (shorten, walls longer than
    // the length only) by the length, one undo step.
    void lengthenAtStart() { changeLength(true, -1.0); }
    void shortenAtStart() { changeLength(true, 1.0); }
    void shortenAtEnd() { changeLength(false, -1.0); }
    void lengthenAtEnd() { changeLength(false, 1.0); }

private:
    void changeLength(bool atStart, double sign);
    void applyRange();

    int bottomRow_ = 0;
    int topRow_ = 0;
    double length_ = 0.0;
    std::string lengthText_ = "0";
    int refused_ = -1;
};

}  // namespace gui
