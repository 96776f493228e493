/*
 * Keeps a tree of rows and the flat list of those rows that have a line, and turns clicks and keys
 * into changes of both. Rows are owned through roots_ and children_, while lines_ and selected_
 * hold bare pointers into that tree, so a row must leave them before it is destroyed. Lines
 * inserted or erased in the middle are followed by renumber, since getLineOfItem relies on the
 * number kept in the row. Handlers that open, close or delete rows ask a hook first and may leave
 * a scroll request in lineToShow_.
 */
#include "ui/common/extended_list_ctrl.h"

#include <algorithm>

namespace gui {

namespace {

// Byte offsets where the UTF-8 characters of the text start.
std::vector<std::size_t> characterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are skipped: "Дa" is D0 94 61, which
        // gives the starts 0 and 2.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    return starts;
}

}  // namespace

ExtendedListCtrl::~ExtendedListCtrl() = default;

void ExtendedListCtrl::setColumnWidth(int column, int width) {
    if (column >= 0 && column < static_cast<int>(columns_.size()))
        columns_[column].width = std::max(0, width);
}

int ExtendedListCtrl::columnLeft(int column) const {
    int left = 0;
    for (int i = 0; i < column && i < static_cast<int>(columns_.size()); ++i)
        left += columns_[i].width;
    return left;
}

ExtendedListCtrl::CTreeItem* ExtendedListCtrl::insertRootItem(std::unique_ptr<CItemInfo> data) {
    auto row = std::make_unique<CTreeItem>();
    row->data_ = data ? std::move(data) : std::make_unique<CItemInfo>();
    row->level_ = 1;
    row->line_ = lineCount();
    CTreeItem* added = row.get();
    lines_.push_back(added);
    roots_.push_back(std::move(row));
    return added;
}

ExtendedListCtrl::CTreeItem* ExtendedListCtrl::insertItem(CTreeItem* parent, std::unique_ptr<CItemInfo> data,
                                                          bool show) {
    if (!parent)
        return nullptr;
    // Where the child's line goes: after the parent's shown subtree, when the
    // parent is shown and open.
    const int parentLine = getLineOfItem(parent);
    const int line = show && parentLine >= 0 && !parent->collapsed_ ? shownSubtreeEnd(parentLine) : -1;

    auto row = std::make_unique<CTreeItem>();
    row->data_ = data ? std::move(data) : std::make_unique<CItemInfo>();
    row->parent_ = parent;
    row->level_ = parent->level_ + 1;
    CTreeItem* added = row.get();
    parent->children_.push_back(std::move(row));
    // expand acts only on collapsed rows, so the flag must be set for the child to be reachable
    // later.
    if (line < 0) {
        parent->collapsed_ = true;
        return added;
    }
    lines_.insert(lines_.begin() + line, added);
    renumber(line);
    return added;
}

int ExtendedListCtrl::expand(CTreeItem* row, int line) {
    if (!row || !row->collapsed_ || row->children_.empty())
        return line;
    const int shown = getLineOfItem(row);
    if (shown < 0)
        return line;
    row->collapsed_ = false;
    std::vector<CTreeItem*> children;
    children.reserve(row->children_.size());
    for (const auto& child : row->children_) {
        // One level opens: a child with children shows closed.
        if (!child->children_.empty())
            child->collapsed_ = true;
        children.push_back(child.get());
    }
    lines_.insert(lines_.begin() + shown + 1, children.begin(), children.end());
    renumber(shown + 1);
    return shown + static_cast<int>(children.size());
}

void ExtendedListCtrl::collapse(CTreeItem* row) {
    if (!row || row->children_.empty())
        return;
    row->collapsed_ = true;
    const int line = getLineOfItem(row);
    if (line < 0)
        return;
    const int end = shownSubtreeEnd(line);
    // Rows that lose their lines are marked closed, because reopening this row shows just its
    // direct children. A selection among them would point at a hidden row, so it is dropped.
    for (int i = line + 1; i < end; ++i) {
        if (!lines_[i]->children_.empty())
            lines_[i]->collapsed_ = true;
        if (lines_[i] == selected_)
            selected_ = nullptr;
    }
    lines_.erase(lines_.begin() + line + 1, lines_.begin() + end);
    renumber(line + 1);
}

