#pragma once
// The snapshot context of tests and benchmarks: off-screen Mesa.
#include <memory>

#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "view3d/mediator/snapshot_context.h"

namespace view3d_test {

class OffscreenSnapshotContext : public View3D::SnapshotGlContext {
public:
    OffscreenSnapshotContext(int width, int height) : context_(width, height) {}
    bool isValid() const override { return context_.isValid(); }
    bool makeCurrent() override { return context_.makeCurrent(); }
    void release() override { context_.release(); }
    const void* token() const override { return context_.token(); }
    platform::OffscreenGlContext& context() { return context_; }

private:
    platform::OffscreenGlContext context_;
};

inline void installOffscreenSnapshotContexts()
{
    View3D::installSnapshotContextMaker(
        [](int w, int h) -> std::unique_ptr<View3D::SnapshotGlContext> {
            return std::make_unique<OffscreenSnapshotContext>(w, h);
        });
}

}  // namespace view3d_test
