#pragma once
// What the editor benchmarks that draw off screen share: the software
// renderer's surface, the editors manager over the generated project, and
// the redraw loop.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "editor/tests/offscreen_surface.h"
#include "model/core/project.h"

namespace editor_bench {

// The window the 16 ms frame targets are set for.
constexpr int kWidth = 1200;
constexpr int kHeight = 900;

// The off-screen surface, current for the benchmark's run; without one the
// benchmark is skipped with the reason.
class Surface {
public:
    explicit Surface(benchmark::State& state) : surface_(kWidth, kHeight)
    {
        if (!surface_.isReady())
            state.SkipWithError("no off-screen GL context");
    }
    bool isReady() const { return surface_.isReady(); }

private:
    editor_test::OffscreenSurface surface_;
};

// The editors manager over the project the derived fixture generates; both
// are gone again after the benchmark, so the next one starts clean.
class EditorsFixture {
public:
    EditorsFixture() = default;
    ~EditorsFixture()
    {
        model_editor::EditorsManagerImpl::destroy();
        logic_model::ProjectSingleton::Instance().newProject();
    }
    EditorsFixture(const EditorsFixture&) = delete;
    EditorsFixture& operator=(const EditorsFixture&) = delete;

    static model_editor::EditorsManagerImpl& manager() { return *model_editor::EditorsManagerImpl::Instance(); }
    static model_editor::ModelEditor& editor() { return *manager().currentEditor(); }

protected:
    // The manager made, its editors sized to the surface, the editor of that
    // index current.
    static void openEditor(unsigned index)
    {
        model_editor::EditorsManagerImpl::create();
        manager().currentEditor()->resize(kWidth, kHeight);
        manager().switchEditor(index);
    }
};

// Whole redraws of the editor, each finished by the renderer; the first
// frame, which makes the fonts and compiles the shaders, is not timed.
inline void timeRedraws(benchmark::State& state, model_editor::ModelEditor& editor)
{
    editor.render();
    glFinish();
    for (auto _ : state) {
        editor.render();
        glFinish();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace editor_bench