// The lines go first and the row last: dropping the pointer that detach returns destroys the row
// with its subtree, and by then lines_ and selected_ must no longer refer to them.
void ExtendedListCtrl::deleteItemEx(CTreeItem* row, int line) {
    if (!row)
        return;
    const int shown = getLineOfItem(row);
    if (shown >= 0) {
        line = shown;
        const int end = shownSubtreeEnd(shown);
        for (int i = shown; i < end; ++i) {
            if (lines_[i] == selected_)
                selected_ = nullptr;
        }
        lines_.erase(lines_.begin() + shown, lines_.begin() + end);
        renumber(shown);
    }
    // The editor knows its cell by line number, so on a removed or moved line it would belong to
    // another row; an editor above the deleted row stays open.
    if (editor_ && shown >= 0 && editor_->line >= shown)
        editor_.reset();
    detach(row);
    if (shown >= 1)
        selectLine(line < lineCount() ? line : line - 1);
}

void ExtendedListCtrl::deleteAll() {
    editor_.reset();
    selected_ = nullptr;
    lines_.clear();
    roots_.clear();
}

// Passes ownership of the row to the caller; null when its parent, or roots_ for a root, does not
// hold it.
std::unique_ptr<ExtendedListCtrl::CTreeItem> ExtendedListCtrl::detach(CTreeItem* row) {
    auto& siblings = row->parent_ ? row->parent_->children_ : roots_;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [row](const std::unique_ptr<CTreeItem>& item) { return item.get() == row; });
    if (found == siblings.end())
        return nullptr;
    std::unique_ptr<CTreeItem> owned = std::move(*found);
    siblings.erase(found);
    return owned;
}

int ExtendedListCtrl::getRootIndex(const CTreeItem* row) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == row)
            return static_cast<int>(i);
    }
    return -1;
}

// A row that lost its line keeps its old number, so the number counts only while lines_ holds this
// very row at that place. That check replaces a search through the lines.
int ExtendedListCtrl::getLineOfItem(const CTreeItem* row) const {
    if (!row || row->line_ < 0 || row->line_ >= lineCount())
        return -1;
    return lines_[row->line_] == row ? row->line_ : -1;
}

ExtendedListCtrl::CTreeItem* ExtendedListCtrl::rowAt(int line) const {
    return line >= 0 && line < lineCount() ? lines_[line] : nullptr;
}

std::string ExtendedListCtrl::cellText(int line, int column) const {
    const CTreeItem* row = rowAt(line);
    if (!row)
        return {};
    return column == 0 ? row->data_->getItemText() : row->data_->getSubItemText(column - 1);
}

int ExtendedListCtrl::selectedLine() const {
    return getLineOfItem(selected_);
}

void ExtendedListCtrl::selectLine(int line) {
    selected_ = rowAt(line);
}

int ExtendedListCtrl::takeLineToShow() {
    const int line = lineToShow_;
    lineToShow_ = -1;
    return line;
}

void ExtendedListCtrl::renumber(int from) {
    for (int i = std::max(0, from); i < lineCount(); ++i)
        lines_[i]->line_ = i;
}

int ExtendedListCtrl::shownSubtreeEnd(int line) const {
    const int level = lines_[line]->level_;
    int end = line + 1;
    while (end < lineCount() && lines_[end]->level_ > level)
        ++end;
    return end;
}

ExtendedListCtrl::Hit ExtendedListCtrl::hitTest(int x, int y) const {
    Hit hit;
    hit.x = x;
    hit.y = y;
    if (y >= 0 && y / lineHeight_ < lineCount())
        hit.line = y / lineHeight_;
    int left = 0;
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
        if (x >= left && x < left + columns_[i].width) {
            hit.column = i;
            break;
        }
        left += columns_[i].width;
    }
    if (hit.line < 0)
        hit.column = -1;
    return hit;
}

