/*
 * Backs several small dialogs that fill areas with beams or trusses, set a cover beam's height,
 * bound a range of rows or settle a clash of report names. On OK, the dialogs with number fields
 * check the texts against their numberFields list, put the index of a refused field in badField_
 * and store the results only after the checks pass. CAddCoverBeamDlg and FillSlabSquareDlg hold
 * one height in two forms, above the slab and above the base: the edit typed last is the source,
 * and the other is recomputed from it. FillSlabSquareDlg and EditStoreyBoundsDlg need initDialog
 * before their fields are used.
 */
#include "ui/dialogs/small_element_dialogs.h"

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "model/core/project_params.h"
#include "platform/surface/notify_user.h"
#include "ui/common/field_number.h"
#include "ui/common/field_text.h"
#include "ui/dialogs/house_levels.h"


namespace gui {

namespace {

std::string whole(double value) {
    // The added 0.0 clears the sign of a minus zero, so -0.4 reads "0".
    return View2D::Service::numberToString(math::round(value, 0) + 0.0, 0);
}

bool blank(const std::string& text) {
    // An empty text counts as blank too, since the search then finds nothing.
    return text.find_first_not_of(" \t") == std::string::npos;
}

// The truss fill's ranges, as the dialog's description gives them.
constexpr double kLeastTrussOffset = -1000.0;
constexpr double kLeastTrussStep = 5.0;
constexpr double kLargestTrussDistance = 10000.0;

}  // namespace

const char* const CAddCoverBeamDlg::kTitle = "Укажите высоту";
const char* const FillRoofSurfaceDlg::kTitle = "Расстановка стропильных конструкций";
const char* const FillSlabSquareDlg::kTitle = "Заполнение площади";
const char* const FillSlabSquareDlg::kFillAll = "Заполните все поля";
const char* const EditStoreyBoundsDlg::kTitle = "Введите границы";
const char* const EditStoreyBoundsDlg::kReversed = "Начальный ряд должен быть меньше либо равен конечному!";
const char* const CCreateAllDialog::kTitle = "Отчет с таким названием уже существует";
const char* const CCreateAllDialog::kText =
    "Один или несколько отчетов с такими названиями уже существуют. Вы хотите заменить существующие отчеты или "
    "сохранить их под другим названием?";

// Empty only while the other edit was typed last and holds no acceptable level; showing the old
// figure there would suggest that it belongs to the text being typed.
std::string CAddCoverBeamDlg::fromSlabText() const {
    return typed_ == FromBase && !typedTaken_ ? std::string() : whole(fromSlab);
}

std::string CAddCoverBeamDlg::fromBaseText() const {
    return typed_ == FromSlab && !typedTaken_ ? std::string() : whole(fromBase);
}

void CAddCoverBeamDlg::onFromSlabChanged(const std::string& text) {
    // Recorded before numberFields is called, because that list enables only the edit typed last.
    typed_ = FromSlab;
    const std::optional<double> typed = numberFields()[FromSlab].value(text);
    typedTaken_ = typed.has_value();
    if (!typed)
        return;  // the other edit shows nothing until this one holds a level
    fromSlab = *typed;
    // With the slab at 2800, 200 above it gives 3000 above the base; onFromBaseChanged goes the
    // other way, from 3000 to 200.
    fromBase = math::round(fromSlab + slabLevel, 0);
}

void CAddCoverBeamDlg::onFromBaseChanged(const std::string& text) {
    typed_ = FromBase;
    const std::optional<double> typed = numberFields()[FromBase].value(text);
    typedTaken_ = typed.has_value();
    if (!typed)
        return;
    fromBase = *typed;
    fromSlab = math::round(fromBase - slabLevel, 0);
}

std::vector<NumberField> CAddCoverBeamDlg::numberFields() const {
    // The edit typed last is checked; the other only follows it.
    const NumberRange levels = currentHouseLevels();
    // Both fields allow the same absolute heights. House levels of 0 to 9000 with a slab at 2800
    // become -2800 to 6200 above the slab.
    return {NumberField("От перекрытия", levels.shiftedBy(-slabLevel), nullptr, typed_ == FromSlab),
            NumberField("От основания", levels, nullptr, typed_ == FromBase)};
}

bool CAddCoverBeamDlg::confirm(const std::string& fromSlabField, const std::string& fromBaseField) {
    const std::vector<NumberField> fields = numberFields();
    badField_ = refuseBadNumbers(fields, {fromSlabField, fromBaseField});
    if (badField_ >= 0)
        return false;
    // Reads the accepted text again through its change handler, so that the stored pair comes from
    // the final text even if no change was reported for it.
    if (typed_ == FromSlab)
        onFromSlabChanged(fromSlabField);
    else
        onFromBaseChanged(fromBaseField);
    return true;
}

bool CAddCoverBeamDlg::leaveField(Field field, const std::string& text) {
    // The list passed holds just this one field, so the index returned would be 0 for either edit;
    // badField_ therefore takes field itself.
    if (refuseBadNumbers({numberFields()[field]}, {text}) < 0)
        return true;
    badField_ = field;
    return false;
}

const std::array<const char*, FillRoofSurfaceDlg::FieldCount>& FillRoofSurfaceDlg::labels() {
    static const std::array<const char*, FieldCount> texts = {
        "От начала области расстановки:", "От конца области расстановки:", "Шаг между балками:"};
    return texts;
}

std::string FillRoofSurfaceDlg::text(Field field) const {
    return fieldText(values[field]);
}

std::vector<NumberField> FillRoofSurfaceDlg::numberFields() {
    const NumberRange offset(kLeastTrussOffset, kLargestTrussDistance);
    const NumberRange step(kLeastTrussStep, kLargestTrussDistance);
    std::vector<NumberField> fields;
    // The list follows the Field order, which is also the order of labels, values and the texts
    // given to confirm.
    for (int field = 0; field < FieldCount; ++field)
        fields.emplace_back(labels()[field], field == Step ? step : offset);
    return fields;
}

bool FillRoofSurfaceDlg::confirm(const std::array<std::string, FieldCount>& texts) {
    const std::optional<std::array<double, FieldCount>> numbers =
        acceptedNumbers<FieldCount>(numberFields(), badField_, {texts.begin(), texts.end()});
    if (!numbers)
        return false;
    // Replaced as a whole, so a refused text leaves all three earlier values in place.
    values = *numbers;
    return true;
}

void FillSlabSquareDlg::initDialog() {
    vertical = true;
    fromFirstEdge = true;
    fields[FirstSide] = "0";
    fields[SecondSide] = "0";
    fields[FirstEnd] = "0";
    fields[SecondEnd] = "0";
    // Offers the step accepted last time, or 500 when there is none yet.
    fields[Step] = std::to_string(step_ > 0 ? step_ : 500);
    fields[LevelAboveSlab] = whole(levelAboveSlab_);
    fields[LevelAboveBase] = whole(levelAboveBase_);
    typedLevel_ = LevelAboveSlab;
}

FillSlabSquareDlg::Labels FillSlabSquareDlg::labels() const {
    // Changing the direction swaps the two pairs of edges: the sides are measured from left and
    // right when vertical and from top and bottom otherwise, and the ends from the remaining pair.
    if (vertical)
        return {"От левого края", "От правого края", "С левого края:", "С правого края:", "С нижнего края:",
                "С верхнего края:"};
    return {"От верхнего края", "От нижнего края", "С верхнего края:", "С нижнего края:", "С левого края:",
            "С правого края:"};
}

// Changes the stored numbers only. The edits' texts are filled from them in initDialog, so call
// either setter before it, with slabLevel_ already known.
void FillSlabSquareDlg::setLevelAboveSlab(int level) {
    levelAboveSlab_ = level;
    levelAboveBase_ = level + slabLevel_;
}

void FillSlabSquareDlg::setLevelAboveBase(int level) {
    levelAboveBase_ = level;
    levelAboveSlab_ = level - slabLevel_;
}

std::vector<NumberField> FillSlabSquareDlg::numberFields() {
    static const std::array<const char*, FieldCount> names = {
        "С левого края:", "С правого края:", "Шаг между балками:", "С нижнего края:", "С верхнего края:",
        "Уровень от перекрытия", "Уровень от основания"};
    const NumberRange offset = house::sizeOrNone(true);
    const NumberRange levels = currentHouseLevels();
    std::vector<NumberField> numbers = arrayNumberFields(
        fields, names,
        std::array<NumberRange, FieldCount>{offset, offset, house::size(true), offset, offset,
                                            levels.shiftedBy(-slabLevel_), levels});
    // Empty has the answer "Заполните все поля" or, in the end offsets, 0;
    // only the level over the base has none.
    for (NumberField& field : numbers)
        field.emptyAllowed = true;
    // Has to follow the loop, which has just allowed an empty text in all the fields.
    numbers[LevelAboveBase].emptyAllowed = false;
    // The level typed last is checked; the other only follows it.
    numbers[LevelAboveSlab].enabled = typedLevel_ == LevelAboveSlab;
    numbers[LevelAboveBase].enabled = typedLevel_ == LevelAboveBase;
    return numbers;
}

void FillSlabSquareDlg::onLevelAboveSlabChanged() {
    typedLevel_ = LevelAboveSlab;
    const std::optional<double> typed = numberFields()[LevelAboveSlab].value();
    if (!typed) {
        fields[LevelAboveBase].clear();  // no level follows from a text that is none
        return;
    }
    levelAboveSlab_ = *typed;
    // A slab at 2800 and a typed 200 put "3000" in the other edit; it is rounded because the edits
    // show whole levels.
    levelAboveBase_ = math::round(slabLevel_ + levelAboveSlab_, 0);
    fields[LevelAboveBase] = whole(levelAboveBase_);
}

void FillSlabSquareDlg::onLevelAboveBaseChanged() {
    typedLevel_ = LevelAboveBase;
    const std::optional<double> typed = numberFields()[LevelAboveBase].value();
    if (!typed) {
        fields[LevelAboveSlab].clear();
        return;
    }
    levelAboveBase_ = *typed;
    levelAboveSlab_ = math::round(levelAboveBase_ - slabLevel_, 0);
    fields[LevelAboveSlab] = whole(levelAboveSlab_);
}

// A disabled level passes unjudged, since it is only derived from the other. The field's own
// refusal comes before the check for blanks, and a blank end offset yields no message.
std::string FillSlabSquareDlg::problem(const std::vector<NumberField>& numbers, int field) const {
    // An empty field that must be filled gets "Заполните все поля", any
    // other text its field's message.
    const std::array<bool, FieldCount> mustBeFilled = {true, true, true, false, false, true, false};
    if (!numbers[field].enabled)
        return {};
    std::string message = numbers[field].refusal(fields[field]);
    if (message.empty() && mustBeFilled[field] && blank(fields[field]))
        message = kFillAll;
    return message;
}

bool FillSlabSquareDlg::leaveLevel(Field field) {
    // Offsets and the step are not checked on leaving; they wait for confirm.
    if (field != LevelAboveSlab && field != LevelAboveBase)
        return true;
    const std::string message = problem(numberFields(), field);
    if (message.empty())
        return true;
    NotifyUser::Message(message, MessageType::Ok);
    badField_ = field;
    return false;
}

bool FillSlabSquareDlg::confirm() {
    const std::vector<NumberField> numbers = numberFields();
    // Stops at the first bad field in Field order, so one message is shown at a time and none of
    // the members below has changed yet.
    for (int field = 0; field < FieldCount; ++field) {
        const std::string message = problem(numbers, field);
        if (!message.empty()) {
            NotifyUser::Message(message, MessageType::Ok);
            badField_ = field;
            return false;
        }
    }
    badField_ = -1;
    // The 0.0 stands in for an end offset left blank; the casts below drop any fraction.
    const auto number = [&numbers](Field field) { return numbers[field].value().value_or(0.0); };
    firstSide_ = static_cast<int>(number(FirstSide));
    secondSide_ = static_cast<int>(number(SecondSide));
    firstEnd_ = static_cast<int>(number(FirstEnd));
    secondEnd_ = static_cast<int>(number(SecondEnd));
    step_ = static_cast<int>(number(Step));
    // Running the handler of the level typed last stores both levels and rewrites the other edit's
    // text.
    if (typedLevel_ == LevelAboveSlab)
        onLevelAboveSlabChanged();
    else
        onLevelAboveBaseChanged();
    return true;
}

void EditStoreyBoundsDlg::initDialog() {
    // confirm writes through this pointer, so a row without bounds gets its own here, and
    // initDialog must come first.
    if (!row_.bounds)
        row_.bounds = std::make_shared<logic_model::StoreyBounds>();
    // Rows are stored from 0 and shown from 1.
    first = row_.bounds->firstRow + 1;
    last = row_.bounds->lastRow + 1;
}

std::vector<NumberField> EditStoreyBoundsDlg::numberFields() {
    // A course below 1 has the dialog's own answer.
    std::vector<NumberField> fields{NumberField("С ряда", house::count(1)), NumberField("По ряд", house::count(1))};
    for (NumberField& field : fields)
        field.answering(kReversed, std::string());
    return fields;
}

bool EditStoreyBoundsDlg::confirm(const std::string& firstText, const std::string& lastText) {
    const std::vector<NumberField> fields = numberFields();
    badField_ = refuseBadNumbers(fields, {firstText, lastText});
    if (badField_ >= 0)
        return false;
    const int a = static_cast<int>(*fields[0].value(firstText));
    const int b = static_cast<int>(*fields[1].value(lastText));
    // Equal numbers pass and mean a single row. The message puts the user back on the second
    // field.
    if (b < a) {
        NotifyUser::Message(kReversed, MessageType::Ok);
        badField_ = 1;
        return false;
    }
    first = a;
    last = b;
    // Entering 2 and 5 stores rows 1 and 4, while the row's text keeps the numbers as typed.
    row_.bounds->firstRow = a - 1;
    row_.bounds->lastRow = b - 1;
    row_.valueText = "С " + std::to_string(a) + " по " + std::to_string(b) + " ряд";
    return true;
}

// Splits the four answers into two independent flags: KeepAll gives replace false and forAll true,
// Replace the reverse. Making a choice also clears cancelled.
void CCreateAllDialog::choose(Choice choice) {
    cancelled = false;
    replace = choice == Replace || choice == ReplaceAll;
    forAll = choice == ReplaceAll || choice == KeepAll;
}

}  // namespace gui
