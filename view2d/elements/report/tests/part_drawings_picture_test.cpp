// The report drawings of one wall's parts on one page, as a report sheet
// shows them: a notched log's part drawing with its dimensions, the notch
// details from the side and from above, a beam-end detail and a stock log of
// the cutting map. The picture is written out for a person to look at and
// checked at pixels whose places the drawings fix.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <filesystem>

#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/free_beam.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/elements/report/beam_end_front_view.h"
#include "view2d/elements/report/beam_end_up_view.h"
#include "view2d/elements/report/beam_with_dimensions_view.h"
#include "view2d/elements/report/blank_with_beams_view.h"
#include "view2d/elements/report/dish_front_view.h"
#include "view2d/elements/report/dish_up_view.h"
#include "view2d/elements/report/tests/report_test_support.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using namespace report_test;
using namespace View2D;
using logic_model::Dish;

constexpr int kWidth = 1620;
constexpr int kHeight = 690;
// The page: 6.67 mm per pixel.
constexpr double kLeft = -800.0, kRight = 10000.0, kBottom = -800.0, kTop = 3800.0;

// Where each drawing sits on the page.
const Point kPartAt(0, 2800);
const Point kBlankAt(0, 0);
const Point kNotchFrontAt(7600, 2700);
const Point kNotchTopAt(7600, 1000);
const Point kEndAt(9000, 2700);

class PartDrawingsPicture : public element_test::WallFixture {
protected:
    void SetUp() override { saved = logic_model::getProjectParams(); }
    void TearDown() override { logic_model::getProjectParams() = saved; }

    // The drawing's primitives moved to its place on the page.
    static void place(const model_editor::View& view, const Point& at, PrimitiveList& page)
    {
        PrimitiveList own;
        view.getPrimitives(own);
        for (const auto& primitive : own)
            primitive->transform(math::geometry2D::translation(at.x, at.y));
        page.splice(page.end(), own);
    }
    static int pixelX(double x) { return static_cast<int>((x - kLeft) / (kRight - kLeft) * kWidth); }
    static int pixelY(double y) { return static_cast<int>((y - kBottom) / (kTop - kBottom) * kHeight); }

    logic_model::ProjectParams saved;
};

bool isDark(const platform::OffscreenGlContext::Rgba& p) { return p.r < 100 && p.g < 100 && p.b < 100; }
bool isWhite(const platform::OffscreenGlContext::Rgba& p) { return p.r == 255 && p.g == 255 && p.b == 255; }

