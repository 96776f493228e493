#pragma once
// The models of "Добавить столб" (a column's plan position, height, base
// height and profile) and "Установка столба" (a column in a wall elevation,
// by offset, level and length or by a range of courses). The callers read
// the values after OK and change the model themselves.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/common/field_number.h"

namespace logic_model {
class Profile;
class ProfileLibrary;
}  // namespace logic_model

namespace gui {

class AddColumnDlg {
public:
    static const char* const kTitle;  // "Добавить столб"
    enum Field { FieldX = 0, FieldY = 1, FieldBaseHeight = 2, FieldHeight = 3 };

    // Runs the profile library on a kind, the kind list locked or not.
    using LibraryRunner = std::function<void(int kind, bool locked)>;

    // Set by the caller: for a new column x, y, the first course and the
    // course count; for an existing one x, y, height, base height, profile
    // and the existing flag. Read after OK: x, y, height, base height, profile.
    double x = 0.0;
    double y = 0.0;
    double height = 0.0;
    double firstCourse = 0.0;
    double courseCount = 0.0;
    bool existingColumn = false;
    logic_model::Profile* profile = nullptr;
    double baseHeight = 0.0;
    // The house's library (null: none).
    logic_model::ProfileLibrary* library = nullptr;

    // A new column's height and base from the active wall profile's course
    // height (170 without one); the profile name from the column profile.
    void initDialog();
    const std::string& profileName() const { return profileName_; }
    std::array<std::string, 4> texts;
    // X and Y and the base's height on the building site, the column's
    // height 100 to 20000.
    std::vector<NumberField> numberFields();

    // "...": the library locked on columns, then its active column profile.
    void chooseProfile(const LibraryRunner& runLibrary);
    // OK: without a column profile the library opens on columns (unlocked)
    // and the dialog stays (-2). A field that is no number, or one outside
    // its range, is refused with a message: its index is returned to focus.
    // -1: the values are taken and the dialog closes.
    int confirm(const LibraryRunner& runLibrary);

private:
    void writeTexts();
    logic_model::Profile* activeColumnProfile() const;

    std::string profileName_;
};

class ColumnParamsOnWallDlg {
public:
    static const char* const kTitle;  // "Установка столба"
    enum Field { FieldOffset = 0, FieldLevel = 1, FieldLength = 2, FieldFromCourse = 3, FieldToCourse = 4 };

    double offset = 0.0;
    double level = 0.0;
    double length = 0.0;
    double fromCourse = 0.0;
    double toCourse = 0.0;
    // "По рядам" rather than "Уровень/Длина"; the radios enable nothing.
    bool byCourses = false;
    // Where the column stays on the house: the wall axis's length (0 when
    // not known: the offset then only stays on the building site) and the
    // reference point the offset and level are typed from.
    double axisLength = 0.0;
    double referenceOffset = 0.0;
    double referenceLevel = 0.0;

    void initDialog();
    std::array<std::string, 5> texts;
    // The offset along the wall axis, then the fields of the placement
    // chosen: the level within the house's levels and a length of at least
    // 100 ("Длина столба должна быть больше 100"), or courses from 1, both
    // told from the reference point. The fields of the other placement count
    // for nothing and are not checked.
    std::vector<NumberField> numberFields();
    // OK: the fields checked, then courses must rise ("Начальный ряд должен
    // быть меньше конечного"). Returns the field to focus, or -1 when the
    // dialog closes; the values of the other placement stay as they were.
    int confirm();
};

// "Введите выступы": the ledges of a foundation band on its two sides.
class BandLedgeDlg {
public:
    static const char* const kTitle;  // "Введите выступы"
    // Side 2 comes first, as the band hands them over.
    BandLedgeDlg(double ledgeSide2, double ledgeSide1);

    double ledgeSide1 = 0.0;
    double ledgeSide2 = 0.0;
    // "Выступ со стороны 1:", "Выступ со стороны 2:".
    std::array<std::string, 2> texts;
    std::vector<NumberField> numberFields();
    // Each 0 to 10000; the field to focus, or -1.
    int confirm();
};

// "Параметры фундамента": the project's foundation height, level and
// thickness, whole millimetres, range-checked. Nothing writes them back.
class CBasementDlg {
public:
    static const char* const kTitle;  // "Параметры фундамента"
    CBasementDlg();

    double height = 0.0;
    double level = 0.0;
    double thickness = 0.0;
    // "Высота (мм)", "Уровень (мм)", "Толщина (мм)".
    std::array<std::string, 3> texts;
    // Height 1 to 10000, level 1 to the height (whole millimetres),
    // thickness 1 to 10000.
    std::vector<NumberField> numberFields();
    // 1 to 10000: the numbers a foundation's height or thickness takes.
    static NumberRange sizeRange();
    // The field to focus, or -1 when all were taken.
    int confirm();
};

}  // namespace gui
