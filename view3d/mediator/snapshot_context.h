#pragma once
// The GL context of a snapshot pass, made by whatever the program installed:
// tests and benchmarks an off-screen Mesa context, the program an EGL
// pbuffer. After the pass the program gets its main view's context back
// through the restorer it installed.
#include <functional>
#include <memory>

namespace View3D {

class SnapshotGlContext {
public:
    virtual ~SnapshotGlContext() = default;
    virtual bool isValid() const = 0;
    // False when it could not be made current.
    virtual bool makeCurrent() = 0;
    // Leaves no context current (when this one was).
    virtual void release() = 0;
    // Names the context for the GL text manager's font caches.
    virtual const void* token() const = 0;
};

using SnapshotContextMaker = std::function<std::unique_ptr<SnapshotGlContext>(int width, int height)>;

// Null makes createSnapshotContext fail.
void installSnapshotContextMaker(SnapshotContextMaker maker);
const SnapshotContextMaker& snapshotContextMaker();

// Makes the main view's context current again with its GL state, fonts and size.
void installMainContextRestorer(std::function<void()> restorer);
const std::function<void()>& mainContextRestorer();

}  // namespace View3D
