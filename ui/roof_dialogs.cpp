/*
 * Backs four roof dialogs: creating a roof, its overhang, the position of a roof vertex and the
 * cuts at both ends of a beam. Each confirm checks the typed texts and stores values only when all
 * checks passed, so a refusal leaves the earlier values intact. The beam-end dialog also needs its
 * ends and editable sides set before initDialog, which derives kind, angle and cut side from them.
 */
#include "ui/roof_dialogs.h"

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_end_kinds.h"
#include "platform/notify_user.h"
#include "ui/common/field_number.h"
#include "ui/field_text.h"

#include <cmath>

namespace gui {

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kMinSlant = 1.0;
constexpr double kMaxSlant = 89.0;

void loadSide(RoofBeamEndsDlg::Side& side) {
    // A side that is not editable keeps whatever kind and angle it already holds.
    if (!side.editable)
        return;
    side.kind = 0;
    side.angle = 0.0;
    side.fromAbove = 0;
    // No end object means no cut, which is kind 0 with the defaults just set.
    if (!side.end)
        return;
    side.kind = 1;
    if (const auto* slant = dynamic_cast<const logic_model::SlantBeamEnd*>(side.end)) {
        // The angle is the complement of the slope: height 173 and width 100 give atan near 60, so
        // 30 is shown. With zero width the division is skipped and the angle stays 0.
        if (slant->getWidth() != 0.0)
            side.angle = 90.0 - std::atan(slant->getHeight() / slant->getWidth()) * kRadiansToDegrees;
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
    return {{"Высота", true, false, nullptr}};
}

bool RoofCreateDlg::confirm(const std::string& nameText, const std::string& heightField) {
    static const RangeValidator range(0.0, 100000.0);
    double value = 0.0;
    if (!range.check(heightField, value))
        return false;
    // The name is taken as typed, but only together with an accepted height.
    name = nameText;
    height = value;
    return true;
}

std::string RoofOutputDlg::overhangText() const {
    return fieldText(overhang);
}

std::vector<NumberField> RoofOutputDlg::numberFields() {
    return {{"Выпуск", true, false, nullptr}};
}

bool RoofOutputDlg::confirm(const std::string& text) {
    static const RangeValidator range(10.0, 10000.0);
    double value = 0.0;
    if (!range.check(text, value))
        return false;
    overhang = value;
    return true;
}

std::string RoofVertexPositionDlg::text(Field field) const {
    return fieldText(values[field]);
}

std::vector<NumberField> RoofVertexPositionDlg::numberFields() {
    // The order must follow Field, because badField_ is used both as a position in this list and
    // as a field index.
    return {{"X", true, false, nullptr}, {"Y", true, false, nullptr}, {"Высота", true, false, nullptr}};
}

bool RoofVertexPositionDlg::confirm(const std::array<std::string, FieldCount>& texts) {
    // All texts are tested for being numbers before any range is checked: with X too large and Y
    // "abc", Y is the field refused, as index 1.
    badField_ = refuseNonNumbers(numberFields(), std::vector<std::string>(texts.begin(), texts.end()));
    if (badField_ >= 0)
        return false;
    static const RangeValidator range(-1000000.0, 1000000.0);
    // Collected aside, so that a bad third coordinate does not leave the first two already
    // changed.
    std::array<double, FieldCount> read{};
    for (int field = 0; field < FieldCount; ++field) {
        if (!range.check(texts[field], read[field])) {
            badField_ = field;
            return false;
        }
    }
    badField_ = -1;
    values = read;
    return true;
}

const std::vector<std::string>& RoofBeamEndsDlg::kindTexts() {
    static const std::vector<std::string> texts = {"Без подрезки", "Скос"};
    return texts;
}

void RoofBeamEndsDlg::setEnds(const logic_model::BeamEnd* leftEnd, const logic_model::BeamEnd* rightEnd) {
    // Only the pointers are kept, so both ends must stay alive until initDialog has read them.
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
    // Adding 0.0 turns a rounded -0 into 0, so the field does not show "-0".
    return View2D::Service::numberToString(math::round(side.angle, 0) + 0.0, 0);
}

std::vector<NumberField> RoofBeamEndsDlg::numberFields() {
    return {{"Угол левого торца", true, false, nullptr}, {"Угол правого торца", true, false, nullptr}};
}

bool RoofBeamEndsDlg::confirm(const std::string& leftAngle, const std::string& rightAngle) {
    struct Check {
        Side& side;
        const std::string& text;
        const char* message;
    };
    // Left comes before right as in numberFields, so i below is also the index of the refused
    // field.
    const Check checks[] = {{left, leftAngle, "Угол левого торца 0 < x < 90"},
                            {right, rightAngle, "Угол правого торца 0 < x < 90"}};
    // Both texts must be numbers, even for a side that is not editable or has no cut, since both
    // are stored at the end.
    badField_ = refuseNonNumbers(numberFields(), {leftAngle, rightAngle});
    if (badField_ >= 0)
        return false;
    for (int i = 0; i < 2; ++i) {
        const Check& check = checks[i];
        if (!check.side.editable)
            continue;
        const double angle = fieldNumber(check.text);
        // The limits matter only for a slanted cut and are inclusive: 0.5 is refused, 1 and 89
        // pass.
        if (check.side.kind == 1 && (angle < kMinSlant || angle > kMaxSlant)) {
            NotifyUser::Message(check.message, MessageType::Ok);
            badField_ = i;
            return false;
        }
    }
    // Runs only after both sides passed, so a bad right angle does not leave a new left one
    // stored.
    for (const Check& check : checks)
        check.side.angle = fieldNumber(check.text);
    return true;
}

}  // namespace gui
