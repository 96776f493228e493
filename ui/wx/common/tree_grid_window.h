#pragma once
// The wx view of the tree-grid and property list: an owner-drawn window that
// paints the model's lines (header, tree lines, plus/minus squares, bold
// groups, cut texts, the selected cell's editor button) and hosts one
// in-place edit box or drop-down list while the model has an editor open.
// Every decision is the model's; this only turns events into its calls.
#include <wx/scrolwin.h>

#include <functional>

#include "ui/common/extended_list_ctrl.h"

class wxChoice;
class wxTextCtrl;

namespace gui {

class PropertyListCtrl;

class TreeGridWindow : public wxScrolledWindow {
public:
    TreeGridWindow(wxWindow* parent, ExtendedListCtrl& model, const wxSize& size = wxSize(300, 200));
    ~TreeGridWindow() override;

    // After the dialog changed the rows.
    void refresh();
    // A list of names alone (a page list) shows no column header.
    void hideHeader();
    // The in-place editor while one is open (null otherwise), for tests.
    wxWindow* editorWindow() const { return editorWindow_; }
    // Ends the open editor: with its text, or cancelled. False when the row
    // refused the text: the edit box stays open on it, the text selected,
    // and the caller (a dialog's OK) must not go on.
    bool finishEditor(bool commit);

    // The content point (model coordinates) of a window point and back.
    wxPoint toContent(const wxPoint& window) const;
    wxPoint toWindow(const wxPoint& content) const;
    int headerHeight() const { return headerHeight_; }
    // The rows and columns shown, for tests.
    const ExtendedListCtrl& model() const { return model_; }

    // Called after every click, key or ended edit, so the dialog can show
    // what depends on the rows.
    std::function<void()> changed;

private:
    void onPaint(wxPaintEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onDoubleClick(wxMouseEvent& event);
    void onKeyDown(wxKeyEvent& event);
    void paintLine(wxDC& dc, int line, int top);
    void afterModelEvent();
    void openEditorWindow();
    // After the row refused the edit box's text: the same box, still over
    // its cell, holds the refused text selected. False when the row wants an
    // editor of another kind or place.
    bool keepRefusedEdit();
    void showLine(int line);
    int measure(const std::string& text, bool bold) const;

    ExtendedListCtrl& model_;
    wxWindow* editorWindow_ = nullptr;
    wxTextCtrl* edit_ = nullptr;
    wxChoice* choice_ = nullptr;
    int headerHeight_ = 0;
    // Counts the editors opened and the refusals that kept one open.
    unsigned editorTurn_ = 0;
    bool ending_ = false;
};

// The platform's file-open dialog for the property list's file rows: it
// opens where files of the row's kind were last chosen and belongs to the
// newest modal dialog, the one of the list.
void attachFileChooser(PropertyListCtrl& list);

}  // namespace gui
