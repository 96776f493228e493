// Annotations drawn into an off-screen buffer: a report sheet of the 6 x 9 m
// house with every kind around its plan, written out for a person to look at
// and checked where each one's values put it; and window-mode markers that
// keep their pixel size whatever the zoom.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/core/tests/house_test_support.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/annotations/angle_dimension_view.h"
#include "view2d/annotations/axis_dim_view.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/level_dimension_view.h"
#include "view2d/annotations/slab_level_view.h"
#include "view2d/annotations/slope_direction_dimension_view.h"
#include "view2d/annotations/tests/annotation_test_support.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/annotations/three_points_dimension_view.h"
#include "view2d/annotations/vert_scale_view.h"
#include "view2d/elements/wall_view.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using math::geometry2D::Point;
using P3 = math::geometry3D::Point;
using namespace View2D;
using namespace View2D::Service;

// The pixels read once, bottom row first.
class Pixels {
public:
    // The buffer is copied while the object is being built, so build it after rendering; later
    // drawing does not reach it. Width and height must be those of the canvas, since the index
    // arithmetic relies on them.
    Pixels(view2d_test::OffscreenCanvas& canvas, int width, int height)
        : width_(width), height_(height), rgba_(canvas.context().readRgba())
    {
    }
    bool dark(int x, int y) const
    {
        // Points outside the picture count as not dark, so a search window may reach over the edge
        // without reading beyond the buffer.
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return false;
        // Four bytes a pixel, row after row: with a width of 400, pixel (2, 1) starts at byte (400
        // + 2) * 4 = 1608.
        const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        // All three channels must be below half, so a strong colour such as pure red is not ink.
        return p[0] < 128 && p[1] < 128 && p[2] < 128;
    }
    bool inkNear(int x, int y, int r) const
    {
        // Searches a square of 2r + 1 pixels a side: r = 2 looks at 25 pixels.
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dark(x + dx, y + dy))
                    return true;
        return false;
    }
    // The box of the ink within the window of pixels, as [x0, x1] x [y0, y1].
    math::AlignRect inkBox(int x0, int y0, int x1, int y1) const
    {
        // The start values lie beyond any pixel, so the first dark one replaces all four. If there
        // is none they are passed on as they are, with the left edge at 1e9 and the right at -1e9.
        double l = 1e9, r = -1e9, b = 1e9, t = -1e9;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (dark(x, y)) {
                    l = std::min(l, double(x)), r = std::max(r, double(x));
                    b = std::min(b, double(y)), t = std::max(t, double(y));
                }
        // The edges are pixel indices, so the width is one less than the number of columns: ink
        // from 185 to 215 is 30 wide.
        return math::AlignRect(l, b, r, t);
    }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

private:
    int width_, height_;
    std::vector<std::uint8_t> rgba_;
};

// At ten units a pixel the picture spans x from -2500 to 11500 and y from -2500 to 8000, which
// leaves room for the ruler on the left and the ridge line at 7400.
constexpr int kWidth = 1400;
constexpr int kHeight = 1050;
// Ten sheet millimetres per pixel around the plan: 9 m along x, 6 m along y.
constexpr double kLeft = -2500.0, kBottom = -2500.0, kUnitsPerPixel = 10.0;
constexpr int kLastCourse = 14;

// Rounds down, not towards zero, so points left of the sheet get negative pixels, which dark()
// turns down. For example px(0) is 250 and px(-400) is 210.
int px(double x) { return static_cast<int>(std::floor((x - kLeft) / kUnitsPerPixel)); }
int py(double y) { return static_cast<int>(std::floor((y - kBottom) / kUnitsPerPixel)); }

class AnnotationSheetPicture : public house_test::HouseFixture {};

