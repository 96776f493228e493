#pragma once
// The main frame without its toolkit: which menu bar is up, which toolbars are
// shown and in which order along the top, which buttons are pressed, the
// caption and the full-screen switch. The editors and the model reach the
// frame through this object; the wx frame only mirrors it on screen.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editor/editor_frame.h"
#include "model/core/main_window_services.h"

namespace gui {

class MainFrameState : public model_editor::EditorFrame, public logic_model::MainWindowServices {
public:
    MainFrameState();

    // Told after every change that shows on screen.
    std::function<void()> onChanged;

    // The toolbars exist: the plan toolbar set is up with the plan editor's
    // selector button and the select button pressed. Until then editor
    // activations change neither toolbars nor buttons.
    void createToolbars();
    bool toolbarsReady() const { return toolbarsReady_; }

    // --- EditorFrame
    void setMenu(int menuId) override;
    void setEditorToolBar(int editorKind) override;
    void uncheckEditorToolBar() override { uncheckEditorToolBarCount(); }
    void uncheckMainToolBar() override;
    void checkEditorToolBarButton(int commandId) override;
    void checkMainToolBarButton(int commandId) override;

    // --- MainWindowServices: "*дом.tvp — Tarvel" while there are unsaved
    // changes, the name first as desktop programs put it.
    void setTitle(const std::string& text) override;
    void setModified(bool modified) override;

    // Releases every button of the current editor toolbar; the number of its
    // buttons, 0 when there is none or the toolbars are not made yet.
    int uncheckEditorToolBarCount();
    void uncheckEditorSelectorToolBar();
    // Presses or releases one button of one toolbar.
    void setButtonPressed(int toolbarId, int command, bool pressed);

    void toggleFullScreen();
    bool fullScreen() const { return fullScreen_; }

    int menu() const { return menu_; }
    const std::string& caption() const { return caption_; }
    int editorToolbar() const { return editorToolbar_; }
    bool isShown(int toolbarId) const { return shown_.count(toolbarId) != 0; }
    bool isPressed(int toolbarId, int command) const;
    // The shown toolbars along the top, left to right.
    std::vector<int> topRow() const;

private:
    void show(int toolbarId, bool shown);
    void releaseAll(int toolbarId);
    void changed();

    void composeCaption();

    int menu_;
    std::string projectName_;
    bool modified_ = false;
    std::string caption_;
    int editorToolbar_;
    bool toolbarsReady_ = false;
    bool fullScreen_ = false;
    std::set<int> shown_;
    std::map<int, std::set<int>> pressed_;
};

}  // namespace gui
