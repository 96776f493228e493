/*
 * Edits a profile through plain copies of its sizes. setProfile fills the copies, rows chooses
 * which of them apply to the profile's kind and the current type, and buildItems binds those to
 * the property tree, so edits there land straight in the members. Nothing reaches the profile
 * until apply, which checks the shown sizes, settles the prefix and builds new sections. As the
 * type decides both the rows and the sections, the tree has to be built again after the type
 * changes.
 */
#include "ui/dialogs/beam_profile_dialog.h"

#include <cmath>
#include <string>

#include "model/core/half_sections.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "platform/surface/notify_user.h"
#include "ui/common/property_item_tree.h"
#include "ui/dialogs/position_dialogs.h"

namespace gui {

namespace {

const char* const kSizesNotPositive = "Размеры профиля должны быть больше нуля.";
const char* const kChamferNegative = "Фаска не может быть меньше нуля.";
const char* const kHalfTooHigh = "Высота полупрофиля должна быть меньше габаритной высоты профиля.";

int wholeMillimetres(double value)
{
    // Values beyond int would be undefined to convert: they are refused later
    // as sizes anyway, so they read as 0.
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return 0;
    // Drops the fraction rather than rounding: 219.9 becomes 219. Negative values pass through and
    // are left to sizesAccepted.
    return static_cast<int>(value);
}

}  // namespace

const char* const BeamProfileParamsDlg::kTitle = "Параметры профиля";

const std::vector<std::string>& BeamProfileParamsDlg::typeTexts()
{
    static const std::vector<std::string> texts{"Бревно", "Брус"};
    return texts;
}

void BeamProfileParamsDlg::setProfile(logic_model::Profile* profile, bool isNewProfile)
{
    profile_ = profile;
    isNew_ = isNewProfile;
    // Without a profile the fields keep their former values, and apply will return false.
    if (!profile)
        return;
    const logic_model::BeamProfile& whole = *profile->getBeamProfile(logic_model::Profile::kFullSection);
    name = whole.name;
    prefix = whole.abbreviation;
    // Remembered so that uniquePrefix can tell an untouched prefix from an edited one.
    startPrefix_ = prefix;
    width = wholeMillimetres(whole.getWidth());
    // The overlap is the part of the height that the row height leaves out: 200 + 20 gives 220.
    // The sum is converted once, so 190.6 + 9.6 gives 200, where converting each part would give
    // 199.
    overallHeight = wholeMillimetres(whole.getRowHeight() + whole.overlap);
    rowHeight = wholeMillimetres(whole.getRowHeight());
    chamfer = wholeMillimetres(whole.chamfer);
    halfHeight = profile->getBeamProfile(logic_model::Profile::kUpperHalfSection)->getRowHeight();
    wallProfile = profile->getKind() == logic_model::Profile::kWalls;
    type = whole.round ? TypeLog : TypeBar;
}

// A log's diameter is kept in width, so it shares the field with a bar's thickness. Sizes without
// a row keep their values but are neither checked nor used by apply.
std::vector<BeamProfileParamsDlg::Row> BeamProfileParamsDlg::rows() const
{
    if (wallProfile && type == TypeLog)
        return {{"Диаметр бревна", FieldWidth, false},
                {"Зачетная высота", FieldRowHeight, false},
                {"Высота полупрофиля", FieldHalfHeight, true}};
    if (wallProfile)
        return {{"Толщина бруса", FieldWidth, false},
                {"Габаритная высота", FieldOverallHeight, false},
                {"Зачетная высота", FieldRowHeight, false},
                {"Фаска", FieldChamfer, false},
                {"Высота полупрофиля", FieldHalfHeight, true}};
    if (type == TypeLog)
        return {{"Диаметр бревна", FieldWidth, false}};
    return {{"Толщина бруса", FieldWidth, false}, {"Высота бруса", FieldOverallHeight, false}};
}

void BeamProfileParamsDlg::buildItems(PropertyItemTree& tree)
{
    tree.clear();
    for (const Row& row : rows()) {
        std::shared_ptr<ListItemData> item;
        if (row.field == FieldHalfHeight) {
            auto decimal = std::make_shared<DoubleListItemData>();
            // The items hold pointers to this object's members, so the dialog must outlive their
            // use in the tree.
            decimal->bind(&halfHeight);
            decimal->setRange(rangeOf(row.field));
            item = decimal;
        } else {
            auto whole = std::make_shared<IntListItemData>();
            // Whatever is not named here falls to chamfer, so another whole-number field needs its
            // own branch.
            int* field = row.field == FieldWidth           ? &width
                         : row.field == FieldOverallHeight ? &overallHeight
                         : row.field == FieldRowHeight     ? &rowHeight
                                                           : &chamfer;
            whole->bind(field);
            whole->setRange(rangeOf(row.field));
            item = whole;
        }
        item->setName(row.label);
        tree.add(nullptr, item);
    }
}

double BeamProfileParamsDlg::value(Field field) const
{
    switch (field) {
        case FieldWidth:
            return width;
        case FieldOverallHeight:
            return overallHeight;
        case FieldRowHeight:
            return rowHeight;
        case FieldChamfer:
            return chamfer;
        case FieldHalfHeight:
            return halfHeight;
    }
    return 0.0;
}

void BeamProfileParamsDlg::setValue(Field field, double v)
{
    switch (field) {
        case FieldWidth:
            width = wholeMillimetres(v);
            break;
        case FieldOverallHeight:
            overallHeight = wholeMillimetres(v);
            break;
        case FieldRowHeight:
            rowHeight = wholeMillimetres(v);
            break;
        case FieldChamfer:
            chamfer = wholeMillimetres(v);
            break;
        case FieldHalfHeight:
            // The half height keeps its fraction; infinity and NaN become 0, which sizesAccepted
            // refuses when the row is shown.
            halfHeight = std::isfinite(v) ? v : 0.0;
            break;
    }
}

std::string BeamProfileParamsDlg::valueText(Field field) const
{
    if (field != FieldHalfHeight)
        return std::to_string(static_cast<int>(value(field)));
    // to_string writes six decimals: 112.5 comes as "112.500000" and is cut to "112.5". For 110
    // the cut stops at the point, leaving "110.", and the point is removed next; the zero of 110
    // itself is never reached.
    std::string text = std::to_string(halfHeight);
    // Trailing zeros of the fraction say nothing.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

void BeamProfileParamsDlg::setValueText(Field field, const std::string& text)
{
    // Text that gives no number counts as 0. For the chamfer that means none; for the other sizes
    // it is refused on apply.
    setValue(field, readFieldNumber(text).value_or(0.0));
}

NumberRange BeamProfileParamsDlg::rangeOf(Field field)
{
    // A sharp bar has no chamfer; every other size is above 0.
    if (field == FieldChamfer)
        return house::sizeOrNone(true);
    return house::size(field != FieldHalfHeight);
}

bool BeamProfileParamsDlg::sizesAccepted() const
{
    // Goes by the rows shown, so a leftover value in a hidden field cannot block the dialog.
    for (const Row& row : rows()) {
        if (row.field == FieldChamfer) {
            if (chamfer < 0) {
                NotifyUser::Message(kChamferNegative, MessageType::Ok);
                return false;
            }
        } else if (!(value(row.field) > 0.0)) {
            // The test above is written as a negation so that NaN is refused along with zero and
            // negatives.
            NotifyUser::Message(kSizesNotPositive, MessageType::Ok);
            return false;
        }
    }
    if (wallProfile) {
        // A log is as high as it is thick. With a diameter of 220 a half of 219.5 passes, while
        // 220 is refused because nothing would remain for the other half.
        const double fullHeight = type == TypeLog ? width : overallHeight;
        if (halfHeight >= fullHeight) {
            NotifyUser::Message(kHalfTooHigh, MessageType::Ok);
            return false;
        }
    }
    return true;
}

// Adds a numbered suffix until no other profile in the library has the same abbreviation. With "A"
// and "A_2" taken, "A" becomes "A_2", then "A_3". The suffix is put on the typed prefix each time,
// so suffixes don't pile up. Without a library the prefix is returned as typed.
std::string BeamProfileParamsDlg::uniquePrefix(const logic_model::ProfileLibrary* library) const
{
    std::string candidate = prefix;
    if (!library)
        return candidate;
    int counter = 2;
    for (int i = 0; i < library->getProfilesCount(); ++i) {
        const logic_model::Profile* other = library->getProfile(i);
        if (!other || other == profile_)
            continue;
        // An existing profile that keeps its opening prefix is not compared, so confirming it
        // unchanged does not rename it. A new profile is always compared.
        const bool checked = candidate != startPrefix_ || isNew_;
        if (checked && candidate == other->getBeamProfile(logic_model::Profile::kFullSection)->abbreviation) {
            candidate = prefix + "_" + std::to_string(counter++);
            // Profiles already passed were compared with the former candidate, so they must be
            // compared again; the loop's increment turns -1 into 0.
            i = -1;  // from the first profile again
        }
    }
    return candidate;
}

bool BeamProfileParamsDlg::apply(const logic_model::ProfileLibrary* library)
{
    // Comes before any change, so a refusal leaves both the profile and the prefix as they were.
    if (!profile_ || !sizesAccepted())
        return false;
    prefix = uniquePrefix(library);
    const bool round = type == TypeLog;
    // Outside walls the row height equals the full height and the chamfer is 0, whatever the
    // hidden fields hold; a log's height there is its diameter.
    logic_model::BeamProfile whole;
    if (wallProfile && round)
        whole = logic_model::BeamProfile(width, rowHeight, name, prefix);
    else if (wallProfile)
        whole = logic_model::BeamProfile(width, overallHeight, rowHeight, chamfer, name, prefix);
    else if (round)
        whole = logic_model::BeamProfile(width, width, name, prefix);
    else
        whole = logic_model::BeamProfile(width, overallHeight, overallHeight, 0, name, prefix);
    *profile_->getBeamProfile(logic_model::Profile::kFullSection) = whole;
    // Both halves are derived from the new full section, so it has to be complete first. Other
    // kinds keep the half sections they had.
    if (wallProfile) {
        *profile_->getBeamProfile(logic_model::Profile::kUpperHalfSection) =
            logic_model::makeUpperHalfBeamProfile(whole, halfHeight);
        *profile_->getBeamProfile(logic_model::Profile::kLowerHalfSection) =
            logic_model::makeLowerHalfBeamProfile(whole, halfHeight);
    }
    return true;
}

}  // namespace gui
