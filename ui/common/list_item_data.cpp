#include "ui/common/list_item_data.h"

#include "geometry/values/number_text.h"
#include "ui/common/field_number.h"

#include <algorithm>
#include <limits>

namespace gui {

std::string ListItemData::getValueText() {
    return valueText_;
}

std::unique_ptr<CItemInfo> ListItemData::makeItemInfo() {
    auto info = std::make_unique<CItemInfo>();
    info->setItemText(name_);
    info->setSubItemText(0, getValueText());
    info->setDescription(description_);
    info->setControlType(controlType(), 0);
    info->setReadOnly(readOnly_);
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

IntListItemData::IntListItemData()
    : NumberListItemData(kInt,
                         NumberRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), true)) {}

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
    // The range holds only whole numbers an int can hold.
    if (const std::optional<double> value = typedValue(); field_ && value)
        *field_ = static_cast<int>(*value);
}

DoubleListItemData::DoubleListItemData()
    : NumberListItemData(kDouble, NumberRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max())) {
}

void DoubleListItemData::bind(double* field) {
    field_ = field;
    getValueText();
}

std::string DoubleListItemData::getValueText() {
    if (field_)
        valueText_ = View2D::Service::numberToString(*field_, 1);
    return valueText_;
}

void DoubleListItemData::apply() {
    if (const std::optional<double> value = typedValue(); field_ && value)
        *field_ = *value;
}

void ComboListItemData::setList(const std::vector<std::string>& choices) {
    choices_.insert(choices_.end(), choices.begin(), choices.end());
    valueText_ = choices_.empty() ? std::string() : choices_.front();
}

std::unique_ptr<CItemInfo> ComboListItemData::makeItemInfo() {
    auto info = ListItemData::makeItemInfo();
    info->setListData(0, choices_);
    return info;
}

ComboBoolListItemData::ComboBoolListItemData() : ComboListItemData(kComboBool) {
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
    if (field_ && *field_ >= 0 && *field_ < static_cast<int>(choices_.size()))
        valueText_ = choices_[*field_];
    return valueText_;
}

void ComboIntListItemData::apply() {
    if (!field_)
        return;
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
