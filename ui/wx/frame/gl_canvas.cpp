#include "ui/wx/frame/gl_canvas.h"

#include <GL/gl.h>

#include <wx/dcclient.h>

#include <gtk/gtk.h>

#include "editor/key_codes.h"
#include "ui/frame/main_view.h"
#include "ui/wx/frame/egl_snapshot_context.h"
#include "view2d/framework/frame_backdrop.h"
#include "view2d/framework/gl_font_manager.h"
#include "view3d/mediator/logic3d_mediator.h"
#include "view3d/mediator/snapshot_context.h"

// Last: X11's macros (None, Status...) would spoil the headers above.
#include <GL/glx.h>

namespace gui {

namespace {

const int kGlAttributes[] = {WX_GL_RGBA, WX_GL_DOUBLEBUFFER, WX_GL_DEPTH_SIZE, 24, 0};

unsigned mouseFlags(const wxMouseEvent& event)
{
    unsigned flags = 0;
    if (event.LeftIsDown())
        flags |= 0x0001;
    if (event.RightIsDown())
        flags |= 0x0002;
    if (event.ShiftDown())
        flags |= model_editor::kMouseShift;
    if (event.ControlDown())
        flags |= model_editor::kMouseControl;
    if (event.MiddleIsDown())
        flags |= 0x0010;
    return flags;
}

}  // namespace

bool isOnScreen(const wxWindow* window)
{
    if (!window || !window->IsShownOnScreen())
        return false;
    // The window that is drawn into and whose origin gives the screen
    // position; a control without one of its own uses its widget's.
    GdkWindow* drawing = window->GTKGetDrawingWindow();
    if (!drawing && window->GetHandle())
        drawing = gtk_widget_get_window(window->GetHandle());
    return drawing && gdk_window_is_viewable(drawing);
}

GlCanvas::GlCanvas(wxWindow* parent, MainView& view)
    : wxGLCanvas(parent, wxID_ANY, kGlAttributes, wxDefaultPosition, wxDefaultSize,
                 wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      view_(view)
{
    // The editors draw every pixel; erasing first would only flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &GlCanvas::onPaint, this);
    Bind(wxEVT_SIZE, &GlCanvas::onSize, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN,
                      wxEVT_MIDDLE_UP, wxEVT_MOTION, wxEVT_MOUSEWHEEL, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW})
        Bind(type, &GlCanvas::onMouse, this);
    Bind(wxEVT_KEY_DOWN, &GlCanvas::onKeyDown, this);
    Bind(wxEVT_KEY_UP, &GlCanvas::onKeyUp, this);
    // The report pictures render off screen on EGL, then give this context back.
    View3D::installSnapshotContextMaker([](int width, int height) -> std::unique_ptr<View3D::SnapshotGlContext> {
        return std::make_unique<EglSnapshotContext>(width, height);
    });
    View3D::installMainContextRestorer([this] { initGLContext(); });
}

GlCanvas::~GlCanvas()
{
    View3D::installMainContextRestorer(nullptr);
    // The context goes with the window, and with it its fonts' objects.
    if (context_)
        Text::GLFontManager::Instance().forgetContext(context_.get());
    if (model_editor::GlSurface* self = this; &model_editor::glSurface() == self)
        model_editor::installGlSurface(nullptr);
}

bool GlCanvas::canDraw() const { return painted_ && isOnScreen(this) && GetXWindow() != 0; }

bool GlCanvas::makeCurrent()
{
    if (!canDraw())
        return false;
    if (!context_) {
        context_ = std::make_unique<wxGLContext>(this);
        if (!context_->IsOK()) {
            context_.reset();
            return false;
        }
    }
    if (!SetCurrent(*context_))
        return false;
    // Text drawn from now on uses this context's fonts, whose GL objects
    // were made in it.
    Text::GLFontManager::Instance().useContext(context_.get());
    if (!glStateSet_) {
        glClearColor(0.2f, 0.3f, 0.6f, 1.0f);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glStateSet_ = true;
    }
    return true;
}

bool GlCanvas::showsEditorFrames() const
{
    if (view_.viewMode() != kViewMode2D)
        return false;
    const View3D::Logic3DMediator* pictures = View3D::Logic3DMediator::Instance();
    return !pictures || !pictures->hasSnapshotContext();
}

void GlCanvas::initGLContext()
{
    // The pass gave the thread back the context it found current: in 3D mode
    // that is the 3D view's, which keeps drawing; the canvas waits for 2D.
    if (!showsEditorFrames() || !makeCurrent())
        return;
    setProjection();
    Refresh(false);
}

bool GlCanvas::beginFrame() { return showsEditorFrames() && makeCurrent(); }

bool GlCanvas::rebind(const wxSize& size)
{
    // Mesa's software GLX drawable takes the window's new size only when a
    // context is made current on it anew: without that, a view whose size
    // changed keeps a strip that is never drawn (black after a docking
    // change).
    boundSize_ = size;
    // A backdrop kept while the drawable had another size is no longer it.
    View2D::forgetFrameBackdrops();
    if (!glXGetCurrentContext())
        return true;
    glXMakeCurrent(glXGetCurrentDisplay(), None, nullptr);
    return SetCurrent(*context_);
}

void GlCanvas::setProjection()
{
    const Viewport& v = view_.viewport();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, view_.mapping().worldWidth(), 0.0, view_.mapping().worldHeight(), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glViewport(v.x, v.y, v.width, v.height);
}

void GlCanvas::swapBuffers()
{
    // A picture drawn before the window is on the screen is lost anyway; the
    // first paint draws it again.
    if (canDraw())
        SwapBuffers();
}

wxSize GlCanvas::drawableSize() const
{
    // The X window's own size: GTK gives the window its new size when it
    // lays it out, some time after the size event.
    if (GdkWindow* drawing = GTKGetDrawingWindow())
        return wxSize(gdk_window_get_width(drawing), gdk_window_get_height(drawing));
    return GetClientSize();
}

void GlCanvas::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!painted_) {
        // The window is on the screen now: the context, its state and the
        // projection for the size the window has.
        painted_ = true;
        if (!makeCurrent())
            return;
        viewSize_ = GetClientSize();
        view_.onSize(viewSize_.x, viewSize_.y);
        boundSize_ = drawableSize();
        setProjection();
    }
    if (!makeCurrent())
        return;
    // The window may have changed its size without a size event reaching
    // the view (the docking manager moves the windows about), and a size
    // event may have come before the X window took its size (a toolbar
    // floated off the left edge widens the view): the view and the drawable
    // follow the window as it is now, so that the whole of it is drawn.
    bool resized = false;
    if (const wxSize size = GetClientSize(); size != viewSize_) {
        view_.onSize(size.x, size.y);
        viewSize_ = size;
        resized = true;
    }
    if (const wxSize drawable = drawableSize(); drawable != boundSize_) {
        if (!rebind(drawable))
            return;
        resized = true;
    }
    if (resized)
        setProjection();
    view_.onPaint();
}

