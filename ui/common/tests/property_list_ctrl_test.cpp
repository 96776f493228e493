/*
 * Runs the property list over a dialog's own variables and checks what reaches them and what the
 * rows show afterwards. Items bound to the variables go into a tree, fill turns the tree into
 * rows, and a click or key opens an editor or a dialog on a row. A committed text goes through the
 * row's item into the variable, and then the rows are read again, hidden ones too. A refused text
 * leaves the variable alone and brings the editor back.
 */
#include "ui/common/property_list_ctrl.h"

#include <gtest/gtest.h>

#include "platform/surface/headless_ui.h"

namespace {

using gui::PropertyListCtrl;
using Key = gui::ExtendedListCtrl::Key;

// A dialog's working object and its rows: a group "Размеры" with the width
// and its derived double width, a read-only name, a yes/no flag, a file and
// a dialog button.
struct Dialog {
    int width = 100;
    int doubleWidth = 200;
    std::string name = "Профиль";
    bool shown = true;
    std::string texture = "old.tga";
    int dialogRuns = 0;

    std::shared_ptr<gui::IntListItemData> widthItem;
    gui::PropertyItemTree tree;
    // The second width is what 300 leaves after the first column and 17: 300 - 150 - 17 = 133.
    PropertyListCtrl list{300, 17};  // columns 150 and 133

