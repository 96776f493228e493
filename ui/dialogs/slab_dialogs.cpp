/*
 * Converts what is typed about slab levels, floor thickness, roof surfaces and visible zones into
 * model values, and carries out the slab list's commands on the house. ReferenceLevels copies the
 * house's levels once, at construction; the slab and zone dialogs use it to go between an absolute
 * level and a text relative to the chosen entry. Where there is an initDialog, it runs after the
 * caller has set the input members and before the texts are read. Typed texts are checked against
 * numberFields and stored only when all of them pass. SlabManagerDlg changes the house inside an
 * update guard and calls showSlab once that guard has closed.
 */
#include "ui/dialogs/slab_dialogs.h"

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/core/update_guard.h"
#include "model/walls/substrate_beam.h"
#include "platform/surface/input_box.h"
#include "ui/common/field_number.h"
#include "ui/common/field_text.h"
#include "ui/dialogs/house_levels.h"

namespace gui {

namespace {

// The log base as a reference level: a tenth above zero.
constexpr double kLogBaseLevel = 0.1;
// Must match the position at which the ReferenceLevels constructor adds the foundation, directly
// after the log base.
constexpr int kFoundationEntry = 1;

// The ranges the dialogs' descriptions give.
constexpr double kLeastFloor = 1.0;
constexpr double kLargestFloor = 1000.0;
constexpr double kLargestSurfaceHeight = 15000.0;
constexpr double kSteepestSurface = 80.0;
constexpr double kLargestBound = 999999.0;

std::string whole(double value) {
    // Adding 0.0 turns a minus zero into plain zero, so -0.3 is not shown as "-0".
    return View2D::Service::numberToString(math::round(value, 0) + 0.0, 0);
}

}  // namespace

ReferenceLevels::ReferenceLevels(logic_model::House* house) {
    texts_.push_back("Основание сруба - 0.0");
    levels_.push_back(kLogBaseLevel);
    // Without a house, or with no substrate beams, H stays 0 and the foundation entry is still
    // added, so slab i is at entry i + 2 in every case.
    if (house) {
        auto& beams = house->getSubstrateBeams();
        if (!beams.empty())
            h_ = beams.front().getHeight();
    }
    texts_.push_back("Фундамент - (- " + whole(h_) + ")");
    levels_.push_back(h_);
    const int slabs = house ? house->getSlabsCount() : 0;
    for (int i = 0; i < slabs; ++i) {
        const double level = house->getSlab(i)->getLevel();
        texts_.push_back("Перекрытие №" + std::to_string(i + 1) + " - " + whole(level));
        levels_.push_back(level);
    }
}

// The foundation's stored value is a depth below zero, so it is subtracted here where other
// entries are added. With H = 200, 500 typed against the foundation is the absolute level 300, and
// toRelative turns 300 back into 500. An entry outside the list counts as the log base.
double ReferenceLevels::toAbsolute(int entry, double text) const {
    if (entry == kFoundationEntry)
        return text - h_;
    if (entry < 0 || entry >= static_cast<int>(levels_.size()))
        entry = 0;
    return text + levels_[static_cast<std::size_t>(entry)];
}

double ReferenceLevels::toRelative(int entry, double level) const {
    if (entry == kFoundationEntry)
        return level + h_;
    if (entry < 0 || entry >= static_cast<int>(levels_.size()))
        entry = 0;
    return level - levels_[static_cast<std::size_t>(entry)];
}

const char* const CSlabParamDlg::kTitle = "Параметры перекрытия";
const char* const WidthFloorDlg::kTitle = "Установите толщину пола";
const char* const SurffaceParamDlg::kTitle = "Параметры поверхности";
const char* const ZoneVisibilityDlg::kTitle = "Укажите зону видимости";
const char* const SlabManagerDlg::kTitle = "Менеджер перекрытий";
const char* const SlabManagerDlg::kRename = "Введите название чертежа";

void CSlabParamDlg::initDialog() {
    const int slabs = house_ ? house_->getSlabsCount() : 0;
    // The loop ends because n slabs can occupy at most n of the candidate names, so a free one
    // turns up by number n + 1.
    for (int n = 1;; ++n) {
        const std::string candidate = "Перекрытие №" + std::to_string(n);
        bool taken = false;
        for (int i = 0; i < slabs && !taken; ++i)
            taken = house_->getSlab(i)->getName() == candidate;
        if (!taken) {
            name = candidate;
            break;
        }
    }
    const auto& levels = references_.levels();
    // Two fixed entries precede the slabs: -1 picks entry 1, the foundation's, and slab 0 picks
    // entry 2.
    const int own = slabIndex + 2;
    level = own >= 0 && own < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(own)] : 0.0;
    reference_ = 0;
    levelText_ = whole(references_.toRelative(reference_, level));
}

