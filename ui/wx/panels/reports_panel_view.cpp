#include "ui/wx/panels/reports_panel_view.h"

#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "ui/frame/main_frame_toolbars.h"
#include "ui/panels/panel_button_looks.h"
#include "ui/wx/common/command_bitmaps.h"

namespace gui {

namespace {

enum PanelCommand : int {
    kPreview = 3002,
    kPrint = 3003,
    kExportPdf = 3004,
    kExportDxf = 3005,
    kDeleteReports = 3006,
};

// The toolbar's tool of a panel button: its picture, its tooltip.
void addTool(wxToolBar* bar, int id, PanelButton button)
{
    const PanelButtonLook& look = panelButtonLook(button);
    bar->AddTool(id, wxString(), toolPicture(look.picture), wxString::FromUTF8(look.tooltip));
}

}  // namespace

WxReportsPanel::WxReportsPanel(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, wxString::FromUTF8("Менеджер отчетов"), wxDefaultPosition, wxSize(300, 400),
              wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR | wxRESIZE_BORDER)
{
    // Shown at once where it is put, not held back for the window manager's
    // decoration sizes (which would lay it out at 2 x 1 pixels first).
    m_deferShow = false;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* bar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL);
    bar->SetToolBitmapSize(wxSize(kToolbarPictureSize, kToolbarPictureSize));
    addTool(bar, kPreview, PanelButton::PreviewReport);
    addTool(bar, kPrint, PanelButton::PrintReports);
    bar->AddSeparator();
    addTool(bar, kExportPdf, PanelButton::ExportPdf);
    addTool(bar, kExportDxf, PanelButton::ExportDxf);
    bar->AddSeparator();
    addTool(bar, kDeleteReports, PanelButton::DeleteReports);
    bar->Realize();
    sizer->Add(bar, 0, wxEXPAND);
    tree_ = new wxTreeListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTL_CHECKBOX | wxTL_SINGLE);
    tree_->AppendColumn(wxString::FromUTF8("Отчеты"), wxCOL_WIDTH_AUTOSIZE);
    sizer->Add(tree_, 1, wxEXPAND | wxALL, 4);
    SetSizer(sizer);

    tree_->Bind(wxEVT_TREELIST_ITEM_CHECKED, &WxReportsPanel::onChecked, this);
    tree_->Bind(wxEVT_TREELIST_ITEM_ACTIVATED, &WxReportsPanel::onActivated, this);
    bar->Bind(wxEVT_TOOL, &WxReportsPanel::onTool, this);
    Bind(wxEVT_IDLE, &WxReportsPanel::onIdle, this);
    Bind(wxEVT_SIZE, &WxReportsPanel::onSize, this);
    // Closing only hides: the main view's command shows it again.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (event.CanVeto()) {
            event.Veto();
            Hide();
        } else {
            event.Skip();
        }
    });
    fill();
}

void WxReportsPanel::fill()
{
    model_.fillTree();
    populate();
}

void WxReportsPanel::populate()
{
    tree_->DeleteAllItems();
    groupItems_.clear();
    reportItems_.clear();
    const wxTreeListItem root = tree_->GetRootItem();
    for (const ReportsPanel::Group& group : model_.groups()) {
        const wxTreeListItem g = tree_->AppendItem(root, wxString::FromUTF8(group.text));
        if (group.checked)
            tree_->CheckItem(g, wxCHK_CHECKED);
        groupItems_.push_back(g);
        reportItems_.emplace_back();
        for (const ReportsPanel::Item& item : group.items) {
            reportItems_.back().push_back(tree_->AppendItem(g, wxString::FromUTF8(item.text)));
            if (item.checked)
                tree_->CheckItem(reportItems_.back().back(), wxCHK_CHECKED);
        }
    }
}

void WxReportsPanel::place(const wxRect& view)
{
    view_ = view;
    const math::AlignRect r = ReportsPanel::placement(view.x, view.y, GetSize().x, view.height);
    const wxRect wanted(static_cast<int>(r.left), static_cast<int>(r.bottom), static_cast<int>(r.width()),
                        static_cast<int>(r.height()));
    if (GetRect() != wanted)
        SetSize(wanted);
}

void WxReportsPanel::onSize(wxSizeEvent& event)
{
    // The window manager tells the title bar's height only some time after
    // it framed the panel, and the toolkit then grows the window by it: on a
    // busy machine that comes after every placement the main window asked
    // for, and the panel's foot would hang below the view. Placed again over
    // the same view, the whole window fits once more.
    if (IsShown() && !view_.IsEmpty() && !replacing_) {
        replacing_ = true;
        CallAfter([this] {
            replacing_ = false;
            if (IsShown())
                place(view_);
        });
    }
    event.Skip();
}

void WxReportsPanel::toggle() { Show(!IsShown()); }

std::pair<int, int> WxReportsPanel::position(const wxTreeListItem& item) const
{
    for (std::size_t g = 0; g < groupItems_.size(); ++g) {
        if (groupItems_[g] == item)
            return {static_cast<int>(g), -1};
        for (std::size_t i = 0; i < reportItems_[g].size(); ++i)
            if (reportItems_[g][i] == item)
                return {static_cast<int>(g), static_cast<int>(i)};
    }
    return {-1, -1};
}

void WxReportsPanel::selectFromTree()
{
    const auto [group, item] = position(tree_->GetSelection());
    model_.select(group, item);
}

void WxReportsPanel::onChecked(wxTreeListEvent& event)
{
    const auto [group, item] = position(event.GetItem());
    const bool checked = tree_->GetCheckedState(event.GetItem()) == wxCHK_CHECKED;
    if (group < 0)
        return;
    if (item < 0) {
        model_.checkGroup(group, checked);
        for (const wxTreeListItem& child : reportItems_[group])
            tree_->CheckItem(child, checked ? wxCHK_CHECKED : wxCHK_UNCHECKED);
    } else {
        model_.checkItem(group, item, checked);
    }
}

void WxReportsPanel::onActivated(wxTreeListEvent&)
{
    selectFromTree();
    if (model_.openSelectedReport())
        Hide();
}

void WxReportsPanel::onTool(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kPreview:
        selectFromTree();
        if (model_.preview())
            Hide();
        break;
    case kPrint: model_.printChecked(); break;
    case kExportPdf: model_.exportPdf(); break;
    case kExportDxf: model_.exportDxf(); break;
    case kDeleteReports:
        model_.deleteChecked();
        populate();
        break;
    default: break;
    }
}

void WxReportsPanel::onIdle(wxIdleEvent& event)
{
    // New, Open, undo, redo and new sheets change the collection behind the tree.
    if (IsShown() && model_.refreshIfChanged())
        populate();
    event.Skip();
}

}  // namespace gui
