#pragma once
// A test editor in a 1000 x 500 window showing the model rectangle
// (-1000, -500)-(1000, 500), two model units per pixel, geometry snap off,
// with the recording frame, status bar and scripted dialogs installed.
#include <gtest/gtest.h>

#include "editor/tests/editor_test_support.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"

namespace model_editor {
namespace tools_test {

using math::geometry2D::Point;

class ToolFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl_.makeCurrent();
        editor.resize(1000, 500);
        editor.getCanvas()->setWorldRectXYWH(-1000, -500, 2000, 1000);
        editor.setGeometrySnapOff();
    }

    // The mouse position (y down) of a model point.
    void mousePoint(const Point& p, int& x, int& y) const
    {
        const Point w = editor.getCanvas()->worldToScreen(p);
        x = static_cast<int>(w.x);
        y = static_cast<int>(editor.getCanvas()->getWindowHeight() - w.y);
    }
    void moveTo(double mx, double my)
    {
        int x = 0, y = 0;
        mousePoint(Point(mx, my), x, y);
        editor.onMouseMove(x, y, 0);
    }
    void clickAt(double mx, double my, unsigned flags = 0)
    {
        moveTo(mx, my);
        int x = 0, y = 0;
        mousePoint(Point(mx, my), x, y);
        editor.onLButtonDown(x, y, flags);
        editor.onLButtonUp(x, y, flags);
    }
    std::string delta() const { return statusBar.pane("delta"); }
    // A selected view with that box, shown by the editor.
    boost::shared_ptr<test::FakeView> showSelected(const math::Extent& box)
    {
        auto view = boost::make_shared<test::FakeView>(box, kWallKind);
        editor.shown.push_back(view);
        editor.update();
        view->select();
        return view;
    }

    platform::OffscreenGlContext gl_{64, 64};
    test::RecordingFrame frame;
    test::RecordingStatusBar statusBar;
    test::ScriptedDialogs dialogs;
    test::TestEditor editor;
};

}  // namespace tools_test
}  // namespace model_editor