// True means the button used up the click. When a hook refuses the opening or closing, the result
// is false, so leftButtonDown goes on to select the row.
bool ExtendedListCtrl::buttonTest(const Hit& hit) {
    CTreeItem* row = rowAt(hit.line);
    if (!row || row->children_.empty() || !showsTreePart(hit.line))
        return false;
    if (!buttonRect(hit.line).contains(hit.x, hit.y))
        return false;
    if (row->collapsed_) {
        if (!onItemExpanding(row, hit.line))
            return false;
        const int last = expand(row, hit.line);
        onItemExpanded(row, hit.line);
        showLine(last);
    } else {
        if (!onItemCollapsing(row))
            return false;
        collapse(row);
        onItemCollapsed(row);
        showLine(hit.line);
    }
    return true;
}

void ExtendedListCtrl::leftButtonDown(int x, int y) {
    const Hit hit = hitTest(x, y);
    if (!onItemClick(hit))
        return;
    if (buttonTest(hit) || hit.line < 0)
        return;
    // Right of the last column there is no column to take, so the current one stays while the row
    // is still selected.
    if (hit.column >= 0)
        currentColumn_ = hit.column;
    selectLine(hit.line);
    onCellClick(hit);
}

void ExtendedListCtrl::doubleClick(int x, int y) {
    const Hit hit = hitTest(x, y);
    if (!onItemClick(hit))
        return;
    if (buttonTest(hit) || hit.line < 0)
        return;
    // The selected row opens or closes, not the one under the pointer, so nothing happens without
    // a selection.
    const int line = selectedLine();
    CTreeItem* row = rowAt(line);
    if (!row || row->children_.empty())
        return;
    if (row->collapsed_) {
        if (!onItemExpanding(row, line))
            return;
        const int last = expand(row, line);
        onItemExpanded(row, line);
        showLine(last);
    } else {
        if (!onItemCollapsing(row))
            return;
        collapse(row);
        onItemCollapsed(row);
        showLine(0);
    }
}

void ExtendedListCtrl::expandAll(CTreeItem* row) {
    if (row->children_.empty())
        return;
    // expand closes the children that have children of their own, so each is opened by its own
    // call below. On a row already open it changes nothing, and the walk still reaches the deeper
    // levels.
    expand(row, getLineOfItem(row));
    for (const auto& child : row->children_)
        expandAll(child.get());
}

bool ExtendedListCtrl::keyDown(Key key) {
    const int line = selectedLine();
    CTreeItem* row = rowAt(line);
    switch (key) {
    case Key::Left:
        if (currentColumn_ > 0)
            --currentColumn_;
        return true;
    case Key::Right:
        if (currentColumn_ + 1 < static_cast<int>(columns_.size()))
            ++currentColumn_;
        return true;
    case Key::Enter:
        // A true answer from onEnterKey sends Enter on to the dialog, as does a missing selection.
        // On column 0 the key is used up without opening an editor.
        if (onEnterKey() || currentColumn_ < 0 || line < 0)
            return false;
        if (currentColumn_ > 0)
            editSubItem(line, currentColumn_);
        return true;
    case Key::Delete:
        // The row may be destroyed here; afterwards its pointer is only compared with null.
        if (row && onDeleteItem(row, line))
            deleteItemEx(row, line);
        return row != nullptr;
    case Key::ExpandAll:
        if (row && onExpandAllKey(row, line)) {
            expandAll(row);
            showLine(shownSubtreeEnd(getLineOfItem(row)) - 1);
        }
        return row != nullptr;
    case Key::Expand:
        if (row && onExpandKey(row, line))
            showLine(expand(row, line));
        return row != nullptr;
    case Key::Collapse:
        if (row && onCollapseKey(row, line))
            collapse(row);
        return row != nullptr;
    case Key::Other:
        break;
    }
    return false;
}

