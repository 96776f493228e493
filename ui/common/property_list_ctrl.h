#pragma once
// The property list: two columns "Параметр" and "Значение" whose rows are
// bound through their items to the fields of an object the dialog holds. A
// committed edit goes straight into its field, after which every row reads
// its field again, so values that depend on each other stay current.
#include <functional>
#include <string>
#include <vector>

#include "ui/common/extended_list_ctrl.h"
#include "ui/common/property_item_tree.h"

namespace gui {

class PropertyListCtrl : public ExtendedListCtrl {
public:
    // The two columns share the width; the value column leaves room for a
    // vertical scroll bar.
    explicit PropertyListCtrl(int clientWidth = 250, int scrollBarWidth = 17);

    // Shows the tree: only top-level rows have lines, every group closed.
    // Call deleteAll first when rows are shown already.
    void fill(const PropertyItemTree& tree);
    // Every row, hidden ones too, takes its item's value text again.
    void refreshValues();

    // Asks for a file to open of the kind of the row's item; true and the
    // chosen path on OK. The view sets it; without it the button does nothing.
    std::function<bool(platform::FileKind kind, std::string& path)> chooseFile;

    // The item shown on a line, or null.
    ListItemData* itemAt(int line) const;
    // The items of every row that takes a number (the integer and decimal
    // kinds, not read-only), hidden rows too, in row order.
    std::vector<ListItemData*> numberItems() const;

protected:
    void onUpdateListViewItem(CTreeItem* row, int column, const std::string& text) override;
    void onCellClick(const Hit& hit) override;
    bool onEnterKey() override;
    // Rows stand for fields the dialog owns: Delete must not drop them.
    bool onDeleteItem(CTreeItem*, int) override { return false; }

private:
    void openValueEditor(int line, int column);
    void fillNode(const PropertyItemTree::Node* node, CTreeItem* parent);
};

}  // namespace gui
