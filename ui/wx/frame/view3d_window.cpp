#include "ui/wx/frame/view3d_window.h"

#include <wx/dcclient.h>

#include "ui/frame/main_view.h"
#include "ui/wx/frame/gl_canvas.h"
#include "view3d/interactive/irr_viewer.h"

// X11's headers define macros such as None and Bool: they come after every
// header of ours.
#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <sstream>

namespace gui {

namespace {

irr3D::irrViewer& viewer() { return irr3D::irrViewer::Instance(); }

}  // namespace

WxView3D::WxView3D(wxWindow* canvas, MainView& view) : canvas_(canvas), view_(view) {}

WxView3D::~WxView3D() { destroyDeviceWindow(); }

bool WxView3D::createDevice()
{
    viewer().setWindowHost(this);
    if (!viewer().createDevice())
        return false;
    // The engine took the window's size before the toolkit laid it out.
    resize(viewWidth(), viewHeight());
    return true;
}

void WxView3D::rebuildScene() { viewer().rebuildScene(); }

void WxView3D::destroyDevice()
{
    viewer().destroyDevice();
    destroyDeviceWindow();
}

void WxView3D::renderFrame() { viewer().renderFrame(); }

void WxView3D::resize(int width, int height)
{
    if (child_)
        child_->SetSize(canvas_->GetRect());
    viewer().resize(width, height);
}

void WxView3D::onLButtonDown(int x, int y) { viewer().onLButtonDown(x, y); }
void WxView3D::onLButtonUp(int x, int y) { viewer().onLButtonUp(x, y); }
void WxView3D::onMouseMove(int x, int y) { viewer().onMouseMove(x, y); }
void WxView3D::onKeyDown(int key) { viewer().onKeyDown(key); }
void WxView3D::onKeyUp(int key) { viewer().onKeyUp(key); }

unsigned long WxView3D::createDeviceWindow()
{
    destroyDeviceWindow();
    const wxSize size = canvas_->GetClientSize();
    // A sibling laid over the canvas: the GL canvas keeps no children.
    child_ = new wxWindow(canvas_->GetParent(), wxID_ANY, canvas_->GetPosition(), size,
                          wxWANTS_CHARS | wxBORDER_NONE);
    child_->SetSize(canvas_->GetRect());
    child_->Raise();
    // The engine draws every pixel; the toolkit must not paint over it.
    child_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    child_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { wxPaintDC dc(child_); });
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_MOTION})
        child_->Bind(type, &WxView3D::onMouse, this);
    child_->Bind(wxEVT_KEY_DOWN, &WxView3D::onKey, this);
    child_->Bind(wxEVT_KEY_UP, &WxView3D::onKey, this);
    child_->Show();
    GtkWidget* widget = static_cast<GtkWidget*>(child_->GetHandle());
    // The toolkit must never paint the window (not even its double buffer):
    // every pixel is the engine's.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_widget_set_double_buffered(widget, FALSE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_widget_set_app_paintable(widget, TRUE);
    gtk_widget_realize(widget);
    GdkWindow* window = child_->GTKGetDrawingWindow();
    if (!window)
        window = gtk_widget_get_window(widget);
    if (!window || !GDK_IS_X11_WINDOW(window) || !gdk_window_ensure_native(window)) {
        destroyDeviceWindow();
        return 0;
    }
    // The engine talks to the X server on a connection of its own: the
    // window must exist there before it is handed over.
    // The engine's buffers take the window's size when it first draws: the
    // window must have it before the toolkit's layout gets round to it.
    gdk_window_move_resize(window, 0, 0, size.x, size.y);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_set_background_pattern(window, nullptr);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gdk_window_raise(window);
    // The GL canvas is a native window of its own and stays on top unless
    // it is sent below.
    if (GdkWindow* below = canvas_->GTKGetDrawingWindow())
        gdk_window_lower(below);
    gdk_display_sync(gdk_window_get_display(window));
    child_->SetFocus();
    return gdk_x11_window_get_xid(window);
}

void WxView3D::destroyDeviceWindow()
{
    if (!child_)
        return;
    child_->Destroy();
    child_ = nullptr;
    canvas_->SetFocus();
}

int WxView3D::viewWidth() const { return canvas_->GetClientSize().x; }
int WxView3D::viewHeight() const { return canvas_->GetClientSize().y; }

void WxView3D::onMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    const unsigned flags = event.LeftIsDown() ? 1u : 0u;
    if (type == wxEVT_LEFT_DOWN) {
        child_->SetFocus();
        view_.onLButtonDown(event.GetX(), event.GetY(), flags);
    } else if (type == wxEVT_LEFT_UP) {
        view_.onLButtonUp(event.GetX(), event.GetY(), flags);
    } else if (type == wxEVT_RIGHT_DOWN) {
        view_.onRButtonDown(event.GetX(), event.GetY(), flags);
    } else if (type == wxEVT_MOTION) {
        view_.onMouseMove(event.GetX(), event.GetY(), flags);
    }
    event.Skip();
}

void WxView3D::onKey(wxKeyEvent& event)
{
    // Alt and F10 reach the menu bar.
    if (event.AltDown() || event.GetKeyCode() == WXK_F10) {
        event.Skip();
        return;
    }
    const unsigned key = GlCanvas::virtualKey(event.GetKeyCode());
    if (key == 0)
        return;
    if (event.GetEventType() == wxEVT_KEY_DOWN)
        view_.onKeyDown(key, 1, 0, event.ControlDown());
    else
        view_.onKeyUp(key, 1, 0);
}

}  // namespace gui

namespace gui {

void WxView3D::toggleKindVisibility(unsigned kind) { viewer().toggleKindVisibility(kind); }

bool WxView3D::isKindVisible(unsigned kind) const { return viewer().isKindVisible(kind); }

void WxView3D::setCameraMode(int mode) { viewer().setCameraMode(mode); }

void WxView3D::selectMaterial(unsigned kind, int index) { viewer().selectMaterial(kind, index); }

void WxView3D::storeCurrentView(const std::string& name) { viewer().storeCurrentView(name); }

void WxView3D::showView(const irr3D::SnapParams& view) { viewer().showView(view); }

std::string WxView3D::pictureAsJpeg() { return viewer().pictureAsJpeg(); }

bool WxView3D::modelAsObj(const std::string& mtlFileName, std::string& obj, std::string& mtl)
{
    if (!viewer().hasDevice())
        return false;
    std::ostringstream objText;
    std::ostringstream mtlText;
    viewer().writeModelAsObj(objText, mtlText, mtlFileName);
    obj = objText.str();
    mtl = mtlText.str();
    return true;
}

TextureChoices WxView3D::textureChoices() const
{
    const irr3D::TextureSet& textures = viewer().getTextures();
    TextureChoices choices;
    choices.colourNames = textures.colorNames;
    choices.colourValues = textures.colorValues;
    for (const irr3D::TextureGroup& group : textures.roofGroups)
        choices.roofGroups.emplace_back(group.name, group.entries);
    for (const irr3D::TextureGroup& group : textures.basementGroups)
        choices.basementGroups.emplace_back(group.name, group.entries);
    choices.floorNames = textures.floorNames;
    choices.skyDomeNames = textures.skyDomeNames;
    return choices;
}

void WxView3D::setCustomColour(int family, std::uint32_t colour)
{
    auto& colours = viewer().getTextures().customColors;
    if (family >= 0 && family < static_cast<int>(colours.size()))
        colours[static_cast<std::size_t>(family)] = colour;
}

}  // namespace gui
