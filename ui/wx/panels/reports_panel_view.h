#pragma once
// The reports panel's window: a floating tool window over the view's left
// edge with its own toolbar (preview, print, PDF, DXF, delete) and a
// check-box tree of the reports by kind. It mirrors gui::ReportsPanel and
// fills its tree anew whenever the reports collection changed behind it.
#include <utility>
#include <vector>

#include <wx/frame.h>
#include <wx/treelist.h>

#include "ui/panels/reports_panel.h"

namespace gui {

class WxReportsPanel : public wxFrame {
public:
    explicit WxReportsPanel(wxWindow* parent);

    ReportsPanel& model() { return model_; }
    // The tree anew from the collection.
    void fill();
    // Over the view: (left + 1, top + 1, own width, view height - 3).
    void place(const wxRect& viewOnScreen);
    void toggle();

private:
    void populate();
    void onChecked(wxTreeListEvent& event);
    void onActivated(wxTreeListEvent& event);
    void onTool(wxCommandEvent& event);
    void onIdle(wxIdleEvent& event);
    void onSize(wxSizeEvent& event);
    // The (group, item) of a tree item; item -1 for a group, group -1 for none.
    std::pair<int, int> position(const wxTreeListItem& item) const;
    void selectFromTree();

    ReportsPanel model_;
    // The view the panel was last placed over, on the screen.
    wxRect view_;
    bool replacing_ = false;
    wxTreeListCtrl* tree_ = nullptr;
    std::vector<wxTreeListItem> groupItems_;
    std::vector<std::vector<wxTreeListItem>> reportItems_;
};

}  // namespace gui
