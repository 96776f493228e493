// Every tool that waits for clicks tells the status line what it waits for:
// each code of each editor is set in turn on a house with walls and a joist
// profile, and the tool it makes is asked. Only the selection tools, where
// the editors rest, say nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include "editor/editors/basement_editor.h"
#include "editor/editors/plan_editor.h"
#include "editor/editors/report_editor.h"
#include "editor/editors/roof_editor.h"
#include "editor/editors/slab_editor.h"
#include "editor/editors/wall_editor.h"
#include "editor/key_codes.h"
#include "editor/status_bar.h"
#include "editor/tests/plan_editor_fixture.h"
#include "editor/tests/roof_editor_fixture.h"
#include "editor/tools/click_tool.h"
#include "editor/tools/tool.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/walls/beam_profile.h"

namespace editor_test {
namespace {

using model_editor::ModelEditor;

// Dialogs that can ask for a new column and a staircase, so their tools are
// made.
class AskingDialogs : public model_editor::test::ScriptedDialogs {
public:
    bool canAskNewColumn() const override { return true; }
    bool canAskStairs() const override { return true; }
};

class ToolPrompts : public PlanEditorFixture {
protected:
    void SetUp() override
    {
        PlanEditorFixture::SetUp();
        addNotchedBox();
        logic_model::Profile joist;
        joist.setKind(logic_model::Profile::kFloorBeams);
        joist.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Балка перекрытий", "БП"));
        house().getProfileLibrary()->addProfile(joist);
    }

    static bool resting(const ModelEditor& editor)
    {
        const int id = editor.getTool()->getId();
        return id == model_editor::kSelectToolId || id == model_editor::kSelectRectToolId;
    }
    // What the user selects before a tool that works on a selection.
    using Selections = std::map<unsigned, std::function<void()>>;

