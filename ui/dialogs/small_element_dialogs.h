#pragma once
// The models of the small dialogs of the slab, roof and report editing:
// "Укажите высоту" (slab beams' and floors' level, from the slab or from the
// log base), "Расстановка стропильных конструкций" (truss fill offsets and
// step), "Заполнение площади" (the slab-area fill), "Введите границы" (one
// floor plan's courses), the report-name clash question and the slab list.
#include <array>
#include <memory>
#include <string>

#include "ui/common/field_number.h"

namespace logic_model {
struct StoreyBounds;
}

namespace gui {

// "Укажите высоту": two heights kept apart by the slab's level.
class CAddCoverBeamDlg {
public:
    static const char* const kTitle;  // "Укажите высоту"
    double fromSlab = 0.0;
    double fromBase = 0.0;
    double slabLevel = 0.0;

    enum Field { FromSlab, FromBase };
    // What the edits show; the one not typed last is empty while the typed
    // one holds no level of the house.
    std::string fromSlabText() const;
    std::string fromBaseText() const;
    // Typing in one edit rewrites the other, whole millimetres.
    void onFromSlabChanged(const std::string& text);
    void onFromBaseChanged(const std::string& text);
    // "От перекрытия", "От основания", levels of the project's house (see
    // houseLevels); their texts come with OK. Only the edit typed last is checked: the other
    // follows it.
    std::vector<NumberField> numberFields() const;
    // OK with the two edits' texts: the typed one must hold a level, or its
    // message is shown, badField names the edit and nothing is taken; the
    // beams then stay where they are.
    bool confirm(const std::string& fromSlabField, const std::string& fromBaseField);
    int badField() const { return badField_; }
    // The user leaves the edit holding that text: the edit typed last
    // refuses a text that is no level with its message (false, the edit in
    // badField()); the other is never refused.
    bool leaveField(Field field, const std::string& text);

private:
    Field typed_ = FromSlab;
    bool typedTaken_ = true;
    int badField_ = -1;
};

// "Расстановка стропильных конструкций": offsets −1000 to 10000, step 5 to
// 10000; only "Применить" and "Отменить" end it.
class FillRoofSurfaceDlg {
public:
    static const char* const kTitle;  // "Расстановка стропильных конструкций"
    enum Field { StartOffset, EndOffset, Step, FieldCount };
    static const std::array<const char*, FieldCount>& labels();
    std::array<double, FieldCount> values{};

    std::string text(Field field) const;
    // The three fields in Field order (offsets −1000 to 10000, the step 5 to
    // 10000); their texts come with "Применить".
    static std::vector<NumberField> numberFields();
    // "Применить": every field checked in order; the first bad one shows its
    // message and is badField (false, values kept).
    bool confirm(const std::array<std::string, FieldCount>& texts);
    int badField() const { return badField_; }

private:
    int badField_ = -1;
};

// "Заполнение площади": slab beams laid over a rectangle of the slab.
class FillSlabSquareDlg {
public:
    static const char* const kTitle;     // "Заполнение площади"
    static const char* const kFillAll;   // "Заполните все поля"
    enum Field { FirstSide, SecondSide, Step, FirstEnd, SecondEnd, LevelAboveSlab, LevelAboveBase, FieldCount };

    // The edits' texts as shown; the view writes back what was typed.
    std::array<std::string, FieldCount> fields;
    bool vertical = true;
    bool fromFirstEdge = true;

    // "0" in the four offset edits, "500" as the step, the levels from the
    // presets.
    void initDialog();
    // The captions that follow the beams' direction.
    struct Labels {
        const char* firstEdge;
        const char* secondEdge;
        const char* firstSide;
        const char* secondSide;
        const char* firstEnd;
        const char* secondEnd;
    };
    Labels labels() const;
    // Typing in one level edit rewrites the other, whole millimetres; the
    // other is emptied while the typed one holds no level of the house.
    void onLevelAboveSlabChanged();
    void onLevelAboveBaseChanged();

    // The seven edits in Field order: offsets and overhangs whole
    // millimetres from 0, the step from 1, the levels of the project's house.
    // Empty passes the number check of all but the level over the base: an
    // empty one has the answer below, the end offsets read it as 0. Of the
    // two levels only the one typed last is checked.
    std::vector<NumberField> numberFields();
    // "Применить": the fields in order; an empty side offset, step or level
    // gives "Заполните все поля", other text outside its field's numbers
    // the field's message; badField names the edit to focus.
    bool confirm();
    int badField() const { return badField_; }
    // The user leaves one of the two level edits, which are read as they
    // are typed: the one typed last refuses a text that is no level with its
    // message (false, the edit in badField()); the other is never refused.
    bool leaveLevel(Field field);

    // What the tool reads after "Применить".
    bool isVertical() const { return vertical; }
    int getLeftOffset() const { return firstSide_; }
    int getRightOffset() const { return secondSide_; }
    int getBottomOffset() const { return firstEnd_; }
    int getTopOffset() const { return secondEnd_; }
    int getStep() const { return step_; }
    bool isFromFirstEdge() const { return fromFirstEdge; }
    int getLevelAboveSlab() const { return static_cast<int>(levelAboveSlab_); }
    int getLevelAboveBase() const { return static_cast<int>(levelAboveBase_); }
    // Presets.
    void setSlabLevel(int level) { slabLevel_ = level; }
    void setLevelAboveSlab(int level);
    void setLevelAboveBase(int level);
    void setStep(int step) { step_ = step; }

private:
    int firstSide_ = 0;
    int secondSide_ = 0;
    int firstEnd_ = 0;
    int secondEnd_ = 0;
    int step_ = 500;
    double slabLevel_ = 0.0;
    double levelAboveSlab_ = 0.0;
    double levelAboveBase_ = 0.0;
    Field typedLevel_ = LevelAboveSlab;
    // The answer the field owes its text, empty when it takes it.
    std::string problem(const std::vector<NumberField>& numbers, int field) const;
    int badField_ = -1;
};

// "Введите границы": one floor plan's first and last course, from 1.
class EditStoreyBoundsDlg {
public:
    static const char* const kTitle;      // "Введите границы"
    static const char* const kReversed;   // "Начальный ряд должен быть меньше либо равен конечному!"

    struct Row {
        std::string valueText;
        std::shared_ptr<logic_model::StoreyBounds> bounds;
    };
    explicit EditStoreyBoundsDlg(Row& row) : row_(row) {}

    // A row without bounds gets new ones (0, 0); the numbers are from 1.
    void initDialog();
    int first = 1;
    int last = 1;
    // The first and the last course, whole numbers from 1 (below it the
    // dialog's own answer); their texts come with OK.
    static std::vector<NumberField> numberFields();
    int badField() const { return badField_; }
    // OK with the two texts: each field's numbers, the first course not
    // above the last.
    bool confirm(const std::string& firstText, const std::string& lastText);

private:
    Row& row_;
    int badField_ = -1;
};

// "Отчет с таким названием уже существует".
class CCreateAllDialog {
public:
    static const char* const kTitle;
    static const char* const kText;
    enum Choice { Replace, ReplaceAll, Keep, KeepAll };
    bool cancelled = true;
    bool forAll = false;
    bool replace = false;
    void choose(Choice choice);
};

}  // namespace gui
