/*
 * Moves values between bound fields and the texts their rows show. getValueText refreshes the
 * stored text from the field, while apply converts the stored text and writes the field. A new
 * text must therefore go through setValueText and then apply before getValueText runs, which would
 * overwrite it. Bound fields are plain pointers and have to stay alive while the item uses them.
 */
#include "ui/common/list_item_data.h"

#include "geometry/values/number_text.h"

#include <algorithm>
#include <optional>

namespace gui {

std::string ListItemData::getValueText() {
    return valueText_;
}

std::unique_ptr<CItemInfo> ListItemData::makeItemInfo() {
    auto info = std::make_unique<CItemInfo>();
    info->setItemText(name_);
    // The virtual call lets a bound kind read its field now; the row keeps a copy, so later field
    // changes show only once this text is set again.
    info->setSubItemText(0, getValueText());
    info->setDescription(description_);
    info->setControlType(controlType(), 0);
    info->setReadOnly(readOnly_);
    // The row stores a plain pointer, so the item has to outlive it.
    info->setItem(this);
    return info;
}

void StringListItemData::bind(std::string* field) {
    field_ = field;
    if (field_)
        valueText_ = *field_;
}

std::string StringListItemData::getValueText() {
    if (field_)
        valueText_ = *field_;
    return valueText_;
}

void StringListItemData::apply() {
    if (field_)
        *field_ = valueText_;
}

void IntListItemData::bind(int* field) {
    field_ = field;
    getValueText();
}

std::string IntListItemData::getValueText() {
    // A whole number needs no formatter (the list re-reads every row after
    // each edit).
    if (field_)
        valueText_ = std::to_string(*field_);
    return valueText_;
}

void IntListItemData::apply() {
    if (!field_)
        return;
    // The range lies within an int, so the whole part converts exactly.
    if (const std::optional<double> value = range_.read(valueText_))
        *field_ = static_cast<int>(*value);
}

std::string IntListItemData::problem(const std::string& text) const {
    return range_.problem(text);
}

void IntListItemData::setRange(int min, int max) {
    range_ = View2D::Service::NumberRange{static_cast<double>(min), static_cast<double>(max)};
}

void DoubleListItemData::bind(double* field) {
    field_ = field;
    getValueText();
}

std::string DoubleListItemData::getValueText() {
    // Formatting leaves the field alone; its finer digits stay until apply writes the text's
    // number.
    if (field_)
        valueText_ = View2D::Service::numberToString(*field_, 1);
    return valueText_;
}

void DoubleListItemData::apply() {
    if (!field_)
        return;
    if (const std::optional<double> value = range_.read(valueText_))
        *field_ = *value;
}

std::string DoubleListItemData::problem(const std::string& text) const {
    return range_.problem(text);
}

void DoubleListItemData::setRange(double min, double max) {
    range_ = View2D::Service::NumberRange{min, max, false};
}

std::string NumberListItemData::problem(const std::string& text) const {
    return View2D::Service::numberListProblem(text, each_);
}

void ComboListItemData::setList(const std::vector<std::string>& choices) {
    choices_.insert(choices_.end(), choices.begin(), choices.end());
    // Takes the front of the whole list, so adding "C" after "A" and "B" resets the text to "A".
    valueText_ = choices_.empty() ? std::string() : choices_.front();
}

std::unique_ptr<CItemInfo> ComboListItemData::makeItemInfo() {
    auto info = ListItemData::makeItemInfo();
    // Index 0 matches the editor set by the base, so the drop-down finds its choices there.
    info->setListData(0, choices_);
    return info;
}

ComboBoolListItemData::ComboBoolListItemData() : ComboListItemData(kComboBool) {
    // "Да" comes first, so an unbound item starts with it.
    setList({"Да", "Нет"});
}

void ComboBoolListItemData::bind(bool* field) {
    field_ = field;
    getValueText();
}

std::string ComboBoolListItemData::getValueText() {
    if (field_)
        valueText_ = *field_ ? "Да" : "Нет";
    return valueText_;
}

void ComboBoolListItemData::apply() {
    if (field_)
        *field_ = valueText_ == "Да";
}

void ComboIntListItemData::bind(int* field) {
    field_ = field;
    getValueText();
}

std::string ComboIntListItemData::getValueText() {
    // An index outside the choices, such as -1, leaves the earlier text standing. After setList
    // with "A" and "B" that is "A", and applying it writes 0.
    if (field_ && *field_ >= 0 && *field_ < static_cast<int>(choices_.size()))
        valueText_ = choices_[*field_];
    return valueText_;
}

void ComboIntListItemData::apply() {
    if (!field_)
        return;
    // Choices should differ: with "A", "B", "A", index 2 shows "A" and is written back as 0.
    const auto found = std::find(choices_.begin(), choices_.end(), valueText_);
    *field_ = found == choices_.end() ? -1 : static_cast<int>(found - choices_.begin());
}

void ComboStringListItemData::bind(std::string* field) {
    field_ = field;
    getValueText();
}

std::string ComboStringListItemData::getValueText() {
    if (field_)
        valueText_ = *field_;
    return valueText_;
}

void ComboStringListItemData::apply() {
    if (field_)
        *field_ = valueText_;
}

}  // namespace gui
