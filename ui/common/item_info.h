#pragma once
// The data of one row of the tree-grid: the texts of its columns, which
// in-place editor each value column gets, and, for the property list, the
// item the row shows.
#include <map>
#include <string>
#include <vector>

namespace gui {

class ListItemData;

class CItemInfo {
public:
    // The in-place editor of a value column (value columns count from 0 for
    // the list's column 1).
    enum CONTROLTYPE { edit = 0, combobox = 1, dialogbutton = 2 };

    void setControlType(CONTROLTYPE type, int column) { controlTypes_[column] = type; }
    // False when the column has no editor.
    bool getControlType(int column, CONTROLTYPE& type) const;
    // The choices of a drop-down column (copied).
    void setListData(int column, const std::vector<std::string>& list) { lists_[column] = list; }
    // Null when the column has none.
    const std::vector<std::string>* getListData(int column) const;

    const std::string& getItemText() const { return itemText_; }
    void setItemText(const std::string& text) { itemText_ = text; }
    // The text of list column i + 1; empty past the end.
    std::string getSubItemText(int i) const;
    // The texts grow as needed.
    void setSubItemText(int i, const std::string& text);
    const std::vector<std::string>& subItemTexts() const { return subItems_; }

    const std::string& getDescription() const { return description_; }
    void setDescription(const std::string& text) { description_ = text; }
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool value) { readOnly_ = value; }
    bool hasChildren() const { return hasChildren_; }
    void setHasChildren(bool value) { hasChildren_ = value; }
    // The item the row shows; not owned.
    ListItemData* getItem() const { return item_; }
    void setItem(ListItemData* item) { item_ = item; }

private:
    std::map<int, CONTROLTYPE> controlTypes_;
    std::map<int, std::vector<std::string>> lists_;
    std::string itemText_;
    std::vector<std::string> subItems_;
    std::string description_;
    bool readOnly_ = false;
    bool hasChildren_ = false;
    ListItemData* item_ = nullptr;
};

}  // namespace gui
