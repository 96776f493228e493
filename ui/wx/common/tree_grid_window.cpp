/*
 * Paints the rows of a tree-grid model and turns mouse and key input into calls on that model.
 * After such a call the window catches up with the model: scroll range, line to bring into view,
 * editor to open. The model measures from the top of its first line; the window adds the header
 * and the scroll position, and toContent and toWindow convert between the two. At most one edit
 * control is open, and a click must finish it before the model hears of the click. The control's
 * own events only queue a finish, numbered so that a stale one does nothing.
 */
#include "ui/wx/common/tree_grid_window.h"

#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>

#include "platform/surface/file_dialogs.h"
#include "platform/files/folders.h"
#include "platform/wx/wx_ui.h"
#include "ui/common/property_list_ctrl.h"
#include "ui/session/log.h"

namespace gui {

namespace {

const wxColour kTreeLine(192, 192, 192);
const wxColour kButtonFrame(198, 198, 198);

// Other stands for keys the model is not asked about; onKeyDown handles Up and Down among them and
// passes the rest on.
ExtendedListCtrl::Key keyOf(const wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
        return ExtendedListCtrl::Key::Left;
    case WXK_RIGHT:
        return ExtendedListCtrl::Key::Right;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return ExtendedListCtrl::Key::Enter;
    case WXK_DELETE:
        return ExtendedListCtrl::Key::Delete;
    case WXK_NUMPAD_MULTIPLY:
        return ExtendedListCtrl::Key::ExpandAll;
    case WXK_NUMPAD_ADD:
        return ExtendedListCtrl::Key::Expand;
    case WXK_NUMPAD_SUBTRACT:
        return ExtendedListCtrl::Key::Collapse;
    default:
        return ExtendedListCtrl::Key::Other;
    }
}

// The glyph of a dialog cell from the program's pictures, stretched into
// the square; drawn alike (a white square, a grey frame, three dots low)
// when the picture is missing.
void drawDialogGlyph(wxDC& dc, const wxRect& square) {
    // Loaded on the first call only, so a missing picture is logged once and not at every repaint.
    static const wxImage glyph = [] {
        wxImage image;
        const std::filesystem::path file = platform::programFolder() / "images" / "glyph362.png";
        // LoadFile finds its decoder among the registered handlers, so the PNG one must be there
        // first; wxImage owns it from then on.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        if (!std::filesystem::exists(file) || !image.LoadFile(platform::fromUtf8(file.string()), wxBITMAP_TYPE_PNG)) {
            if (AppLog* log = AppLog::current())
                log->writeLine("Нет рисунка: " + file.string());
        }
        return image;
    }();
    if (glyph.IsOk() && square.GetWidth() > 0 && square.GetHeight() > 0) {
        dc.DrawBitmap(wxBitmap(glyph.Scale(square.GetWidth(), square.GetHeight())), square.GetTopLeft());
        return;
    }
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(square);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    // In a square of 16 by 16 the step is 4, so the dots start 3, 7 and 11 pixels from the left
    // and 10 from the top.
    const int y = square.GetBottom() - square.GetHeight() / 4;
    const int step = square.GetWidth() / 4;
    for (int i = 1; i <= 3; ++i)
        dc.DrawRectangle(square.GetLeft() + i * step - 1, y - 1, 2, 2);
}

}  // namespace

// Keeps a reference to the model, which must outlive the window, and writes the line height and
// button width into it, so the model's geometry follows this window's font. wxWANTS_CHARS brings
// arrows and Return here instead of to the dialog's navigation.
TreeGridWindow::TreeGridWindow(wxWindow* parent, ExtendedListCtrl& model, const wxSize& size)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_SUNKEN | wxVSCROLL | wxWANTS_CHARS),
      model_(model) {
    // wxAutoBufferedPaintDC requires this style; onPaint then clears the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A dialog's sizer keeps the list at the size its dialog asks for.
    SetMinSize(size);
    // The header stays put, so nothing is scrolled by copying pixels.
    EnableScrolling(false, false);
    const int fontHeight = GetCharHeight();
    model_.setLineHeight(fontHeight + 4);
    // GetMetric gives -1 where the platform has no such metric, hence the fallback width.
    model_.setCellButtonWidth(wxSystemSettings::GetMetric(wxSYS_VSCROLL_ARROW_Y, this) > 0
                                  ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_ARROW_Y, this)
                                  : 17);
    headerHeight_ = fontHeight + 8;
    Bind(wxEVT_PAINT, &TreeGridWindow::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TreeGridWindow::onLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &TreeGridWindow::onDoubleClick, this);
    Bind(wxEVT_KEY_DOWN, &TreeGridWindow::onKeyDown, this);
    // The edit control is placed once, at its cell's window position, so the edit is ended before
    // a thumb drag moves the rows. The event is skipped whatever the answer, since the base class
    // does the scrolling.
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, [this](wxScrollWinEvent& event) {
        finishEditor(true);
        event.Skip();
    });
    refresh();
}

