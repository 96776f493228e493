/*
 * Mirrors the progress of a multi-stage tool as text lines, a hint and button states, and passes
 * button presses back to the tool. showStages binds a tool, updateStages rebuilds the whole
 * display from it, and hideStages lets it go; each of them reports through the changed callback.
 * The button handlers do not touch the display themselves.
 */
#include "ui/panels/multi_stage_tool_dlg.h"

#include "editor/tools/multi_stage/multi_stage_tool.h"

namespace gui {

void MultiStageToolDlg::showStages(const boost::weak_ptr<model_editor::MultiStageTool>& tool)
{
    tool_ = tool;
    // The bare address is kept for comparison in toolEnded, where the weak pointer may no longer
    // lock.
    shownTool_ = tool.lock().get();
    shown_ = true;
    updateStages();
}

void MultiStageToolDlg::updateStages()
{
    // Everything is reset first, so an expired tool leaves no lines, no hint and both buttons
    // disabled.
    lines_.clear();
    hint_.clear();
    nextEnabled_ = backEnabled_ = false;
    if (const auto tool = tool_.lock()) {
        const int current = tool->getCurrentStageIndex();
        const auto& stages = tool->getStages();
        // With three stages and current index 1 the prefixes are "+ ", ">> " and "- ".
        for (int i = 0; i < static_cast<int>(stages.size()); ++i)
            lines_.push_back((i < current ? "+ " : i == current ? ">> " : "- ") + stages[i]->getName());
        // An index outside the list, such as one past the last stage, leaves the hint empty.
        if (current >= 0 && current < static_cast<int>(stages.size()))
            hint_ = stages[current]->getHint();
        nextEnabled_ = tool->canGoNext();
        backEnabled_ = tool->canGoBack();
    }
    notify();
}

void MultiStageToolDlg::toolEnded(const model_editor::MultiStageTool* tool)
{
    // The end of a tool other than the shown one must not close the window.
    if (shown_ && tool == shownTool_)
        hideStages();
}

void MultiStageToolDlg::hideStages()
{
    tool_.reset();
    shownTool_ = nullptr;
    shown_ = false;
    notify();
}

// Each handler holds the tool until it returns: ending the tool there
// releases the editor's reference and hides this window.
void MultiStageToolDlg::next()
{
    if (const auto tool = tool_.lock())
        tool->nextStage();
}

void MultiStageToolDlg::back()
{
    if (const auto tool = tool_.lock())
        tool->previousStage();
}

void MultiStageToolDlg::cancel()
{
    if (const auto tool = tool_.lock())
        tool->cancel();
}

}  // namespace gui
