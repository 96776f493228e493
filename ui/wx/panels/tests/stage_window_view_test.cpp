// The step window on a real display (skipped without one): the longest hint
// of the truss tools and a long stage name are shown whole, the hint above
// the buttons and every name within the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "editor/tests/editor_test_support.h"
#include "editor/tools/multi_stage/multi_stage_tool.h"
#include "ui/wx/panels/stage_window_view.h"
#include "ui/wx/tests/wx_test_app.h"

namespace {

// Drives a two-stage tool through the real step window and measures the widgets that result. The
// test installs the window's model as the stage window, hands the tool to a test editor and
// advances it to its second stage, whose name and hint are the long texts below. It then finds the
// hint, buttons and list by walking the window's children, and compares their sizes and positions.
const char* const kLongName = "Указание точек интервалов заполнения";
const char* const kLongHint =
    "Укажите точки, которые ограничивают интервалы расстановки стропильных конструкций. В случае "
    "указания одной точки будет поставлена одна стропильная конструкция.";

class TwoStageTool : public model_editor::MultiStageTool {
public:
    explicit TwoStageTool(model_editor::ModelEditor& editor) : MultiStageTool(editor) {}
    void finish() override {}

protected:
    void buildStages() override
    {
        auto first = boost::make_shared<model_editor::ToolStage>();
        first->setTexts("Выбор ребра крыши", "Выделите ребро крыши");
        addStage(first);
        auto second = boost::make_shared<model_editor::ToolStage>();
        second->setTexts(kLongName, kLongHint);
        addStage(second);
    }
};

// Collects the root itself and its descendants at any depth that are a T. The last child is
// visited first, so callers must not rely on the order.
template <class T>
std::vector<T*> childrenOf(wxWindow* root)
{
    std::vector<T*> found;
    std::vector<wxWindow*> pending{root};
    while (!pending.empty()) {
        wxWindow* window = pending.back();
        pending.pop_back();
        if (auto* match = dynamic_cast<T*>(window))
            found.push_back(match);
        pending.insert(pending.end(), window->GetChildren().begin(), window->GetChildren().end());
    }
    return found;
}

TEST(StageWindowWx, ShowsTheLongestHintAboveTheButtonsAndTheStageNamesWhole)
{
    if (!gui::testing::startWx())
        GTEST_SKIP() << "no display";
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent");
    auto* window = new gui::WxStageWindow(parent, [] { return wxRect(0, 0, 800, 600); });
    model_editor::installStageWindow(&window->model());
    model_editor::test::TestEditor editor;
    auto tool = boost::make_shared<TwoStageTool>(editor);
    editor.replaceTool(tool);
    tool->startStage();
    tool->nextStage();
    gui::testing::pump();
    ASSERT_TRUE(window->IsShown());

    std::vector<wxStaticText*> hints = childrenOf<wxStaticText>(window);
    ASSERT_EQ(hints.size(), 1u);
    const wxRect hint = hints[0]->GetRect();
    EXPECT_GE(hint.GetHeight(), hints[0]->GetBestSize().GetHeight());
    // GetBottom is the last pixel row inside the hint: with top 10 and height 40 it is 49, so a
    // button may start at 50 but not at 49.
    for (wxButton* button : childrenOf<wxButton>(window))
        EXPECT_GT(button->GetRect().GetTop(), hint.GetBottom()) << button->GetLabel();

    std::vector<wxListBox*> lists = childrenOf<wxListBox>(window);
    ASSERT_EQ(lists.size(), 1u);
    wxClientDC dc(lists[0]);
    dc.SetFont(lists[0]->GetFont());
    // Text width depends on the font, so the list's own is set first; the "- " before the name
    // counts too.
    const int nameWidth = dc.GetTextExtent(wxString::FromUTF8(std::string("- ") + kLongName)).GetWidth();
    EXPECT_GT(lists[0]->GetClientSize().GetWidth(), nameWidth);

    // The installed pointer leads into the window's own model, so it is withdrawn before the
    // window goes. Destroy only queues a top-level window for deletion; the last pump lets that
    // happen.
    model_editor::installStageWindow(nullptr);
    editor.replaceTool(boost::shared_ptr<model_editor::Tool>());
    window->Destroy();
    parent->Destroy();
    gui::testing::pump();
}

}  // namespace
