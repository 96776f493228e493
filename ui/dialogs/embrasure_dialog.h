#pragma once
// The models of "Параметры проема" (where an opening sits in its wall, its
// contour kind and sizes, window, door or empty opening) and of "Параметры
// подрезки проема" (the options of cutting a wall's logs along an opening).
// Millimetres and courses mirror each other through the wall's row height.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mediator2d/mediator_dialogs.h"
#include "ui/common/field_number.h"

namespace logic_model {
class House;
}

namespace gui {

class CEmbrasureDlg {
public:
    static const char* const kTitle;       // "Параметры проема"
    static const char* const kBadContour;  // "Параметры контура проема заданы неверно"

    // One slab as a level base: its height and the distinct heights of its
    // beams and thicknesses of its floors.
    struct SlabLevels {
        double height = 0.0;
        std::vector<double> beamHeights;
        std::vector<double> floorThicknesses;
    };
    // The house's slabs in house order.
    static std::vector<SlabLevels> slabLevelsOf(const logic_model::House& house);

    // The request's placement, contour, kind, row height and axes; the
    // contour kept unless keepDefaultContour asks for a fresh first kind.
    void setup(const View2D::EmbrasureDialogRequest& request, std::vector<SlabLevels> slabs,
               bool keepDefaultContour = false);
    void initDialog();

    // Contour kinds in the registry's order.
    static std::vector<std::string> kindNames();
    int kindSelection() const { return contour_.getKind(); }
    // The kind's sizes: common ones keep their values, new ones start at 0.
    // Refused (false, the kind kept) while the selected size's value is
    // refused when left: see leaveField.
    bool selectKind(int kind);
    // The kind's picture file.
    std::string picturePath() const;

    // "Параметры:" and the selected size in millimetres and in courses. The
    // selected line shows no value while its typed value is none the size
    // can have.
    std::vector<std::string> paramLines();
    int paramSelection() const { return paramSelection_; }
    // Another line (or the same one again, which would show its stored
    // value over the typed one) leaves the value: refused as leaveField
    // refuses it, the selection and the typed text kept.
    bool selectParam(int line);
    const std::string& valueText() const { return valueText_; }
    const std::string& valueCoursesText() const { return valueCoursesText_; }
    void setValueText(const std::string& text);
    void setValueCoursesText(const std::string& text);
    // Whether the courses box was typed last (the millimetres follow it).
    bool valueTypedInCourses() const { return valueInCourses_; }

    // "Смещение:" from the chosen reference ("Начала стены" or an axis).
    std::vector<std::string> referenceTexts() const;
    int referenceSelection() const { return reference_; }
    void selectReference(int index);
    const std::string& offsetText() const { return offsetText_; }
    void setOffsetText(const std::string& text);
    // The N of "Положение проема от начала стены: N мм."; empty while the
    // offset holds no number or one beyond the building site.
    std::string absoluteOffsetText();
    // The whole line: "Положение проема от начала стены: N мм.", the caption
    // alone while there is no N.
    std::string offsetLine();
    double offset() const { return placement_.offset; }

    // "Уровень:" in millimetres or courses above the chosen base.
    std::vector<std::string> levelBaseTexts() const;
    std::vector<std::string> beamTexts() const;
    std::vector<std::string> floorTexts() const;
    int levelBaseSelection() const { return levelBase_; }
    int beamSelection() const { return beam_; }
    int floorSelection() const { return floor_; }
    void selectLevelBase(int index);
    void selectBeam(int index);
    void selectFloor(int index);
    const std::string& levelText() const { return levelText_; }
    const std::string& levelCoursesText() const { return levelCoursesText_; }
    void setLevelText(const std::string& text);
    void setLevelCoursesText(const std::string& text);
    // The N of "Высота проема от основания сруба: N мм."; empty while the
    // typed level is no level a house can have.
    std::string absoluteLevelText();
    // "Высота проема от основания сруба: N мм.", likewise.
    std::string levelLine();
    double level() const { return placement_.level; }

    // "Окно", "Дверь", "Пустой проем".
    int openingKind = 0;

