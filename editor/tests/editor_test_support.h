#pragma once
// Fakes for the editors' tests: recorders of the program services the
// editors call (frame, status bar, side panels, GL surface), dialogs with
// scripted answers, a recording tool, plain and composite views with set
// boxes, and an editor that records the operations handed to it.
#include <deque>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "editor/editor_dialogs.h"
#include "editor/editor_frame.h"
#include "editor/gl_surface.h"
#include "editor/model_editor.h"
#include "editor/side_panel.h"
#include "editor/status_bar.h"
#include "editor/tools/tool.h"
#include "geometry/values/extent.h"
#include "view2d/framework/composite_view.h"

namespace model_editor {
namespace test {

// Every frame call as text: "menu 128", "toolbar 0", "uncheck editor",
// "uncheck main", "check editor 2246", "check main 2246".
class RecordingFrame : public EditorFrame {
public:
    RecordingFrame() { installEditorFrame(this); }
    ~RecordingFrame() override { installEditorFrame(nullptr); }

    void setMenu(int menuId) override { calls.push_back("menu " + std::to_string(menuId)); }
    void setEditorToolBar(int kind) override { calls.push_back("toolbar " + std::to_string(kind)); }
    void uncheckEditorToolBar() override
    {
        calls.push_back("uncheck editor");
        editorChecked.clear();
    }
    void uncheckMainToolBar() override
    {
        calls.push_back("uncheck main");
        mainChecked.clear();
    }
    void checkEditorToolBarButton(int id) override
    {
        calls.push_back("check editor " + std::to_string(id));
        editorChecked.push_back(id);
    }
    void checkMainToolBarButton(int id) override
    {
        calls.push_back("check main " + std::to_string(id));
        mainChecked.push_back(id);
    }

    std::vector<std::string> calls;
    // Buttons checked since the last uncheck of their toolbar.
    std::vector<int> editorChecked;
    std::vector<int> mainChecked;
};

// The last text of every pane; the main pane is "main".
class RecordingStatusBar : public gui::IStatusBar {
public:
    RecordingStatusBar() { gui::IStatusBar::install(this); }
    ~RecordingStatusBar() override { gui::IStatusBar::install(nullptr); }

    void setPaneText(const std::string& text, const std::string& pane) override { panes[pane] = text; }
    void setText(const std::string& text) override { panes["main"] = text; }
    void addPane(const std::string& name) override { panes[name]; }

    std::string pane(const std::string& name) const
    {
        const auto found = panes.find(name);
        return found == panes.end() ? std::string() : found->second;
    }

    std::map<std::string, std::string> panes;
};

// Answers requests from scripts in order; an empty script cancels. The
// values shown to the user are recorded.
class ScriptedDialogs : public EditorDialogs {
public:
    struct PositionAnswer {
        bool ok;
        double dx;
        double dy;
    };
    struct KindAnswer {
        bool ok;
        int kind;
    };

    ScriptedDialogs() { installEditorDialogs(this); }
    ~ScriptedDialogs() override { installEditorDialogs(nullptr); }

    void answerPosition(double dx, double dy) { positions.push_back({true, dx, dy}); }
    void cancelPosition() { positions.push_back({false, 0.0, 0.0}); }
    void answerSegmentKind(int kind) { kinds.push_back({true, kind}); }
    void cancelSegmentKind() { kinds.push_back({false, 0}); }

    bool askPosition(double& dx, double& dy) override
    {
        shownPositions.emplace_back(dx, dy);
        if (positions.empty())
            return false;
        const PositionAnswer a = positions.front();
        positions.pop_front();
        if (a.ok) {
            dx = a.dx;
            dy = a.dy;
        }
        return a.ok;
    }
    bool askSegmentKind(int& kind) override
    {
        ++segmentKindRequests;
        if (kinds.empty())
            return false;
        const KindAnswer a = kinds.front();
        kinds.pop_front();
        if (a.ok)
            kind = a.kind;
        return a.ok;
    }

    std::deque<PositionAnswer> positions;
    std::deque<KindAnswer> kinds;
    std::vector<std::pair<double, double>> shownPositions;
    int segmentKindRequests = 0;
};

// Calls as text: "show", "hide", "position", "refresh".
class RecordingSidePanel : public EditorSidePanel {
public:
    explicit RecordingSidePanel(int editorKind) : kind_(editorKind) { installSidePanel(kind_, this); }
    ~RecordingSidePanel() override { installSidePanel(kind_, nullptr); }

    void showPanel() override { calls.push_back("show"); }
    void hidePanel() override { calls.push_back("hide"); }
    void updatePosition() override { calls.push_back("position"); }
    void refresh() override { calls.push_back("refresh"); }

    std::vector<std::string> calls;

private:
    int kind_;
};

class CountingGlSurface : public GlSurface {
public:
    CountingGlSurface() { installGlSurface(this); }
    ~CountingGlSurface() override { installGlSurface(nullptr); }
    bool beginFrame() override
    {
        ++frames;
        return shows;
    }
    void swapBuffers() override { ++swaps; }
    // False: the surface shows no editor frame (the 3D view covers it).
    bool shows = true;
    int frames = 0;
    int swaps = 0;
};

// Every event as "down 10 20 4", "up ...", "move ...", "hover ...", "dbl ...",
// "right ...", "key 65 1 0", "cancel", "finish".
class RecordingTool : public Tool {
public:
    explicit RecordingTool(int id = kOtherToolId) : id_(id) {}

