#pragma once
// The surface an editor draws on: the program's GL window, whose context
// the editor's frame is drawn in and whose buffers it swaps after each frame.
// Off screen there is nothing to swap and no surface is installed: frames go
// to the context the caller made current.

namespace model_editor {

class GlSurface {
public:
    virtual ~GlSurface() = default;
    // Makes the surface's own GL context current for a frame (and names it
    // to the text fonts), so that no frame draws into, or builds its glyphs
    // in, another context. False when the surface shows no editor frame now
    // (the 3D view covers it, an off-screen pass is running, it is not on the
    // screen yet): the frame is not drawn.
    virtual bool beginFrame() = 0;
    // Shows the frame drawn into the back buffer.
    virtual void swapBuffers() = 0;
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installGlSurface(GlSurface* surface);
// The installed surface, or one whose swap does nothing.
GlSurface& glSurface();

}  // namespace model_editor
