#include "ui/common/field_text.h"

#include "geometry/values/number_text.h"

#include <cmath>

namespace gui {

namespace {

// Sheet and frame sizes are kept in hundredths of a millimetre, so two
// decimals of a millimetre hold every stored value.
constexpr int kMaxDecimals = 2;

}  // namespace

std::string fieldText(double value) {
    std::string text = View2D::Service::numberToString(value + 0.0, kMaxDecimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}

}  // namespace gui
