/*
 * Backs two small dialogs. The position dialog keeps four linked texts, the offsets dX and dY plus
 * an angle and a distance: each edit records which two fields were touched last, derives the other
 * two from them and rounds to whole numbers. Confirming reads the offsets back from the texts. The
 * grid dialog accepts a step only when its text is a number within the limits; otherwise it tells
 * the user and keeps the old step.
 */
#include "ui/position_dialogs.h"

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "platform/notify_user.h"

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

constexpr double kMinGridStep = 1.0;
constexpr double kMaxGridStep = 1000000.0;
constexpr double kRadiansToDegrees = 57.29577951308232;

double whole(double value) {
    // + 0.0 turns a rounded -0 into 0, so no "-0" is shown.
    return math::round(value, 0) + 0.0;
}

std::string wholeText(double value) {
    return View2D::Service::numberToString(whole(value), 0);
}

// The direction of (x, y) in degrees, 0 to 360.
double angleOf(double x, double y, double r) {
    // A point this close to the origin has no direction, and x / r would divide by almost nothing.
    if (std::fabs(r) < 0.00001)
        return 0.0;
    // acos covers only 0 to 180, so the sign of y picks the half: (3, -4) at distance 5 gives
    // 53.13 and then 306.87. The clamp keeps a quotient slightly past 1 from turning into NaN.
    double a = std::acos(std::clamp(x / r, -1.0, 1.0)) * kRadiansToDegrees;
    if (y < 0.0)
        a = 360.0 - a;
    return a;
}

}  // namespace

void GetPositionDlg::initDialog() {
    texts_ = {wholeText(dX), wholeText(dY), "0", "0"};
}

void GetPositionDlg::onTextChanged(Field field, const std::string& text) {
    texts_[field] = text;
    // Further keystrokes in the same field must not push its partner out: dY, then "1" and "15" in
    // dX, still leaves the pair dX and dY.
    if (last_ != field) {
        beforeLast_ = last_;
        last_ = field;
    }
    recompute();
}

// Writes the text without going through onTextChanged, so last_ and beforeLast_ keep naming the
// fields the user edited.
void GetPositionDlg::setComputed(Field field, double value) {
    texts_[field] = wholeText(value);
    if (field == FieldDX)
        dX = whole(value);
    else if (field == FieldDY)
        dY = whole(value);
}

void GetPositionDlg::recompute() {
    const double x = whole(fieldNumber(texts_[FieldDX]));
    const double y = whole(fieldNumber(texts_[FieldDY]));
    const double a = whole(fieldNumber(texts_[FieldA]));
    const double r = whole(fieldNumber(texts_[FieldR]));
    dX = x;
    dY = y;
    const auto pair = [this](Field one, Field other) {
        return (last_ == one && beforeLast_ == other) || (last_ == other && beforeLast_ == one);
    };

    if (pair(FieldDX, FieldDY)) {
        const double radius = std::sqrt(x * x + y * y);
        setComputed(FieldR, radius);
        setComputed(FieldA, angleOf(x, y, radius));
    } else if (pair(FieldDX, FieldA)) {
        const double c = CosDeg(a);
        if (c == 0.0)
            return;  // dX alone says nothing along a vertical direction
        double newY = x * SinDeg(a) / c;
        // Directions past 180 point to negative y: dX 100 at 225 degrees first gives 100, which
        // becomes -100.
        if (a > 180.0 && newY > 0.0)
            newY = -newY;
        setComputed(FieldR, std::fabs(x / c));
        setComputed(FieldDY, newY);
    } else if (pair(FieldDX, FieldR)) {
        if (r * r < x * x)
            return;  // no point at that distance has this dX
        const double newY = std::sqrt(r * r - x * x);
        setComputed(FieldDY, newY);
        setComputed(FieldA, angleOf(x, newY, r));
    } else if (pair(FieldDY, FieldA)) {
        const double s = SinDeg(a);
        if (s == 0.0)
            return;  // dY alone says nothing along a horizontal direction
        double newX = y * CosDeg(a) / s;
        if (a > 90.0 && a < 270.0 && newX > 0.0)
            newX = -newX;
        setComputed(FieldR, std::fabs(y / s));
        setComputed(FieldDX, newX);
    } else if (pair(FieldDY, FieldR)) {
        if (r * r < y * y)
            return;
        const double newX = std::sqrt(r * r - y * y);
        setComputed(FieldDX, newX);
        setComputed(FieldA, angleOf(newX, y, r));
    } else if (pair(FieldA, FieldR)) {
        setComputed(FieldDX, r * CosDeg(a));
        setComputed(FieldDY, r * SinDeg(a));
    }
}

void GetPositionDlg::confirm() {
    dX = whole(fieldNumber(texts_[FieldDX]));
    dY = whole(fieldNumber(texts_[FieldDY]));
}

std::string GridDlg::stepText() const {
    return wholeText(step);
}

bool GridDlg::confirm(const std::string& text) {
    if (!isFieldNumber(text)) {
        NotifyUser::Message("Введите число.", MessageType::Ok);
        return false;
    }
    const double value = fieldNumber(text);
    if (value < kMinGridStep || value > kMaxGridStep) {
        NotifyUser::Message("Введите число от 1 до 1000000.", MessageType::Ok);
        return false;
    }
    // Reached only after both checks, so a refused text leaves the previous step in force.
    step = value;
    return true;
}

}  // namespace gui
