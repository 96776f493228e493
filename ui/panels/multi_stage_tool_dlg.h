#pragma once
// The model of the step window of the multi-stage tools: one line per stage
// ("+ " done, ">> " current, "- " to come), the current hint, "Дальше" and
// "Назад" enabled as the tool allows, and the placement at the view's left
// edge 50 pixels below its top. Enter and Esc do nothing in it. The window
// holds the tool weakly; each button keeps it alive for its own handler.
#include <functional>
#include <string>
#include <vector>

#include "editor/tools/multi_stage/stage_window.h"

namespace gui {

class MultiStageToolDlg : public model_editor::StageWindow {
public:
    static constexpr int kTopOffset = 50;

    // StageWindow
    void showStages(const boost::weak_ptr<model_editor::MultiStageTool>& tool) override;
    void updateStages() override;
    void hideStages() override;
    void toolEnded(const model_editor::MultiStageTool* tool) override;

    // The buttons.
    void next();
    void back();
    void cancel();

    bool isShown() const { return shown_; }
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& hint() const { return hint_; }
    bool nextEnabled() const { return nextEnabled_; }
    bool backEnabled() const { return backEnabled_; }

    // Called after every change, for the view to show it.
    std::function<void()> changed;

private:
    void notify()
    {
        if (changed)
            changed();
    }

    boost::weak_ptr<model_editor::MultiStageTool> tool_;
    // Which tool is shown, to tell it when it ends; never dereferenced.
    const model_editor::MultiStageTool* shownTool_ = nullptr;
    bool shown_ = false;
    std::vector<std::string> lines_;
    std::string hint_;
    bool nextEnabled_ = false;
    bool backEnabled_ = false;
};

}  // namespace gui
