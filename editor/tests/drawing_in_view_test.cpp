// An edit that takes the house's drawing out of the window brings the whole
// drawing back into view: walls, axis bubbles and dimension chains drawn
// inside the window, none under the side panel nor under the caption box,
// and fitted, not lost in a corner. The pictures are read off screen, as the
// user would see them; a view the user moved stays where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/editors/wall_editor.h"
#include "editor/key_codes.h"
#include "editor/overlays/label_editor_view.h"
#include "editor/tests/offscreen_surface.h"
#include "editor/tests/plan_editor_fixture.h"
#include "editor/tools/tool.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/walls/wall.h"
#include "platform/offscreen_gl/png_file.h"

namespace {

using math::geometry2D::Point;

constexpr int kPanelWidth = 300;

// The editor's side panel as the program's: over the window's right side.
struct CoveringPanel : model_editor::test::RecordingSidePanel {
    using RecordingSidePanel::RecordingSidePanel;
    int coveredWidth() const override { return kPanelWidth; }
};

// The pixel rectangle (y up) of what is drawn on the white background.
struct Drawn {
    int left = 0, bottom = 0, right = -1, top = -1;
    bool empty() const { return right < left; }
};

class DrawingInView : public editor_test::PlanEditorFixture {
protected:
    void SetUp() override
    {
        PlanEditorFixture::SetUp();
        ASSERT_TRUE(surface.isReady());
        addWallProfile();
    }

    // The editor drawn without its grid, cursor and anchor: every pixel that
    // is not white and not the caption box's belongs to the drawing.
    struct Picture {
        Drawn drawn;
        double captionBottom = 0.0;
    };
    Picture draw(model_editor::ModelEditor& editor, const std::string& name)
    {
        editor.hideGrid();
        editor.showCursor(false);
        editor.showAnchor(false);
        editor.render();
        const std::vector<std::uint8_t> rgba = surface.context().readRgba();
        platform::writeRgbaPng(std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / name, kWindowWidth, kWindowHeight,
                               rgba);
        const auto& caption = dynamic_cast<const View2D::LabelEditorView&>(*editor.getCanvas()->captionView);
        // The box's corners run round it: the first and the third are opposite.
        const math::AlignRect box(caption.getBoxCorners()[0], caption.getBoxCorners()[2]);
        Picture picture;
        picture.captionBottom = box.bottom;
        Drawn& drawn = picture.drawn;
        for (int y = 0; y < kWindowHeight; ++y) {
            for (int x = 0; x < kWindowWidth; ++x) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWindowWidth + x) * 4];
                if (p[0] > 245 && p[1] > 245 && p[2] > 245)
                    continue;
                if (x >= box.left - 1 && x <= box.right + 1 && y >= box.bottom - 1 && y <= box.top + 1)
                    continue;
                if (drawn.empty()) {
                    drawn = {x, y, x, y};
                    continue;
                }
                drawn.left = std::min(drawn.left, x);
                drawn.right = std::max(drawn.right, x);
                drawn.bottom = std::min(drawn.bottom, y);
                drawn.top = std::max(drawn.top, y);
            }
        }
        return picture;
    }

    // The drawing stands clear of the window's edges, the panel and the
    // caption's strip, and fills the free part in one direction at least.
    void expectShownWhole(model_editor::ModelEditor& editor, const std::string& name)
    {
        const Picture picture = draw(editor, name);
        const Drawn& d = picture.drawn;
        ASSERT_FALSE(d.empty()) << name;
        const int freeRight = kWindowWidth - kPanelWidth;
        EXPECT_GT(d.left, 2) << name;
        EXPECT_GT(d.bottom, 2) << name;
        EXPECT_LT(d.right, freeRight - 2) << name;
        EXPECT_LT(d.top, picture.captionBottom - 2) << name;
        const double widthShare = (d.right - d.left) / static_cast<double>(freeRight);
        const double heightShare = (d.top - d.bottom) / picture.captionBottom;
        EXPECT_GT(std::max(widthShare, heightShare), 0.8) << name;
    }

    // A corner typed in the position dialog: Ctrl+click, the offset from
    // the anchor answered.
    void typeCorner(double dx, double dy)
    {
        typed.answerPosition(dx, dy);
        plan().onMouseMove(500, 350, 0);
        plan().onLButtonDown(500, 350, model_editor::kMouseControl);
        plan().onLButtonUp(500, 350, model_editor::kMouseControl);
    }

    editor_test::OffscreenSurface surface{kWindowWidth, kWindowHeight};
    model_editor::test::ScriptedDialogs typed;
    CoveringPanel planPanel{0};
};

