#pragma once
// The model of "Редактирование профиля", the older editor of one profile:
// name, prefix, round log or bar with their sizes, and the half-profile
// options. It edits the profile directly on OK. No command opens it.
#include <array>
#include <string>
#include <vector>

#include "ui/common/field_number.h"

namespace logic_model {
class Profile;
class ProfileLibrary;
}  // namespace logic_model

namespace gui {

class CProfileEditDlg {
public:
    static const char* const kTitle;  // "Редактирование профиля"
    enum Field { Diameter = 0, CountedHeight, Thickness, OverallHeight, Chamfer, HalfHeight, FieldCount };

    // Reads the profile's full section and its upper half's height.
    void setProfile(logic_model::Profile* profile, const logic_model::ProfileLibrary* library);

    std::string name;
    std::string prefix;
    // "Оцилиндрованное бревно" rather than "Брус".
    bool round = true;
    bool useHalfProfile = true;
    // "Автоматический расчет": the half height is half the section's height.
    bool automatic = true;
    bool symmetric = true;
    std::array<std::string, FieldCount> texts;

    // Which controls the type leaves enabled.
    bool enabled(Field field) const;
    bool symmetricEnabled() const { return !round; }
    bool halfHeightEnabled() const { return !automatic; }

    // The six size fields in Field order, those of the other type disabled:
    // counted height 0-500; a log's diameter from the counted height to 500;
    // a bar's thickness and overall height 1-500, its chamfer 0 to 0.4 × the
    // smaller of thickness and counted height; the half height 0-500.
    std::vector<NumberField> numberFields();

    // OK: every enabled field a number of its range (its message and its
    // index otherwise), the counted height first. A prefix another profile
    // has gets "*" until it is unique, and the user is told. Then the
    // sections are rebuilt: -1.
    int confirm();

private:
    std::string uniquePrefix() const;

    logic_model::Profile* profile_ = nullptr;
    const logic_model::ProfileLibrary* library_ = nullptr;
    std::string startPrefix_;
};

}  // namespace gui
