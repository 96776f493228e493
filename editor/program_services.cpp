// The installed program services of the editors, each with a do-nothing
// stand-in for when the program (or a test) has installed none.
#include <map>

#include "editor/editor_dialogs.h"
#include "editor/editor_frame.h"
#include "editor/gl_surface.h"
#include "editor/side_panel.h"
#include "editor/status_bar.h"

namespace model_editor {

namespace {

class NoFrame : public EditorFrame {
public:
    void setMenu(int) override {}
    void setEditorToolBar(int) override {}
    void uncheckEditorToolBar() override {}
    void uncheckMainToolBar() override {}
    void checkEditorToolBarButton(int) override {}
    void checkMainToolBarButton(int) override {}
};

class NoDialogs : public EditorDialogs {
public:
    // False means no answer was given and leaves the arguments untouched;
    // ModelEditor::askTypedPoint then gives up the typed point.
    bool askPosition(double&, double&) override { return false; }
    bool askSegmentKind(int&) override { return false; }
};

class NoSidePanel : public EditorSidePanel {
public:
    void showPanel() override {}
    void hidePanel() override {}
    void updatePosition() override {}
    void refresh() override {}
};

class NoSurface : public GlSurface {
public:
    // Reports success, so a caller that checks the result carries on without a surface.
    bool beginFrame() override { return true; }
    void swapBuffers() override {}
};

// These pointers are borrowed and are not deleted here. An installed object must stay alive until
// another, or null, is installed in its place.
EditorFrame* g_frame = nullptr;
EditorDialogs* g_dialogs = nullptr;
GlSurface* g_surface = nullptr;

// Being a function-local static, the map is built on first use, whichever of installSidePanel and
// sidePanel comes first.
std::map<int, EditorSidePanel*>& sidePanels()
{
    static std::map<int, EditorSidePanel*> panels;
    return panels;
}

}  // namespace

void installEditorFrame(EditorFrame* frame) { g_frame = frame; }

EditorFrame& editorFrame()
{
    static NoFrame none;
    return g_frame ? *g_frame : none;
}

void installEditorDialogs(EditorDialogs* dialogs) { g_dialogs = dialogs; }

EditorDialogs& editorDialogs()
{
    static NoDialogs none;
    return g_dialogs ? *g_dialogs : none;
}

// Holds one panel per editor kind, a later one replacing the earlier. Null erases the entry
// instead of being stored, which lets sidePanel dereference what it finds without a check.
void installSidePanel(int editorKind, EditorSidePanel* panel)
{
    if (panel)
        sidePanels()[editorKind] = panel;
    else
        sidePanels().erase(editorKind);
}

EditorSidePanel& sidePanel(int editorKind)
{
    static NoSidePanel none;
    // A lookup with find adds no entry; operator[] would insert a null pointer for an unknown
    // kind.
    const auto found = sidePanels().find(editorKind);
    return found != sidePanels().end() ? *found->second : none;
}

void installGlSurface(GlSurface* surface) { g_surface = surface; }

GlSurface& glSurface()
{
    static NoSurface none;
    return g_surface ? *g_surface : none;
}

}  // namespace model_editor

namespace gui {

namespace {

class NoStatusBar : public IStatusBar {
public:
    void setPaneText(const std::string&, const std::string&) override {}
    void setText(const std::string&) override {}
    void addPane(const std::string&) override {}
};

IStatusBar* g_statusBar = nullptr;

}  // namespace

IStatusBar& IStatusBar::Instance()
{
    static NoStatusBar none;
    return g_statusBar ? *g_statusBar : none;
}

void IStatusBar::install(IStatusBar* statusBar) { g_statusBar = statusBar; }

}  // namespace gui
