#pragma once
// The tree-grid: a tree of rows shown as the lines of a multi-column list.
// Column 0 holds each row's name indented by its level, with tree lines and a
// plus/minus button on rows that have children; the further columns hold the
// row's values. Only the rows of expanded branches have lines. This model
// makes every decision (which lines exist, what a click, double click or key
// does, which in-place editor opens where, how a long text is cut); the
// toolkit view only paints its lines and hosts its editor.
//
// Coordinates are the list's content coordinates: x from the left edge of
// column 0, y from the top of line 0 (the view removes scrolling and header).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/common/item_info.h"

namespace gui {

class ExtendedListCtrl {
public:
    class CTreeItem {
    public:
        const std::vector<std::unique_ptr<CTreeItem>>& children() const { return children_; }
        CTreeItem* parent() const { return parent_; }
        CItemInfo* data() const { return data_.get(); }
        bool isCollapsed() const { return collapsed_; }
        // The row's line while it is shown.
        int line() const { return line_; }
        // 1 for a root row.
        int level() const { return level_; }

    private:
        friend class ExtendedListCtrl;
        std::vector<std::unique_ptr<CTreeItem>> children_;
        CTreeItem* parent_ = nullptr;
        std::unique_ptr<CItemInfo> data_;
        bool collapsed_ = false;
        int line_ = -1;
        int level_ = 1;
    };

    enum class Align { Left, Right, Center };
    struct Column {
        std::string title;
        int width = 100;
        Align align = Align::Left;
    };

    // Where the mouse was: the line (-1 on none) and the column under it.
    struct Hit {
        int line = -1;
        int column = -1;
        int x = 0;
        int y = 0;
    };

    // The keys the control reacts to. Keypad *, + and - expand all, expand
    // and collapse.
    enum class Key { Left, Right, Enter, Delete, ExpandAll, Expand, Collapse, Other };

    // An open in-place editor: an edit box or a drop-down list over a cell.
    struct InPlaceEditor {
        enum Kind { Edit, Combo };
        Kind kind = Edit;
        int line = 0;
        int column = 0;
        std::string text;
        std::vector<std::string> choices;
        // Opened again on a refused text: the whole text starts selected.
        bool selectAll = false;
    };

    using MeasureText = std::function<int(const std::string&)>;

    ExtendedListCtrl() = default;
    virtual ~ExtendedListCtrl();
    ExtendedListCtrl(const ExtendedListCtrl&) = delete;
    ExtendedListCtrl& operator=(const ExtendedListCtrl&) = delete;

    // Columns and geometry.
    void insertColumn(const Column& column) { columns_.push_back(column); }
    const std::vector<Column>& columns() const { return columns_; }
    void setColumnWidth(int column, int width);
    int columnLeft(int column) const;
    int indent() const { return indent_; }
    int buttonSize() const { return buttonSize_; }
    int lineHeight() const { return lineHeight_; }
    void setLineHeight(int height) { lineHeight_ = height > 0 ? height : 1; }
    // The width of the editor button at a selected cell's right end (the
    // height of a scroll-bar arrow).
    int cellButtonWidth() const { return cellButtonWidth_; }
    void setCellButtonWidth(int width) { cellButtonWidth_ = width; }

    // Rows. Null row data stands for an empty one.
    CTreeItem* insertRootItem(std::unique_ptr<CItemInfo> data);
    // Null without a parent. Hidden children mark the parent collapsed.
    CTreeItem* insertItem(CTreeItem* parent, std::unique_ptr<CItemInfo> data, bool show);
    // One level of a collapsed row with children opens below its line;
    // returns the line of the last child shown (the row's own line when
    // nothing opened).
    int expand(CTreeItem* row, int line);
    // The row and every expanded row below it close.
    void collapse(CTreeItem* row);
    // The row and its subtree leave the list. Unless it stood on line 0, the
    // line that moved up, or the line before at the end, is selected.
    void deleteItemEx(CTreeItem* row, int line);
    void deleteAll();

    CItemInfo* getData(const CTreeItem* row) const { return row ? row->data() : nullptr; }
    CTreeItem* getParentItem(const CTreeItem* row) const { return row ? row->parent() : nullptr; }
    int getRootIndex(const CTreeItem* row) const;
    bool itemHasChildren(const CTreeItem* row) const { return row && !row->children().empty(); }
    // -1 when the row has no line.
    int getLineOfItem(const CTreeItem* row) const;
    const std::vector<std::unique_ptr<CTreeItem>>& rootItems() const { return roots_; }

