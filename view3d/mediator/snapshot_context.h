#pragma once
// The GL context of a snapshot pass, made by whatever the program installed:
// tests and benchmarks an off-screen Mesa context, the program an EGL
// pbuffer. The pass runs with whatever context was current before it (the
// 2D view's, the interactive 3D view's, or none), and that one is current
// again after it; then the program's restorer is told.
#include <functional>
#include <memory>

namespace View3D {

class SnapshotGlContext {
public:
    virtual ~SnapshotGlContext() = default;
    virtual bool isValid() const = 0;
    // Notes the thread's current context and makes this one current; false
    // (the noted one current again) when it could not be.
    virtual bool makeCurrent() = 0;
    // When this one is current: the context noted by makeCurrent current
    // again, or none when there was none.
    virtual void release() = 0;
    // Names the context for the GL text manager's fonts.
    virtual const void* token() const = 0;
};

using SnapshotContextMaker = std::function<std::unique_ptr<SnapshotGlContext>(int width, int height)>;

// Null makes createSnapshotContext fail.
void installSnapshotContextMaker(SnapshotContextMaker maker);
const SnapshotContextMaker& snapshotContextMaker();

// Told after a pass (or a pass that could not start), with the context of
// before current again: the main view shows its picture anew.
void installMainContextRestorer(std::function<void()> restorer);
const std::function<void()>& mainContextRestorer();

}  // namespace View3D
