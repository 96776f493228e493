/*
 * Drives a two-list dialog in which the selected line of the page list decides which rows the
 * property list holds. A derived class supplies the page names and builds the rows; this code owns
 * both trees and decides when they are emptied and refilled. The owner calls initDialog first,
 * then followPageSelection after the page selection moves. The makers in rows create an item, tie
 * it to a field of the edited record and append it to a tree, so those fields must live as long as
 * the rows.
 */
#include "ui/dialogs/settings_pages_dialog.h"

#include <memory>

namespace gui {

namespace {

// The page list shows names only: its value column takes no room.
constexpr int kPageListWidth = 160;
constexpr int kPropertyListWidth = 420;

// "Да" / "Нет" over a flag the record keeps in one byte.
class ComboByteListItemData : public ComboListItemData {
public:
    // The row keeps only the pointer, so the flag must outlive it.
    explicit ComboByteListItemData(unsigned char* field) : ComboListItemData(kComboBool), field_(field) {
        setList({"Да", "Нет"});
        // Loads the flag's present state into valueText_, so an apply before the row is ever shown
        // writes that state back. In a constructor the call runs this class's own version.
        getValueText();
    }
    std::string getValueText() override {
        // Any nonzero byte reads as "Да", and apply then stores it as 1: a flag of 2 becomes 1.
        valueText_ = *field_ ? "Да" : "Нет";
        return valueText_;
    }
    void apply() override { *field_ = valueText_ == "Да" ? 1 : 0; }

private:
    unsigned char* field_;
};

template <class Item>
PropertyItemTree::Node* append(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                               std::shared_ptr<Item> item) {
    // The name is set before the row joins the tree. Being a template lets the makers pass their
    // own item types without a cast.
    item->setName(name);
    return tree.add(parent, std::move(item));
}

}  // namespace

SettingsPagesDlg::SettingsPagesDlg() : pages_(kPageListWidth), properties_(kPropertyListWidth) {
    pages_.setColumnWidth(0, kPageListWidth);
    pages_.setColumnWidth(1, 0);
}

// Calls the derived class's pageNames and buildPage, so it cannot be moved into the constructor,
// where those overrides are not yet reachable.
void SettingsPagesDlg::initDialog() {
    pages_.deleteAll();
    pageTree_.clear();
    // The names are top-level rows without children, so a line number in this list is also the
    // page number.
    for (const std::string& name : pageNames())
        rows::group(pageTree_, nullptr, name, true);
    pages_.fill(pageTree_);
    // The first page shows at once: an empty table reads as a dialog that
    // failed to load.
    pages_.selectLine(0);
    // Called directly because followPageSelection would do nothing when page_ is already 0, as on
    // a second opening, and the rows would not be reread.
    selectPage(0);
}

void SettingsPagesDlg::selectPage(int page) {
    // The list lets go of the rows before the tree frees them.
    properties_.deleteAll();
    propertyTree_.clear();
    const int count = static_cast<int>(pageNames().size());
    // With three pages, 0 to 2 are kept, while 3 or a negative number becomes -1 and leaves the
    // property list empty.
    page_ = page >= 0 && page < count ? page : -1;
    if (page_ < 0)
        return;
    buildPage(page_, propertyTree_);
    properties_.fill(propertyTree_);
}

bool SettingsPagesDlg::followPageSelection() {
    const int line = pages_.selectedLine();
    // Returning early keeps the current rows, and the selection among them, when the page has not
    // really changed.
    if (line == page_)
        return false;
    selectPage(line);
    return true;
}

std::vector<std::string> SettingsPagesDlg::descriptionLines() const {
    std::vector<std::string> lines;
    const ListItemData* item = properties_.itemAt(properties_.selectedLine());
    if (!item || item->getDescription().empty())
        return lines;
    const std::string& text = item->getDescription();
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find("\r\n", start);
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        // Skips both characters of the break. For "a\r\nb" the first pass stores "a" and moves
        // start from 0 to 3.
        start = end + 2;
    }
    // The rest after the last break is a line too, so text without a break gives one line and text
    // ending in a break gives a final empty one.
    lines.push_back(text.substr(start));
    return lines;
}

namespace rows {

PropertyItemTree::Node* group(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                              bool readOnly) {
    // A group row is bound to no field; it carries only its name.
    auto item = std::make_shared<StringListItemData>();
    item->setReadOnly(readOnly);
    return append(tree, parent, name, item);
}

PropertyItemTree::Node* text(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                             std::string* field, const std::string& description) {
    auto item = std::make_shared<StringListItemData>();
    item->bind(field);
    item->setDescription(description);
    return append(tree, parent, name, item);
}

PropertyItemTree::Node* numberList(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                                   std::string* field, const NumberRange& each, const std::string& description) {
    // The field holds the whole list as one string; the range applies to the single numbers in it.
    auto item = std::make_shared<NumberListTextItemData>(each);
    item->bind(field);
    item->setDescription(description);
    return append(tree, parent, name, item);
}

PropertyItemTree::Node* number(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                               double* field, const NumberRange& range) {
    auto item = std::make_shared<DoubleListItemData>();
    item->bind(field);
    item->setRange(range);
    return append(tree, parent, name, item);
}

PropertyItemTree::Node* integer(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                                int* field, const NumberRange& range) {
    auto item = std::make_shared<IntListItemData>();
    item->bind(field);
    item->setRange(range);
    return append(tree, parent, name, item);
}

PropertyItemTree::Node* choice(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                               int* field, const std::vector<std::string>& choices) {
    auto item = std::make_shared<ComboIntListItemData>();
    item->setList(choices);
    item->bind(field);
    return append(tree, parent, name, item);
}

PropertyItemTree::Node* yesNo(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                              bool* field) {
    auto item = std::make_shared<ComboBoolListItemData>();
    item->bind(field);
    return append(tree, parent, name, item);
}

PropertyItemTree::Node* yesNo(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                              unsigned char* field) {
    // The pointer type picks this overload, because a bool row cannot be bound to an unsigned
    // char.
    return append(tree, parent, name, std::make_shared<ComboByteListItemData>(field));
}

PropertyItemTree::Node* dialog(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                               std::function<void()> run) {
    auto item = std::make_shared<DlgListItemData>();
    // The row keeps the callback, so whatever it captures by reference must outlive the row.
    item->setDialog(std::move(run));
    return append(tree, parent, name, item);
}

PropertyItemTree::Node* file(PropertyItemTree& tree, PropertyItemTree::Node* parent, const std::string& name,
                             std::string* field, platform::FileKind kind) {
    auto item = std::make_shared<OpenFileDlgItemData>();
    item->bind(field);
    item->setFileKind(kind);
    return append(tree, parent, name, item);
}

}  // namespace rows

}  // namespace gui
