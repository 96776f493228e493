#pragma once
// The models of the roof editor's small dialogs: "Крыша" (a new roof's name
// and base height), "Выпуск крыши" (an edge's overhang), "Положение точки
// крыши" (a roof point's position) and "Параметры торцов" (the end cuts of
// roof members). Each checks its fields on OK; the caller reads them after.
#include <array>
#include <string>
#include <vector>

#include "ui/common/field_number.h"

namespace logic_model {
class BeamEnd;
}

namespace gui {

class RoofCreateDlg {
public:
    static const char* const kTitle;  // "Крыша"
    std::string name = "Крыша";
    double height = 0.0;
    std::string heightText() const;
    static std::vector<NumberField> numberFields();
    // OK: the height from 0 to a storey above the project's house.
    bool confirm(const std::string& nameText, const std::string& heightText);
};

class RoofOutputDlg {
public:
    static const char* const kTitle;  // "Выпуск крыши"
    double overhang = 500.0;
    std::string overhangText() const;
    static std::vector<NumberField> numberFields();
    // OK: 10 to 10000.
    bool confirm(const std::string& text);
};

class RoofVertexPositionDlg {
public:
    static const char* const kTitle;  // "Положение точки крыши"
    enum Field { X, Y, Height, FieldCount };
    RoofVertexPositionDlg() = default;
    RoofVertexPositionDlg(double x, double y, double height) : values{x, y, height} {}
    std::array<double, FieldCount> values{};
    std::string text(Field field) const;
    static std::vector<NumberField> numberFields();
    // OK: each ±1000000; the first bad field is badField.
    bool confirm(const std::array<std::string, FieldCount>& texts);
    int badField() const { return badField_; }

private:
    int badField_ = -1;
};

class RoofBeamEndsDlg {
public:
    static const char* const kTitle;  // "Параметры торцов"
    // "Без подрезки", "Скос".
    static const std::vector<std::string>& kindTexts();

    // The start (left) and finish (right) ends of the selected members.
    struct Side {
        double angle = 0.0;
        int kind = 0;       // 0 none, 1 slant
        int fromAbove = 0;  // 1 "Сверху", 0 "Снизу"
        const logic_model::BeamEnd* end = nullptr;
        bool editable = true;
    };
    Side left;
    Side right;

    void setEnds(const logic_model::BeamEnd* leftEnd, const logic_model::BeamEnd* rightEnd);
    void setEditableSides(bool leftSide, bool rightSide);

    // Each editable side from its end: a slant's angle is 90 − atan(h / w).
    void initDialog();
    // The kind list of a side takes a choice only when it is editable (and
    // else shows none); the side's cut and angle only for "Скос".
    static bool kindEnabled(const Side& side) { return side.editable; }
    static bool detailsEnabled(const Side& side) { return side.editable && side.kind == 1; }
    // The angle as shown: whole degrees.
    static std::string angleText(const Side& side);

    // The left and the right angle, from 1 to 89 ("Угол левого торца
    // 0 < x < 90", "Угол правого торца 0 < x < 90"), each checked only on a
    // slant side; their texts come with OK.
    std::vector<NumberField> numberFields() const;
    // OK with the two angle texts: the checked ones must be angles of their
    // range (their message and badField otherwise); a side without a slant
    // keeps its angle.
    bool confirm(const std::string& leftAngle, const std::string& rightAngle);
    int badField() const { return badField_; }

private:
    int badField_ = -1;
};

}  // namespace gui
