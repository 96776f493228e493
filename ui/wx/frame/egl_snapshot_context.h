/*
 * Adapts the platform's EGL context to the interface the 3D snapshots use, forwarding each call to
 * the one context it owns.
 */
#pragma once
// The program's snapshot context: an EGL pbuffer beside the canvas's GLX one.
#include "platform/offscreen_egl/egl_gl_context.h"
#include "platform/files/log_line.h"
#include "view3d/mediator/snapshot_context.h"

namespace gui {

class EglSnapshotContext : public View3D::SnapshotGlContext {
public:
    // A failed creation is only logged, not thrown, so the caller has to ask isValid() before
    // drawing.
    EglSnapshotContext(int width, int height) : context_(width, height)
    {
        if (!context_.isValid())
            platform::logLine("3D pictures: EGL: " + context_.why());
    }
    bool isValid() const override { return context_.isValid(); }
    bool makeCurrent() override { return context_.makeCurrent(); }
    void release() override { context_.release(); }
    const void* token() const override { return context_.token(); }

private:
    platform::EglGlContext context_;
};

}  // namespace gui
