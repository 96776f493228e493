#include "ui/frame/main_view.h"

#include "editor/editors/basement_editor.h"
#include "editor/editors/plan_editor.h"
#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "editor/status_bar.h"
#include "editor/tools/tool.h"
#include "ui/frame/key_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/menu_paths.h"
#include "ui/frame/view3d_port.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "platform/surface/notify_user.h"
#include "view2d/framework/view_kind.h"
#include "view3d/mediator/logic3d_mediator.h"
#include "view3d/mediator/report_snapshot_pass.h"
#include "view3d/scene/scene.h"
#include "view3d/scene/texture_pool.h"

namespace gui {

MainView::MainView(MainFrameState& frame, CommandTable& commands) : frame_(frame), commands_(commands) {}

model_editor::EditorsManagerImpl* MainView::manager() const { return model_editor::EditorsManagerImpl::Instance(); }

model_editor::ModelEditor* MainView::editor() const
{
    auto* m = manager();
    return m ? m->currentEditor() : nullptr;
}

int MainView::editorKind() const
{
    auto* e = editor();
    return e ? e->getKind() : -1;
}

bool MainView::editorAvailable(int editorKind) const
{
    auto* m = manager();
    if (!m || editorKind < 0)
        return false;
    return m->editorByIndex(static_cast<unsigned>(editorKind)) != nullptr;
}

void MainView::install3D(View3DPort* port, MenuPathManager* menus, MenuWindow* menuWindow)
{
    view3D_ = port;
    menus_ = menus;
    menuWindow_ = menuWindow;
}

void MainView::enter3D()
{
    viewMode_ = kViewMode3D;
    // The cursor's plan coordinates and a gesture's measures mean nothing
    // over the 3D view.
    IStatusBar::Instance().setText("");
    IStatusBar::Instance().setPaneText("", kDeltaPane);
    if (menus_)
        menus_->removeItems();
    if (view3D_ && view3D_->createDevice()) {
        view3D_->rebuildScene();
        view3DActive_ = true;
        return;
    }
    // The view stays in 3D mode without a device until an editor is chosen.
    NotifyUser::Message("Ошибка инициализации", MessageType::Ok);
}

void MainView::setViewMode(int mode)
{
    if (mode == kViewMode3D && viewMode_ == kViewMode3D)
        mode = kViewMode2D;
    if (mode == kViewMode3D) {
        enter3D();
        return;
    }
    viewMode_ = mode;
    if (mode == kViewMode2D) {
        if (menus_)
            menus_->removeItems();
        if (view3DActive_ && view3D_)
            view3D_->destroyDevice();
        view3DActive_ = false;
        if (menus_ && menuWindow_)
            menus_->attach(menuWindow_);
    }
    if (width_ > 0 && height_ > 0)
        onSize(width_, height_);
    render();
}

void MainView::onView3D()
{
    if (auto* e = editor())
        e->deactivate();
    if (viewMode_ != kViewMode3D)
        enter3D();
    frame_.setMenu(kMenu3D);
    frame_.setEditorToolBar(kView3DKind);
}

void MainView::renderFrame3D()
{
    if (view3DActive_ && view3D_)
        view3D_->renderFrame();
}

void MainView::start()
{
    // The report pictures' scene and its pass, after the project's and the
    // 2D mediator's singletons.
    if (!View3D::Logic3DMediator::Instance()) {
        View3D::Logic3DMediator::create();
        // Filled from the texture settings when a pass makes its context.
        View3D::TexturePoolImpl::create();
    }
    View3D::installReportSnapshotPass();
    if (auto* m = manager())
        m->switchEditor(static_cast<unsigned>(kPlanEditor));
}

void MainView::render()
{
    if (auto* e = editor(); e && viewMode_ == kViewMode2D)
        e->render();
}

void MainView::onPaint() { render(); }

bool MainView::onSize(int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return false;
    width_ = cx;
    height_ = cy;
    if (auto* e = editor())
        e->resize(cx, cy);
    if (viewMode_ != kViewMode2D) {
        // The device window, the driver and the camera follow the view.
        if (view3DActive_ && view3D_)
            view3D_->resize(cx, cy);
        return true;
    }
    viewport_ = letterboxViewport(cx, cy, mapping_.worldWidth(), mapping_.worldHeight(), margin_);
    mapping_.setScreenRect(ViewportMapping::Point(viewport_.x, viewport_.y),
                           ViewportMapping::Point(viewport_.x + viewport_.width, viewport_.y + viewport_.height));
    mapping_.setWindowWidth(cx);
    mapping_.setWindowHeight(cy);
    return true;
}

void MainView::onLButtonDown(int x, int y, unsigned flags)
{
    if (viewMode_ == kViewMode3D) {
        if (view3DActive_)
            view3D_->onLButtonDown(x, y);
        return;
    }
    if (auto* e = editor()) {
        e->onLButtonDown(x, y, flags);
        render();
    }
}

void MainView::onLButtonUp(int x, int y, unsigned flags)
{
    if (viewMode_ == kViewMode3D) {
        if (view3DActive_)
            view3D_->onLButtonUp(x, y);
        return;
    }
    if (auto* e = editor()) {
        e->onLButtonUp(x, y, flags);
        render();
    }
}

void MainView::onRButtonDown(int x, int y, unsigned flags)
{
    // The right button belongs to the report scene in 3D mode (GL window
    // coordinates: y from the bottom).
    if (viewMode_ == kViewMode3D) {
        View3D::Scene::Instance().onRButtonDown(x, height_ - y);
        return;
    }
    if (auto* e = editor()) {
        e->onRButtonDown(x, y, flags);
        render();
    }
}

// The middle button and the wheel pan and zoom the plan; over the 3D view
// they would move the hidden plan under it.
void MainView::onMButtonDown(int x, int y, unsigned flags)
{
    if (auto* e = editor(); e && viewMode_ == kViewMode2D)
        e->onMButtonDown(x, y, flags);
}

void MainView::onMButtonUp(int x, int y, unsigned flags)
{
    if (auto* e = editor(); e && viewMode_ == kViewMode2D)
        e->onMButtonUp(x, y, flags);
}

void MainView::onMouseMove(int x, int y, unsigned flags)
{
    if (viewMode_ == kViewMode3D) {
        if (view3DActive_)
            view3D_->onMouseMove(x, y);
        return;
    }
    if (auto* e = editor()) {
        e->onMouseMove(x, y, flags);
        render();
    }
}

void MainView::onMouseWheel(int x, int y, int rotation, int delta, unsigned flags)
{
    if (delta <= 0 || viewMode_ != kViewMode2D)
        return;
    // Fine-grained wheels and touchpads report parts of a notch: only whole
    // notches zoom, the rest waits for the next turn in the same direction.
    if ((wheelRemainder_ > 0 && rotation < 0) || (wheelRemainder_ < 0 && rotation > 0))
        wheelRemainder_ = 0;
    wheelRemainder_ += rotation;
    const int notches = wheelRemainder_ / delta;
    wheelRemainder_ -= notches * delta;
    if (notches == 0)
        return;
    if (auto* e = editor())
        e->onMouseWheel(x, y, notches, flags);
}

void MainView::onKeyDown(unsigned key, unsigned repeat, unsigned flags, bool ctrl)
{
    // In 3D mode the keys steer the camera; no shortcut works.
    if (viewMode_ == kViewMode3D) {
        if (view3DActive_)
            view3D_->onKeyDown(static_cast<int>(key));
        return;
    }
    if (viewMode_ != kViewMode2D || !editor())
        return;
    runKeyAction(key, ctrl);
    // The editor that is current after the shortcut gets the key too: it
    // handles Escape, Space, the arrows, Delete and the keypad itself.
    if (auto* e = editor()) {
        e->onKeyDown(key, repeat, flags);
        render();
    }
}

void MainView::runKeyAction(unsigned key, bool ctrl)
{
    if (const int command = keyCommand(static_cast<int>(key), ctrl, editorKind()))
        commands_.run(command);
}

void MainView::onKeyUp(unsigned key, unsigned repeat, unsigned flags)
{
    if (viewMode_ == kViewMode3D) {
        if (view3DActive_)
            view3D_->onKeyUp(static_cast<int>(key));
        return;
    }
    if (viewMode_ != kViewMode2D)
        return;
    if (auto* e = editor())
        e->onKeyUp(key, repeat, flags);
}

void MainView::onLButtonDblClk(int x, int y, unsigned flags)
{
    auto* e = editor();
    if (!e || viewMode_ != kViewMode2D)
        return;
    e->onLButtonDblClk(x, y, flags);
    auto tool = e->getTool();
    const bool selecting = tool && tool->getId() == model_editor::kSelectRectToolId;
    if (e->getKind() == kPlanEditor && selecting &&
        (selectedCount(model_editor::kWallKind) > 0 || selectedCount(model_editor::kEmbrasureKind) > 0))
        openWallEditor();
    else if (e->getKind() == kWallEditor && selecting && selectedCount(model_editor::kEmbrasureKind) == 1)
        commands_.run(kCmdEditOpeningParams);
    else if (auto* basement = dynamic_cast<model_editor::BasementEditor*>(e);
             basement && selecting && selectedCount(model_editor::kBandKind) > 0)
        basement->editBandLedges();
    else if (auto* plan = dynamic_cast<model_editor::FloorEditor*>(e); plan && selecting &&
             selectedCount(model_editor::kAxisKind) > 0 && logic_model::getProjectParams().basic.markMode != 0)
        plan->nameSelectedAxis();
    else if (e->getKind() == kRoofEditor && selecting && e->selectedViewKind() == model_editor::kRoofPointKind)
        commands_.run(2686);
    render();
}

void MainView::openWallEditor()
{
    // What "Редактировать стену" does, whatever its menu rule says: a picked
    // opening stands for its wall, and an undo never crosses the switch.
    if (!editorAvailable(kWallEditor))
        return;
    if (auto* mediator = View2D::Logic2DMediatorImpl::Instance())
        mediator->clearHistory();
    manager()->switchEditor(static_cast<unsigned>(kWallEditor));
}

void MainView::onCursorEnter()
{
    if (auto* e = editor(); e && viewMode_ == kViewMode2D)
        e->showCursor(true);
}

void MainView::onCursorLeave()
{
    auto* e = editor();
    if (!e || viewMode_ != kViewMode2D)
        return;
    e->showCursor(false);
    e->stopPanning();
    render();
}

int MainView::selectedCount(int viewKind) const
{
    auto* e = editor();
    if (!e)
        return 0;
    model_editor::ViewList views;
    e->getSelectedViews(viewKind, views);
    return static_cast<int>(views.size());
}

}  // namespace gui
