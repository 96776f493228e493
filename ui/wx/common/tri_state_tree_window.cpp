/*
 * Shows a three-state model as a tree with check boxes and carries clicks back to it. rebuild
 * creates the lines and fills lines_, the map from model items to control lines that the other
 * methods search, so it has to run before anything is visible. A click goes to the model first;
 * the states it changed are then copied into the control, and the owner is told last.
 */
#include "ui/wx/common/tri_state_tree_window.h"

#include <wx/utils.h>

#include "platform/wx/wx_ui.h"

namespace gui {

wxCheckBoxState toCheckBoxState(TriStateTree::State state)
{
    switch (state) {
    case TriStateTree::kChecked: return wxCHK_CHECKED;
    case TriStateTree::kPartial: return wxCHK_UNDETERMINED;
    default: return wxCHK_UNCHECKED;
    }
}

TriStateTreeWindow::TriStateTreeWindow(wxWindow* parent, wxWindowID id, TriStateTree& model, const wxSize& size)
    : wxTreeListCtrl(parent, id, wxDefaultPosition, size, wxTL_SINGLE | wxTL_CHECKBOX | wxTL_3STATE),
      model_(model)
{
    AppendColumn(wxString(), size.GetWidth() - 8);
    Bind(wxEVT_TREELIST_ITEM_CHECKED, &TriStateTreeWindow::onChecked, this);
}

void TriStateTreeWindow::rebuild()
{
    DeleteAllItems();
    lines_.clear();
    for (TriStateTree::Item item : model_.items()) {
        const TriStateTree::Item parent = model_.parent(item);
        // A parent must come before its children in items(), because at() throws for a parent that
        // has no line yet.
        const wxTreeListItem under = parent == TriStateTree::kNone ? GetRootItem() : lines_.at(parent);
        lines_[item] = AppendItem(under, platform::fromUtf8(model_.text(item)));
    }
    // The loop below sets every state, so changes noted earlier need not be shown again.
    model_.takeChanged();
    for (const auto& [item, line] : lines_)
        CheckItem(line, toCheckBoxState(model_.state(item)));
}

TriStateTree::Item TriStateTreeWindow::selectedItem() const
{
    const wxTreeListItem selected = GetSelection();
    for (const auto& [item, line] : lines_) {
        if (line == selected)
            return item;
    }
    return TriStateTree::kNone;
}

void TriStateTreeWindow::showStates()
{
    for (TriStateTree::Item item : model_.takeChanged()) {
        // An item added since the last rebuild has no line and is passed over.
        const auto line = lines_.find(item);
        if (line != lines_.end())
            CheckItem(line->second, toCheckBoxState(model_.state(item)));
    }
    for (const auto& [item, line] : lines_) {
        if (model_.exists(item))
            SetItemText(line, platform::fromUtf8(model_.text(item)));
    }
}

wxTreeListItem TriStateTreeWindow::lineOf(TriStateTree::Item item) const
{
    const auto line = lines_.find(item);
    return line == lines_.end() ? wxTreeListItem() : line->second;
}

void TriStateTreeWindow::onChecked(wxTreeListEvent& event) { boxClicked(event.GetItem()); }

void TriStateTreeWindow::boxClicked(const wxTreeListItem& clickedLine)
{
    TriStateTree::Item clicked = TriStateTree::kNone;
    for (const auto& [item, line] : lines_) {
        if (line == clickedLine)
            clicked = item;
    }
    if (clicked == TriStateTree::kNone)
        return;
    // The control has toggled the box already; the model decides what the
    // click means and every state it changed is shown, the clicked one too.
    model_.click(clicked, wxGetKeyState(WXK_CONTROL));
    // Set apart from showStates, because the control's own toggle must be corrected even if the
    // model left this item unchanged and does not report it.
    CheckItem(clickedLine, toCheckBoxState(model_.state(clicked)));
    showStates();
    if (checked)
        checked();
}

}  // namespace gui