TreeGridWindow::~TreeGridWindow() = default;

void TreeGridWindow::hideHeader() {
    headerHeight_ = 0;
    refresh();
}

// One scroll unit is one line, which lets showLine pass line numbers to Scroll. The header takes
// room from the rows, so it counts in the virtual height: 10 lines of 20 under a header of 24 make
// 224.
void TreeGridWindow::refresh() {
    SetScrollRate(0, model_.lineHeight());
    SetVirtualSize(-1, model_.lineCount() * model_.lineHeight() + headerHeight_);
    Refresh();
}

wxPoint TreeGridWindow::toContent(const wxPoint& window) const {
    int x = 0;
    int y = 0;
    CalcUnscrolledPosition(window.x, window.y, &x, &y);
    return wxPoint(x, y - headerHeight_);
}

wxPoint TreeGridWindow::toWindow(const wxPoint& content) const {
    int x = 0;
    int y = 0;
    CalcScrolledPosition(content.x, content.y + headerHeight_, &x, &y);
    return wxPoint(x, y);
}

// The cast is there because wxClientDC wants a non-const window; measuring changes nothing in it.
// The bold flag must match the font paintLine draws with, or texts are cut at the wrong width.
int TreeGridWindow::measure(const std::string& text, bool bold) const {
    wxClientDC dc(const_cast<TreeGridWindow*>(this));
    wxFont font = GetFont();
    if (bold)
        font.MakeBold();
    dc.SetFont(font);
    return dc.GetTextExtent(platform::fromUtf8(text)).GetWidth();
}

void TreeGridWindow::onPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    const wxSize client = GetClientSize();
    const int height = model_.lineHeight();
    for (int line = 0; line < model_.lineCount(); ++line) {
        const int top = toWindow(wxPoint(0, line * height)).y;
        // A line partly under the header is still painted, as the header is drawn over it
        // afterwards; only lines wholly out of sight are skipped.
        if (top + height < headerHeight_ || top > client.GetHeight())
            continue;
        paintLine(dc, line, top);
    }
    if (headerHeight_ == 0)
        return;
    // The header over whatever scrolled under it.
    int left = 0;
    // paintLine leaves its own text colour in the dc, so font and colour are set again for the
    // titles.
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    for (const auto& column : model_.columns()) {
        const wxRect cell(left, 0, column.width, headerHeight_);
        wxRendererNative::Get().DrawHeaderButton(this, dc, cell);
        dc.DrawLabel(platform::fromUtf8(column.title), cell.Deflate(4, 0), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        left += column.width;
    }
    if (left < client.GetWidth())
        wxRendererNative::Get().DrawHeaderButton(this, dc, wxRect(left, 0, client.GetWidth() - left, headerHeight_));
}

