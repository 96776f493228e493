#pragma once
// The model of "Параметры торцов": the two end treatments of one or more
// beams edited at once, the start end on the left, the finish end on the
// right. Every edit is made on working copies; only OK writes them into the
// beams, all in one undo step.
#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "model/walls/beam_end.h"
#include "ui/common/field_number.h"

namespace logic_model {
class CommonBeam;
}

namespace gui {

// The numbers a size of a beam end takes: millimetres of at most four
// digits, as the end dialogs' edits hold them, whole where the edit takes
// digits only; a rounding radius may be 0 (a sharp corner).
NumberRange beamEndSize(bool whole = true);
NumberRange beamEndRadius(bool whole = true);

class BeamEndsDlg {
public:
    enum Side { Left = 0, Right = 1 };

    static const char* const kTitle;  // "Параметры торцов"
    // "Без подрезки" … "Трапеция шип", entry = end kind.
    static const std::vector<std::string>& kindTexts();
    // "Спереди", "Сзади", "С двух сторон": flat-cut type = entry + 1.
    static const std::vector<std::string>& flatCutSideTexts();

    BeamEndsDlg();
    ~BeamEndsDlg();
    BeamEndsDlg(const BeamEndsDlg&) = delete;
    BeamEndsDlg& operator=(const BeamEndsDlg&) = delete;

    // Filled by the caller before the dialog runs; the beams belong to the model.
    std::list<logic_model::CommonBeam*> beams;

    // Opening: the working ends are copies of the first beam's ends.
    void initDialog();

    // The end kind list.
    int kindSelection(Side side) const;
    // A new end of that kind with its default sizes (entry 0: none). It
    // replaces the typed value, so it is refused (false, the end kept) while
    // leaveValue refuses that.
    bool selectKind(Side side, int entry);

    // "Параметры:": "name = value" lines and the selected one; the selected
    // line shows no value while the value edit holds none the size takes.
    const std::vector<std::string>& paramLines(Side side) const { return sides_[side].lines; }
    int paramSelection(Side side) const { return sides_[side].paramSelection; }
    // Another line (or the same again) leaves the value: refused as
    // leaveValue refuses it, selection and typed text kept.
    bool selectParam(Side side, int line);
    // "Значение параметра:".
    const std::string& valueText(Side side) const { return sides_[side].valueText; }
    // Typed into the value edit: the selected size takes the number at once
    // when the field takes the text; otherwise it keeps its value and its
    // line shows none.
    void setValueText(Side side, const std::string& text);
    // The user leaves the value edit (another line or control, OK, Return):
    // a text the field does not take gets its message and false, with the
    // side in refusedField(); the text stays and nothing is written.
    bool leaveValue(Side side);
    // Whether leaving the value edit would be taken, without a word.
    bool valueTaken(Side side);

    // "Тип выреза:": empty and disabled for kinds without a direction.
    std::vector<std::string> cutTypeTexts(Side side) const;
    bool cutTypeEnabled(Side side) const { return !cutTypeTexts(side).empty(); }
    int cutTypeSelection(Side side) const;
    void selectCutType(Side side, int entry);

    // "Лыска под наличник" with "Тип лыски:" and "Параметры лыски".
    bool flatCutChecked(Side side) const;
    bool flatCutControlsEnabled(Side side) const { return flatCutChecked(side); }
    int flatCutSideSelection(Side side) const;
    void setFlatCut(Side side, bool on);
    void selectFlatCutSide(Side side, int entry);
    // "Параметры лыски": runs the flat-cut dialog, then the side's cut
    // takes the project's sizes again, whatever the dialog answered.
    void editFlatCutParams(Side side, const std::function<void()>& runFlatCutDialog);

    // "Значение параметра:" of each side while a size is selected there:
    // whole millimetres from 1 to 9999.
    std::vector<NumberField> numberFields();
    // OK's first step: false, with the field's message shown and the side in
    // refusedField(), when a value field holds no size it can have.
    bool confirm();
    int refusedField() const { return refused_; }

    // After confirm: every beam takes copies of the working ends that fit it, in one
    // undo step. A beam an end does not fit keeps its old end on that side;
    // when there are such beams the user is told how many. Returns their count.
    int apply();

    const logic_model::BeamEnd* workingEnd(Side side) const { return sides_[side].end.get(); }

private:
    struct SideState {
        std::unique_ptr<logic_model::BeamEnd> end;
        std::vector<logic_model::BeamEndParam> params;
        std::vector<std::string> lines;
        int paramSelection = -1;
        std::string valueText;
        int flatCutSide = 0;
    };

    void refresh(Side side);
    void rebuildLines(Side side);

    std::array<SideState, 2> sides_;
    int refused_ = -1;
};

// The model of "Параметры лыски": the project's flat-cut width, depth and
// rounding radius, written to the project settings on OK.
class FlatCutParamsDlg {
public:
    static const char* const kTitle;  // "Параметры лыски"
    enum Field { Width = 0, Depth = 1, Radius = 2 };
    static const std::array<const char*, 3> kLabels;  // "Ширина лыски:" …

    // The project's values, whole millimetres.
    void initDialog();
    std::array<std::string, 3> texts;
    // Whole millimetres: width and depth 1 to 9999, the radius 0 to 9999.
    std::vector<NumberField> numberFields();
    // A text outside its field's numbers gets the field's message, nothing
    // is written and the field to focus is returned. -1 when all were taken
    // and written.
    int confirm();
};

// The model of "Параметры паза": the project's key-groove width and depth
// ("Прямой паз" of the beam-end settings), written on OK.
class SlotEndParamsDlg {
public:
    static const char* const kTitle;  // "Параметры паза"
    enum Field { Width = 0, Depth = 1 };
    static const std::array<const char*, 2> kLabels;  // "Ширина паза:", "Глубина паза:"

    void initDialog();
    std::array<std::string, 2> texts;
    // Whole millimetres 1 to 9999.
    std::vector<NumberField> numberFields();
    // As FlatCutParamsDlg::confirm.
    int confirm();
};

}  // namespace gui
