/*
 * Holds the state and checks of several small dialogs apart from their windows: texts for the
 * fields, heights that follow each other, and the values taken on OK. Each confirm() that reads
 * field texts first calls refuseNonNumbers(), where an index of 0 or more names the refused field,
 * and then applies its own limits. Members take the new values only after the last check, so a
 * refused dialog keeps its earlier ones. Where a dialog has initDialog(), it comes before the
 * fields are shown or confirmed.
 */
#include "ui/small_element_dialogs.h"

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "model/core/project_params.h"
#include "platform/notify_user.h"
#include "ui/common/field_number.h"
#include "ui/field_text.h"

#include <limits>

namespace gui {

namespace {

// Adding 0.0 turns a negative zero into a plain one, so a height of -0.3 is not shown as "-0".
std::string whole(double value) {
    return View2D::Service::numberToString(math::round(value, 0) + 0.0, 0);
}

// True for an empty text as well as for one of spaces and tabs.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

const char* const CAddCoverBeamDlg::kTitle = "Укажите высоту";
const char* const FillRoofSurfaceDlg::kTitle = "Растановка стропильных конструкций";
const char* const FillSlabSquareDlg::kTitle = "Заполнение площади";
const char* const FillSlabSquareDlg::kFillAll = "Заполните все поля";
const char* const EditStoreyBoundsDlg::kTitle = "Введите границы";
const char* const EditStoreyBoundsDlg::kReversed = "Начальный ряд должен быть меньше либо равен конечному!";
const char* const CCreateAllDialog::kTitle = "Отчет с таким названием уже существует";
const char* const CCreateAllDialog::kText =
    "Один или несколько отчетов с такими названиями уже существуют. Вы хотите заменить существующие отчеты или "
    "сохранить их под другим названием?";

std::string CAddCoverBeamDlg::fromSlabText() const {
    return whole(fromSlab);
}

std::string CAddCoverBeamDlg::fromBaseText() const {
    return whole(fromBase);
}

// The typed height is kept as it is and only the derived one is rounded: with slabLevel 2800,
// typing 150.4 gives fromSlab 150.4 and fromBase 2950.
void CAddCoverBeamDlg::onFromSlabChanged(const std::string& text) {
    const std::optional<double> typed = readFieldNumber(text);
    if (!typed)
        return;  // the other edit keeps its height until this one holds a number
    fromSlab = *typed;
    fromBase = math::round(fromSlab + slabLevel, 0);
}

// The reverse of onFromSlabChanged(): with slabLevel 2800, typing 3000 gives fromSlab 200.
void CAddCoverBeamDlg::onFromBaseChanged(const std::string& text) {
    const std::optional<double> typed = readFieldNumber(text);
    if (!typed)
        return;
    fromBase = *typed;
    fromSlab = math::round(fromBase - slabLevel, 0);
}

// The order matters: badField_ is a position in this list, and confirm() uses 0 and 1 for the same
// two fields.
std::vector<NumberField> CAddCoverBeamDlg::numberFields() {
    return {{"От перекрытия", true, false, nullptr}, {"От основания", true, false, nullptr}};
}

// Takes both texts as they stand and does not derive one from the other. The range starts at
// lowest() because min() is the smallest positive double and would refuse zero and negative
// heights.
bool CAddCoverBeamDlg::confirm(const std::string& fromSlabField, const std::string& fromBaseField) {
    badField_ = refuseNonNumbers(numberFields(), {fromSlabField, fromBaseField});
    if (badField_ >= 0)
        return false;
    // Any height is a level; only text that is no number is refused.
    static const RangeValidator anyNumber(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    // Read into locals, so a bad second field does not leave the first height already changed.
    double slab = fromSlab;
    double base = fromBase;
    if (!anyNumber.check(fromSlabField, slab)) {
        badField_ = 0;
        return false;
    }
    if (!anyNumber.check(fromBaseField, base)) {
        badField_ = 1;
        return false;
    }
    badField_ = -1;
    fromSlab = slab;
    fromBase = base;
    return true;
}

// The texts stand in the order of Field, which also indexes values and the texts given to
// confirm().
const std::array<const char*, FillRoofSurfaceDlg::FieldCount>& FillRoofSurfaceDlg::labels() {
    static const std::array<const char*, FieldCount> texts = {
        "От начала области растановки:", "От конца области растановки:", "Шаг между балками:"};
    return texts;
}

std::string FillRoofSurfaceDlg::text(Field field) const {
    return fieldText(values[field]);
}

std::vector<NumberField> FillRoofSurfaceDlg::numberFields() {
    std::vector<NumberField> fields;
    for (const char* label : labels())
        fields.push_back({label, true, false, nullptr});
    return fields;
}

// The offsets may be negative, down to -1000, but the step starts at 5: a step of 4 is refused
// with badField_ set to Step. The first bad field ends the loop, and values stays untouched
// because the numbers go into a local array.
bool FillRoofSurfaceDlg::confirm(const std::array<std::string, FieldCount>& texts) {
    badField_ = refuseNonNumbers(numberFields(), std::vector<std::string>(texts.begin(), texts.end()));
    if (badField_ >= 0)
        return false;
    static const RangeValidator offset(-1000.0, 10000.0);
    static const RangeValidator step(5.0, 10000.0);
    std::array<double, FieldCount> read{};
    for (int field = 0; field < FieldCount; ++field) {
        if (!(field == Step ? step : offset).check(texts[field], read[field])) {
            badField_ = field;
            return false;
        }
    }
    badField_ = -1;
    values = read;
    return true;
}

// Sides and ends start again from 0, while a positive step from an earlier confirm() is offered
// again; otherwise it is 500. The levels come from members, so setLevelAboveSlab() or
// setLevelAboveBase() must run before this to have its level shown.
void FillSlabSquareDlg::initDialog() {
    vertical = true;
    fromFirstEdge = true;
    fields[FirstSide] = "0";
    fields[SecondSide] = "0";
    fields[FirstEnd] = "0";
    fields[SecondEnd] = "0";
    fields[Step] = std::to_string(step_ > 0 ? step_ : 500);
    fields[LevelAboveSlab] = whole(levelAboveSlab_);
    fields[LevelAboveBase] = whole(levelAboveBase_);
}

// The direction swaps the axes: the side labels name left and right when vertical is set, top and
// bottom otherwise, and the end labels take the other pair.
FillSlabSquareDlg::Labels FillSlabSquareDlg::labels() const {
    if (vertical)
        return {"От левого края", "От правого края", "С левого края:", "С правого края:", "С нижнего края:",
                "С верхнего края:"};
    return {"От верхнего края", "От нижнего края", "С верхнего края:", "С нижнего края:", "С левого края:",
            "С правого края:"};
}

// Changes the numbers but not the field texts. With slabLevel_ 2800, a level of 150 makes the
// other 2950.
void FillSlabSquareDlg::setLevelAboveSlab(int level) {
    levelAboveSlab_ = level;
    levelAboveBase_ = level + slabLevel_;
}

void FillSlabSquareDlg::setLevelAboveBase(int level) {
    levelAboveBase_ = level;
    levelAboveSlab_ = level - slabLevel_;
}

// The names follow the order of Field, so a position in the list is also the index into fields.
std::vector<NumberField> FillSlabSquareDlg::numberFields() {
    static const std::array<const char*, FieldCount> names = {
        "С левого края:", "С правого края:", "Шаг:", "С нижнего края:", "С верхнего края:",
        "Уровень от перекрытия", "Уровень от основания"};
    std::vector<NumberField> numbers = arrayNumberFields(fields, names, false);
    for (Field level : {LevelAboveSlab, LevelAboveBase})
        numbers[level].signedAllowed = true;
    // Empty has the answer "Заполните все поля" or, in the end offsets, 0;
    // only the level over the base, which mirrors the other, has none.
    for (NumberField& field : numbers)
        field.emptyAllowed = true;
    // Comes after the loop, which has just allowed empty text for every field.
    numbers[LevelAboveBase].emptyAllowed = false;
    return numbers;
}

// Rewrites only the other field, so the text being typed is left alone. The partner is rounded to
// a whole number before it is shown.
void FillSlabSquareDlg::onLevelAboveSlabChanged() {
    if (!isFieldNumber(fields[LevelAboveSlab]))
        return;  // the other level keeps its text until this one holds a number
    levelAboveSlab_ = fieldNumber(fields[LevelAboveSlab]);
    levelAboveBase_ = math::round(slabLevel_ + levelAboveSlab_, 0);
    fields[LevelAboveBase] = whole(levelAboveBase_);
}

void FillSlabSquareDlg::onLevelAboveBaseChanged() {
    if (!isFieldNumber(fields[LevelAboveBase]))
        return;
    levelAboveBase_ = fieldNumber(fields[LevelAboveBase]);
    levelAboveSlab_ = math::round(levelAboveBase_ - slabLevel_, 0);
    fields[LevelAboveSlab] = whole(levelAboveSlab_);
}

bool FillSlabSquareDlg::confirm() {
    // Returns false itself, so a check can show the message, mark its field and leave confirm() in
    // one statement.
    auto refuse = [this](Field field) {
        NotifyUser::Message(kFillAll, MessageType::Ok);
        badField_ = field;
        return false;
    };
    badField_ = refuseNonNumbers(numberFields());
    if (badField_ >= 0)
        return false;
    if (blank(fields[FirstSide]))
        return refuse(FirstSide);
    if (blank(fields[SecondSide]))
        return refuse(SecondSide);
    // A step of zero or less gets the same answer as a blank one, since beams cannot advance by
    // it.
    if (blank(fields[Step]) || fieldInteger(fields[Step]) <= 0)
        return refuse(Step);
    if (blank(fields[LevelAboveSlab]))
        return refuse(LevelAboveSlab);
    // The two levels are numbers; a word in either would lay the beams at 0.
    static const RangeValidator anyNumber(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    for (Field level : {LevelAboveSlab, LevelAboveBase}) {
        double value = 0.0;
        if (!anyNumber.check(fields[level], value)) {
            badField_ = level;
            return false;
        }
    }
    // Nothing can fail from here on, so the numbers are taken over together. A blank end offset
    // has passed the checks and counts as 0.
    badField_ = -1;
    firstSide_ = fieldInteger(fields[FirstSide]);
    secondSide_ = fieldInteger(fields[SecondSide]);
    firstEnd_ = fieldInteger(fields[FirstEnd]);
    secondEnd_ = fieldInteger(fields[SecondEnd]);
    step_ = fieldInteger(fields[Step]);
    levelAboveSlab_ = fieldNumber(fields[LevelAboveSlab]);
    levelAboveBase_ = fieldNumber(fields[LevelAboveBase]);
    return true;
}

// Rows are stored from 0 and shown from 1, so a stored firstRow of 0 appears as 1. A row without
// bounds gets new ones here, which confirm() needs because it writes through the pointer
// unchecked.
void EditStoreyBoundsDlg::initDialog() {
    if (!row_.bounds)
        row_.bounds = std::make_shared<logic_model::StoreyBounds>();
    first = row_.bounds->firstRow + 1;
    last = row_.bounds->lastRow + 1;
}

std::vector<NumberField> EditStoreyBoundsDlg::numberFields() {
    // A course below 1 has its own answer.
    return {{"С ряда", true, false, nullptr}, {"По ряд", true, false, nullptr}};
}

// Equal ends are accepted and mean a single course. "3" and "7" are stored as 2 and 6, while
// valueText keeps the numbers as typed: "С 3 по 7 ряд". The bounds are changed in place, so other
// holders of the same pointer see the new rows.
bool EditStoreyBoundsDlg::confirm(const std::string& firstText, const std::string& lastText) {
    badField_ = refuseNonNumbers(numberFields(), {firstText, lastText});
    if (badField_ >= 0)
        return false;
    const int a = fieldInteger(firstText);
    const int b = fieldInteger(lastText);
    if (a < 1 || b < 1 || b < a) {
        NotifyUser::Message(kReversed, MessageType::Ok);
        return false;
    }
    first = a;
    last = b;
    row_.bounds->firstRow = a - 1;
    row_.bounds->lastRow = b - 1;
    row_.valueText = "С " + std::to_string(a) + " по " + std::to_string(b) + " ряд";
    return true;
}

// Splits one choice into two flags: ReplaceAll sets both, Replace only replace, KeepAll only
// forAll, and any other choice neither. Making a choice also clears cancelled.
void CCreateAllDialog::choose(Choice choice) {
    cancelled = false;
    replace = choice == Replace || choice == ReplaceAll;
    forAll = choice == ReplaceAll || choice == KeepAll;
}

}  // namespace gui
