#pragma once
// The small modeless window that lists a multi-stage tool's steps, shows the
// current step's hint and offers "Назад", "Отмена" and "Дальше". The program
// installs one; tests install fakes; without one nothing is shown.
//
// The window holds its tool weakly: a button takes a strong copy for the
// length of its handler, so a tool that ends itself there (and with it the
// editor's own reference) lives until the handler has returned.
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

namespace model_editor {

class MultiStageTool;

class StageWindow {
public:
    virtual ~StageWindow() = default;
    // At the view's left edge, 50 pixels below its top.
    virtual void showStages(const boost::weak_ptr<MultiStageTool>& tool) = 0;
    // The step list, the hint and the buttons anew from the tool.
    virtual void updateStages() = 0;
    virtual void hideStages() = 0;
    // The tool is gone (another tool took the editor, the editor changed):
    // the window hides when it still shows that tool.
    virtual void toolEnded(const MultiStageTool* tool) = 0;
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installStageWindow(StageWindow* window);
// The installed window, or one that shows nothing.
StageWindow& stageWindow();

}  // namespace model_editor