// Draws one line whose upper edge is at window y top. The order matters: the tree part first, then
// the background from textStart rightwards, which covers connectors that run too far, then the
// texts, and the cell button last, over the end of its value.
void TreeGridWindow::paintLine(wxDC& dc, int line, int top) {
    const ExtendedListCtrl::CTreeItem* row = model_.rowAt(line);
    const CItemInfo* data = row->data();
    const bool selected = model_.selectedLine() == line;
    const int height = model_.lineHeight();
    const int indent = model_.indent();
    const int level = row->level();
    const int column0 = model_.columns().empty() ? 0 : model_.columns()[0].width;
    const int contentTop = line * height;
    const auto y = [&](int contentY) { return contentY - contentTop + top; };
    const wxColour background =
        wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW);
    const wxColour foreground =
        wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT);
    const int textStart = model_.textStart(line);

    if (model_.showsTreePart(line) && indent > 0) {
        dc.SetPen(wxPen(kTreeLine));
        const int middle = y((model_.buttonRect(line).top + model_.buttonRect(line).bottom) / 2);
        // Rows at level 1 have no connector. With a later sibling the vertical runs the full
        // height to meet the next line; the last child's stops at the middle and forms a corner.
        if (level > 1) {
            const int x = model_.stepMiddle(level);
            if (model_.hasLaterSibling(row))
                dc.DrawLine(x, top, x, top + height);
            else
                dc.DrawLine(x, top, x, middle);
            dc.DrawLine(x, middle, std::min(level * indent, column0), middle);
        }
        // Starts at the grandparent, because the vertical among the row's own siblings is drawn
        // above. An ancestor at level 2 that continues below this line gets its vertical at step
        // 3, the step of its children.
        for (const auto* ancestor = row->parent() ? row->parent()->parent() : nullptr; ancestor;
             ancestor = ancestor->parent()) {
            if (model_.continuesBelow(ancestor, line)) {
                const int x = model_.stepMiddle(ancestor->level() + 1);
                dc.DrawLine(x, top, x, top + height);
            }
        }
        if (model_.itemHasChildren(row)) {
            const auto rect = model_.buttonRect(line);
            const wxRect square(rect.left, y(rect.top), rect.right - rect.left, rect.bottom - rect.top);
            // Drawn after the connectors, so the white fill hides the lines that pass behind the
            // square.
            dc.SetPen(wxPen(kButtonFrame));
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(square);
            const int cx = model_.stepMiddle(level);
            const int cy = square.GetTop() + square.GetHeight() / 2;
            dc.SetPen(*wxBLACK_PEN);
            // wxDC leaves out a line's end point, so cx - 2 to cx + 3 is five pixels centred on
            // cx. This stroke alone is the minus; a collapsed row adds the vertical one for a
            // plus.
            dc.DrawLine(cx - 2, cy, cx + 3, cy);
            if (row->isCollapsed()) {
                dc.DrawLine(cx, cy - 2, cx, cy + 3);
            } else {
                dc.SetPen(wxPen(kTreeLine));
                // An open group starts the vertical that its children's lines carry on.
                dc.DrawLine(model_.stepMiddle(level + 1), square.GetBottom() + 1, model_.stepMiddle(level + 1),
                            top + height);
            }
        }
    }

    // Without the transparent pen the rectangle would get an outline in the last pen's colour.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(textStart, top, GetClientSize().GetWidth() + GetScrollPos(wxHORIZONTAL) - textStart, height);

    wxFont font = GetFont();
    const bool bold = model_.itemHasChildren(row);
    if (bold)
        font.MakeBold();
    dc.SetFont(font);
    dc.SetTextForeground(foreground);
    const auto measureName = [this, bold](const std::string& text) { return measure(text, bold); };
    const std::string name =
        ExtendedListCtrl::fitText(data->getItemText(), column0 - textStart, 4, measureName);
    // In a column narrower than the row's indentation the width would be negative: a column of 40
    // with the text at 50 gives -12, which becomes 0.
    dc.DrawLabel(platform::fromUtf8(name), wxRect(textStart, top, std::max(0, column0 - 2 - textStart), height),
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);

    dc.SetFont(GetFont());
    const auto measureValue = [this](const std::string& text) { return measure(text, false); };
    const auto& columns = model_.columns();
    for (int column = 1; column < static_cast<int>(columns.size()); ++column) {
        const wxRect cell(model_.columnLeft(column), top, columns[column].width, height);
        // Sub-items are counted without the name column, so grid column 1 is sub-item 0.
        const std::string value = data->getSubItemText(column - 1);
        if (!value.empty()) {
            const std::string fitted = ExtendedListCtrl::fitText(value, cell.GetWidth(), 12, measureValue);
            // Right and centre alignment hold only for a text that fits whole; a shortened one
            // stays at the left.
            int align = wxALIGN_LEFT;
            if (fitted == value && columns[column].align == ExtendedListCtrl::Align::Right)
                align = wxALIGN_RIGHT;
            else if (fitted == value && columns[column].align == ExtendedListCtrl::Align::Center)
                align = wxALIGN_CENTER_HORIZONTAL;
            dc.DrawLabel(platform::fromUtf8(fitted), cell.Deflate(6, 0), align | wxALIGN_CENTER_VERTICAL);
        }
        CItemInfo::CONTROLTYPE type;
        // The type is uninitialised until getControlType succeeds, so it must be tested after that
        // call. Buttons appear on the selected line alone, and plain edit cells have none.
        if (!selected || !data->getControlType(column - 1, type) || type == CItemInfo::edit)
            continue;
        const int width = model_.cellButtonWidth();
        // GetRight is the last pixel inside the cell, hence the + 1: a cell from 100 to 179 with a
        // button of 17 puts it at 163.
        const wxRect square(cell.GetRight() + 1 - width, top, width, height);
        if (type == CItemInfo::combobox)
            wxRendererNative::Get().DrawComboBoxDropButton(this, dc, square);
        else
            drawDialogGlyph(dc, square);
    }
}

