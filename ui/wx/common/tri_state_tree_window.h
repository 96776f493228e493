#pragma once
// The tri-state check tree in wx: a three-state wxTreeListCtrl that shows
// the model's items and states. A click on a box goes to the model (Ctrl
// read at that moment), and every state the model changed is shown again.
#include <wx/treelist.h>

#include <functional>
#include <map>

#include "ui/common/tri_state_tree.h"

namespace gui {

class TriStateTreeWindow : public wxTreeListCtrl {
public:
    TriStateTreeWindow(wxWindow* parent, wxWindowID id, TriStateTree& model, const wxSize& size);

    // Builds the items again from the model (after it was filled or items
    // went).
    void rebuild();
    // The model item of the selected line; kNone when none.
    TriStateTree::Item selectedItem() const;
    // The model changed states or texts: shows them.
    void showStates();
    // The view's line of a model item (for tests); unset when it has none.
    wxTreeListItem lineOf(TriStateTree::Item item) const;

    // The control toggled the box of that line (its check event).
    void boxClicked(const wxTreeListItem& line);

    // Called after a box click was handled.
    std::function<void()> checked;

private:
    void onChecked(wxTreeListEvent& event);

    TriStateTree& model_;
    std::map<TriStateTree::Item, wxTreeListItem> lines_;
};

// The wx state of a model state.
wxCheckBoxState toCheckBoxState(TriStateTree::State state);

}  // namespace gui