    boost::shared_ptr<View> createView() override
    {
        ++viewsMade;
        return boost::shared_ptr<View>();
    }
    void onMouseMove(double x, double y, int flags) override { record("move", x, y, flags); }
    void onMouseHover(double x, double y, int flags) override { record("hover", x, y, flags); }
    void onLButtonDblClk(double x, double y, int flags) override { record("dbl", x, y, flags); }
    void onLButtonUp(double x, double y, int flags) override { record("up", x, y, flags); }
    void onLButtonDown(double x, double y, int flags) override { record("down", x, y, flags); }
    void onRButtonDown(double x, double y, int flags) override { record("right", x, y, flags); }
    void onKeyDown(int key, int repeat, int flags) override
    {
        events.push_back("key " + std::to_string(key) + " " + std::to_string(repeat) + " " + std::to_string(flags));
    }
    int getId() const override { return id_; }
    std::string prompt() const override { return said; }
    void cancel() override { events.push_back("cancel"); }
    void finish() override { events.push_back("finish"); }

    std::string last() const { return events.empty() ? std::string() : events.back(); }

    std::vector<std::string> events;
    int viewsMade = 0;
    std::string said;

private:
    void record(const char* what, double x, double y, int flags)
    {
        std::ostringstream s;
        s << what << ' ' << x << ' ' << y << ' ' << flags;
        events.push_back(s.str());
    }

    int id_;
};

// A view with a set box, kind, key and snap segments; hit where the box
// contains the point (with a zero-size box never), caught by a rectangle
// that overlaps its box.
class FakeView : public View {
public:
    explicit FakeView(const math::Extent& box = math::Extent(), int kind = kOtherKind, const void* key = nullptr)
        : box_(box), kind_(kind)
    {
        setKey(key ? key : this);
    }

    void getPrimitives(View2D::PrimitiveList&) const override {}
    math::Extent getExtent() const override { return box_; }
    void updateGeometry() override { ++geometryUpdates; }
    const void* getModelElement() const override { return getKey(); }
    int getKind() const override { return kind_; }
    bool hitTest(const math::geometry2D::Point& p) const override
    {
        return box_.width() > 0 && box_.height() > 0 && box_.AlignRect::contains(p);
    }
    bool hitTestRect(const math::Extent& e) const override
    {
        return box_.width() > 0 && box_.height() > 0 && e.left <= box_.right && box_.left <= e.right &&
               e.bottom <= box_.top && box_.bottom <= e.top;
    }
    void render() override { ++renders; }

    int geometryUpdates = 0;
    int renders = 0;

private:
    math::Extent box_;
    int kind_;
};

// A composite (for example a wall with its openings) with a box of its own.
class FakeCompositeView : public CompositeView {
public:
    explicit FakeCompositeView(const math::Extent& box, int kind = kWallKind, const void* key = nullptr)
        : box_(box), kind_(kind)
    {
        setKey(key ? key : this);
    }
    void refreshTree() override {}
    void getPrimitives(View2D::PrimitiveList&) const override {}
    const void* getModelElement() const override { return getKey(); }
    int getKind() const override { return kind_; }
    math::Extent getExtent() const override { return box_; }
    bool hitTest(const math::geometry2D::Point& p) const override
    {
        return box_.width() > 0 && box_.height() > 0 && box_.AlignRect::contains(p);
    }

private:
    math::Extent box_;
    int kind_;
};

inline math::Extent box(double x1, double y1, double x2, double y2)
{
    return math::Extent(x1, y1, x2, y2, 0.0, 0.0);
}

// An editor of kind 0 whose update shows the views put into `shown` (the
// same objects each time) or, when `builder` is set, the views it makes
// anew (as a real editor rebuilds them), and that records what its
// operations receive.
class TestEditor : public ModelEditor {
public:
    int getKind() const override { return kind; }
    void update() override
    {
        resetViews();
        if (builder)
            builder(getViews());
        else
            for (const auto& v : shown)
                getViews().push_back(v);
        ModelEditor::update();
        ++updates;
    }
    void deleteSelection(ViewPointerList views) override { deleted.assign(views.begin(), views.end()); }
    void moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset) override
    {
        moved.assign(views.begin(), views.end());
        lastOffset = offset;
    }
    void copySelection(ViewPointerList views, const math::geometry2D::Vector& offset) override
    {
        copied.assign(views.begin(), views.end());
        lastOffset = offset;
    }
    void rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle) override
    {
        rotated.assign(views.begin(), views.end());
        lastCentre = centre;
        lastAngle = angle;
    }

    // Puts a recording tool in the slot and returns it.
    boost::shared_ptr<RecordingTool> useRecordingTool(int id = kOtherToolId)
    {
        auto tool = boost::make_shared<RecordingTool>(id);
        replaceTool(tool);
        return tool;
    }

    int kind = 0;
    ViewList shown;
    std::function<void(ViewList&)> builder;
    int updates = 0;
    std::vector<View*> deleted;
    std::vector<View*> moved;
    std::vector<View*> copied;
    std::vector<View*> rotated;
    math::geometry2D::Vector lastOffset;
    math::geometry2D::Point lastCentre;
    double lastAngle = 0.0;
};

}  // namespace test
}  // namespace model_editor
