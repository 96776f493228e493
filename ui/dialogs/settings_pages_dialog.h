#pragma once
// The frame of the two settings dialogs: a page list on the left, the rows
// of the chosen page in a property list, and a box under it that shows the
// chosen row's description one line per entry. Each page's rows are made
// anew whenever the page is shown, bound to the record the dialog edits, so
// a page left and shown again reads the stored values.
#include <string>
#include <vector>

#include "ui/common/property_item_tree.h"
#include "ui/common/property_list_ctrl.h"

namespace gui {

class SettingsPagesDlg {
public:
    virtual ~SettingsPagesDlg() = default;
    SettingsPagesDlg(const SettingsPagesDlg&) = delete;
    SettingsPagesDlg& operator=(const SettingsPagesDlg&) = delete;

    // The page names, the first chosen and its rows in the property list.
    void initDialog();

    PropertyListCtrl& pageList() { return pages_; }
    PropertyListCtrl& propertyList() { return properties_; }
    const PropertyItemTree& pageRows() const { return propertyTree_; }

    // The page on that line of the page list; -1 (no page) empties the
    // property list.
    void selectPage(int page);
    int currentPage() const { return page_; }
    // After the page list's selection moved: its selected line becomes the
    // page when it differs. True when the page changed.
    bool followPageSelection();

    // The lines of the description of the property list's selected row:
    // its text split at each "\r\n"; none without a selected row or text.
    std::vector<std::string> descriptionLines() const;

protected:
    SettingsPagesDlg();
    virtual std::vector<std::string> pageNames() const = 0;
    virtual void buildPage(int page, PropertyItemTree& rows) = 0;

private:
    PropertyItemTree pageTree_;
    PropertyItemTree propertyTree_;
    PropertyListCtrl pages_;
    PropertyListCtrl properties_;
    int page_ = -1;
};

// Row makers shared by the settings pages: each appends one row under
// parent (top level when null) and returns its node.
namespace rows {
PropertyItemTree::Node* group(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                              bool readOnly = false);
PropertyItemTree::Node* text(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                             std::string* field, const std::string& description = {});
// A row of numbers such as the courses "10;20,30", each of the range.
PropertyItemTree::Node* numberList(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                                   std::string* field, const NumberRange& each, const std::string& description = {});
// A number row takes the numbers of its range only.
PropertyItemTree::Node* number(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                               double* field, const NumberRange& range);
PropertyItemTree::Node* integer(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                                int* field, const NumberRange& range);
PropertyItemTree::Node* choice(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                               int* field, const std::vector<std::string>& choices);
PropertyItemTree::Node* yesNo(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                              bool* field);
// A yes/no row over a one-byte flag of a stored record.
PropertyItemTree::Node* yesNo(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                              unsigned char* field);
PropertyItemTree::Node* dialog(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                               std::function<void()> run);
PropertyItemTree::Node* file(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                             std::string* field, platform::FileKind kind);
}  // namespace rows

}  // namespace gui