void CSlabParamDlg::selectReference(int entry) {
    if (entry < 0 || entry >= static_cast<int>(references_.levels().size()))
        return;
    reference_ = entry;
    levelText_ = whole(references_.toRelative(reference_, level));
}

// The text is stored relative and shown again from the stored level, so the two cannot drift
// apart: 3000 against the log base gives the level 3000.1, which is displayed as "3000".
void CSlabParamDlg::onLevelTextChanged(const std::string& text) {
    const std::optional<double> typed = numberFields()[0].value(text);
    if (!typed)
        return;
    level = references_.toAbsolute(reference_, *typed);
    levelText_ = whole(references_.toRelative(reference_, level));
}

std::vector<NumberField> CSlabParamDlg::numberFields() const {
    // Whole millimetres, as the field shows levels: the log base's tenth is
    // no step a user types.
    const NumberRange levels = houseLevels(house_);
    // The parameter hides the dialog's own level member; what is converted here are the limits of
    // the house's range.
    const auto relative = [this](double level) { return math::round(references_.toRelative(reference_, level), 0); };
    return {NumberField("Уровень:", NumberRange(relative(levels.min()), relative(levels.max())))};
}

bool CSlabParamDlg::confirm(const std::string& text) {
    // The check has to come first, because onLevelTextChanged drops an unusable text without a
    // message and confirm would still return true.
    if (refuseBadNumbers(numberFields(), {text}) >= 0)
        return false;
    onLevelTextChanged(text);
    return true;
}

std::vector<NumberField> WidthFloorDlg::numberFields() {
    return {NumberField("Толщина пола:", NumberRange(kLeastFloor, kLargestFloor, true))};
}

bool WidthFloorDlg::confirm(const std::string& text) {
    const std::vector<NumberField> fields = numberFields();
    if (refuseBadNumbers(fields, {text}) >= 0)
        return false;
    // The dereference relies on refuseBadNumbers having just accepted this same text for this same
    // field.
    thickness = static_cast<int>(*fields[0].value(text));
    return true;
}

std::string SurffaceParamDlg::heightText() const {
    return blankHeight ? std::string() : fieldText(height);
}

std::string SurffaceParamDlg::angleText() const {
    return fieldText(angle);
}

std::vector<NumberField> SurffaceParamDlg::numberFields() {
    return {NumberField("Высота:", NumberRange(0.0, kLargestSurfaceHeight)),
            NumberField("Угол:", NumberRange(0.0, kSteepestSurface))};
}

bool SurffaceParamDlg::confirm(const std::string& heightField, const std::string& angleField) {
    const std::vector<NumberField> fields = numberFields();
    // The index returned is that of the list from numberFields, so the order there must stay that
    // of the Field enum. A negative index means that both texts passed.
    badField_ = refuseBadNumbers(fields, {heightField, angleField});
    if (badField_ >= 0)
        return false;
    height = *fields[Height].value(heightField);
    angle = *fields[Angle].value(angleField);
    // From here on the surface has one entered height, so heightText shows it instead of an empty
    // edit.
    blankHeight = false;
    return true;
}

// The caller sets upperText and lowerText first, relative to the log base; a bound of 3000 then
// becomes 3000.1 absolute.
void ZoneVisibilityDlg::initDialog() {
    reference_ = 0;
    upperText = math::round(upperText, 0) + 0.0;
    lowerText = math::round(lowerText, 0) + 0.0;
    updateAbsolute();
}

std::string ZoneVisibilityDlg::upperField() const {
    return fieldText(upperText);
}

std::string ZoneVisibilityDlg::lowerField() const {
    return fieldText(lowerText);
}

