#pragma once
// The surface an editor draws on: the program's GL window, whose buffers the
// editor swaps after each frame. Off screen there is nothing to swap and no
// surface is installed.

namespace model_editor {

class GlSurface {
public:
    virtual ~GlSurface() = default;
    // Shows the frame drawn into the back buffer.
    virtual void swapBuffers() = 0;
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installGlSurface(GlSurface* surface);
// The installed surface, or one whose swap does nothing.
GlSurface& glSurface();

}  // namespace model_editor