    // The items keep addresses of this object's variables and the dialog's function captures this,
    // so a Dialog must stay where it was built: a copy's rows would still write to the first one.
    Dialog() {
        auto group = std::make_shared<gui::ListItemData>();
        group->setName("Размеры");
        auto* groupNode = tree.add(nullptr, group);
        widthItem = std::make_shared<gui::IntListItemData>();
        widthItem->setName("Ширина");
        widthItem->bind(&width);
        tree.add(groupNode, widthItem);
        auto derived = std::make_shared<gui::IntListItemData>();
        derived->setName("Двойная ширина");
        derived->bind(&doubleWidth);
        derived->setReadOnly(true);
        tree.add(groupNode, derived);
        auto nameItem = std::make_shared<gui::StringListItemData>();
        nameItem->setName("Название");
        nameItem->bind(&name);
        nameItem->setReadOnly(true);
        tree.add(nullptr, nameItem);
        auto flag = std::make_shared<gui::ComboBoolListItemData>();
        flag->setName("Показывать");
        flag->bind(&shown);
        tree.add(nullptr, flag);
        auto file = std::make_shared<gui::OpenFileDlgItemData>();
        file->setName("Текстура");
        file->setFileKind(platform::FileKind::Picture);
        file->bind(&texture);
        tree.add(nullptr, file);
        auto dialog = std::make_shared<gui::DlgListItemData>();
        dialog->setName("Цвет");
        dialog->setDialog([this] { ++dialogRuns; });
        tree.add(nullptr, dialog);
        list.setLineHeight(20);
        list.fill(tree);
    }
    static int y(int line) { return line * 20 + 10; }
    // The middle of the value cell and of its button at the right end.
    static constexpr int kValueX = 200;
    // The value column ends at 150 + 133 = 283; x = 278 is 5 pixels inside that edge, on the
    // button, while x = 200 is on the cell's text.
    static constexpr int kButtonX = 150 + 133 - 5;
};

TEST(PropertyListCtrl, FillsTopLevelRowsWithGroupsClosed) {
    Dialog d;
    // The seven items make five lines, since the two widths are hidden in the closed group.
    ASSERT_EQ(5, d.list.lineCount());
    EXPECT_EQ("Размеры", d.list.cellText(0, 0));
    EXPECT_EQ("Показывать", d.list.cellText(2, 0));
    EXPECT_EQ("Да", d.list.cellText(2, 1));
    EXPECT_EQ("Параметр", d.list.columns()[0].title);
    EXPECT_EQ(133, d.list.columns()[1].width);
}

TEST(PropertyListCtrl, NameColumnGroupsAndReadOnlyRowsOpenNoEditor) {
    Dialog d;
    d.list.leftButtonDown(60, Dialog::y(2));  // the name column of an editable row
    d.list.leftButtonDown(Dialog::kValueX, Dialog::y(0));  // the group
    d.list.leftButtonDown(Dialog::kValueX, Dialog::y(1));  // read-only
    EXPECT_FALSE(d.list.editor());
    for (int line : {0, 1}) {
        d.list.selectLine(line);
        EXPECT_FALSE(d.list.keyDown(Key::Enter)) << line;  // handled by the list: it goes on to the dialog
        EXPECT_FALSE(d.list.editor()) << line;
    }
}

TEST(PropertyListCtrl, ACommittedEditWritesTheFieldAndReReadsHiddenRows) {
    Dialog d;
    d.list.selectLine(0);
    d.list.keyDown(Key::Expand);  // Размеры, Ширина, Двойная ширина, ...
    d.list.leftButtonDown(Dialog::kValueX, Dialog::y(1));
    ASSERT_TRUE(d.list.editor());
    EXPECT_EQ("100", d.list.editor()->text);
    d.list.endEdit(std::nullopt);  // Escape commits nothing
    EXPECT_EQ(100, d.width);
    d.list.leftButtonDown(Dialog::kValueX, Dialog::y(1));
    // Changed without telling the list: the row can show 0 only if the commit below reads other
    // rows again besides the edited one.
    d.doubleWidth = 0;
    d.list.endEdit(std::string("150"));
    EXPECT_EQ(150, d.width);
    EXPECT_EQ("150", d.list.cellText(1, 1));
    EXPECT_EQ("0", d.list.cellText(2, 1));  // every row read again
    d.list.selectLine(0);
    d.list.keyDown(Key::Collapse);
    d.doubleWidth = 300;
    d.list.leftButtonDown(Dialog::kValueX, Dialog::y(2));  // Показывать: a drop-down list
    ASSERT_TRUE(d.list.editor());
    EXPECT_EQ(gui::ExtendedListCtrl::InPlaceEditor::Combo, d.list.editor()->kind);
    EXPECT_EQ(2u, d.list.editor()->choices.size());
    d.list.endEdit(std::string("Нет"));
    EXPECT_FALSE(d.shown);
    // The hidden derived row took its field's value too.
    d.list.selectLine(0);
    d.list.keyDown(Key::Expand);
    // The row was hidden when the flag was committed, yet it shows 300 once opened, without
    // another edit in between.
    EXPECT_EQ("300", d.list.cellText(2, 1));
}

TEST(PropertyListCtrl, EnterEditsTheValueColumnWhateverTheCurrentColumn) {
    Dialog d;
    d.list.leftButtonDown(60, Dialog::y(2));
    EXPECT_EQ(0, d.list.currentColumn());
    // False does not mean the key was ignored: the editor is open afterwards, on column 1, though
    // the click had made column 0 current.
    EXPECT_FALSE(d.list.keyDown(Key::Enter));
    ASSERT_TRUE(d.list.editor());
    EXPECT_EQ(1, d.list.editor()->column);
}

TEST(PropertyListCtrl, OnlyTheButtonOfADialogCellOpensItsDialog) {
    Dialog d;
    std::optional<platform::FileKind> askedKind;
    // Stands for the file dialog: it notes the kind asked for and answers at once, true meaning a
    // file was chosen and path holds it.
    d.list.chooseFile = [&](platform::FileKind kind, std::string& path) {
        askedKind = kind;
        path = "/tmp/new.tga";
        return true;
    };
    d.list.leftButtonDown(Dialog::kValueX, Dialog::y(4));
    d.list.leftButtonDown(Dialog::kValueX, Dialog::y(3));
    EXPECT_EQ(0, d.dialogRuns);
    EXPECT_EQ("old.tga", d.texture);
    d.list.leftButtonDown(Dialog::kButtonX, Dialog::y(4));
    EXPECT_EQ(1, d.dialogRuns);
    d.width = 7;  // changed behind the list: a chosen file re-reads every row
    d.list.leftButtonDown(Dialog::kButtonX, Dialog::y(3));
    EXPECT_EQ(platform::FileKind::Picture, askedKind);
    EXPECT_EQ("/tmp/new.tga", d.texture);
    EXPECT_EQ("/tmp/new.tga", d.list.cellText(3, 1));
    d.list.selectLine(0);
    d.list.keyDown(Key::Expand);
    // The width row was hidden while the file was chosen, and still shows the 7 set before.
    EXPECT_EQ("7", d.list.cellText(1, 1));
    EXPECT_FALSE(d.list.editor());
}

TEST(PropertyListCtrl, ARefusedTextNamesTheRowsRangeAndKeepsTheUserInTheCell) {
    platform::HeadlessUiScope ui;
    Dialog d;
    // The range is set after the list was filled; it still counts, because the item is shared with
    // the row and asked at commit.
    d.widthItem->setRange(gui::NumberRange(1, 500, true));
    d.list.selectLine(0);
    d.list.keyDown(Key::Expand);
    // The first text is a number beyond the range, the second has a letter o in it, and they get
    // different wordings below, in this order.
    for (const char* typed : {"99999999999999999999", "22o"}) {
        d.list.leftButtonDown(Dialog::kValueX, Dialog::y(1));
        d.list.endEdit(std::string(typed));
        EXPECT_EQ(100, d.width) << typed;
        EXPECT_EQ("100", d.list.cellText(1, 1)) << typed;
        // The editor is open again with the refused text, fully selected, so that typing replaces
        // it.
        ASSERT_TRUE(d.list.editor()) << typed;
        EXPECT_EQ(typed, d.list.editor()->text);
        EXPECT_TRUE(d.list.editor()->selectAll);
        // Leaves the reopened editor without a commit, so the next text starts from a closed one
        // and adds one message of its own.
        d.list.endEdit(std::nullopt);
    }
    ASSERT_EQ(2u, ui->messages().size());
    EXPECT_EQ("Введите число от 1 до 500.", ui->messages()[0].text);
    EXPECT_EQ("Введите целое число от 1 до 500.", ui->messages()[1].text);
    d.list.leftButtonDown(Dialog::kValueX, Dialog::y(1));
    d.list.endEdit(std::string("220"));
    EXPECT_EQ(220, d.width);
    EXPECT_FALSE(d.list.editor());
}

TEST(PropertyListCtrl, DeleteKeepsTheRows) {
    Dialog d;
    d.list.selectLine(2);
    // The plain tree-grid removes the selected row on this key; here the rows stand for a dialog's
    // variables and stay.
    d.list.keyDown(Key::Delete);
    EXPECT_EQ(5, d.list.lineCount());
}

}  // namespace
