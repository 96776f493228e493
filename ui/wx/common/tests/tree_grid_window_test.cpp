// The tree-grid view on the test display: mouse events reach the model at
// the right content point, an in-place editor opens over the clicked cell
// and its committed text lands in the bound field.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface/headless_ui.h"
#include "ui/common/property_list_ctrl.h"
#include "ui/wx/tests/wx_test_app.h"
#include "ui/wx/common/tree_grid_window.h"

namespace {

using gui::testing::pump;

// The headless messages, with a look at the list while each one is up.
class WatchingUi : public platform::HeadlessUi {
public:
    // Called at each message when set; left empty, the class acts as its base does.
    std::function<void()> whileShown;
    std::optional<MessageResult::MessageResultsEnum> showMessage(const std::string& text,
                                                                 MessageType::MessageTypesEnum kind) override
    {
        // Runs before the base answers, while the code that raised the message is still waiting
        // for it.
        if (whileShown)
            whileShown();
        return HeadlessUi::showMessage(text, kind);
    }
};

// Hands the edit a Return directly as wxEVT_CHAR_HOOK, so the test needs no real key press on the
// display.
void pressReturn(wxWindow* edit)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = WXK_RETURN;
    event.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(event);
}

// Shows a list of a closed group "Размеры", holding the number "Ширина", and a yes/no row
// "Показывать" beside it. Line numbers count the visible rows: at first the group is 0 and
// "Показывать" is 1; with the group open, "Ширина" is 1 and "Показывать" moves to 2.
class TreeGridWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gui::testing::startWx())
            GTEST_SKIP() << "no display";
        auto group = std::make_shared<gui::ListItemData>();
        group->setName("Размеры");
        auto* node = tree.add(nullptr, group);
        auto widthItem = std::make_shared<gui::IntListItemData>();
        widthItem->setName("Ширина");
        widthItem->bind(&width);
        tree.add(node, widthItem);
        auto flag = std::make_shared<gui::ComboBoolListItemData>();
        flag->setName("Показывать");
        flag->bind(&shown);
        tree.add(nullptr, flag);
        list.fill(tree);
        frame = new wxFrame(nullptr, wxID_ANY, "tree grid");
        window = new gui::TreeGridWindow(frame, list, wxSize(300, 200));
        frame->SetClientSize(300, 200);
        frame->Show();
        pump();
    }
    void TearDown() override
    {
        // TearDown runs after a skipped SetUp too, when no frame was made.
        if (!frame)
            return;
        // A frame's Destroy waits for the event loop; pump lets it finish while the list the
        // window refers to still exists.
        frame->Destroy();
        pump();
    }

    void click(int line, int x, bool twice = false)
    {
        const wxPoint at = window->toWindow(wxPoint(x, line * list.lineHeight() + list.lineHeight() / 2));
        wxMouseEvent event(twice ? wxEVT_LEFT_DCLICK : wxEVT_LEFT_DOWN);
        event.SetPosition(at);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
        pump();
    }

    // The items write through pointers to these two values; declared before tree and list, they
    // are destroyed after them.
    int width = 100;
    bool shown = true;
    gui::PropertyItemTree tree;
    gui::PropertyListCtrl list{300, 17};
    wxFrame* frame = nullptr;
    gui::TreeGridWindow* window = nullptr;
};

TEST_F(TreeGridWindowTest, TheButtonSquareOpensAGroupAndAValueCellItsEditor)
{
    ASSERT_EQ(2, list.lineCount());
    const auto square = list.buttonRect(0);
    click(0, (square.left + square.right) / 2);
    ASSERT_EQ(3, list.lineCount());
    EXPECT_EQ("Ширина", list.cellText(1, 0));
    EXPECT_EQ(nullptr, window->editorWindow());

    // An x of 200 falls in the second column, where the value is.
    click(1, 200);
    auto* edit = dynamic_cast<wxTextCtrl*>(window->editorWindow());
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ("100", edit->GetValue().utf8_string());
    // Over the value cell of line 1.
    EXPECT_EQ(list.columnLeft(1), edit->GetPosition().x);
    edit->SetValue("250");
    window->finishEditor(true);
    pump();
    EXPECT_EQ(250, width);
    EXPECT_EQ("250", list.cellText(1, 1));
    EXPECT_EQ(nullptr, window->editorWindow());

    // Nothing new is typed this time: closing the editor without a commit must leave the 250
    // alone.
    click(1, 200);
    ASSERT_NE(nullptr, window->editorWindow());
    window->finishEditor(false);  // Escape
    EXPECT_EQ(250, width);
}

TEST_F(TreeGridWindowTest, ADropDownCellOffersItsChoicesAndPaintsWithoutAnEditor)
{
    click(1, 200);
    ASSERT_NE(nullptr, window->editorWindow());
    EXPECT_EQ(gui::ExtendedListCtrl::InPlaceEditor::Combo, list.editor()->kind);
    window->finishEditor(false);
    window->Refresh();
    // Refresh only marks the window for painting; Update asks for it right away, now that no
    // editor covers the cell.
    window->Update();
    pump();
    EXPECT_TRUE(shown);
}

