/*
 * Holds the typed texts of several small dialogs and turns them into checked numbers. The
 * constructor or initDialog writes the texts from the starting values, the view edits them, and
 * confirm builds the number fields, refuses bad ones, and only then stores the values. A confirm
 * that returns an index has stored nothing, and that index tells the view which field to focus; -1
 * means the dialog may close. The order of texts, captions and ranges must match, because results
 * are read back by position.
 */
#include "ui/dialogs/column_dialogs.h"

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project_params.h"
#include "platform/surface/notify_user.h"
#include "ui/common/field_number.h"
#include "ui/dialogs/house_levels.h"

#include <cmath>

namespace gui {

namespace {

// A column's course height when the house has no wall profile to tell it.
constexpr double kDefaultCourseHeight = 170.0;
constexpr double kMinColumnLength = 100.0;
constexpr double kMinColumnHeight = 100.0;
constexpr double kMaxColumnHeight = 20000.0;
constexpr double kMaxLedge = 10000.0;
constexpr double kMaxFoundationSize = 10000.0;

// 170 is printed with no decimals and 170.5 with one. The 1e-9 tolerance keeps tiny floating-point
// errors from adding a decimal, and adding 0.0 turns a negative zero into a plain one.
std::string numberText(double value) {
    // Whole millimetres show without decimals, others with one.
    const double whole = math::round(value, 0);
    return View2D::Service::numberToString(value + 0.0, std::fabs(value - whole) < 1e-9 ? 0 : 1);
}

// The fields' numbers once every counted field took its text.
std::vector<double> valuesOf(const std::vector<NumberField>& fields) {
    // The result keeps the order of the fields, so a dialog's Field values index it. A disabled
    // field is not checked beforehand and its unreadable text becomes 0 here, so callers must not
    // store the values of disabled fields.
    std::vector<double> values;
    for (const NumberField& field : fields)
        values.push_back(field.value().value_or(0.0));
    return values;
}

}  // namespace

const char* const AddColumnDlg::kTitle = "Добавить столб";

logic_model::Profile* AddColumnDlg::activeColumnProfile() const {
    return library ? library->getActiveProfile(logic_model::Profile::kColumns) : nullptr;
}

// An existing column keeps the height and base set by the caller. For a new one both are
// overwritten, counted in the wall's courses and not in the column profile's: with the default
// 170, firstCourse 2 and courseCount 10 give a base of 340 and a height of 1700. The texts are
// written last so that they show these results.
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

// The runner returns nothing, so the choice is read back as the library's active column profile.
// If there is none afterwards, the previous profile and its name stay.
void AddColumnDlg::chooseProfile(const LibraryRunner& runLibrary) {
    if (runLibrary)
        runLibrary(logic_model::Profile::kColumns, true);
    if (logic_model::Profile* columns = activeColumnProfile()) {
        profile = columns;
        profileName_ = columns->getBeamProfile(logic_model::Profile::kFullSection)->name;
    }
}

std::vector<NumberField> AddColumnDlg::numberFields() {
    return arrayNumberFields(texts, std::array<const char*, 4>{"X", "Y", "Уровень основания", "Высота"},
                             std::array<NumberRange, 4>{house::coordinate(), house::coordinate(), currentHouseLevels(),
                                                        NumberRange(kMinColumnHeight, kMaxColumnHeight)});
}

// The profile check comes before the number checks. It returns -2 even if the runner has just made
// a column profile active, so the user has to press OK again, and that second call goes on to the
// numbers.
int AddColumnDlg::confirm(const LibraryRunner& runLibrary) {
    if (!activeColumnProfile() && !existingColumn) {
        if (runLibrary)
            runLibrary(logic_model::Profile::kColumns, false);
        return -2;
    }
    const std::vector<NumberField> fields = numberFields();
    const int refused = refuseBadNumbers(fields);
    if (refused >= 0)
        return refused;
    const std::vector<double> values = valuesOf(fields);
    x = values[FieldX];
    y = values[FieldY];
    baseHeight = values[FieldBaseHeight];
    height = values[FieldHeight];
    // Read again at OK, because the active profile may have changed since the dialog opened. An
    // existing column keeps its own unless chooseProfile replaced it.
    if (!existingColumn)
        profile = activeColumnProfile();
    return -1;
}

const char* const ColumnParamsOnWallDlg::kTitle = "Установка столба";

// Resets the placement to level and length, so a byCourses value set before this call is lost.
void ColumnParamsOnWallDlg::initDialog() {
    byCourses = false;
    texts = {numberText(offset), numberText(level), numberText(length), numberText(fromCourse), numberText(toCourse)};
}

std::vector<NumberField> ColumnParamsOnWallDlg::numberFields() {
    // The user types the offset from the reference point, so the axis range is moved by it: an
    // axis of 6000 with the reference at 1000 accepts -1000 to 5000.
    const NumberRange offsets =
        axisLength > 0.0 ? NumberRange(0.0, axisLength).shiftedBy(-referenceOffset) : house::coordinate();
    std::vector<NumberField> fields = arrayNumberFields(
        texts, std::array<const char*, 5>{"Смещение", "Уровень", "Длина", "С ряда", "По ряд"},
        std::array<NumberRange, 5>{offsets, currentHouseLevels().shiftedBy(-referenceLevel),
                                   NumberRange(kMinColumnLength, house::kLargestSize), house::count(1),
                                   house::count(1)});
    fields[FieldLength].answering("Длина столба должна быть больше 100", std::string());
    // The flags are worked out from byCourses on each call, so a list built before the user
    // switches placement is out of date.
    for (Field counted : {FieldLevel, FieldLength})
        fields[counted].enabled = !byCourses;
    for (Field counted : {FieldFromCourse, FieldToCourse})
        fields[counted].enabled = byCourses;
    return fields;
}

int ColumnParamsOnWallDlg::confirm() {
    const std::vector<NumberField> fields = numberFields();
    const int refused = refuseBadNumbers(fields);
    if (refused >= 0)
        return refused;
    const std::vector<double> values = valuesOf(fields);
    // Equal courses are refused too: from 3 to 3 fails, from 3 to 4 passes. The test is limited to
    // byCourses because otherwise these two fields are unchecked and may read as 0.
    if (byCourses && values[FieldToCourse] <= values[FieldFromCourse]) {
        NotifyUser::Message("Начальный ряд должен быть меньше конечного", MessageType::Ok);
        return FieldToCourse;
    }
    // The offset belongs to both placements, so it is stored whichever was chosen.
    offset = values[FieldOffset];
    if (byCourses) {
        fromCourse = values[FieldFromCourse];
        toCourse = values[FieldToCourse];
    } else {
        level = values[FieldLevel];
        length = values[FieldLength];
    }
    return -1;
}

const char* const BandLedgeDlg::kTitle = "Введите выступы";

// The parameters come as side 2, side 1, but the texts start with side 1: BandLedgeDlg(50, 30)
// shows 30 in the first field and 50 in the second.
BandLedgeDlg::BandLedgeDlg(double side2, double side1) : ledgeSide1(side1), ledgeSide2(side2) {
    texts = {numberText(ledgeSide1), numberText(ledgeSide2)};
}

std::vector<NumberField> BandLedgeDlg::numberFields() {
    const NumberRange ledge(0, kMaxLedge);
    return arrayNumberFields(texts, std::array<const char*, 2>{"Выступ со стороны 1:", "Выступ со стороны 2:"},
                             std::array<NumberRange, 2>{ledge, ledge});
}

int BandLedgeDlg::confirm() {
    const std::vector<NumberField> fields = numberFields();
    const int refused = refuseBadNumbers(fields);
    if (refused >= 0)
        return refused;
    const std::vector<double> values = valuesOf(fields);
    ledgeSide1 = values[0];
    ledgeSide2 = values[1];
    return -1;
}

const char* const CBasementDlg::kTitle = "Параметры фундамента";

// Starts from the project's foundation values, rounded so that they show without decimals. They
// are not checked here; one outside its range is shown and refused only by confirm.
CBasementDlg::CBasementDlg()
    : height(math::round(logic_model::getFoundationHeight(), 0)),
      level(math::round(logic_model::getFoundationLevel(), 0)),
      thickness(math::round(logic_model::getFoundationThickness(), 0)) {
    texts = {numberText(height), numberText(level), numberText(thickness)};
}

NumberRange CBasementDlg::sizeRange() {
    return NumberRange(1, kMaxFoundationSize);
}

// The level's upper bound follows the height as typed now, not the stored one, so the list must be
// built anew after an edit. A typed height of 500.4 limits the level to 500. If the height gives
// no value, the level keeps the general size range.
std::vector<NumberField> CBasementDlg::numberFields() {
    const NumberRange size = sizeRange();
    std::vector<NumberField> fields =
        arrayNumberFields(texts, std::array<const char*, 3>{"Высота (мм)", "Уровень (мм)", "Толщина (мм)"},
                          std::array<NumberRange, 3>{size, size, size});
    // The level lies within the foundation: up to its height, as the dialog
    // takes it (whole millimetres).
    if (const std::optional<double> typedHeight = fields[0].value())
        fields[1].range = NumberRange(1, math::round(*typedHeight, 0));
    return fields;
}

int CBasementDlg::confirm() {
    const std::vector<NumberField> fields = numberFields();
    const int refused = refuseBadNumbers(fields);
    if (refused >= 0)
        return refused;
    const std::vector<double> values = valuesOf(fields);
    // The height is rounded just as it was for the level's upper bound, so the stored level cannot
    // end up above the stored height.
    height = math::round(values[0], 0);
    level = math::round(values[1], 0);
    thickness = math::round(values[2], 0);
    return -1;
}

}  // namespace gui
