// The three-state tree view on the test display: a click on a box reaches
// the model and every state the model changed shows in the control.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "ui/wx/tests/wx_test_app.h"
#include "ui/wx/common/tri_state_tree_window.h"

namespace {

using gui::TriStateTree;

// The control toggles the box, then tells its owner.
void clickBox(gui::TriStateTreeWindow& window, TriStateTree::Item item)
{
    const wxTreeListItem line = window.lineOf(item);
    const wxCheckBoxState old = window.GetCheckedState(line);
    window.CheckItem(line, old == wxCHK_CHECKED ? wxCHK_UNCHECKED : wxCHK_CHECKED);
    window.boxClicked(line);
}

TEST(TriStateTreeWindow, AClickedGroupChecksItsChildrenAndAChildMakesItPartlyChecked)
{
    if (!gui::testing::startWx())
        GTEST_SKIP() << "no display";
    TriStateTree model;
    const auto group = model.insertItem("Стены");
    const auto first = model.insertItem("a", group);
    const auto second = model.insertItem("b", group);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tri-state");
    auto* window = new gui::TriStateTreeWindow(frame, wxID_ANY, model, wxSize(200, 200));
    window->rebuild();
    int clicks = 0;
    window->checked = [&] { ++clicks; };

    clickBox(*window, group);
    EXPECT_EQ(wxCHK_CHECKED, window->GetCheckedState(window->lineOf(first)));
    EXPECT_EQ(wxCHK_CHECKED, window->GetCheckedState(window->lineOf(second)));
    clickBox(*window, first);
    EXPECT_EQ(wxCHK_UNDETERMINED, window->GetCheckedState(window->lineOf(group)));
    EXPECT_EQ(TriStateTree::kPartial, model.state(group));
    clickBox(*window, group);  // partly checked becomes checked
    EXPECT_EQ(wxCHK_CHECKED, window->GetCheckedState(window->lineOf(first)));
    EXPECT_EQ(3, clicks);
    frame->Destroy();
    gui::testing::pump();
}

}  // namespace