void ZoneVisibilityDlg::updateAbsolute() {
    upper = references_.toAbsolute(reference_, upperText);
    lower = references_.toAbsolute(reference_, lowerText);
}

void ZoneVisibilityDlg::selectReference(int entry) {
    if (entry < 0 || entry >= static_cast<int>(references_.levels().size()))
        return;
    reference_ = entry;
    // The rounded text is the value that counts, so the absolute bounds are recomputed from it and
    // may move by a fraction. With H = 200, an upper bound of 3000.1 becomes the text 3200 against
    // the foundation and then 3000 absolute.
    upperText = math::round(references_.toRelative(reference_, upper), 0) + 0.0;
    lowerText = math::round(references_.toRelative(reference_, lower), 0) + 0.0;
    updateAbsolute();
}

std::vector<NumberField> ZoneVisibilityDlg::numberFields() {
    const NumberRange bound(0.0, kLargestBound);
    return {NumberField("Нижняя граница:", bound), NumberField("Верхняя граница:", bound)};
}

bool ZoneVisibilityDlg::readBounds(const std::string& lowerField, const std::string& upperField) {
    const std::vector<NumberField> fields = numberFields();
    badField_ = refuseBadNumbers(fields, {lowerField, upperField});
    if (badField_ >= 0)
        return false;
    lowerText = *fields[Lower].value(lowerField);
    upperText = *fields[Upper].value(upperField);
    updateAbsolute();
    return true;
}

void ZoneVisibilityDlg::confirm() {
    // Works on the values readBounds stored last, not on the edits: a lower 500 with an upper 300
    // ends as 300 for both.
    if (lowerText > upperText)
        lowerText = upperText;
    updateAbsolute();
}

std::vector<std::string> SlabManagerDlg::names() const {
    std::vector<std::string> result;
    for (int i = 0; i < house_.getSlabsCount(); ++i)
        result.push_back(house_.getSlab(i)->getName());
    return result;
}

bool SlabManagerDlg::rename(int selected) {
    if (selected < 0 || selected >= house_.getSlabsCount())
        return false;
    std::string value = house_.getSlab(selected)->getName();
    // The box opens with the current name, and a cancelled question returns before any update
    // guard is opened.
    if (!InputBox::ask(kRename, &value))
        return false;
    logic_model::HouseUpdateGuard bracket;
    house_.getSlab(selected)->setName(value);
    return true;
}

bool SlabManagerDlg::add() {
    CSlabParamDlg dialog(&house_);
    // Set before initDialog, which reads it to choose the starting level.
    dialog.slabIndex = -1;
    dialog.initDialog();
    if (!slabParamsDialog || !slabParamsDialog(dialog))
        return false;
    // Declared outside the block so that the guard is gone before showSlab receives the new slab's
    // index; a negative index means no slab was added.
    int index = -1;
    {
        logic_model::HouseUpdateGuard bracket;
        index = house_.addSlab(dialog.level, dialog.name);
    }
    if (index >= 0 && showSlab)
        showSlab(index);
    return index >= 0;
}

bool SlabManagerDlg::edit(int selected) {
    if (selected < 0 || selected >= house_.getSlabsCount())
        return false;
    if (openSlab)
        openSlab(selected);
    return true;
}

void SlabManagerDlg::remove(int selected) {
    if (selected < 0 || selected >= house_.getSlabsCount())
        return;
    {
        logic_model::HouseUpdateGuard bracket;
        house_.removeSlab(selected);
    }
    if (showSlab)
        showSlab(-1);
}

void SlabManagerDlg::removeAll() {
    if (house_.getSlabsCount() == 0)
        return;
    {
        logic_model::HouseUpdateGuard bracket;
        // Removing from the end keeps the remaining indices unchanged, and the single guard spans
        // all the removals rather than one each.
        while (house_.getSlabsCount() > 0)
            house_.removeSlab(house_.getSlabsCount() - 1);
    }
    if (showSlab)
        showSlab(-1);
}

const char* const CSlabManagerDlg::kTitle = "Менеджер перекрытий";
const char* const CSlabManagerDlg::kListLabel = "Список высот перекрытий:";

const std::vector<std::string>& CSlabManagerDlg::buttonTexts() {
    static const std::vector<std::string> texts = {"Редактировать", "Удалить", "Закрыть"};
    return texts;
}

}  // namespace gui