bool ExtendedListCtrl::editSubItem(int line, int column) {
    if (!rowAt(line) || column < 0)
        return false;
    InPlaceEditor editor;
    editor.kind = InPlaceEditor::Edit;
    editor.line = line;
    editor.column = column;
    editor.text = cellText(line, column);
    openEditor(editor);
    return true;
}

void ExtendedListCtrl::openEditor(const InPlaceEditor& editor) {
    editor_ = editor;
    showLine(editor.line);
}

void ExtendedListCtrl::endEdit(const std::optional<std::string>& text) {
    if (!editor_)
        return;
    // The editor is copied and closed before the hook runs, so an editor the hook opens, for
    // instance on a refused text, stays open.
    const InPlaceEditor ended = *editor_;
    editor_.reset();
    CTreeItem* row = rowAt(ended.line);
    if (text && row)
        onUpdateListViewItem(row, ended.column, *text);
}

void ExtendedListCtrl::onUpdateListViewItem(CTreeItem* row, int column, const std::string& text) {
    if (column == 0)
        row->data_->setItemText(text);
    else
        row->data_->setSubItemText(column - 1, text);
}

void ExtendedListCtrl::onCellClick(const Hit& hit) {
    if (hit.column >= 0)
        editSubItem(hit.line, hit.column);
}

ExtendedListCtrl::Rect ExtendedListCtrl::buttonRect(int line) const {
    const CTreeItem* row = rowAt(line);
    if (!row)
        return {};
    const int top = line * lineHeight_;
    const int x = stepMiddle(row->level_);
    const int ym = top + (lineHeight_ - buttonSize_) / 2 + indent_ / 2;
    const int width = indent_ / 2 + 3;
    const int height = buttonSize_ / 2 + 3;
    Rect rect;
    rect.left = x - width / 2;
    rect.top = ym - height / 2;
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    return rect;
}

bool ExtendedListCtrl::showsTreePart(int line) const {
    const CTreeItem* row = rowAt(line);
    if (!row)
        return false;
    return columns_.empty() || columns_[0].width >= row->level_ * indent_;
}

int ExtendedListCtrl::textStart(int line) const {
    const CTreeItem* row = rowAt(line);
    const int start = row ? row->level_ * indent_ + 2 : 2;
    return columns_.empty() ? start : std::min(start, columns_[0].width);
}

bool ExtendedListCtrl::hasLaterSibling(const CTreeItem* row) const {
    if (!row)
        return false;
    const auto& siblings = row->parent_ ? row->parent_->children_ : roots_;
    return !siblings.empty() && siblings.back().get() != row;
}

bool ExtendedListCtrl::continuesBelow(const CTreeItem* ancestor, int line) const {
    if (!ancestor || ancestor->collapsed_ || ancestor->children_.empty())
        return false;
    // A last child without a line gives -1, which is less than any valid line, so the answer is
    // then false.
    const int last = getLineOfItem(ancestor->children_.back().get());
    return last > line;
}

std::string ExtendedListCtrl::fitText(const std::string& text, int available, int margin, const MeasureText& measure) {
    if (margin + measure(text) < available)
        return text;
    const std::vector<std::size_t> starts = characterStarts(text);
    if (starts.empty())
        return text;
    const int dots = measure("...");
    // The whole text is known not to fit, so the search starts one character shorter. The last
    // remaining character is kept unmeasured, so the result can still be wider than the space.
    std::size_t kept = starts.size() > 1 ? starts.size() - 1 : 1;
    // At 10 per character, margin 4 and 60 available, "abcdefgh" needs 84; with 30 for the dots,
    // two letters need 54, so the result is "ab...".
    while (kept > 1) {
        const std::string rest = text.substr(0, kept < starts.size() ? starts[kept] : text.size());
        if (margin + dots + measure(rest) < available)
            break;
        --kept;
    }
    return text.substr(0, kept < starts.size() ? starts[kept] : text.size()) + "...";
}

}  // namespace gui
