#pragma once
// A tool that takes its input in a fixed order of steps (stages), each with
// a name and a hint the step window shows. "Дальше" accepts the current step
// when it is complete, "Назад" leaves it backwards, and after the last step
// the tool's operation runs and the tool ends (window selection, code 2).
// Esc and "Отмена" end it without the operation.
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include "editor/tools/editor_tool.h"

namespace model_editor {

class ToolStage {
public:
    virtual ~ToolStage() = default;
    void setTexts(const std::string& name, const std::string& hint)
    {
        name_ = name;
        hint_ = hint;
    }
    const std::string& getName() const { return name_; }
    const std::string& getHint() const { return hint_; }

    // Leaving forwards.
    virtual void accept() {}
    // Leaving backwards.
    virtual void leaveBack() {}
    // Becoming current, either way.
    virtual void enter() {}
    virtual bool isComplete() const { return true; }
    virtual bool canGoBack() const { return true; }
    virtual void onMouseMove(double, double, int) {}
    virtual void onLButtonDown(double, double, int) {}
    virtual void onRButtonDown(double, double, int) {}

private:
    std::string name_;
    std::string hint_;
};

using StagePtr = boost::shared_ptr<ToolStage>;

class MultiStageTool : public EditorTool, public boost::enable_shared_from_this<MultiStageTool> {
public:
    // A window still showing the tool hides.
    ~MultiStageTool() override;
    std::string prompt() const override;

    // Builds the stages, enters the first and shows the step window. The
    // editor calls it once the tool is its current tool.
    void startStage();

    void onMouseMove(double x, double y, int flags) override;
    // The stage's, then the window refreshed; a right click does not end
    // the tool.
    void onLButtonDown(double x, double y, int flags) override;
    void onRButtonDown(double x, double y, int flags) override;
    // Hides the window, clears the selection and hands the editor to code 2.
    void cancel() override;

    bool canGoNext() const;
    bool canGoBack() const;
    // "Дальше": after the last stage finish, then cancel.
    void nextStage();
    // "Назад".
    void previousStage();

    const std::vector<StagePtr>& getStages() const { return stages_; }
    int getCurrentStageIndex() const { return current_; }

protected:
    explicit MultiStageTool(ModelEditor& editor) : EditorTool(editor) {}
    virtual void buildStages() = 0;
    void addStage(const StagePtr& stage) { stages_.push_back(stage); }
    // What the tool does, before the step's hint in the prompt.
    void setTitle(const std::string& title) { title_ = title; }

private:
    ToolStage* currentStage() const;

    std::vector<StagePtr> stages_;
    int current_ = 0;
    std::string title_;
};

}  // namespace model_editor
