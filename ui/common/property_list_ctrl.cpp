/*
 * Shows an item tree as rows of names and values and routes edits back to the items. A click or
 * Enter picks the editor from the row's data, and a committed text arrives in
 * onUpdateListViewItem, which lets the item refuse it or else stores it, applies it and refreshes
 * the rows. Rows do not own their items, so the tree passed to fill, or another holder, must keep
 * them alive as long as the rows.
 */
#include "ui/common/property_list_ctrl.h"

#include "platform/surface/notify_user.h"

namespace gui {

namespace {

constexpr int kIndent = 16;

}  // namespace

PropertyListCtrl::PropertyListCtrl(int clientWidth, int scrollBarWidth) {
    setIndent(kIndent);
    setButtonSize(kIndent);
    setCellButtonWidth(scrollBarWidth);
    // With the defaults 250 and 17, half is 125: the columns get 125 and 108, and 17 stays free
    // for the scroll bar.
    const int half = static_cast<int>(clientWidth * 0.5);
    insertColumn({"Параметр", half, Align::Left});
    insertColumn({"Значение", half - scrollBarWidth, Align::Left});
}

void PropertyListCtrl::fill(const PropertyItemTree& tree) {
    fillNode(tree.first(), nullptr);
}

void PropertyListCtrl::fillNode(const PropertyItemTree::Node* node, CTreeItem* parent) {
    // Siblings are walked in a loop and only children recurse, so stack depth follows nesting, not
    // the number of rows.
    for (; node; node = node->next.get()) {
        // A node without an item is skipped together with its subtree.
        if (!node->item)
            continue;
        CTreeItem* row = nullptr;
        if (!parent) {
            row = insertRootItem(node->item->makeItemInfo());
        } else {
            // This mark also makes the row a group that neither a click nor Enter will edit.
            getData(parent)->setHasChildren(true);
            row = insertItem(parent, node->item->makeItemInfo(), false);
        }
        fillNode(node->child.get(), row);
    }
}

void PropertyListCtrl::refreshValues() {
    std::vector<CTreeItem*> pending;
    for (const auto& root : rootItems())
        pending.push_back(root.get());
    while (!pending.empty()) {
        CTreeItem* row = pending.back();
        pending.pop_back();
        // A row without an item keeps its text, but its children are still visited.
        if (ListItemData* item = row->data()->getItem())
            row->data()->setSubItemText(0, item->getValueText());
        for (const auto& child : row->children())
            pending.push_back(child.get());
    }
}

ListItemData* PropertyListCtrl::itemAt(int line) const {
    const CTreeItem* row = rowAt(line);
    return row ? row->data()->getItem() : nullptr;
}

void PropertyListCtrl::onUpdateListViewItem(CTreeItem* row, int column, const std::string& text) {
    ListItemData* item = row->data()->getItem();
    if (!item)
        return;
    if (const std::string refusal = item->refusal(text); !refusal.empty()) {
        // The cell and its field keep their value; the user is back in the
        // edit box with the refused text selected.
        NotifyUser::Message(refusal, MessageType::Ok);
        InPlaceEditor again;
        again.kind = InPlaceEditor::Edit;
        again.line = getLineOfItem(row);
        again.column = column;
        again.text = text;
        again.selectAll = true;
        if (again.line >= 0)
            openEditor(again);
        return;
    }
    ExtendedListCtrl::onUpdateListViewItem(row, column, text);
    // The order matters: apply reads the stored text, and refreshValues then rebuilds it from the
    // field. A decimal typed as "12,5" thus comes back as "12.5".
    item->setValueText(text);
    item->apply();
    refreshValues();
}

namespace {

// Adds a row before its children, which gives the row order numberItems promises.
void collectNumberItems(const ExtendedListCtrl::CTreeItem& row, std::vector<ListItemData*>& items) {
    if (ListItemData* item = row.data() ? row.data()->getItem() : nullptr) {
        const bool number = item->getKind() == ListItemData::kInt || item->getKind() == ListItemData::kDouble;
        if (number && !item->isReadOnly())
            items.push_back(item);
    }
    for (const auto& child : row.children())
        collectNumberItems(*child, items);
}

}  // namespace

std::vector<ListItemData*> PropertyListCtrl::numberItems() const {
    std::vector<ListItemData*> items;
    for (const auto& root : rootItems())
        collectNumberItems(*root, items);
    return items;
}

void PropertyListCtrl::openValueEditor(int line, int column) {
    const CItemInfo* data = getData(rowAt(line));
    CItemInfo::CONTROLTYPE type;
    // List column 1 has editor index 0, hence the minus one here and for the choices.
    if (!data || !data->getControlType(column - 1, type))
        return;
    // A dialogbutton matches neither branch and opens nothing here; onCellClick handles it.
    if (type == CItemInfo::edit) {
        editSubItem(line, column);
    } else if (type == CItemInfo::combobox) {
        InPlaceEditor combo;
        combo.kind = InPlaceEditor::Combo;
        combo.line = line;
        combo.column = column;
        combo.text = cellText(line, column);
        if (const auto* choices = data->getListData(column - 1))
            combo.choices = *choices;
        ExtendedListCtrl::openEditor(combo);
    }
}

void PropertyListCtrl::onCellClick(const Hit& hit) {
    const CItemInfo* data = getData(rowAt(hit.line));
    CItemInfo::CONTROLTYPE type;
    // Column 0 holds the names and has no editor index.
    if (!data || hit.column < 1 || !data->getControlType(hit.column - 1, type))
        return;
    if (data->hasChildren() || data->isReadOnly())
        return;
    if (type != CItemInfo::dialogbutton) {
        openValueEditor(hit.line, hit.column);
        return;
    }
    // Only the button at the cell's right end opens the dialog.
    const int cellRight = columnLeft(hit.column) + columns()[hit.column].width;
    // With the default widths and no scrolling, the value column spans 125 to 233, so the button
    // takes x from 216 to 232.
    if (hit.x < cellRight - cellButtonWidth() || hit.x >= cellRight)
        return;
    ListItemData* item = data->getItem();
    if (!item)
        return;
    // The kind code alone decides the casts below, so a class that uses kDialog or kOpenFile must
    // derive from the class cast to.
    if (item->getKind() == ListItemData::kDialog) {
        const auto& dialog = static_cast<DlgListItemData*>(item)->getDialog();
        if (dialog)
            dialog();
    } else if (item->getKind() == ListItemData::kOpenFile) {
        std::string path;
        // Without a chooser, or when it returns false, text and field stay as they were.
        if (!chooseFile || !chooseFile(static_cast<OpenFileDlgItemData*>(item)->fileKind(), path))
            return;
        item->setValueText(path);
        item->apply();
        refreshValues();
    }
}

bool PropertyListCtrl::onEnterKey() {
    const int line = selectedLine();
    const CItemInfo* data = getData(rowAt(line));
    if (!data || currentColumn() < 0)
        return false;
    // Returns true although nothing opens, as it does for a dialog button below; false is left for
    // a missing row, current column or editor.
    if (data->hasChildren() || data->isReadOnly())
        return true;
    CItemInfo::CONTROLTYPE type;
    if (!data->getControlType(0, type))
        return false;
    // Enter edits the value column even when the current column is 0.
    if (type != CItemInfo::dialogbutton)
        openValueEditor(line, 1);
    return true;
}

}  // namespace gui
