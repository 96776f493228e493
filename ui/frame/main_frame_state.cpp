/*
 * Keeps what the main frame should show, namely its menu, visible toolbars, pressed buttons,
 * caption and full-screen flag, and reports changes through onChanged. Until createToolbars has
 * run, the calls that press or release buttons or switch the editor toolbar do nothing, while
 * menu, caption and full screen can already be set. The private helpers show and releaseAll do not
 * report; the public methods do so once, after their last step, so a listener never sees a
 * half-made switch.
 */
#include "ui/frame/main_frame_state.h"

#include <algorithm>

#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_toolbars.h"

namespace gui {

namespace {

// A toolbar button and the menu commands of the same action; the editors
// check buttons by any of them.
const std::vector<std::vector<int>>& commandGroups()
{
    static const std::vector<std::vector<int>> groups{
        {2246, 2912, 2561}, {3010, 2899}, {3011, 2900}, {3012, 2911}, {2135, 2913}, {3013, 2914},
        {3014, 2915, 2870}, {2138, 2916}, {2402, 2917, 2472}, {2277, 2918}, {2278, 2919},
        {2907, 2901, 2020, 2548}, {2909, 2902, 2031}, {2910, 2903, 2317}, {2671, 2739}, {2125, 2904},
        {2003, 2922}, {2016, 2923}, {2286, 2924}, {2554, 2740}, {2555, 2741}, {2999, 3000},
        {2240, 2935, 2439}, {2436, 2936, 2440}, {2557, 2931}, {2459, 2938, 2438}, {2460, 2937},
    };
    return groups;
}

// The first group holding a decides, which is enough because no number stands in two groups. 2020
// and 2901 share a group and match; a number in no group matches only itself.
bool sameAction(int a, int b)
{
    if (a == b)
        return true;
    for (const auto& group : commandGroups()) {
        const bool hasA = std::find(group.begin(), group.end(), a) != group.end();
        if (hasA)
            return std::find(group.begin(), group.end(), b) != group.end();
    }
    return false;
}

// The per-editor toolbars and the 3D toolbar, all hidden by an editor switch.
const int kEditorToolbars[] = {kToolbarBasement, kToolbarPlan, kToolbarWall, kToolbarRoof,
                               kToolbarReport,   kToolbarSlab, kToolbar3D};

}  // namespace

MainFrameState::MainFrameState() : menu_(kMenuPlan), editorToolbar_(kToolbarPlan) {}

void MainFrameState::createToolbars()
{
    shown_ = {kToolbarFile, kToolbarSelector, kToolbarMain, kToolbarPlan};
    pressed_.clear();
    pressed_[kToolbarSelector].insert(kCmdPlanEditor);
    pressed_[kToolbarMain].insert(kCmdSelectButton);
    editorToolbar_ = kToolbarPlan;
    toolbarsReady_ = true;
    changed();
}

void MainFrameState::setMenu(int menuId)
{
    menu_ = menuId;
    changed();
}

void MainFrameState::setEditorToolBar(int editorKind)
{
    if (!toolbarsReady_)
        return;
    // The main toolbar comes back first because a previous switch to the 3D view may have hidden
    // it; it is hidden again below if the 3D toolbar is the one in use.
    show(kToolbarMain, true);
    for (int id : kEditorToolbars)
        show(id, false);
    releaseAll(kToolbarSelector);

    struct KindSet {
        int kind, toolbar, selectorButton;
    };
    static const KindSet sets[] = {
        {kPlanEditor, kToolbarPlan, kCmdPlanEditor},       {kWallEditor, kToolbarWall, kCmdWallEditor},
        {kRoofEditor, kToolbarRoof, kCmdRoofEditor},       {kView3DKind, kToolbar3D, kCmdView3D},
        {kSlabEditor, kToolbarSlab, kCmdSlabEditor},       {kBasementEditor, kToolbarBasement, kCmdBasementEditor},
        {kReportEditor, kToolbarReport, kCmdReportsPanelButton}, {kPrintEditor, kToolbarReport, kCmdReportsPanelButton},
    };
    // An unknown kind matches no set: the previous editor toolbar stays current and is shown
    // again, but no selector button is pressed.
    for (const KindSet& set : sets) {
        if (set.kind != editorKind)
            continue;
        editorToolbar_ = set.toolbar;
        pressed_[kToolbarSelector].insert(set.selectorButton);
    }
    if (editorToolbar_ == kToolbar3D)
        show(kToolbarMain, false);
    show(editorToolbar_, true);

    // Presses left from the last use of this toolbar are dropped, and the frame starts in
    // selection mode.
    releaseAll(editorToolbar_);
    releaseAll(kToolbarMain);
    pressed_[kToolbarMain].insert(kCmdSelectButton);
    changed();
}

void MainFrameState::uncheckMainToolBar()
{
    if (!toolbarsReady_)
        return;
    releaseAll(kToolbarMain);
    changed();
}

// The count takes in the zero entries of the layout, which the check methods skip.
int MainFrameState::uncheckEditorToolBarCount()
{
    if (!toolbarsReady_)
        return 0;
    releaseAll(editorToolbar_);
    changed();
    const ToolbarLayout* toolbar = findToolbar(editorToolbar_);
    return toolbar ? static_cast<int>(toolbar->buttons.size()) : 0;
}

void MainFrameState::uncheckEditorSelectorToolBar()
{
    if (!toolbarsReady_)
        return;
    releaseAll(kToolbarSelector);
    changed();
}

// Adds to the buttons already pressed, so an exclusive choice needs uncheckEditorToolBarCount
// first. Without the test for 0, a commandId of 0 would match the zero entries.
void MainFrameState::checkEditorToolBarButton(int commandId)
{
    if (!toolbarsReady_)
        return;
    if (const ToolbarLayout* toolbar = findToolbar(editorToolbar_))
        for (int button : toolbar->buttons)
            if (button != 0 && sameAction(button, commandId))
                pressed_[editorToolbar_].insert(button);
    changed();
}

void MainFrameState::checkMainToolBarButton(int commandId)
{
    if (!toolbarsReady_)
        return;
    for (int button : findToolbar(kToolbarMain)->buttons)
        if (button != 0 && sameAction(button, commandId))
            pressed_[kToolbarMain].insert(button);
    changed();
}

void MainFrameState::setTitle(const std::string& text)
{
    projectName_ = text;
    composeCaption();
}

void MainFrameState::setModified(bool modified)
{
    // Asked whenever the program is idle: an unchanged mark costs nothing.
    if (modified == modified_)
        return;
    modified_ = modified;
    composeCaption();
}

// Rebuilt from its parts each time, so the name and the mark can change in either order without a
// second "*" piling up.
void MainFrameState::composeCaption()
{
    caption_ = (modified_ ? "*" : "") + projectName_ + " — Tarvel";
    changed();
}

// Takes the exact button number; unlike the check methods it does not look for other numbers of
// the same action.
void MainFrameState::setButtonPressed(int toolbarId, int command, bool pressed)
{
    if (!toolbarsReady_)
        return;
    if (pressed)
        pressed_[toolbarId].insert(command);
    else
        pressed_[toolbarId].erase(command);
    changed();
}

void MainFrameState::toggleFullScreen()
{
    fullScreen_ = !fullScreen_;
    changed();
}

bool MainFrameState::isPressed(int toolbarId, int command) const
{
    // find is used because operator[] would add an empty set, which a const method cannot do.
    const auto found = pressed_.find(toolbarId);
    return found != pressed_.end() && found->second.count(command) != 0;
}

// After createToolbars the row is 253, 173, 166; in the 3D view the main toolbar is hidden, which
// leaves 253, 378.
std::vector<int> MainFrameState::topRow() const
{
    std::vector<int> row;
    for (int id : {int(kToolbarFile), int(kToolbarMain), editorToolbar_})
        if (isShown(id) && std::find(row.begin(), row.end(), id) == row.end())
            row.push_back(id);
    return row;
}

void MainFrameState::show(int toolbarId, bool shown)
{
    if (shown)
        shown_.insert(toolbarId);
    else
        shown_.erase(toolbarId);
}

void MainFrameState::releaseAll(int toolbarId) { pressed_[toolbarId].clear(); }

void MainFrameState::changed()
{
    if (onChanged)
        onChanged();
}

}  // namespace gui
