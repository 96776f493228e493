#pragma once
// The GL window of the main view: it owns the OpenGL context the 2D editors
// draw into, translates wx mouse, wheel and key events into the editors'
// codes and hands them to the toolkit-free main view.
#include <memory>

#include <wx/glcanvas.h>

#include "editor/gl_surface.h"

namespace gui {

class MainView;

// True once the window has its place on the screen (shown and realized):
// only then can its screen position be asked.
bool isOnScreen(const wxWindow* window);

class GlCanvas : public wxGLCanvas, public model_editor::GlSurface {
public:
    GlCanvas(wxWindow* parent, MainView& view);
    ~GlCanvas() override;

    // Makes the context current, creating it on first use; false when the
    // window cannot show GL yet: before its first paint (the window is on
    // the screen only then; a window manager maps it some time after Show).
    bool makeCurrent();
    // After an off-screen pass: in 2D mode the canvas's context current with
    // its projection and viewport, and the picture drawn anew.
    void initGLContext();

    // model_editor::GlSurface
    bool beginFrame() override;
    void swapBuffers() override;

    // The virtual key code of a wx key code; 0 for keys the program ignores.
    static unsigned virtualKey(int wxKeyCode);

private:
    void onPaint(wxPaintEvent& event);
    void onSize(wxSizeEvent& event);
    void onMouse(wxMouseEvent& event);
    void onKeyDown(wxKeyEvent& event);
    void onKeyUp(wxKeyEvent& event);
    void applySize();
    bool canDraw() const;
    // Editor frames only in 2D mode (the 3D view covers the canvas
    // otherwise) and never while an off-screen pass has its context current.
    bool showsEditorFrames() const;
    // The editors' projection and viewport for the view's mapping.
    void setProjection();
    // The context made current anew on the window of that size.
    bool rebind(const wxSize& size);
    // The size of the X window the context draws into.
    wxSize drawableSize() const;

    MainView& view_;
    std::unique_ptr<wxGLContext> context_;
    bool glStateSet_ = false;
    bool painted_ = false;
    // The drawable's size when the context was last made current on it, and
    // the size the view last learnt.
    wxSize boundSize_;
    wxSize viewSize_;
};

}  // namespace gui
