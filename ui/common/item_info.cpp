/*
 * Answers per-column lookups for one row and grows its text storage on demand; absent entries come
 * back as false, null or an empty string.
 */
#include "ui/common/item_info.h"

namespace gui {

bool CItemInfo::getControlType(int column, CONTROLTYPE& type) const {
    const auto found = controlTypes_.find(column);
    // type stays unset here, so callers must test the result first.
    if (found == controlTypes_.end())
        return false;
    type = found->second;
    return true;
}

const std::vector<std::string>* CItemInfo::getListData(int column) const {
    const auto found = lists_.find(column);
    return found == lists_.end() ? nullptr : &found->second;
}

std::string CItemInfo::getSubItemText(int i) const {
    return i >= 0 && i < static_cast<int>(subItems_.size()) ? subItems_[i] : std::string();
}

void CItemInfo::setSubItemText(int i, const std::string& text) {
    if (i < 0)
        return;
    // Writing index 2 into an empty row makes three texts, two of them empty.
    if (i >= static_cast<int>(subItems_.size()))
        subItems_.resize(i + 1);
    subItems_[i] = text;
}

}  // namespace gui
