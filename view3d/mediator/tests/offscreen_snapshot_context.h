/*
 * Lends an off-screen Mesa context to a snapshot pass and remembers what the thread had bound
 * before. makeCurrent notes the present binding and then takes over; release lets go and binds the
 * noted one again. The install function registers a maker that builds a new context on each call.
 */
#pragma once
// The snapshot context of tests and benchmarks: off-screen Mesa. Like the
// program's, it gives the thread back the context that was current before it.
#include <memory>

#include <GL/osmesa.h>

#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "view3d/mediator/snapshot_context.h"

namespace view3d_test {

class OffscreenSnapshotContext : public View3D::SnapshotGlContext {
public:
    OffscreenSnapshotContext(int width, int height) : context_(width, height) {}
    bool isValid() const override { return context_.isValid(); }
    bool makeCurrent() override
    {
        previous_ = Binding::current();
        return context_.makeCurrent();
    }
    void release() override
    {
        // A second release, or one after another context took over, changes nothing; otherwise it
        // would displace the context now in use.
        if (!context_.isCurrent())
            return;
        context_.release();
        previous_.restore();
        previous_ = Binding();
    }
    const void* token() const override { return context_.token(); }
    platform::OffscreenGlContext& context() { return context_; }

private:
    // An OSMesa context with the buffer it draws into.
    struct Binding {
        OSMesaContext context = nullptr;
        void* buffer = nullptr;
        GLint width = 0;
        GLint height = 0;

        static Binding current()
        {
            Binding b;
            b.context = OSMesaGetCurrentContext();
            GLint format = 0;
            // OSMesa binds a context together with a buffer and its size, so a context whose
            // buffer cannot be read could not be bound again and is noted as none.
            if (b.context && !OSMesaGetColorBuffer(b.context, &b.width, &b.height, &format, &b.buffer))
                b.context = nullptr;
            return b;
        }
        void restore() const
        {
            if (context)
                OSMesaMakeCurrent(context, buffer, GL_UNSIGNED_BYTE, width, height);
        }
    };

    platform::OffscreenGlContext context_;
    Binding previous_;
};

inline void installOffscreenSnapshotContexts()
{
    View3D::installSnapshotContextMaker(
        [](int w, int h) -> std::unique_ptr<View3D::SnapshotGlContext> {
            return std::make_unique<OffscreenSnapshotContext>(w, h);
        });
}

}  // namespace view3d_test
