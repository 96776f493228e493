/*
 * Edits one profile through text fields and flags, and writes the result straight into that
 * profile's three sections. setProfile() copies the profile into the fields, numberFields() pairs
 * the texts with ranges that depend on each other, and confirm() checks them, settles the prefix
 * and rebuilds the sections. The profile and library are kept as plain pointers between these
 * calls, so both must outlive the dialog's use.
 */
#include "ui/dialogs/profile_edit_dialog.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/number_text.h"
#include "model/core/half_sections.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "platform/surface/notify_user.h"
#include "ui/common/field_number.h"

namespace gui {

namespace {

constexpr double kMaxSize = 500.0;
// A chamfer may take at most this share of the smaller side of the bar.
constexpr double kChamferShare = 0.4;

// Whole sizes get no decimals and others one, so 220 reads "220" and 142.5 reads "142.5". The
// tolerance keeps a size such as 219.9999999999 whole, and adding 0.0 turns a negative zero into a
// plain one.
std::string sizeText(double value) {
    const bool whole = std::fabs(value - std::round(value)) < 1e-9;
    return View2D::Service::numberToString(value + 0.0, whole ? 0 : 1);
}

}  // namespace

const char* const CProfileEditDlg::kTitle = "Редактирование профиля";

void CProfileEditDlg::setProfile(logic_model::Profile* profile, const logic_model::ProfileLibrary* library) {
    profile_ = profile;
    library_ = library;
    // Without a profile the fields stay as they were, and confirm() later checks the numbers but
    // writes nothing.
    if (!profile)
        return;
    const logic_model::BeamProfile& whole = *profile->getBeamProfile(logic_model::Profile::kFullSection);
    name = whole.name;
    prefix = whole.abbreviation;
    startPrefix_ = prefix;
    round = whole.round;
    useHalfProfile = whole.useHalfProfile;
    automatic = whole.autoHalfHeight;
    symmetric = whole.symmetric;
    const double half = profile->getBeamProfile(logic_model::Profile::kUpperHalfSection)->getRowHeight();
    // The width fills both the diameter and the thickness, so each shape has starting values when
    // the user switches between log and bar.
    texts[Diameter] = sizeText(whole.getWidth());
    texts[CountedHeight] = sizeText(whole.getRowHeight());
    texts[Thickness] = sizeText(whole.getWidth());
    texts[OverallHeight] = sizeText(whole.getFullHeight());
    texts[Chamfer] = sizeText(whole.chamfer);
    texts[HalfHeight] = sizeText(half);
}

// The counted height applies to both shapes and falls through to the default. The half height
// depends on the automatic option alone.
bool CProfileEditDlg::enabled(Field field) const {
    switch (field) {
    case Diameter:
        return round;
    case Thickness:
    case OverallHeight:
    case Chamfer:
        return !round;
    case HalfHeight:
        return !automatic;
    default:
        return true;
    }
}

std::string CProfileEditDlg::uniquePrefix() const {
    std::string candidate = prefix;
    if (!library_)
        return candidate;
    const auto taken = [this](const std::string& text) {
        for (int i = 0; i < library_->getProfilesCount(); ++i) {
            const logic_model::Profile* other = library_->getProfile(i);
            // The edited profile is skipped, otherwise its own stored prefix would force a "*"
            // onto it at each OK.
            if (!other || other == profile_)
                continue;
            if (other->getBeamProfile(logic_model::Profile::kFullSection)->abbreviation == text)
                return true;
        }
        return false;
    };
    // The profile's own unchanged prefix does not count against it.
    if (candidate == startPrefix_ && !taken(candidate))
        return candidate;
    // With "A" and "A*" both taken the result is "A**". The loop ends because the library holds a
    // finite number of prefixes.
    while (taken(candidate))
        candidate += "*";
    return candidate;
}

std::vector<NumberField> CProfileEditDlg::numberFields() {
    static const std::array<const char*, FieldCount> names = {"Диаметр", "Расчетная высота", "Толщина", "Общая высота",
                                                             "Фаска", "Высота половины"};
    const NumberRange upToLargest(0, kMaxSize);
    const NumberRange barSize(1, kMaxSize);
    std::vector<NumberField> fields = arrayNumberFields(
        texts, names,
        std::array<NumberRange, FieldCount>{upToLargest, upToLargest, barSize, barSize, upToLargest, upToLargest});
    for (int field = 0; field < FieldCount; ++field)
        fields[field].enabled = enabled(static_cast<Field>(field));
    // A log is at least as thick as the height it adds to a wall; a chamfer
    // takes at most its share of the bar's smaller side.
    const std::optional<double> counted = fields[CountedHeight].value();
    // With a counted height of 180 the diameter must lie between 180 and 500. A counted height
    // above 500 would put the lower end over the upper one, so the range then stays 0 to 500 and
    // confirm() refuses the counted height itself.
    if (counted && *counted <= kMaxSize)
        fields[Diameter].range = NumberRange(*counted, kMaxSize);
    const std::optional<double> thickness = fields[Thickness].value();
    // A thickness of 150 and a counted height of 180 allow a chamfer up to 0.4 × 150 = 60. While
    // either text holds no number, the wide range from above remains.
    if (counted && thickness)
        fields[Chamfer].range = NumberRange(0, kChamferShare * std::min(*thickness, *counted));
    return fields;
}

int CProfileEditDlg::confirm() {
    const std::vector<NumberField> fields = numberFields();
    // The counted height first: the diameter's range follows from it.
    if (refuseBadNumbers({fields[CountedHeight]}) >= 0)
        return CountedHeight;
    // The fields are in Field order, so the index returned here is also the Field the caller
    // should return to.
    const int refused = refuseBadNumbers(fields);
    if (refused >= 0)
        return refused;
    double values[FieldCount] = {};
    // A disabled field may hold no number and then counts as 0. That does no harm, because the
    // values of the other shape, and the half height in automatic mode, are not used below.
    for (int field = 0; field < FieldCount; ++field)
        values[field] = fields[field].value().value_or(0.0);
    const double counted = values[CountedHeight];
    if (!profile_)
        return -1;

    // The prefix is settled before the sections are built, since the constructors below take it.
    const std::string unique = uniquePrefix();
    if (unique != prefix) {
        prefix = unique;
        NotifyUser::Message("Профиль с таким префиксом уже есть. Префикс изменен на " + prefix + ".",
                            MessageType::Ok);
    }
    logic_model::BeamProfile whole =
        round ? logic_model::BeamProfile(values[Diameter], counted, name, prefix)
              : logic_model::BeamProfile(values[Thickness], values[OverallHeight], counted, values[Chamfer], name,
                                         prefix);
    // The flags are set before the halves are made, because both halves are derived from this
    // section.
    whole.round = round;
    whole.autoHalfHeight = automatic;
    whole.useHalfProfile = useHalfProfile;
    whole.symmetric = symmetric;
    const double full = round ? values[Diameter] : values[OverallHeight];
    // A typed half height counts only with half profiles on and the automatic option off.
    // Otherwise a log of diameter 220 gets halves of 110.
    const double half = useHalfProfile && !automatic ? values[HalfHeight] : full / 2;
    *profile_->getBeamProfile(logic_model::Profile::kFullSection) = whole;
    *profile_->getBeamProfile(logic_model::Profile::kUpperHalfSection) = logic_model::makeUpperHalfBeamProfile(whole, half);
    *profile_->getBeamProfile(logic_model::Profile::kLowerHalfSection) = logic_model::makeLowerHalfBeamProfile(whole, half);
    return -1;
}

}  // namespace gui
