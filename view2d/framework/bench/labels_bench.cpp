// World-mode labels drawn into a 1280 x 1024 off-screen buffer: the glyphs
// are built on the first frame, every later frame only calls display lists.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <boost/make_shared.hpp>

#include <random>
#include <string>

#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/primitive_renderer.h"

namespace {

// A plan of 32 x 25.6 m, as an editor shows a house, with log marks on it.
View2D::PrimitiveList worldLabels(int count)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(0.0, 32000.0), y(0.0, 25600.0), angle(0.0, 360.0);
    View2D::PrimitiveList labels;
    for (int i = 0; i < count; ++i) {
        auto label = boost::make_shared<View2D::Label2D>();
        label->setPosition(math::geometry2D::Point(x(random), y(random)));
        label->setText("Б-" + std::to_string(100 + i % 900) + (i % 10 == 0 ? "\r\n6000" : ""));
        label->setAngle(i % 3 == 0 ? angle(random) : 0.0);
        label->setHorizontalAlignment(i % 3);
        label->setVerticalAlignment(i % 4);
        label->setScale(i % 2 == 0 ? 1.0 : 1.25);
        labels.push_back(label);
    }
    return labels;
}

void BM_WorldModeLabels(benchmark::State& state)
{
    platform::OffscreenGlContext context(1280, 1024);
    if (!context.makeCurrent()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    Text::GLFontManager& fonts = Text::GLFontManager::Instance();
    fonts.useContext(context.token());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0.0, 32000.0, 0.0, 25600.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    fonts.setWorldMode();
    const View2D::PrimitiveList labels = worldLabels(static_cast<int>(state.range(0)));
    View2D::renderPrimitives(labels);  // builds the glyphs
    glFinish();
    for (auto _ : state) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        View2D::renderPrimitives(labels);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fonts.releaseContext(context.token());
}

BENCHMARK(BM_WorldModeLabels)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
