#pragma once
// The model of "Параметры профиля": one profile of the house's library as a
// name, a prefix (the abbreviation of part marks), round log or squared bar,
// and its sizes. The wx view shows the size rows as labelled fields and moves
// their texts in and out; "Применить" rewrites the profile given to it.
#include <string>
#include <vector>

#include "ui/common/field_number.h"

namespace logic_model {
class Profile;
class ProfileLibrary;
}  // namespace logic_model

namespace gui {

class PropertyItemTree;

class BeamProfileParamsDlg {
public:
    enum Type { TypeLog = 0, TypeBar = 1 };
    enum Field { FieldWidth, FieldOverallHeight, FieldRowHeight, FieldChamfer, FieldHalfHeight };

    // One size row: its label and the field it edits; decimal rows take a
    // fraction, the others whole millimetres.
    struct Row {
        std::string label;
        Field field;
        bool decimal;
    };

    static const char* const kTitle;  // "Параметры профиля"
    // "Бревно", "Брус" in type order.
    static const std::vector<std::string>& typeTexts();

    // Reads the profile's whole section (sizes truncated to whole
    // millimetres) and its upper half's row height; remembers the prefix it
    // opened with. The profile must outlive the dialog.
    void setProfile(logic_model::Profile* profile, bool isNew);

    // The rows of the wall/other profile and the selected type. A change of
    // type only changes the rows; the fields keep their values.
    std::vector<Row> rows() const;

    // The rows as property-list items bound straight to the fields (whole
    // millimetres as integer rows, the half height as a decimal row), at the
    // top level of the emptied tree.
    void buildItems(PropertyItemTree& tree);

    double value(Field field) const;
    // Whole-millimetre fields drop the fraction.
    void setValue(Field field, double value);
    std::string valueText(Field field) const;
    // "." and "," both separate decimals; text that is no number reads 0.
    void setValueText(Field field, const std::string& text);
    // The numbers a size row takes: whole millimetres above 0 and below
    // 100 m, a chamfer from 0, the half height with decimals.
    static NumberRange rangeOf(Field field);

    // "Применить": a size of a shown row that is not above 0 (a chamfer below
    // 0, a half height not below the full height) is refused with a message
    // and false, the profile untouched, the dialog stays open. Otherwise the
    // prefix is made unique among library's profiles (P, then P_2, P_3, ...;
    // an existing profile whose prefix was not changed keeps it), the whole
    // section is rebuilt, for a wall profile both halves at the half height,
    // and true is returned (the dialog closes).
    bool apply(const logic_model::ProfileLibrary* library);

    std::string name = "Brevno 220";
    std::string prefix;
    int type = TypeLog;
    bool wallProfile = false;
    int width = 0;          // or diameter
    int overallHeight = 0;  // row height + overlap
    int rowHeight = 0;      // what one course adds to a wall
    int chamfer = 0;
    double halfHeight = 0.0;

    bool isNew() const { return isNew_; }
    const std::string& startPrefix() const { return startPrefix_; }

private:
    std::string uniquePrefix(const logic_model::ProfileLibrary* library) const;
    bool sizesAccepted() const;

    logic_model::Profile* profile_ = nullptr;
    bool isNew_ = false;
    std::string startPrefix_;
};

}  // namespace gui