    // The number fields: the selected size in millimetres and in courses
    // (while a size is selected; above 0 and below 100 m, a bevel's width
    // from 0), the offset and the level in millimetres and in courses, which
    // keep the whole opening, at the size its fields now give, inside its
    // wall (on the building site where the wall is not known). Of the
    // millimetre and course boxes of a value only the one typed last is
    // checked: the other follows it, and shows nothing while the typed one
    // holds no number of its range.
    enum NumberFieldId { FieldValue, FieldValueCourses, FieldOffset, FieldLevel, FieldLevelCourses, FieldCount };
    std::vector<NumberField> numberFields();
    // The field the last refusal put the user back to (a NumberFieldId).
    int refusedField() const { return refused_; }
    // The user leaves the field (for another field or line, the kind list,
    // OK or Return): a text the field does not take gets its message and
    // false, the text stays and nothing is written; the field is then
    // refusedField(). Of each pair of boxes only the one typed last is
    // read, so leaving the other is never refused.
    bool leaveField(NumberFieldId field);
    // Whether leaving the selected size's value would be taken, without a
    // word: its typed box holds a size it takes, or no size is selected.
    bool valueTaken();

    // OK: every field must hold a number of its range (its message and the
    // field in refusedField() otherwise), then the contour is rebuilt from
    // its sizes; when it cannot be, the message is shown, false returned and
    // the dialog stays open.
    bool confirm();
    // After a confirmed OK: the request takes the dialog's values.
    void writeResult(View2D::EmbrasureDialogRequest& request) const;

    const logic_model::EmbrasureContour& contour() const { return contour_; }
    const std::vector<logic_model::contur_param>& params() const { return params_; }

private:
    void readOffset();
    std::optional<double> typedLevel();
    void readLevel();
    NumberRange inCourses(const NumberRange& millimetres) const;
    // The opening's width and height as its sizes now build it.
    std::pair<double, double> openingSize() const;
    // The typed offset and level that keep the opening inside the wall.
    NumberRange offsetRange() const;
    NumberRange levelRange() const;
    void updateLevel();
    double levelBase() const;
    void storeSelectedValue(double value);
    // Leaving the selected size's value, whichever of its boxes was typed.
    bool leaveValue();

    logic_model::EmbrasurePlacement placement_;
    logic_model::EmbrasureContour contour_;
    std::vector<logic_model::contur_param> params_;
    double rowHeight_ = 0.0;
    double wallLength_ = 0.0;
    double wallHeight_ = 0.0;
    std::vector<double> referencePositions_;
    std::vector<std::string> referenceNames_;
    std::vector<SlabLevels> slabs_;
    std::vector<double> beamHeights_{0.0};
    std::vector<double> floorThicknesses_{0.0};
    int reference_ = 0;
    int levelBase_ = 0;
    int beam_ = 0;
    int floor_ = 0;
    int paramSelection_ = -1;
    std::string valueText_;
    std::string valueCoursesText_;
    std::string offsetText_;
    std::string levelText_;
    std::string levelCoursesText_;
    bool levelInCourses_ = false;
    bool valueInCourses_ = false;
    int refused_ = -1;
};

// The options of cutting the logs along an opening.
class CutEmbrasureParamsDlg {
public:
    static const char* const kTitle;  // "Параметры подрезки проема"
    // "Спереди", "Сзади", "С двух сторон".
    static const std::vector<std::string>& sideTexts();

    // Results, read after OK.
    int logsAbove = 1;
    int logsBelow = 1;
    int flatCutSide = 1;  // 0 none, 1-3 the side entry + 1
    bool flatCut = true;
    bool keyGrooves = true;

    // The controls' state.
    int sideSelection = 0;
    std::string logsAboveText = "1";
    std::string logsBelowText = "1";

    void setKeyGrooves(bool on) { keyGrooves = on; }
    void setFlatCut(bool on);
    bool flatCutControlsEnabled() const { return flatCut; }
    bool keyGrooveParamsEnabled() const { return keyGrooves; }
    // "Целых бревен сверху", "Целых бревен снизу" (while the flat cut is
    // on): 0 to 9 each.
    std::vector<NumberField> numberFields();
    int refusedField() const { return refused_; }
    // OK: the side and whole logs when the flat cut is on, zeros when off.
    // A log count that is no number or not 0 to 9 is refused (false, nothing
    // changed).
    bool confirm();

private:
    int refused_ = -1;
};

}  // namespace gui
