// Annotation views in window mode as an editor draws them each frame: the
// primitives of 2,000 mixed views (a 12-wall row-layout sheet's worth) made
// and drawn into a 1280 x 1024 off-screen buffer; and the extents of
// three-point dimensions, which measure their texts.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <boost/make_shared.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/level_dimension_view.h"
#include "view2d/annotations/line_dimension_view.h"
#include "view2d/annotations/slope_direction_dimension_view.h"
#include "view2d/annotations/tests/annotation_test_support.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/annotations/three_points_dimension_view.h"
#include "view2d/annotations/vert_scale_view.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/batched_drawing.h"
#include "view2d/framework/primitive_renderer.h"

namespace {

using math::geometry2D::Point;
using P3 = math::geometry3D::Point;
using namespace View2D;
using namespace View2D::Service;

// The objects and their views; objects outlive their views.
struct Sheet {
    // Each object is allocated on its own, so the raw pointers held by the views stay valid while
    // these vectors grow.
    std::vector<std::unique_ptr<LevelDimension>> levels;
    std::vector<std::unique_ptr<LineDimension>> lines;
    std::vector<std::unique_ptr<Axis>> axes;
    std::vector<std::unique_ptr<TextLabel>> labels;
    std::vector<std::unique_ptr<SlopeDirectionDimension>> slopes;
    std::vector<std::unique_ptr<VertScale>> scales;
    // Declared last and so destroyed first, before the objects its views point to.
    std::vector<std::unique_ptr<model_editor::View>> views;
};

// Twelve walls of 8 m side by side, 3 m high: labels of the logs, course
// dimensions, level marks, axes, slope marks and one ruler per wall.
void fill(Sheet& s, int count, model_editor::ViewHost& host)
{
    // Each pass adds exactly one view, so the loop makes count passes. For 2,000 views that gives
    // 668 text labels and 333 each of line dimensions, level marks and axes; the other 333 are
    // rulers and slope marks.
    for (int i = 0; static_cast<int>(s.views.size()) < count; ++i) {
        // A step of 9000 leaves a gap of 1 m between walls of 8 m, and twelve steps make the 108 m
        // that the window scale is worked out from.
        const double wall = (i % 12) * 9000.0;
        // The offsets are spread by remainders instead of random numbers, so every run measures
        // the same sheet. For i = 100 the wall starts at 36000, x is 39700 and y is 2300.
        const double x = wall + (i * 37) % 8000;
        const double y = (i * 53) % 3000;
        switch (i % 6) {
        case 0:
        case 1: {
            s.labels.push_back(std::make_unique<TextLabel>(false));
            // The number stays between 100 and 999, so all these texts have the same number of
            // characters.
            s.labels.back()->setText("Б-" + std::to_string(100 + i % 900));
            s.labels.back()->setPosition(Point(x, y));
            s.labels.back()->setVerticalAlignment(1);
            s.views.push_back(std::make_unique<TextLabelView>(s.labels.back().get(), TextLabelView::kWindowMode, 1.0));
            break;
        }
        case 2:
            s.lines.push_back(std::make_unique<LineDimension>(Point(x, y), Point(x + 1500, y), false));
            s.views.push_back(std::make_unique<LineDimensionView>(s.lines.back().get()));
            break;
        case 3:
            s.levels.push_back(std::make_unique<LevelDimension>(Point(wall, 0), Point(x, y), i % 4, true, false));
            s.views.push_back(
                std::make_unique<LevelDimensionView>(s.levels.back().get(), LevelDimensionView::kWindowMode, 1.0));
            break;
        case 4:
            s.axes.push_back(std::make_unique<Axis>(false));
            s.axes.back()->setName(std::to_string(i % 12 + 1));
            s.axes.back()->setAngle(i % 12 == 5 ? 45.0 : 90.0);
            s.axes.back()->setIndex(i % 3);
            s.axes.back()->setPosition(Point(x, 0));
            s.axes.back()->setEnd(Point(wall + 8000, 3000));
            s.views.push_back(std::make_unique<AxisView>(s.axes.back().get(), 1, 1.0));
            break;
        default:
            // One object in sixty is a ruler: 34 of 2,000, which leaves 299 slope marks.
            if (i % 60 == 5) {
                s.scales.push_back(std::make_unique<VertScale>(false));
                s.scales.back()->set(3000, wall - 500, 0, 200);
                s.views.push_back(
                    std::make_unique<VertScaleView>(s.scales.back().get(), VertScaleView::kWindowMode, 1.0));
            } else {
                // The four corners go round a face of 1000 by 1000 in plan that rises by 500 along
                // the first coordinate.
                s.slopes.push_back(std::make_unique<SlopeDirectionDimension>(
                    std::vector<P3>{P3(y, 0, x), P3(y, 0, x + 1000), P3(y + 1000, 500, x + 1000),
                                    P3(y + 1000, 500, x)},
                    false));
                s.views.push_back(std::make_unique<SlopeDirectionDimensionView>(
                    s.slopes.back().get(), SlopeDirectionDimensionView::kWindowMode, 1.0));
            }
            break;
        }
        // Every case has just appended its view, so back() is the new one. The host is kept by
        // pointer and must outlive the sheet, which is why the benchmarks declare it first.
        s.views.back()->attachEditor(&host);
    }
}

bool prepareContext(platform::OffscreenGlContext& context, benchmark::State& state)
{
    // On failure the benchmark is marked as skipped and the caller must return at once. Nothing
    // has been registered with the font manager by then, so no release is owed.
    if (!context.makeCurrent()) {
        state.SkipWithError("no off-screen GL context");
        return false;
    }
    Text::GLFontManager::Instance().useContext(context.token());
    return true;
}

// Times a whole frame: clearing, making the primitives and drawing them. The objects and views are
// built before the loop and are not counted.
void BM_WindowAnnotationFrame(benchmark::State& state)
{
    platform::OffscreenGlContext context(1280, 1024);
    if (!prepareContext(context, state))
        return;
    // The whole sheet, 108 x 3 m, across the window.
    annotations_test::WindowHost host(1280, 1024, 1280.0 / 108000.0, -500, -2000);
    // One unit is one pixel with the origin at the lower left, so the window points that the views
    // produce can be drawn as they are.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0.0, 1280.0, 0.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    Text::GLFontManager::Instance().setScreenMode();
    Sheet sheet;
    fill(sheet, static_cast<int>(state.range(0)), host);
    for (auto _ : state) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // A new list for each pass, since making the primitives is part of the frame being
        // measured.
        PrimitiveList frame;
        for (const auto& view : sheet.views)
            view->getPrimitives(frame);
        // Batched as the editors draw their views; argument 1 of 2: one
        // primitive after another, as before.
        if (state.range(1) != 0) {
            // The batch lives only inside these braces, so whatever its destructor does falls
            // before glFinish and within the measured time.
            BatchedDrawing batch;
            renderPrimitives(frame);
        } else {
            renderPrimitives(frame);
        }
        // GL may queue commands and return early; waiting here makes the time cover the drawing
        // itself and keeps one frame's work out of the next.
        glFinish();
    }
    // Items are views, so the reported rate is views per second: each pass counts 2,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Pairs with useContext in prepareContext and has to come while the context still exists.
    Text::GLFontManager::Instance().releaseContext(context.token());
}