TEST_F(TreeGridWindowTest, ClickingAnotherCellEndsTheEditAndKeepsTheNewEditorOpen)
{
    const auto square = list.buttonRect(0);
    click(0, (square.left + square.right) / 2);
    click(1, 200);
    auto* edit = dynamic_cast<wxTextCtrl*>(window->editorWindow());
    ASSERT_NE(nullptr, edit);
    edit->SetValue("120");
    click(2, 200);  // "Показывать": the edit commits, a drop-down list opens
    pump();
    // No finishEditor call was made: the click on the other cell committed the text by itself.
    EXPECT_EQ(120, width);
    ASSERT_NE(nullptr, window->editorWindow());
    // A Combo shows that this is the new cell's editor, as the number was edited in a text box.
    EXPECT_EQ(gui::ExtendedListCtrl::InPlaceEditor::Combo, list.editor()->kind);
}

TEST_F(TreeGridWindowTest, TextThatIsNoNumberKeepsTheUserInTheCellWithItSelected)
{
    // Collects the messages, so that the refusal can be counted and read.
    platform::HeadlessUiScope ui;
    const auto square = list.buttonRect(0);
    click(0, (square.left + square.right) / 2);
    click(1, 200);
    auto* edit = dynamic_cast<wxTextCtrl*>(window->editorWindow());
    ASSERT_NE(nullptr, edit);
    // The second character is a letter, not a zero, so this is no whole number.
    edit->SetValue("3o00");
    EXPECT_FALSE(window->finishEditor(true));
    pump();
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите целое число от -2147483648 до 2147483647.", ui->messages()[0].text);
    EXPECT_EQ(100, width);
    EXPECT_EQ("100", list.cellText(1, 1));
    // Looked up afresh, so this test does not depend on the refusal keeping the same box; the next
    // test checks that.
    auto* again = dynamic_cast<wxTextCtrl*>(window->editorWindow());
    ASSERT_NE(nullptr, again);
    EXPECT_EQ("3o00", again->GetValue().utf8_string());
    long from = 0;
    long to = 0;
    again->GetSelection(&from, &to);
    EXPECT_EQ(0, from);
    // From 0 to 4 is all of "3o00", so the next key typed replaces it.
    EXPECT_EQ(4, to);
    again->SetValue("120");
    EXPECT_TRUE(window->finishEditor(true));
    pump();
    EXPECT_EQ(120, width);
}

// A refused text never leaves the screen: the edit box that holds it stays
// over the cell while the message is up and after it, so the cell cannot
// look as if it held its old value while the refused text waits; what the
// box sent before the refusal (the focus the message took) ends nothing, and
// a good text typed into it commits.
TEST_F(TreeGridWindowTest, ARefusedTextStaysInItsEditBoxUntilAGoodOneReplacesIt)
{
    auto ui = std::make_shared<WatchingUi>();
    // Remembers the interface in use before the watching one goes in, and puts it back however the
    // test ends, also when a failed ASSERT returns early.
    struct Reinstall {
        std::shared_ptr<platform::UserInterface> previous = platform::userInterface();
        ~Reinstall() { platform::installUserInterface(previous); }
    } reinstall;
    platform::installUserInterface(ui);
    std::vector<std::string> underMessage;
    ui->whileShown = [&] {
        auto* edit = dynamic_cast<wxTextCtrl*>(window->editorWindow());
        // Notes what the user would see in the cell while the message is up.
        underMessage.push_back(edit && edit->IsShown() ? edit->GetValue().utf8_string() : "(no edit box)");
        if (edit) {
            // Imitates the focus loss a real message box causes; it must neither end the edit nor
            // bring a second message.
            wxFocusEvent lost(wxEVT_KILL_FOCUS, edit->GetId());
            lost.SetEventObject(edit);
            edit->GetEventHandler()->ProcessEvent(lost);
        }
    };
    const auto square = list.buttonRect(0);
    click(0, (square.left + square.right) / 2);
    click(1, 200);
    auto* edit = dynamic_cast<wxTextCtrl*>(window->editorWindow());
    ASSERT_NE(nullptr, edit);
    edit->SetValue("22o");
    pressReturn(edit);
    pump();
    // Exactly one entry: the message came up once, with the refused text still in its box.
    EXPECT_EQ(std::vector<std::string>{"22o"}, underMessage);
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите целое число от -2147483648 до 2147483647.", ui->messages()[0].text);
    // The same window as before the refusal, not a new one filled with the old text.
    EXPECT_EQ(edit, window->editorWindow());
    EXPECT_TRUE(edit->IsShown());
    EXPECT_EQ("22o", edit->GetValue().utf8_string());
    EXPECT_EQ(100, width);

    edit->SetValue("220");
    pressReturn(edit);
    pump();
    // Still the one earlier message: the good text was taken without another.
    EXPECT_EQ(1u, ui->messages().size());
    EXPECT_EQ(220, width);
    EXPECT_EQ("220", list.cellText(1, 1));
    EXPECT_EQ(nullptr, window->editorWindow());
}

}  // namespace