TEST_F(PartDrawingsPicture, NotchedLogDetailsAndBlankDrawnAsAReportPage)
{
    auto wall = makeWall(0, 0);
    logic_model::Beam& log = wall->getRow(0)->getBeams().front();
    logic_model::Profile crossing;
    makeSquared(crossing, 200, 170);
    const struct {
        double position;
        int kind;
        const char* mark;
    } notches[] = {{1000, Dish::kLowerHalfBowl, "Ч1"}, {2500, Dish::kSlabSeat, "П1"}, {3000, Dish::kUpperHalfBowl, "Ч2"},
                   {5000, Dish::kBowl, "Ч3"}};
    for (const auto& n : notches) {
        ASSERT_TRUE(log.addDish(notchAt(n.position, crossing, n.kind)));
        for (const auto& notch : log.getDishes())
            if (notch->getPosition() == n.position)
                notch->setMark(n.mark);
    }
    log.setFinishEndKind(logic_model::BeamEnd::kSlant);
    log.getFinishEnd()->setCutType(logic_model::BeamEnd::kFromAbove);
    log.getFinishEnd()->setMark("Т1");

    logic_model::getProjectParams().optimization.sawCut = 5;
    logic_model::getProjectParams().optimization.endTrim = 0;
    auto other = std::make_unique<logic_model::FreeBeam>();
    other->setSection(logic_model::BeamProfile(100, 150, 150, 0, "bar", "Б"));
    other->setLength(2000);
    other->setLabel("Б2");
    // The log drawn first, then a 2000 piece; 6000 + 5 + 2000 + 5 of a 9000 stock log.
    const BlankWithBeamsView::Bar bar{9000, 990, 0, {&log, other.get()}};

    const DishAndSection lowerNotch = DishAndSection::of(*log.getDish(0), log);
    const logic_model::BeamEnd* slant = log.getFinishEnd();

    PrimitiveList page;
    place(BeamWithDimensionsView(&log, 1.0, 0, BeamWithDimensionsView::kAllNotchMarks, 0), kPartAt, page);
    place(BlankWithBeamsView(bar), kBlankAt, page);
    place(DishFrontView(&lowerNotch), kNotchFrontAt, page);
    place(DishUpView(&lowerNotch), kNotchTopAt, page);
    place(BeamEndFrontView(slant), kEndAt, page);
    for (const auto& primitive : page)
        EXPECT_EQ(primitive->getColor(), Color::black());

    view2d_test::OffscreenCanvas canvas(kWidth, kHeight);
    ASSERT_TRUE(canvas.isReady());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(kLeft, kRight, kBottom, kTop);
    glMatrixMode(GL_MODELVIEW);
    canvas.clear(Color(1, 1, 1, 1));
    Text::GLFontManager::Instance().setWorldMode();
    model_editor::View::renderPrimitives(page);

    const std::filesystem::path file = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "part_drawings.png";
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(platform::writeRgbaPng(file, kWidth, kHeight, canvas.context().readRgba()));

    // Somewhere within a pixel of the page point a line is drawn.
    const auto darkNear = [&](const Point& at, const Point& p) {
        const int x = pixelX(at.x + p.x), y = pixelY(at.y + p.y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (isDark(canvas.pixel(x + dx, y + dy)))
                    return true;
        return false;
    };
    const auto pixelAt = [&](const Point& at, const Point& p) {
        return canvas.pixel(pixelX(at.x + p.x), pixelY(at.y + p.y));
    };
    // The log's outline (10 above the course's bottom) and, in report mode,
    // no wood fill inside it.
    EXPECT_TRUE(darkNear(kPartAt, Point(2000, 10)));
    EXPECT_TRUE(isWhite(pixelAt(kPartAt, Point(2000, 60))));
    // The slab-seat row at -200; below it the ordinates 1000, 3000, 5000
    // stacked 200 apart, the third's dimension line at -770.
    EXPECT_TRUE(darkNear(kPartAt, Point(1200, -170)));
    EXPECT_TRUE(darkNear(kPartAt, Point(4000, -770)));
    EXPECT_TRUE(isWhite(pixelAt(kPartAt, Point(4000, -700))));
    // The stock log's grey remainder after 6000 + 2000 of parts.
    const auto remainder = pixelAt(kBlankAt, Point(8500, 60));
    EXPECT_NEAR(remainder.r, 178, 2);
    EXPECT_NEAR(remainder.g, 178, 2);
    // The cut mark between the two parts.
    EXPECT_TRUE(darkNear(kBlankAt, Point(6000, -300)));
    // The lower half-bowl's top at half the log's height, the log piece white around it.
    EXPECT_TRUE(darkNear(kNotchFrontAt, Point(500, 85)));
    EXPECT_TRUE(isWhite(pixelAt(kNotchFrontAt, Point(800, 85))));
    // The crossing member's edges seen from above, 100 each side of the middle.
    EXPECT_TRUE(darkNear(kNotchTopAt, Point(400, 110)));
    EXPECT_TRUE(darkNear(kNotchTopAt, Point(600, 110)));
    EXPECT_TRUE(isWhite(pixelAt(kNotchTopAt, Point(450, 60))));
    // The slant of the end from (300, 300) down to (0, 150), drawn from above.
    EXPECT_TRUE(darkNear(kEndAt, Point(150, 225)));
    EXPECT_TRUE(isWhite(pixelAt(kEndAt, Point(450, 150))));
}

}  // namespace