    // Lines.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Null past the lines.
    CTreeItem* rowAt(int line) const;
    // The text of a cell (column 0 the name).
    std::string cellText(int line, int column) const;
    int selectedLine() const;
    void selectLine(int line);
    int currentColumn() const { return currentColumn_; }
    // The line the view is asked to scroll into sight (-1: none); taking it
    // clears the request.
    int takeLineToShow();
    int lineToShow() const { return lineToShow_; }

    // Mouse and keys.
    Hit hitTest(int x, int y) const;
    void leftButtonDown(int x, int y);
    void doubleClick(int x, int y);
    // Keys before the list handles them: true when the key is used up, false
    // when it goes on to the dialog (Enter then presses its default button).
    bool keyDown(Key key);

    // The in-place editor, while one is open.
    const std::optional<InPlaceEditor>& editor() const { return editor_; }
    // Opens an edit box on the cell; false when the line does not exist.
    bool editSubItem(int line, int column);
    // The editor ends: with its text when committed, without when cancelled
    // (Escape). Only a committed text reaches the row.
    void endEdit(const std::optional<std::string>& text);

    // Drawing decisions.
    struct Rect {
        int left = 0;
        int top = 0;
        int right = 0;  // exclusive
        int bottom = 0;
        bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    };
    // The middle of the k-th indentation step.
    int stepMiddle(int k) const { return k * indent_ - indent_ / 2; }
    // The plus/minus square of the row on that line.
    Rect buttonRect(int line) const;
    // Tree lines and the button are drawn only when column 0 holds the
    // row's whole indentation.
    bool showsTreePart(int line) const;
    // Where the name starts: past the indentation, within column 0.
    int textStart(int line) const;
    bool hasLaterSibling(const CTreeItem* row) const;
    // Whether an ancestor of the row on that line has a child on a later
    // line (its tree line runs on through this line).
    bool continuesBelow(const CTreeItem* ancestor, int line) const;

    // The text shortened to fit: unchanged when margin + its width is less
    // than the available width; otherwise characters go from its end until
    // margin + "..." + the rest fit, keeping at least the first character,
    // and "..." is appended.
    static std::string fitText(const std::string& text, int available, int margin, const MeasureText& measure);

protected:
    // Hooks a derived control overrides; the base allows everything.
    virtual void onUpdateListViewItem(CTreeItem* row, int column, const std::string& text);
    virtual void onCellClick(const Hit& hit);
    virtual bool onItemExpanding(CTreeItem*, int) { return true; }
    virtual void onItemExpanded(CTreeItem*, int) {}
    virtual bool onItemCollapsing(CTreeItem*) { return true; }
    virtual void onItemCollapsed(CTreeItem*) {}
    virtual bool onDeleteItem(CTreeItem*, int) { return true; }
    virtual bool onExpandAllKey(CTreeItem*, int) { return true; }
    virtual bool onCollapseKey(CTreeItem*, int) { return true; }
    virtual bool onExpandKey(CTreeItem*, int) { return true; }
    virtual bool onEnterKey() { return false; }
    virtual bool onItemClick(const Hit&) { return true; }

    void setIndent(int indent) { indent_ = indent; }
    void setButtonSize(int size) { buttonSize_ = size; }
    void openEditor(const InPlaceEditor& editor);
    void showLine(int line) { lineToShow_ = line; }

private:
    bool buttonTest(const Hit& hit);
    void expandAll(CTreeItem* row);
    void renumber(int from);
    int shownSubtreeEnd(int line) const;
    std::unique_ptr<CTreeItem> detach(CTreeItem* row);

    std::vector<std::unique_ptr<CTreeItem>> roots_;
    std::vector<CTreeItem*> lines_;
    std::vector<Column> columns_;
    CTreeItem* selected_ = nullptr;
    std::optional<InPlaceEditor> editor_;
    int indent_ = 0;
    int buttonSize_ = 0;
    int lineHeight_ = 20;
    int cellButtonWidth_ = 17;
    int currentColumn_ = 0;
    int lineToShow_ = -1;
};

}  // namespace gui