// The plan editor's wall tools with typed corners, and a wall lengthened
// from the side panel: each ends with the whole plan in view.
TEST_F(DrawingInView, WallsDrawnWithTypedCornersOrLengthenedBringThePlanIntoView)
{
    struct Case {
        const char* picture;
        int wallsAfter;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"plan_fit_box.png", 4,
         [this] {
             plan().setTool(model_editor::kAddWallRectToolCode);
             typeCorner(0, 0);
             typeCorner(9000, 6000);
         }},
        {"plan_fit_lengthened.png", 4,
         [] {
             View2D::WallsMediator::WallList walls{house().getWall(0)};
             mediator().walls->changeWallLengthAtEnd(walls, 6000);
             plan().rebuildViews();
             plan().update();
         }},
        {"plan_fit_line.png", 5,
         [this] {
             plan().setTool(model_editor::kAddWallLineToolCode);
             typeCorner(0, -4000);
             typeCorner(21000, -4000);
         }},
        // A second click on the last corner ends the broken line.
        {"plan_fit_broken_line.png", 7,
         [this] {
             plan().setTool(model_editor::kAddWallBrokenLineToolCode);
             typeCorner(-3000, 0);
             typeCorner(-3000, 14000);
             typeCorner(5000, 14000);
             typeCorner(5000, 14000);
         }},
    };
    for (const Case& c : cases) {
        c.edit();
        ASSERT_EQ(house().getWallsCount(), c.wallsAfter) << c.picture;
        expectShownWhole(plan(), c.picture);
    }
}

// A view the user zoomed into a corner of the house is theirs: an edit
// there moves nothing. A wall drawn past the window's edge from such a
// view still brings the plan into view.
TEST_F(DrawingInView, AViewOnAPartOfTheHouseStaysUntilADrawingEndsOutsideIt)
{
    plan().setTool(model_editor::kAddWallRectToolCode);
    typeCorner(0, 0);
    typeCorner(9000, 6000);
    plan().getCanvas()->setWorldRectXYWH(-1000, -1000, 5000, 3500);
    const math::AlignRect corner = plan().getCanvas()->getVisibleRect();

    plan().setTool(model_editor::kAddWallLineToolCode);
    typeCorner(1000, 500);
    typeCorner(2500, 500);
    ASSERT_EQ(house().getWallsCount(), 5);
    const math::AlignRect after = plan().getCanvas()->getVisibleRect();
    EXPECT_DOUBLE_EQ(corner.left, after.left);
    EXPECT_DOUBLE_EQ(corner.bottom, after.bottom);
    EXPECT_DOUBLE_EQ(corner.width(), after.width());

    typeCorner(1000, 2500);
    typeCorner(15000, 2500);
    ASSERT_EQ(house().getWallsCount(), 6);
    expectShownWhole(plan(), "plan_fit_from_a_corner.png");
}

// An edit that keeps the drawing inside the window leaves the view alone.
TEST_F(DrawingInView, AnEditInsideTheViewMovesNothing)
{
    plan().setTool(model_editor::kAddWallRectToolCode);
    typeCorner(0, 0);
    typeCorner(9000, 6000);
    const math::AlignRect fitted = plan().getCanvas()->getVisibleRect();
    plan().setTool(model_editor::kAddWallLineToolCode);
    typeCorner(3000, 0);
    typeCorner(3000, 6000);
    ASSERT_EQ(house().getWallsCount(), 5);
    const math::AlignRect after = plan().getCanvas()->getVisibleRect();
    EXPECT_DOUBLE_EQ(fitted.left, after.left);
    EXPECT_DOUBLE_EQ(fitted.top, after.top);
    EXPECT_DOUBLE_EQ(fitted.width(), after.width());
}

// The wall editor's panel covers the right side too: a wall lengthened at
// its end shows whole beside it.
TEST_F(DrawingInView, TheWallEditorShowsALengthenedWallBesideItsPanel)
{
    CoveringPanel wallPanel{1};
    plan().setTool(model_editor::kAddWallLineToolCode);
    typeCorner(0, 1000);
    typeCorner(6000, 1000);
    plan().setDefaultTool();
    plan().selectAt(3000, 1000, false);
    manager().switchEditor(1u);
    auto& wallEditor = static_cast<model_editor::WallEditor&>(*manager().currentEditor());
    ASSERT_EQ(wallEditor.getKind(), 1);
    wallEditor.zoomToExtents();
    View2D::WallsMediator::WallList walls{house().getWall(0)};
    mediator().walls->changeWallLengthAtEnd(walls, 6000);
    wallEditor.rebuildViews();
    wallEditor.update();
    expectShownWhole(wallEditor, "wall_editor_fit_lengthened.png");
}

}  // namespace
