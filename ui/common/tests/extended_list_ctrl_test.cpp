/*
 * Drives the tree-grid without a window, through pixel clicks and keys, and reads back the lines
 * it would show. The fixture fills a small tree whose rows start closed; a test then opens,
 * closes, edits or deletes rows and compares the first column's texts from top to bottom. Lines
 * are 20 pixels high and the columns 150 and 100 wide, so a click's coordinates decide both its
 * line and its column.
 */
#include "ui/common/extended_list_ctrl.h"

#include <gtest/gtest.h>

namespace {

using gui::CItemInfo;
using gui::ExtendedListCtrl;
using Key = ExtendedListCtrl::Key;

// A tree-grid with the property list's 16-pixel steps, 20-pixel lines and
// two columns.
class TreeGrid : public ExtendedListCtrl {
public:
    TreeGrid() {
        setIndent(16);
        setButtonSize(16);
        setLineHeight(20);
        insertColumn({"Параметр", 150, Align::Left});
        insertColumn({"Значение", 100, Align::Left});
    }
};

// Sub-item 0 is the grid's column 1, the first one after the name: row B shows "B" and "vB".
std::unique_ptr<CItemInfo> named(const std::string& name) {
    auto info = std::make_unique<CItemInfo>();
    info->setItemText(name);
    info->setSubItemText(0, "v" + name);
    return info;
}

// A (a1 (a11, a12), a2), B, C (c1): filled hidden, as the property list fills.
struct Fixture {
    TreeGrid grid;
    ExtendedListCtrl::CTreeItem* a;
    ExtendedListCtrl::CTreeItem* a1;
    ExtendedListCtrl::CTreeItem* c;
    Fixture() {
        a = grid.insertRootItem(named("A"));
        a1 = grid.insertItem(a, named("a1"), false);
        grid.insertItem(a1, named("a11"), false);
        grid.insertItem(a1, named("a12"), false);
        grid.insertItem(a, named("a2"), false);
        grid.insertRootItem(named("B"));
        c = grid.insertRootItem(named("C"));
        grid.insertItem(c, named("c1"), false);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        for (int line = 0; line < grid.lineCount(); ++line)
            shown.push_back(grid.cellText(line, 0));
        return shown;
    }
    // A click at the middle of the plus square of a line.
    void clickButton(int line) {
        // The square is asked for at click time, because opening or closing a row moves the lines
        // below it.
        const auto rect = grid.buttonRect(line);
        grid.leftButtonDown((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
};

using Names = std::vector<std::string>;

TEST(ExtendedListCtrl, AfterAFillOnlyTopLevelRowsShowClosed) {
    Fixture f;
    EXPECT_EQ((Names{"A", "B", "C"}), f.names());
    EXPECT_TRUE(f.a->isCollapsed());
    // A row under a closed parent has no line, which is reported as -1.
    EXPECT_EQ(-1, f.grid.getLineOfItem(f.a1));
    EXPECT_EQ(2, f.grid.getRootIndex(f.c));
}

TEST(ExtendedListCtrl, TheButtonSquareIsElevenPixelsAndExpandsOneLevel) {
    Fixture f;
    const auto rect = f.grid.buttonRect(0);
    EXPECT_EQ(11, rect.right - rect.left);
    EXPECT_EQ(11, rect.bottom - rect.top);
    f.clickButton(0);
    EXPECT_EQ((Names{"A", "a1", "a2", "B", "C"}), f.names());
    EXPECT_EQ(2, f.grid.takeLineToShow());  // its last child
    EXPECT_EQ(-1, f.grid.selectedLine());   // the button click selects nothing
    // Beside the square the click selects the line.
    f.grid.leftButtonDown(rect.right + 2, 25);
    EXPECT_EQ(1, f.grid.selectedLine());
}

TEST(ExtendedListCtrl, CollapseThenExpandShowsDirectChildrenOnly) {
    Fixture f;
    f.clickButton(0);
    f.clickButton(1);  // a1
    EXPECT_EQ((Names{"A", "a1", "a11", "a12", "a2", "B", "C"}), f.names());
    // Closing A closes a1 as well, so the next opening brings back a1 and a2 but not a11 and a12.
    f.clickButton(0);
    EXPECT_EQ((Names{"A", "B", "C"}), f.names());
    f.clickButton(0);
    EXPECT_EQ((Names{"A", "a1", "a2", "B", "C"}), f.names());
    EXPECT_TRUE(f.a1->isCollapsed());
}

TEST(ExtendedListCtrl, CollapsingByDoubleClickShowsLineZero) {
    Fixture f;
    f.grid.leftButtonDown(100, 45);  // select C
    f.grid.doubleClick(100, 45);
    EXPECT_EQ((Names{"A", "B", "C", "c1"}), f.names());
    EXPECT_EQ(3, f.grid.takeLineToShow());
    f.grid.doubleClick(100, 45);
    EXPECT_EQ((Names{"A", "B", "C"}), f.names());
    EXPECT_EQ(0, f.grid.takeLineToShow());
}

TEST(ExtendedListCtrl, ALongNameEndsInDotsKeepingItsFirstCharacter) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a Cyrillic letter
    // counts once, at 7 pixels.
    const auto measure = [](const std::string& text) {
        int characters = 0;
        for (const char ch : text)
            characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        return characters * 7;
    };
    EXPECT_EQ("Высота", ExtendedListCtrl::fitText("Высота", 100, 4, measure));
    // Margin 4, dots 21 and ten letters 70 make 95; an eleventh letter would make 102 and pass the
    // width of 100.
    const std::string fitted = ExtendedListCtrl::fitText("Высота лестницы(H)", 100, 4, measure);
    EXPECT_EQ("Высота лес...", fitted);  // 4 + 21 + 70 < 100
    // Even a width too small for the dots keeps one letter before them.
    EXPECT_EQ("В...", ExtendedListCtrl::fitText("Высота", 5, 4, measure));
}

TEST(ExtendedListCtrl, LeftAtTheFirstAndRightAtTheLastColumnChangeNothing) {
    Fixture f;
    EXPECT_TRUE(f.grid.keyDown(Key::Left));
    EXPECT_EQ(0, f.grid.currentColumn());
    EXPECT_TRUE(f.grid.keyDown(Key::Right));
    // The second Right finds the current column already at 1, the last one, and leaves it there.
    EXPECT_TRUE(f.grid.keyDown(Key::Right));
    EXPECT_EQ(1, f.grid.currentColumn());
}

TEST(ExtendedListCtrl, DeleteRemovesTheSubtreeAndSelectsTheLineThatMovedUp) {
    Fixture f;
    f.clickButton(0);
    f.clickButton(1);                 // A a1 a11 a12 a2 B C
    f.grid.leftButtonDown(100, 25);   // a1
    EXPECT_TRUE(f.grid.keyDown(Key::Delete));
    EXPECT_EQ((Names{"A", "a2", "B", "C"}), f.names());
    EXPECT_EQ(1, f.grid.selectedLine());
    f.grid.selectLine(3);             // C at the end
    f.grid.keyDown(Key::Delete);
    EXPECT_EQ((Names{"A", "a2", "B"}), f.names());
    EXPECT_EQ(2, f.grid.selectedLine());
    f.grid.selectLine(0);             // line 0: the list view's own selection, none
    f.grid.keyDown(Key::Delete);
    EXPECT_EQ((Names{"B"}), f.names());
    EXPECT_EQ(-1, f.grid.selectedLine());
}

TEST(ExtendedListCtrl, KeypadExpandsAllAndCollapses) {
    Fixture f;
    f.grid.selectLine(0);
    f.grid.keyDown(Key::ExpandAll);
    EXPECT_EQ((Names{"A", "a1", "a11", "a12", "a2", "B", "C"}), f.names());
    EXPECT_EQ(4, f.grid.takeLineToShow());
    f.grid.keyDown(Key::Collapse);
    EXPECT_EQ((Names{"A", "B", "C"}), f.names());
    // Unlike ExpandAll, Expand opens one level, so a1 comes back closed.
    f.grid.keyDown(Key::Expand);
    EXPECT_EQ((Names{"A", "a1", "a2", "B", "C"}), f.names());
}

TEST(ExtendedListCtrl, EnterEditsTheCurrentColumnAndACommitReachesTheRow) {
    Fixture f;
    f.grid.leftButtonDown(200, 25);  // B's value: the base opens an edit box at once
    ASSERT_TRUE(f.grid.editor());
    EXPECT_EQ("vB", f.grid.editor()->text);
    // An edit ended without a text leaves the cell as it was; one ended with a text writes it.
    f.grid.endEdit(std::nullopt);  // Escape
    EXPECT_EQ("vB", f.grid.cellText(1, 1));
    EXPECT_TRUE(f.grid.keyDown(Key::Enter));
    ASSERT_TRUE(f.grid.editor());
    f.grid.endEdit(std::string("new"));
    EXPECT_EQ("new", f.grid.cellText(1, 1));
    EXPECT_FALSE(f.grid.editor());
}

TEST(ExtendedListCtrl, ANarrowFirstColumnHidesTheTreePart) {
    Fixture f;
    f.grid.setColumnWidth(0, 10);
    EXPECT_FALSE(f.grid.showsTreePart(0));
    // The click still goes to the middle of the rectangle the grid reports, and must open nothing.
    f.clickButton(0);  // no button drawn, none to press
    EXPECT_EQ((Names{"A", "B", "C"}), f.names());
    EXPECT_EQ(10, f.grid.textStart(0));
}

}  // namespace
