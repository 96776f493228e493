/*
 * Holds the logic behind four roof dialogs: creating a roof, its overhang, the position of a roof
 * point and the cuts at beam ends. Each describes its inputs in numberFields, and confirm runs the
 * typed texts through refuseBadNumbers before it stores any value, so a refused entry leaves the
 * dialog's values as they were. The beam end dialog first needs its ends and editable sides set,
 * then initDialog, which works out the kind and angle shown for each side.
 */
#include "ui/dialogs/roof_dialogs.h"

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_end_kinds.h"
#include "ui/common/field_number.h"
#include "ui/common/field_text.h"
#include "ui/dialogs/house_levels.h"

#include <cmath>

namespace gui {

namespace {

// 180 divided by pi.
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kMinSlant = 1.0;
constexpr double kMaxSlant = 89.0;
// The ranges the dialogs' descriptions give.
constexpr double kLeastOverhang = 10.0;
constexpr double kLargestOverhang = 10000.0;

void loadSide(RoofBeamEndsDlg::Side& side) {
    // A side that cannot be edited keeps whatever values it already has.
    if (!side.editable)
        return;
    side.kind = 0;
    side.angle = 0.0;
    side.fromAbove = 0;
    if (!side.end)
        return;
    // Kinds are indexes into kindTexts: 0 for no cut, 1 for a slant.
    side.kind = 1;
    if (const auto* slant = dynamic_cast<const logic_model::SlantBeamEnd*>(side.end)) {
        // Turns the cut's height and width into an angle whose tangent is width over height. Equal
        // sizes give 45; height 300 and width 100 give 90 - 71.57 = 18.43, which angleText shows
        // as 18. A zero width would divide by zero, so the angle stays 0.
        if (slant->getWidth() != 0.0)
            side.angle = 90.0 - std::atan(slant->getHeight() / slant->getWidth()) * kRadiansToDegrees;
        // Any cut type other than 0 counts as from above.
        side.fromAbove = side.end->getCutType() != 0 ? 1 : 0;
    }
}

}  // namespace

const char* const RoofCreateDlg::kTitle = "Крыша";
const char* const RoofOutputDlg::kTitle = "Выпуск крыши";
const char* const RoofVertexPositionDlg::kTitle = "Положение точки крыши";
const char* const RoofBeamEndsDlg::kTitle = "Параметры торцов";

std::string RoofCreateDlg::heightText() const {
    return fieldText(height);
}

std::vector<NumberField> RoofCreateDlg::numberFields() {
    // A roof stands on the house: from its base up to a storey above it.
    return {NumberField("Высота", NumberRange(0.0, currentHouseLevels().max()))};
}

bool RoofCreateDlg::confirm(const std::string& nameText, const std::string& heightField) {
    const std::vector<NumberField> fields = numberFields();
    // refuseBadNumbers gives the index of a refused field, or a negative number when all pass.
    // Only then may value() be dereferenced below. The name is taken as typed, even when empty.
    if (refuseBadNumbers(fields, {heightField}) >= 0)
        return false;
    name = nameText;
    height = *fields[0].value(heightField);
    return true;
}

std::string RoofOutputDlg::overhangText() const {
    return fieldText(overhang);
}

std::vector<NumberField> RoofOutputDlg::numberFields() {
    return {NumberField("Выпуск", NumberRange(kLeastOverhang, kLargestOverhang))};
}

bool RoofOutputDlg::confirm(const std::string& text) {
    const std::vector<NumberField> fields = numberFields();
    if (refuseBadNumbers(fields, {text}) >= 0)
        return false;
    overhang = *fields[0].value(text);
    return true;
}

std::string RoofVertexPositionDlg::text(Field field) const {
    return fieldText(values[field]);
}

std::vector<NumberField> RoofVertexPositionDlg::numberFields() {
    // The dialog's own ±1000000 is the building site.
    return {NumberField("X", house::coordinate()), NumberField("Y", house::coordinate()),
            NumberField("Высота", house::coordinate())};
}

bool RoofVertexPositionDlg::confirm(const std::array<std::string, FieldCount>& texts) {
    const std::vector<NumberField> fields = numberFields();
    // Keeps the index of the refused field; after a successful check it is negative.
    badField_ = refuseBadNumbers(fields, std::vector<std::string>(texts.begin(), texts.end()));
    if (badField_ >= 0)
        return false;
    // Pairs fields, texts and values by index, so numberFields must list its entries in the order
    // of the Field enum. The loop runs after the whole check, so a point is never half updated.
    for (int field = 0; field < FieldCount; ++field)
        values[field] = *fields[field].value(texts[field]);
    return true;
}

const std::vector<std::string>& RoofBeamEndsDlg::kindTexts() {
    static const std::vector<std::string> texts = {"Без подрезки", "Скос"};
    return texts;
}

// Only stores the pointers; initDialog reads through them, so the ends must still exist then.
void RoofBeamEndsDlg::setEnds(const logic_model::BeamEnd* leftEnd, const logic_model::BeamEnd* rightEnd) {
    left.end = leftEnd;
    right.end = rightEnd;
}

void RoofBeamEndsDlg::setEditableSides(bool leftSide, bool rightSide) {
    left.editable = leftSide;
    right.editable = rightSide;
}

void RoofBeamEndsDlg::initDialog() {
    loadSide(left);
    loadSide(right);
}

std::string RoofBeamEndsDlg::angleText(const Side& side) {
    // Adding 0.0 turns a rounded -0.0 into 0.0, so zero is not shown with a minus sign.
    return View2D::Service::numberToString(math::round(side.angle, 0) + 0.0, 0);
}

std::vector<NumberField> RoofBeamEndsDlg::numberFields() const {
    // A slant's angle is checked; without a cut the angle means nothing.
    const NumberRange slant(kMinSlant, kMaxSlant);
    std::vector<NumberField> fields{NumberField("Угол левого торца", slant, nullptr, detailsEnabled(left)),
                                    NumberField("Угол правого торца", slant, nullptr, detailsEnabled(right))};
    // For whole degrees, 0 < x < 90 means 1 to 89, the limits set by kMinSlant and kMaxSlant.
    fields[0].answering(std::string(), "Угол левого торца 0 < x < 90");
    fields[1].answering(std::string(), "Угол правого торца 0 < x < 90");
    return fields;
}

bool RoofBeamEndsDlg::confirm(const std::string& leftAngle, const std::string& rightAngle) {
    const std::vector<NumberField> fields = numberFields();
    badField_ = refuseBadNumbers(fields, {leftAngle, rightAngle});
    if (badField_ >= 0)
        return false;
    // A side whose field is disabled keeps its angle, and its text is not converted, as it need
    // not hold a number.
    if (fields[0].enabled)
        left.angle = *fields[0].value(leftAngle);
    if (fields[1].enabled)
        right.angle = *fields[1].value(rightAngle);
    return true;
}

}  // namespace gui