TEST_F(AnnotationSheetPicture, EveryAnnotationAroundTheHousePlan)
{
    // The sheet's x axis is the model's z and its y axis the model's x, so 6000 by 9000 lies on
    // its long side. The inner wall at z 4500 stands at sheet x 4500, on the middle column axis.
    drawRectangle(6000, 9000, kLastCourse);
    draw(P3(0, 0, 4500), P3(6000, 0, 4500), kLastCourse);

    // The annotations of the sheet, as a report drawing stores them.
    ThreePointsDimension overall(Point(0, 0), Point(9000, 0), Point(4500, -900), kOrthogonalValue, false);
    // The dimension line runs through the third point. Here that puts it at x 9900, to the right
    // of the house, where the marks below look for it.
    ThreePointsDimension depth(Point(9000, 0), Point(9000, 6000), Point(9900, 3000), kOrthogonalValue, false);
    ThreePointsDimension room(Point(0, 6000), Point(4500, 6000), Point(2250, 6600), kOrthogonalValue, false);
    LevelDimension level(Point(0, 0), Point(-1500, 6800), kMarkAboveRight, true, false);
    // The radius is the distance from the vertex (9000, 6000) to (8400, 5200), which is 1000. The
    // arc's middle is therefore 707 left of and 707 below the vertex.
    AngleDimension corner(Point(8000, 6000), Point(9000, 6000), Point(9000, 5000), Point(8400, 5200), false);
    // These are model points: the lower edge is at x 0, which is y 0 on the sheet, so the arrow is
    // expected to point towards smaller y.
    SlopeDirectionDimension slope({P3(0, 0, 0), P3(0, 0, 4500), P3(3000, 1000, 4500), P3(3000, 1000, 0)}, false);
    AxisDimView::AxisList rows, columns;
    const char* rowNames[] = {"А", "Б"};
    const char* columnNames[] = {"1", "2", "3"};
    for (int i = 0; i < 2; ++i) {
        auto a = boost::make_shared<Axis>(false);
        a->setName(rowNames[i]);
        a->setAngle(0);
        a->setIndex(0);
        a->setPosition(Point(0, 6000.0 * i));
        rows.push_back(a);
    }
    for (int i = 0; i < 3; ++i) {
        auto a = boost::make_shared<Axis>(false);
        a->setName(columnNames[i]);
        a->setAngle(90);
        a->setIndex(1);
        a->setPosition(Point(4500.0 * i, 0));
        a->setSegment(Point(4500.0 * i, 0), Point(4500.0 * i, 6000));
        columns.push_back(a);
    }
    SlabLevel ridge(7400, 0, 9000, true, false);
    VertScale ruler(false);
    ruler.set(2800, -1000, 0, 200);
    TextLabel title(false);
    title.setText("План 1 этажа");
    title.setPosition(Point(6750, 6700));
    title.setHorizontalAlignment(1);

    // The views receive plain addresses of the annotations above, so those must stay in place
    // while the views are in use. Keep the order too: the slope view is fetched below by its
    // index.
    std::vector<boost::shared_ptr<model_editor::View>> sheet = {
        boost::make_shared<ThreePointsDimensionView>(&overall, 1.0),
        boost::make_shared<ThreePointsDimensionView>(&depth, 1.0),
        boost::make_shared<ThreePointsDimensionView>(&room, 1.0),
        boost::make_shared<AngleDimensionView>(&corner, 1.0),
        boost::make_shared<SlopeDirectionDimensionView>(&slope, SlopeDirectionDimensionView::kSheetMode, 1.0),
        boost::make_shared<AxisDimView>(rows, 0, 1.0),
        boost::make_shared<AxisDimView>(columns, 0, 1.0),
        boost::make_shared<SlabLevelView>(&ridge, SlabLevelView::kSheetMode),
        boost::make_shared<VertScaleView>(&ruler, VertScaleView::kSheetMode, 1.0),
        boost::make_shared<TextLabelView>(&title, TextLabelView::kSheetMode, 1.0),
    };
    // Kept out of the list because its primitives are collected with another method,
    // getSheetReportPrimitives.
    LevelDimensionView levelView(&level, LevelDimensionView::kSheetMode, 1.0);
    // Index 4 must be the slope view. The static_cast does not check it, so reordering the list
    // without changing the index would be undefined behaviour.
    const SlopeDirectionDimensionView::Arrow arrow =
        static_cast<const SlopeDirectionDimensionView&>(*sheet[4]).getArrow();

    // The OpenGL calls that follow need this canvas and its context, so it has to exist before the
    // projection is set.
    view2d_test::OffscreenCanvas canvas(kWidth, kHeight);
    ASSERT_TRUE(canvas.isReady());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The projection uses the same origin and scale as px and py. If one changes without the
    // other, the checks look at the wrong pixels.
    gluOrtho2D(kLeft, kLeft + kWidth * kUnitsPerPixel, kBottom, kBottom + kHeight * kUnitsPerPixel);
    glMatrixMode(GL_MODELVIEW);
    canvas.clear(Color(1, 1, 1, 1));
    // The font manager is shared by the whole program and keeps its mode, so each picture test
    // sets the one it needs before drawing.
    Text::GLFontManager::Instance().setWorldMode();
    // The walls are drawn at once, the annotations are collected first and drawn afterwards, so
    // the annotations come out on top.
    for (logic_model::Wall* wall : house().getWalls())
        View2D::WallView(wall, 0, kLastCourse).render();
    PrimitiveList primitives;
    for (const auto& view : sheet)
        view->getReportPrimitives(primitives);
    levelView.getSheetReportPrimitives(primitives);
    model_editor::View::renderPrimitives(primitives);

    const Pixels pixels(canvas, kWidth, kHeight);
    const std::filesystem::path file = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "annotations_sheet.png";
    EXPECT_TRUE(platform::writeRgbaPng(file, kWidth, kHeight, pixels.rgba()));

    struct Mark {
        const char* what;
        Point at;
    };
    // Most places sit on a stroke clear of its neighbours. The ruler axis, for one, is tested at
    // 1450, between the row marks at 1400 and 1600, so that a row mark cannot stand in for it.
    const Mark marks[] = {
        {"overall dimension line", Point(2000, -900)},
        {"overall dimension text", Point(4500, -800)},
        {"depth dimension line", Point(9900, 1500)},
        {"room dimension line", Point(1000, 6600)},
        {"level line", Point(-1400, 6800)},
        {"level leader", Point(-1350, 6880)},
        {"angle arc", Point(9000 - 1000 / std::sqrt(2.0), 6000 - 1000 / std::sqrt(2.0))},
        {"angle stroke", Point(9000, 4980)},
        // Down the slope, towards the lower eaves at plan y 0.
        {"slope arrow", Point(arrow.anchor.x, arrow.anchor.y - 150)},
        {"slope text", arrow.tail},
        {"axis А bubble", Point(-400, 0)},
        {"axis Б bubble", Point(-300, 6100)},
        {"axis 3 bubble", Point(9000, -600)},
        {"axis 1 extension", Point(0, -300)},
        {"ruler axis", Point(-2000, 1450)},
        {"ruler row mark", Point(-2040, 1000)},
        {"ruler top text", Point(-1950, 2830)},
    };
    // Two pixels of tolerance are 20 units on the sheet, enough for line rounding and glyph
    // shapes.
    for (const Mark& m : marks)
        EXPECT_TRUE(pixels.inkNear(px(m.at.x), py(m.at.y), 2)) << m.what;
    // The title's letters stand on its anchor, centred on it.
    const math::AlignRect titleInk = pixels.inkBox(px(5500), py(6650), px(8000), py(7000));
    // The window for the title ends at y 7000, below the ridge line at 7400, and starts above the
    // room dimension at 6600. Ink from either would shift the centre.
    EXPECT_NEAR(px(6750), (titleInk.left + titleInk.right) / 2, 3.0);
    EXPECT_GT(titleInk.width(), 50.0);
    // The ridge's dashes: ink along half its row.
    int dashes = 0;
    // The row is 900 pixels long, from 250 to 1150. A solid line would count about 900 and a
    // missing one 0; the limits of 300 and 700 let through a dashed line alone.
    for (int x = px(0); x < px(9000); ++x)
        dashes += pixels.inkNear(x, py(7400), 1) ? 1 : 0;
    EXPECT_GT(dashes, 300);
    EXPECT_LT(dashes, 700);
    // Inside the rooms away from every mark the sheet stays white.
    EXPECT_FALSE(pixels.inkNear(px(6500), py(2500), 3));
    // The two blank spots give the marks their worth: a sheet painted dark all over would pass
    // every one of those.
    EXPECT_FALSE(pixels.inkNear(px(-1000), py(4500), 3));
}