void TreeGridWindow::showLine(int line) {
    if (line < 0)
        return;
    int firstUnit = 0;
    int unused = 0;
    GetViewStart(&unused, &firstUnit);
    const int visible = std::max(1, (GetClientSize().GetHeight() - headerHeight_) / model_.lineHeight());
    if (line < firstUnit)
        Scroll(-1, line);
    else if (line >= firstUnit + visible)
        Scroll(-1, line - visible + 1);
}

// The order counts: refresh fits the scroll range to the new rows before showLine scrolls, and the
// editor opens after that because its place depends on the scroll position. A click that also
// ended an edit calls changed twice, once from finishEditor and once here.
void TreeGridWindow::afterModelEvent() {
    refresh();
    showLine(model_.takeLineToShow());
    if (model_.editor() && !editorWindow_)
        openEditorWindow();
    if (changed)
        changed();
}

void TreeGridWindow::onLeftDown(wxMouseEvent& event) {
    // A click anywhere ends the open editor first, as losing the focus does;
    // a refused text keeps the user in its editor and the click is spent.
    if (!finishEditor(true))
        return;
    SetFocus();
    const wxPoint point = toContent(event.GetPosition());
    // A click on the header still takes the focus but is kept from the model, which would take it
    // for a line scrolled beneath.
    if (event.GetPosition().y >= headerHeight_)
        model_.leftButtonDown(point.x, point.y);
    afterModelEvent();
}

void TreeGridWindow::onDoubleClick(wxMouseEvent& event) {
    if (!finishEditor(true))
        return;
    const wxPoint point = toContent(event.GetPosition());
    if (event.GetPosition().y >= headerHeight_)
        model_.doubleClick(point.x, point.y);
    afterModelEvent();
}

void TreeGridWindow::onKeyDown(wxKeyEvent& event) {
    const ExtendedListCtrl::Key key = keyOf(event);
    if (key == ExtendedListCtrl::Key::Other) {
        // Up and down move the selection as a list's keys do.
        const int line = model_.selectedLine();
        if (event.GetKeyCode() == WXK_UP && line > 0)
            model_.selectLine(line - 1);
        else if (event.GetKeyCode() == WXK_DOWN && line + 1 < model_.lineCount())
            model_.selectLine(line + 1);
        else if (event.GetKeyCode() == WXK_DOWN && line < 0 && model_.lineCount() > 0)
            model_.selectLine(0);
        else {
            // Skipped keys go on to the default handling of wxWidgets.
            event.Skip();
            return;
        }
        showLine(model_.selectedLine());
        Refresh();
        return;
    }
    const bool used = model_.keyDown(key);
    afterModelEvent();
    if (!used)
        event.Skip();
}