void GlCanvas::onSize(wxSizeEvent& event)
{
    applySize();
    event.Skip();
}

void GlCanvas::applySize()
{
    const wxSize size = GetClientSize();
    if (!makeCurrent()) {
        // No context yet: the editors still learn the size.
        view_.onSize(size.x, size.y);
        return;
    }
    if (!view_.onSize(size.x, size.y))
        return;
    viewSize_ = size;
    if (const wxSize drawable = drawableSize(); drawable != boundSize_ && !rebind(drawable))
        return;
    setProjection();
    // The whole view anew, the part the window gained included.
    Refresh(false);
}

void GlCanvas::onMouse(wxMouseEvent& event)
{
    const int x = event.GetX();
    const int y = event.GetY();
    const unsigned flags = mouseFlags(event);
    if (!makeCurrent()) {
        event.Skip();
        return;
    }
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        SetFocus();
        view_.onLButtonDown(x, y, flags);
    } else if (type == wxEVT_LEFT_UP) {
        view_.onLButtonUp(x, y, flags);
    } else if (type == wxEVT_LEFT_DCLICK) {
        view_.onLButtonDblClk(x, y, flags);
    } else if (type == wxEVT_RIGHT_DOWN) {
        SetFocus();
        view_.onRButtonDown(x, y, flags);
    } else if (type == wxEVT_MIDDLE_DOWN) {
        view_.onMButtonDown(x, y, flags);
    } else if (type == wxEVT_MIDDLE_UP) {
        view_.onMButtonUp(x, y, flags);
    } else if (type == wxEVT_MOTION) {
        view_.onMouseMove(x, y, flags);
    } else if (type == wxEVT_MOUSEWHEEL) {
        if (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL)
            view_.onMouseWheel(x, y, event.GetWheelRotation(), event.GetWheelDelta(), flags);
    } else if (type == wxEVT_ENTER_WINDOW) {
        view_.onCursorEnter();
    } else if (type == wxEVT_LEAVE_WINDOW) {
        view_.onCursorLeave();
    }
    event.Skip();
}

unsigned GlCanvas::virtualKey(int code)
{
    if (code >= 'a' && code <= 'z')
        return static_cast<unsigned>(code - 'a' + 'A');
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return static_cast<unsigned>(code);
    if (code >= WXK_F1 && code <= WXK_F12)
        return static_cast<unsigned>(0x70 + (code - WXK_F1));
    switch (code) {
    case WXK_TAB: return model_editor::kKeyTab;
    case WXK_ESCAPE: return model_editor::kKeyEscape;
    case WXK_SPACE: return model_editor::kKeySpace;
    case WXK_LEFT: case WXK_NUMPAD_LEFT: return model_editor::kKeyLeft;
    case WXK_UP: case WXK_NUMPAD_UP: return model_editor::kKeyUp;
    case WXK_RIGHT: case WXK_NUMPAD_RIGHT: return model_editor::kKeyRight;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: return model_editor::kKeyDown;
    case WXK_DELETE: case WXK_NUMPAD_DELETE: return model_editor::kKeyDelete;
    case WXK_HOME: case WXK_NUMPAD_HOME: return 0x24;
    case WXK_RETURN: case WXK_NUMPAD_ENTER: return 0x0D;
    case WXK_NUMPAD_MULTIPLY: case '*': return model_editor::kKeyMultiply;
    case WXK_NUMPAD_ADD: case '+': case '=': return model_editor::kKeyAdd;
    case WXK_NUMPAD_SUBTRACT: case '-': return model_editor::kKeySubtract;
    default: return 0;
    }
}

void GlCanvas::onKeyDown(wxKeyEvent& event)
{
    // Menu navigation keeps Alt and F10; everything else is the view's, so that a
    // key never runs a command twice (the menus only show the keys).
    if (event.AltDown()) {
        event.Skip();
        return;
    }
    const unsigned key = virtualKey(event.GetKeyCode());
    // F10 opens the menu bar, as in every GTK program.
    if (event.GetKeyCode() == WXK_F10) {
        event.Skip();
        return;
    }
    if (key == 0)
        return;
    makeCurrent();
    view_.onKeyDown(key, 1, 0, event.ControlDown());
}

void GlCanvas::onKeyUp(wxKeyEvent& event)
{
    const unsigned key = virtualKey(event.GetKeyCode());
    if (key != 0 && makeCurrent())
        view_.onKeyUp(key, 1, 0);
}

}  // namespace gui
