#include "editor/tools/multi_stage/multi_stage_tool.h"

#include "editor/model_editor.h"
#include "editor/tools/multi_stage/stage_window.h"

namespace model_editor {

namespace {

class NoStageWindow : public StageWindow {
public:
    void showStages(const boost::weak_ptr<MultiStageTool>&) override {}
    void updateStages() override {}
    void hideStages() override {}
    void toolEnded(const MultiStageTool*) override {}
};

StageWindow* g_window = nullptr;

}  // namespace

void installStageWindow(StageWindow* window) { g_window = window; }

StageWindow& stageWindow()
{
    static NoStageWindow none;
    return g_window ? *g_window : none;
}

MultiStageTool::~MultiStageTool() { stageWindow().toolEnded(this); }

ToolStage* MultiStageTool::currentStage() const
{
    return current_ >= 0 && current_ < static_cast<int>(stages_.size()) ? stages_[current_].get() : nullptr;
}

void MultiStageTool::startStage()
{
    buildStages();
    current_ = 0;
    if (ToolStage* stage = currentStage())
        stage->enter();
    stageWindow().showStages(shared_from_this());
}

void MultiStageTool::onMouseMove(double x, double y, int flags)
{
    if (ToolStage* stage = currentStage())
        stage->onMouseMove(x, y, flags);
}

void MultiStageTool::onLButtonDown(double x, double y, int flags)
{
    if (ToolStage* stage = currentStage())
        stage->onLButtonDown(x, y, flags);
    stageWindow().updateStages();
}

void MultiStageTool::onRButtonDown(double x, double y, int flags)
{
    if (ToolStage* stage = currentStage())
        stage->onRButtonDown(x, y, flags);
    stageWindow().updateStages();
}

void MultiStageTool::cancel()
{
    ModelEditor& editor = getEditor();
    stageWindow().hideStages();
    editor.clearSelection();
    // May release this tool: nothing of it is touched after.
    editor.setTool(2);
}

bool MultiStageTool::canGoNext() const
{
    const ToolStage* stage = currentStage();
    return stage && stage->isComplete();
}

bool MultiStageTool::canGoBack() const
{
    const ToolStage* stage = currentStage();
    return current_ != 0 && stage && stage->canGoBack();
}

void MultiStageTool::nextStage()
{
    if (!canGoNext())
        return;
    currentStage()->accept();
    ++current_;
    if (current_ == static_cast<int>(stages_.size())) {
        // Whoever called holds the tool for the length of the call.
        const boost::shared_ptr<MultiStageTool> keep = shared_from_this();
        finish();
        cancel();
        return;
    }
    currentStage()->enter();
    stageWindow().updateStages();
    // The step came from the step window, not from the editor.
    getEditor().showPrompt();
}

void MultiStageTool::previousStage()
{
    if (!canGoBack())
        return;
    currentStage()->leaveBack();
    --current_;
    currentStage()->enter();
    stageWindow().updateStages();
    // The step came from the step window, not from the editor.
    getEditor().showPrompt();
}

std::string MultiStageTool::prompt() const
{
    // The step window holds the whole hint; the status line its first
    // sentence after what the tool does.
    const ToolStage* stage = currentStage();
    std::string hint = stage ? stage->getHint() : std::string();
    const std::string::size_type end = hint.find(". ");
    if (end != std::string::npos)
        hint.resize(end);
    if (!hint.empty() && hint.back() == '.')
        hint.pop_back();
    std::string prompt = title_;
    if (!hint.empty())
        prompt += (prompt.empty() ? "" : ". ") + hint;
    return escPrompt(prompt + (prompt.empty() ? "" : ". ") + "«Дальше» в окне шагов — следующий шаг");
}

}  // namespace model_editor
