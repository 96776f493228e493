/*
 * Holds the logic of the column, band ledge and foundation dialogs apart from any window. Values
 * are turned into field texts on opening, the user edits the texts, and confirm parses and checks
 * them before storing anything, so a refused dialog keeps its old values. Confirm answers -1 for
 * success or the index of the refused field; the new column dialog also has -2 for a missing
 * column profile.
 */
#include "ui/column_dialogs.h"

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project_params.h"
#include "platform/notify_user.h"
#include "ui/common/field_number.h"

#include <cmath>

namespace gui {

namespace {

// A column's course height when the house has no wall profile to tell it.
constexpr double kDefaultCourseHeight = 170.0;
constexpr double kMinColumnLength = 100.0;

// 170.0 gives no decimals, while 170.25 differs from its whole number by 0.25 and gets one. Adding
// 0.0 turns a negative zero into plain zero, so no "-0" is shown.
std::string numberText(double value) {
    // Whole millimetres show without decimals, others with one.
    const double whole = math::round(value, 0);
    return View2D::Service::numberToString(value + 0.0, std::fabs(value - whole) < 1e-9 ? 0 : 1);
}

// Reads the texts into the values; the first field that is no number is
// refused with the number message and returned.
// The texts' numbers once every field holds one (checked by the caller).
template <std::size_t N>
void readNumbers(const std::array<std::string, N>& texts, std::array<double, N>& values) {
    // The optional is dereferenced unchecked, so refuseNonNumbers must have passed the same fields
    // first.
    for (std::size_t i = 0; i < N; ++i)
        values[i] = *readFieldNumber(texts[i]);
}

}  // namespace

const char* const AddColumnDlg::kTitle = "Добавить столб";

logic_model::Profile* AddColumnDlg::activeColumnProfile() const {
    return library ? library->getActiveProfile(logic_model::Profile::kColumns) : nullptr;
}

// An existing column keeps its own heights and profile. A new one takes the active column profile
// and derives its heights from the wall's course height: without a wall profile, 15 courses from
// course 2 give a height of 170 * 15 = 2550 and a base of 170 * 2 = 340.
void AddColumnDlg::initDialog() {
    if (existingColumn) {
        if (profile)
            profileName_ = profile->getBeamProfile(logic_model::Profile::kFullSection)->name;
    } else {
        if (logic_model::Profile* columns = activeColumnProfile()) {
            profileName_ = columns->getBeamProfile(logic_model::Profile::kFullSection)->name;
            profile = columns;
        }
        const logic_model::Profile* walls =
            library ? library->getActiveProfile(logic_model::Profile::kWalls) : nullptr;
        const double course =
            walls ? walls->getBeamProfile(logic_model::Profile::kFullSection)->getRowHeight() : kDefaultCourseHeight;
        height = course * courseCount;
        baseHeight = course * firstCourse;
    }
    writeTexts();
}

void AddColumnDlg::writeTexts() {
    texts = {numberText(x), numberText(y), numberText(baseHeight), numberText(height)};
}

void AddColumnDlg::chooseProfile(const LibraryRunner& runLibrary) {
    if (runLibrary)
        runLibrary(logic_model::Profile::kColumns, true);
    // Looked up again after the library has run, because the choice made there shows only as the
    // library's active profile. With none active, the former profile stays.
    if (logic_model::Profile* columns = activeColumnProfile()) {
        profile = columns;
        profileName_ = columns->getBeamProfile(logic_model::Profile::kFullSection)->name;
    }
}

int AddColumnDlg::confirm(const LibraryRunner& runLibrary) {
    // A new column cannot be made without a profile. The library is opened and -2 returned
    // whatever is picked there, so the choice counts from the next confirm; the texts are not read
    // yet.
    if (!activeColumnProfile() && !existingColumn) {
        if (runLibrary)
            runLibrary(logic_model::Profile::kColumns, false);
        return -2;
    }
    const int refused = refuseNonNumbers(numberFields());
    if (refused >= 0)
        return refused;
    std::array<double, 4> values{};
    readNumbers(texts, values);
    double checkedHeight = 0.0;
    if (!RangeValidator(100, 20000).check(texts[FieldHeight], checkedHeight))
        return FieldHeight;
    x = values[FieldX];
    y = values[FieldY];
    baseHeight = values[FieldBaseHeight];
    height = checkedHeight;
    // An existing column keeps the profile it has, which chooseProfile may have replaced.
    if (!existingColumn)
        profile = activeColumnProfile();
    return -1;
}

const char* const ColumnParamsOnWallDlg::kTitle = "Установка столба";

void ColumnParamsOnWallDlg::initDialog() {
    byCourses = false;
    texts = {numberText(offset), numberText(level), numberText(length), numberText(fromCourse), numberText(toCourse)};
}

int ColumnParamsOnWallDlg::confirm() {
    const int refused = refuseNonNumbers(numberFields());
    if (refused >= 0)
        return refused;
    std::array<double, 5> values{};
    readNumbers(texts, values);
    // Only the mode in use is checked: equal course numbers do not matter while the length rules,
    // nor a short length while the courses do. All five fields must still hold numbers.
    if (byCourses && values[FieldToCourse] <= values[FieldFromCourse]) {
        NotifyUser::Message("Начальный ряд должен быть меньше конечного", MessageType::Ok);
        return FieldToCourse;
    }
    if (!byCourses && values[FieldLength] < kMinColumnLength) {
        NotifyUser::Message("Длина столба должна быть больше 100", MessageType::Ok);
        return FieldLength;
    }
    offset = values[FieldOffset];
    level = values[FieldLevel];
    length = values[FieldLength];
    fromCourse = values[FieldFromCourse];
    toCourse = values[FieldToCourse];
    return -1;
}

const char* const BandLedgeDlg::kTitle = "Введите выступы";

// The arguments come with side 2 first, while the texts and the field indices put side 1 first.
BandLedgeDlg::BandLedgeDlg(double side2, double side1) : ledgeSide1(side1), ledgeSide2(side2) {
    texts = {numberText(ledgeSide1), numberText(ledgeSide2)};
}

int BandLedgeDlg::confirm() {
    const int refused = refuseNonNumbers(numberFields());
    if (refused >= 0)
        return refused;
    const RangeValidator range(0, 10000);
    // Both fields are collected here first, so a bad second ledge does not leave the first one
    // changed.
    std::array<double, 2> values{};
    for (int i = 0; i < 2; ++i) {
        if (!range.check(texts[i], values[i]))
            return i;
    }
    ledgeSide1 = values[0];
    ledgeSide2 = values[1];
    return -1;
}

const char* const CBasementDlg::kTitle = "Параметры фундамента";

CBasementDlg::CBasementDlg()
    : height(math::round(logic_model::getFoundationHeight(), 0)),
      level(math::round(logic_model::getFoundationLevel(), 0)),
      thickness(math::round(logic_model::getFoundationThickness(), 0)) {
    texts = {numberText(height), numberText(level), numberText(thickness)};
}

int CBasementDlg::confirm() {
    const int refused = refuseNonNumbers(numberFields());
    if (refused >= 0)
        return refused;
    double newHeight = 0.0;
    double newLevel = 0.0;
    double newThickness = 0.0;
    if (!RangeValidator(1, 10000).check(texts[0], newHeight))
        return 0;
    // Rounded before it serves as the level's upper limit. A height of 600.4 becomes 600, so a
    // level of 700 is refused, and rounding an accepted level cannot lift it above the height.
    newHeight = math::round(newHeight, 0);
    if (!RangeValidator(1, newHeight).check(texts[1], newLevel))
        return 1;
    if (!RangeValidator(1, 10000).check(texts[2], newThickness))
        return 2;
    height = newHeight;
    level = math::round(newLevel, 0);
    thickness = math::round(newThickness, 0);
    return -1;
}

}  // namespace gui