    // The codes that made a tool of their own in the editor, each with the
    // prompt the tool told.
    std::map<unsigned, std::string> walk(ModelEditor& editor, const Selections& selections = {})
    {
        AskingDialogs asking;
        std::map<unsigned, std::string> told;
        for (unsigned code = 1; code <= 63; ++code) {
            editor.setTool(2);
            const auto selection = selections.find(code);
            if (selection != selections.end())
                selection->second();
            statusBar.panes.clear();
            editor.setTool(code);
            if (resting(editor))
                continue;
            const std::string prompt = editor.getTool()->prompt();
            told[code] = prompt;
            EXPECT_FALSE(prompt.empty()) << "editor " << editor.getKind() << ", tool " << code << " ("
                                         << typeid(*editor.getTool()).name() << ")";
            EXPECT_EQ(statusBar.pane(gui::kMessagePane), prompt) << "editor " << editor.getKind() << ", tool "
                                                                 << code;
        }
        editor.setTool(2);
        return told;
    }
};

TEST_F(ToolPrompts, EveryToolOfEveryEditorSaysWhatItWaitsFor)
{
    // A roof over the box and a slab with one joist, for the two tools
    // that work on what is selected.
    roof_editor_test::addGableRoof(house(), 3000, 6000, 6000);
    house().setActiveRoofIndex(house().getRoofsCount() - 1);
    const int slab = mediator().slab->addSlab({2800, "Перекрытие"});
    mediator().slab->addSlabBeam({slab, math::geometry2D::Point(1000, 0), math::geometry2D::Point(1000, 6000), 2800});
    // One roof surface for its slope.
    const auto oneSurface = [] {
        manager().switchEditor(2u);
        ModelEditor& roof = *manager().currentEditor();
        model_editor::ViewList surfaces;
        roof.getViewsOfKind(model_editor::kRoofSurfaceKind, surfaces);
        ASSERT_FALSE(surfaces.empty());
        roof.clearSelection();
        surfaces.front()->select();
    };
    // The joist for its group mark.
    const auto theJoist = [slab] {
        manager().switchEditor(4u);
        auto& slabs = static_cast<model_editor::SlabEditor&>(*manager().currentEditor());
        slabs.setCurrentSlab(slab);
        slabs.clearSelection();
        slabs.selectInRect(math::Extent(500, -500, 1500, 6500, 0, 0));
    };

    struct Case {
        unsigned index;
        // The editor's own codes beside the common ones (3 to 9).
        std::set<unsigned> own;
        Selections selections;
    };
    const Case cases[] = {
        {0u, {10, 11, 14, 15, 16, 17, 18, 19, 20, 53}, {}},
        {1u, {21, 22, 23, 24, 25, 26, 27, 28}, {}},
        {2u, {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}, {{model_editor::kSurfaceSlopeToolCode, oneSurface}}},
        {4u, {10, 47, 48, 49, 50, 51, 52}, {{model_editor::kSlabBeamsMarkToolCode, theJoist}}},
        {5u, {10, 40, 41, 42, 43, 44, 45, 46}, {}},
        {6u, {54, 55, 56, 57, 58, 59, 60, 61, 62, 63}, {}},
    };
    for (const Case& c : cases) {
        ModelEditor* editor = manager().editorByIndex(c.index);
        ASSERT_NE(editor, nullptr) << c.index;
        const std::map<unsigned, std::string> told = walk(*editor, c.selections);
        if (!c.selections.empty())
            manager().switchEditor(0u);
        std::set<unsigned> codes;
        for (const auto& entry : told)
            codes.insert(entry.first);
        std::set<unsigned> expected = c.own;
        for (unsigned common = 3; common <= 9; ++common)
            expected.insert(common);
        EXPECT_EQ(codes, expected) << "editor " << c.index;
        // Two tools of one editor never share a first prompt: a tool that
        // took its base's words would.
        std::set<std::string> distinct;
        for (const auto& entry : told)
            EXPECT_TRUE(distinct.insert(entry.second).second)
                << "editor " << c.index << ", tool " << entry.first << ": " << entry.second;
    }
}

// Every gesture whose first point only starts it (no apply, no end of the
// tool) says its next step with Esc, and Esc takes it back to its first.
TEST_F(ToolPrompts, EveryGestureUnderWayNamesEscAndEscStartsItAgain)
{
    const std::string esc = "Esc — отмена";
    int gestures = 0;
    for (unsigned index : {0u, 1u, 2u, 4u, 5u, 6u}) {
        ModelEditor& editor = *manager().editorByIndex(index);
        AskingDialogs asking;
        for (unsigned code = 1; code <= 63; ++code) {
            editor.setTool(2);
            editor.setTool(code);
            const model_editor::ToolPtr tool = editor.getTool();
            const std::string first = tool->prompt();
            // Clicks that apply at once, and tools that end on Esc, are not
            // gestures under way.
            if (resting(editor) || dynamic_cast<model_editor::ClickTool*>(tool.get()) ||
                first.find(esc) != std::string::npos)
                continue;
            tool->onLButtonDown(1234.0, 567.0, 0);
            editor.showPrompt();
            // The perpendicular's first point must lie on a guide line.
            if (editor.getTool() != tool || tool->prompt() == first)
                continue;
            ++gestures;
            const std::string next = statusBar.pane(gui::kMessagePane);
            EXPECT_NE(next.find(esc), std::string::npos) << "editor " << index << ", tool " << code << ": " << next;
            editor.onKeyDown(model_editor::kKeyEscape, 1, 0);
            EXPECT_EQ(statusBar.pane(gui::kMessagePane), first) << "editor " << index << ", tool " << code;
        }
        editor.setTool(2);
    }
    // The ruler and the guide line in each of the six editors; the plan's
    // three wall tools, the wall editor's two openings and trim, the roof's
    // four contours, the slab's five, the foundation's six, and the report
    // editor's straight, slanted, chain and angle dimensions and its two
    // area labels.
    EXPECT_EQ(gestures, 12 + 3 + 3 + 4 + 5 + 6 + 6);
}

// A point tool names Space at every step and Esc once a gesture is under
// way; Esc takes it back to its first step.
TEST_F(ToolPrompts, AGestureUnderWayAlsoNamesEsc)
{
    const std::string space = ". Пробел — точные координаты";
    ModelEditor& foundation = *manager().editorByIndex(5u);
    foundation.setTool(model_editor::kAddBandLineToolCode);
    EXPECT_EQ(statusBar.pane(gui::kMessagePane), "Укажите начало ленты фундамента" + space);
    foundation.onLButtonDown(100, 100, 0);
    EXPECT_EQ(statusBar.pane(gui::kMessagePane), "Укажите конец ленты" + space + ", Esc — отмена");
    foundation.onKeyDown(model_editor::kKeyEscape, 1, 0);
    EXPECT_EQ(statusBar.pane(gui::kMessagePane), "Укажите начало ленты фундамента" + space);
}

}  // namespace
}  // namespace editor_test
