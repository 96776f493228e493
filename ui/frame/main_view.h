#pragma once
// The main view without its toolkit: it hands the window's paint, size,
// mouse, wheel and key events to the current 2D editor, keeps the letterboxed
// viewport, turns shortcut keys into commands, and owns the command map that
// menus, toolbar buttons and keys all go through.

#include "ui/frame/main_view_commands.h"
#include "ui/frame/main_view_viewport.h"

namespace model_editor {
class ModelEditor;
class EditorsManagerImpl;
}  // namespace model_editor

namespace gui {

class MainFrameState;
class MenuPathManager;
class MenuWindow;
class View3DPort;

// The two view modes; the same numbers are the commands that choose them.
enum ViewMode : int {
    kViewMode3D = 4097,
    kViewMode2D = 4098,
};

class MainView {
public:
    MainView(MainFrameState& frame, CommandTable& commands);

    MainFrameState& frame() { return frame_; }
    CommandTable& commands() { return commands_; }
    // Null before the editors exist.
    model_editor::EditorsManagerImpl* manager() const;
    model_editor::ModelEditor* editor() const;
    int editorKind() const;

    int viewMode() const { return viewMode_; }
    // 4098 leaves the 3D view (its device destroyed, the menu items of the
    // run-time paths back) for the current editor; 4097 enters it, or leaves
    // it when it is on already.
    void setViewMode(int mode);
    // Command 4097 and F7: the 3D view with its menu and toolbars; asked again
    // in 3D mode it only shows them again.
    void onView3D();
    // True while the 3D device exists: the program's idle loop renders it.
    bool view3DActive() const { return view3DActive_; }
    // The next 3D frame, when the device exists.
    void renderFrame3D();

    // The interactive view and the run-time menu items the 3D mode takes
    // away; all may be null (the command then reports "Ошибка инициализации").
    void install3D(View3DPort* port, MenuPathManager* menus, MenuWindow* menuWindow);
    // The installed interactive view; null without one.
    View3DPort* view3D() const { return view3D_; }

    // The start-up's part: the editors are made by then; the plan editor
    // becomes current against the real window size.
    void start();

    // --- window events. Coordinates are client pixels, y down.
    void onPaint();
    // A size with a zero side (minimised, or a window not laid out yet) is
    // ignored: the last viewport and the editor's mapping stay. True when taken.
    bool onSize(int cx, int cy);
    void onLButtonDown(int x, int y, unsigned flags);
    void onLButtonUp(int x, int y, unsigned flags);
    void onLButtonDblClk(int x, int y, unsigned flags);
    void onRButtonDown(int x, int y, unsigned flags);
    void onMButtonDown(int x, int y, unsigned flags);
    void onMButtonUp(int x, int y, unsigned flags);
    void onMouseMove(int x, int y, unsigned flags);
    // rotation in units of the toolkit's delta per notch; partial turns add
    // up until they make a whole notch.
    void onMouseWheel(int x, int y, int rotation, int delta, unsigned flags);
    // key: virtual key code; ctrl: whether Ctrl is held.
    void onKeyDown(unsigned key, unsigned repeat, unsigned flags, bool ctrl);
    void onKeyUp(unsigned key, unsigned repeat, unsigned flags);
    // The pointer came over the view: the editor shows its cross-hair.
    void onCursorEnter();
    // The pointer left the view: the frame's cursor handling, the editor
    // hides its cross-hair and any panning gesture ends.
    void onCursorLeave();

    const Viewport& viewport() const { return viewport_; }
    const ViewportMapping& mapping() const { return mapping_; }

    // Number of selected views of that kind in the current editor.
    int selectedCount(int viewKind) const;
    // Whether the manager has an editor of that kind.
    bool editorAvailable(int editorKind) const;

private:
    void render();
    void enter3D();
    void openWallEditor();
    void runKeyAction(unsigned key, bool ctrl);

    MainFrameState& frame_;
    CommandTable& commands_;
    int viewMode_ = kViewMode2D;
    int margin_ = 0;
    ViewportMapping mapping_;
    Viewport viewport_;
    int wheelRemainder_ = 0;
    bool view3DActive_ = false;
    View3DPort* view3D_ = nullptr;
    MenuPathManager* menus_ = nullptr;
    MenuWindow* menuWindow_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace gui