// Needs an open editor in the model, which both callers check. Places an edit box or a drop-down
// list over the cell and routes Return, Escape, a choice and the loss of focus through finishThis.
void TreeGridWindow::openEditorWindow() {
    const auto& editor = *model_.editor();
    ++editorTurn_;
    // What an editor asked before its turn ended (it closed, or the row
    // refused its text) ends nothing later.
    const auto finishThis = [this](bool commit) {
        const unsigned turn = editorTurn_;
        // Finishing can destroy the control, which must not happen inside its own event handler,
        // so it waits until the handler has returned. Return followed by a loss of focus queues
        // two finishes; if the first closes the editor and opens no other, the second still has
        // the right number but finds no window and ends at once.
        CallAfter([this, turn, commit] {
            if (turn == editorTurn_)
                finishEditor(commit);
        });
    };
    const int height = model_.lineHeight();
    const wxPoint topLeft = toWindow(wxPoint(model_.columnLeft(editor.column), editor.line * height));
    int width = editor.column < static_cast<int>(model_.columns().size()) ? model_.columns()[editor.column].width : 100;
    // Keeps the control from reaching beyond the window's right edge.
    width = std::min(width, GetClientSize().GetWidth() - topLeft.x);
    if (editor.kind == ExtendedListCtrl::InPlaceEditor::Edit) {
        edit_ = new wxTextCtrl(this, wxID_ANY, platform::fromUtf8(editor.text), topLeft, wxSize(width, height + 4),
                               wxTE_PROCESS_ENTER | wxBORDER_SIMPLE);
        edit_->SetInsertionPoint(0);
        edit_->Bind(wxEVT_TEXT_ENTER, [finishThis](wxCommandEvent&) { finishThis(true); });
        editorWindow_ = edit_;
    } else {
        choice_ = new wxChoice(this, wxID_ANY, topLeft, wxSize(width, -1));
        for (const std::string& entry : editor.choices)
            choice_->Append(platform::fromUtf8(entry));
        // A text that is not among the choices leaves nothing selected, and finishEditor then
        // passes no text to the model.
        choice_->SetStringSelection(platform::fromUtf8(editor.text));
        choice_->Bind(wxEVT_CHOICE, [finishThis](wxCommandEvent&) { finishThis(true); });
        editorWindow_ = choice_;
    }
    editorWindow_->Bind(wxEVT_CHAR_HOOK, [finishThis](wxKeyEvent& event) {
        // Escape and Return end the edit here, before the dialog's Cancel or
        // default button sees them.
        if (event.GetKeyCode() == WXK_ESCAPE)
            finishThis(false);
        else if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
            finishThis(true);
        else
            event.Skip();
    });
    editorWindow_->Bind(wxEVT_KILL_FOCUS, [finishThis](wxFocusEvent& event) {
        // The native control needs its focus events too, so this one is always skipped.
        event.Skip();
        finishThis(true);
    });
    editorWindow_->SetFocus();
    if (edit_ && editor.selectAll)
        edit_->SelectAll();
}

bool TreeGridWindow::finishEditor(bool commit) {
    // A message shown by endEdit takes the focus from the edit box and so queues another finish,
    // which the message's event loop may run while this call is still at work; it is turned away
    // here.
    if (ending_)
        return false;
    if (!editorWindow_)
        return true;
    ending_ = true;
    // Stays empty for a cancelled edit or a list without a selection. A cleared edit box gives an
    // empty string instead, which does count as a text.
    std::optional<std::string> text;
    if (commit && edit_)
        text = platform::toUtf8(edit_->GetValue());
    else if (commit && choice_ && choice_->GetSelection() != wxNOT_FOUND)
        text = platform::toUtf8(choice_->GetStringSelection());
    // The edit box stays over its cell while the row judges the text, so a
    // refused text is on the screen under the message and after it, in the
    // box the user typed it into; the cell never shows its old value while a
    // refused text is still pending.
    model_.endEdit(text);
    ending_ = false;
    if (keepRefusedEdit())
        return false;
    // The members are cleared first, so anything run by Hide or Destroy finds no open editor
    // rather than a dying control. Destroy deletes a child window at once.
    wxWindow* closing = editorWindow_;
    editorWindow_ = nullptr;
    edit_ = nullptr;
    choice_ = nullptr;
    closing->Hide();
    closing->Destroy();
    refresh();
    if (model_.editor()) {
        // The row refused the text and wants an editor elsewhere.
        openEditorWindow();
        return false;
    }
    SetFocus();
    if (changed)
        changed();
    return true;
}

bool TreeGridWindow::keepRefusedEdit() {
    // An editor in the model after endEdit means the text was refused. A drop-down list leaves
    // edit_ null and so takes the other way: finishEditor closes it and opens a new one.
    const auto& again = model_.editor();
    if (!again || !edit_ || again->kind != ExtendedListCtrl::InPlaceEditor::Edit)
        return false;
    // If the cell is no longer where the box stands, for instance after scrolling, the box cannot
    // be reused.
    const wxPoint place = toWindow(wxPoint(model_.columnLeft(again->column), again->line * model_.lineHeight()));
    if (place != edit_->GetPosition())
        return false;
    // Voids the finish queued when a message took the focus; otherwise it would submit the refused
    // text again.
    ++editorTurn_;
    // ChangeValue, unlike SetValue, sends no text event.
    edit_->ChangeValue(platform::fromUtf8(again->text));
    edit_->SetFocus();
    if (again->selectAll)
        edit_->SelectAll();
    refresh();
    return true;
}

// The path is written only when a file was chosen; after a cancelled dialog it keeps its value and
// the caller gets false.
void attachFileChooser(PropertyListCtrl& list) {
    list.chooseFile = [](platform::FileKind kind, std::string& path) {
        const std::optional<std::filesystem::path> chosen = platform::openFileDialog(kind);
        if (!chosen)
            return false;
        path = chosen->string();
        return true;
    };
}

}  // namespace gui