// Window markers measured in pixels at two zooms.
TEST(AnnotationWindowPicture, AxisBubbleAndLevelMarkKeepTheirPixelSize)
{
    constexpr int w = 400, h = 300;
    view2d_test::OffscreenCanvas canvas(w, h);
    ASSERT_TRUE(canvas.isReady());
    Axis axis(false);
    axis.setName("А");
    axis.setAngle(90);
    axis.setIndex(0);
    axis.setPosition(Point(1000, 1000));
    // The level's second point is the axis position, so both markers hang on one model point and a
    // single host setup places them both.
    LevelDimension level(Point(0, 0), Point(1000, 1000), kMarkAboveRight, true, false);
    Text::GLFontManager::Instance().setScreenMode();
    std::vector<math::AlignRect> bubbles, marks;
    // The lower left corner is chosen so that the point stays put: at 0.1 it is (-1000, -500) and
    // (1000 + 1000) * 0.1 = 200; at 0.25 it is (200, 400) and (1000 - 200) * 0.25 = 200.
    for (double pixelsPerUnit : {0.1, 0.25}) {
        // The model point (1000, 1000) at the pixel (200, 150).
        annotations_test::WindowHost host(w, h, pixelsPerUnit, 1000 - 200 / pixelsPerUnit, 1000 - 150 / pixelsPerUnit);
        AxisView bubble(&axis, 1, 1.0);
        LevelDimensionView mark(&level, LevelDimensionView::kWindowMode, 1.0);
        // The host supplies the zoom, so it is attached before the primitives are asked for. It is
        // declared ahead of the views and so outlives them.
        bubble.attachEditor(&host);
        mark.attachEditor(&host);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The projection is in plain pixels, so the zoom can reach the picture only through the
        // host.
        gluOrtho2D(0, w, 0, h);
        glMatrixMode(GL_MODELVIEW);
        canvas.clear(Color(1, 1, 1, 1));
        PrimitiveList list;
        bubble.getPrimitives(list);
        mark.getPrimitives(list);
        // Black makes the strokes count as ink for dark(), whatever colour the views gave them.
        for (auto& p : list)
            p->setColor(Color::black());
        model_editor::View::renderPrimitives(list);
        const Pixels pixels(canvas, w, h);
        // The bubble's lower half round the pixel (200, 150); the mark's
        // lines 50 px right of it, below its text.
        bubbles.push_back(pixels.inkBox(180, 130, 220, 149));
        marks.push_back(pixels.inkBox(235, 145, 290, 172));
    }
    // The minimum width comes first for a reason: two empty boxes would be equal and pass the
    // comparisons after it. The zooms differ by a factor of 2.5, so a marker that grew with the
    // zoom would miss the one-pixel tolerance by far.
    for (const auto* boxes : {&bubbles, &marks}) {
        ASSERT_EQ(2u, boxes->size());
        EXPECT_GT((*boxes)[0].width(), 8.0);
        EXPECT_NEAR((*boxes)[0].width(), (*boxes)[1].width(), 1.0);
        EXPECT_NEAR((*boxes)[0].height(), (*boxes)[1].height(), 1.0);
        EXPECT_NEAR((*boxes)[0].left, (*boxes)[1].left, 1.0);
    }
    // The sizes in pixels are checked at the first zoom; the loop above has already tied the
    // second to it.
    EXPECT_NEAR(30.0, bubbles[0].width(), 2.0);
    EXPECT_NEAR(40.0, marks[0].width(), 2.0);
    EXPECT_NEAR(20.0, marks[0].height(), 2.0);
}

}  // namespace
