#include "ui/dialogs/position_dialogs.h"

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

constexpr double kMinGridStep = 1.0;
constexpr double kMaxGridStep = 1000000.0;
constexpr double kFullTurn = 360.0;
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
    if (std::fabs(r) < 0.00001)
        return 0.0;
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
    if (last_ != field) {
        beforeLast_ = last_;
        last_ = field;
    }
    recompute();
}

void GetPositionDlg::setComputed(Field field, double value) {
    texts_[field] = wholeText(value);
    if (field == FieldDX)
        dX = whole(value);
    else if (field == FieldDY)
        dY = whole(value);
}

std::vector<NumberField> GetPositionDlg::numberFields() {
    // The point is dX and dY; a and R count only while the user gives them,
    // so a radius that follows from two far coordinates is never refused.
    const auto given = [this](Field field) { return field == last_ || field == beforeLast_; };
    return {NumberField("dX", house::coordinate(), &texts_[FieldDX]),
            NumberField("dY", house::coordinate(), &texts_[FieldDY]),
            NumberField("a", NumberRange(0.0, kFullTurn), &texts_[FieldA], given(FieldA)),
            NumberField("R", NumberRange(0.0, house::kSite), &texts_[FieldR], given(FieldR))};
}

bool GetPositionDlg::leaveField(Field field) {
    if (refuseBadNumbers({numberFields()[field]}) < 0)
        return true;
    refused_ = field;
    return false;
}

void GetPositionDlg::recompute() {
    const std::vector<NumberField> fields = numberFields();
    std::optional<double> typed[4];
    for (int field = 0; field < 4; ++field)
        typed[field] = fields[field].value();
    if (!typed[last_] || !typed[beforeLast_]) {
        // The point is not given yet (a text that is no number, or one
        // beyond its range): no computed field may pretend it is.
        for (int field = 0; field < 4; ++field) {
            if (field != last_ && field != beforeLast_)
                texts_[field].clear();
        }
        return;
    }
    const double x = typed[FieldDX] ? whole(*typed[FieldDX]) : 0.0;
    const double y = typed[FieldDY] ? whole(*typed[FieldDY]) : 0.0;
    const double a = typed[FieldA] ? whole(*typed[FieldA]) : 0.0;
    const double r = typed[FieldR] ? whole(*typed[FieldR]) : 0.0;
    if (typed[FieldDX])
        dX = x;
    if (typed[FieldDY])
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

bool GetPositionDlg::confirm() {
    // The fields the user typed last are checked first, so the focus goes
    // to the text they mistyped, not to a field left empty because of it.
    std::vector<NumberField> all = numberFields();
    std::vector<int> order{last_, beforeLast_};
    for (int field = 0; field < 4; ++field) {
        if (field != last_ && field != beforeLast_)
            order.push_back(field);
    }
    std::vector<NumberField> ordered;
    for (int field : order)
        ordered.push_back(all[field]);
    const int refused = refuseBadNumbers(ordered);
    refused_ = refused < 0 ? -1 : order[refused];
    if (refused_ >= 0)
        return false;
    dX = whole(*all[FieldDX].value());
    dY = whole(*all[FieldDY].value());
    return true;
}

std::string GridDlg::stepText() const {
    return wholeText(step);
}

std::vector<NumberField> GridDlg::numberFields() {
    return {NumberField("Шаг сетки:", NumberRange(kMinGridStep, kMaxGridStep))};
}

bool GridDlg::confirm(const std::string& text) {
    const std::vector<NumberField> fields = numberFields();
    if (refuseBadNumbers(fields, {text}) >= 0)
        return false;
    step = *fields[0].value(text);
    return true;
}

}  // namespace gui