void BM_ThreePointExtents(benchmark::State& state)
{
    // Nothing is drawn here, so a tiny buffer will do; the context is there for measuring the
    // texts.
    platform::OffscreenGlContext context(64, 64);
    if (!prepareContext(context, state))
        return;
    std::vector<std::unique_ptr<ThreePointsDimension>> dims;
    std::vector<std::unique_ptr<ThreePointsDimensionView>> views;
    for (int i = 0; i < state.range(0); ++i) {
        const double x = i * 100.0;
        // The horizontal span runs from 1000 to 1699 and repeats after 700 dimensions, so the
        // texts are not all measured for one and the same length.
        dims.push_back(std::make_unique<ThreePointsDimension>(Point(x, 0), Point(x + 1000 + i % 700, 500),
                                                              Point(x + 500, -400), i % 2, false));
        views.push_back(std::make_unique<ThreePointsDimensionView>(dims.back().get(), 1.0));
    }
    for (auto _ : state) {
        // The widths are summed and the sum is handed to DoNotOptimize, or the compiler could drop
        // work whose result goes unused.
        double sum = 0.0;
        for (const auto& view : views)
            sum += view->getExtent().width();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Text::GLFontManager::Instance().releaseContext(context.token());
}

// The views' share of a frame: the primitives alone.
void BM_WindowAnnotationPrimitives(benchmark::State& state)
{
    // No GL context is made for this one. Set against the frame benchmark with the same 2,000
    // views, it shows how much of a frame goes into drawing.
    annotations_test::WindowHost host(1280, 1024, 1280.0 / 108000.0, -500, -2000);
    Sheet sheet;
    fill(sheet, static_cast<int>(state.range(0)), host);
    for (auto _ : state) {
        PrimitiveList frame;
        for (const auto& view : sheet.views)
            view->getPrimitives(frame);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_WindowAnnotationPrimitives)->Arg(2000)->Unit(benchmark::kMillisecond);
// The first argument is the number of views, the second picks batched (1) or single (0) drawing,
// so the two results can be compared directly.
BENCHMARK(BM_WindowAnnotationFrame)->Args({2000, 1})->Args({2000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreePointExtents)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
