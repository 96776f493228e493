/*
 * Edits a drawing label through a small model that a view fills and reads. The alignments and the
 * text wait in public members between initDialog() and confirm(), while font and colour have no
 * copy here: their getters and setters work on the label itself. The label is held by reference
 * and must outlive the dialog.
 */
#include "ui/dialogs/label_dialogs.h"

#include "view2d/annotations/text_label.h"
#include "view2d/framework/color.h"
#include "view2d/framework/text_style.h"

#include <cmath>

namespace gui {

namespace {

constexpr double kChannel = 255.0;

}  // namespace

const char* const LabelEditDlg::kTitle = "Редактирование текста надписи";
const char* const LabelBeamDlg::kTitle = "Изменить формат метки для бревен";

// The zero point is only a filler: confirm() reads at_ for a new label alone.
LabelEditDlg::LabelEditDlg(View2D::Service::TextLabel& label) : label_(label), at_(0.0, 0.0, 0.0) {}

LabelEditDlg::LabelEditDlg(View2D::Service::TextLabel& label, const math::geometry3D::Point& at)
    : label_(label), at_(at), isNew_(true) {
    // The look is written at once, so the font and colour getters and initDialog() already find
    // it; the position waits for confirm().
    label_.setColor(View2D::Color::black());
    label_.setTextStyle(TextStyle());
    label_.setHorizontalAlignment(2);
    label_.setVerticalAlignment(2);
}

void LabelEditDlg::initDialog() {
    // Has to run before confirm() unless the view fills the members itself, as the text starts
    // empty and would replace the label's own.
    horizontal = label_.getHorizontalAlignment();
    vertical = label_.getVerticalAlignment();
    text = label_.getText();
}

std::string LabelEditDlg::fontDescription() const {
    const TextStyle style = label_.getTextStyle();
    std::string description = style.face + ", " + std::to_string(style.height) + " pt";
    if (style.bold)
        description += ", жирный";
    if (style.italic)
        description += ", курсив";
    if (style.underline)
        description += ", подчеркнутый";
    return description;
}

void LabelEditDlg::chooseFont(const TextStyle& style) {
    label_.setTextStyle(style);
}

TextStyle LabelEditDlg::font() const {
    return label_.getTextStyle();
}

void LabelEditDlg::chooseColour(int red, int green, int blue) {
    // Scales 0..255 to 0..1, so 51 becomes 0.2; the fourth component is fixed at 1.0.
    label_.setColor(View2D::Color(red / kChannel, green / kChannel, blue / kChannel, 1.0));
}

void LabelEditDlg::colour(int& red, int& green, int& blue) const {
    const View2D::Color& c = label_.getColor();
    red = static_cast<int>(c.red * kChannel);
    green = static_cast<int>(c.green * kChannel);
    blue = static_cast<int>(c.blue * kChannel);
}

bool LabelEditDlg::confirm() {
    // With no toggle chosen (-1) the label keeps the alignment it has.
    if (horizontal >= 0)
        label_.setHorizontalAlignment(horizontal);
    if (vertical >= 0)
        label_.setVerticalAlignment(vertical);
    // Only x and y of the point are used, and an existing label stays where it is.
    if (isNew_)
        label_.setPosition(math::geometry2D::Point(at_.x(), at_.y()));
    label_.setText(text);
    return !text.empty();
}

const std::vector<std::string>& LabelBeamDlg::helpLines() {
    static const std::vector<std::string> lines = {
        "%r -венец (row)",
        "%l -полная длина (length)",
        "%n -простенок (number)",
        "%i -номер детали в стене (index)",
        "%p -номер детали в доме (part no.)",
        "%a -номер оси стен (axis)",
        "%w -номер стены на оси (wall)",
    };
    return lines;
}

}  // namespace gui
