#pragma once
// An OpenGL context that draws into an EGL pbuffer: desktop OpenGL in the
// compatibility profile (display lists, selection), on the default EGL
// display, else on Mesa's surfaceless platform. Needs no window.
//
// glvnd refuses to make an EGL context current while a GLX context is, and
// GLX calls while EGL is current fail fatally: makeCurrent releases the
// thread's GLX context first, and release gives the thread back whatever
// context (GLX or EGL) was current before, on the drawables it had.
#include <memory>
#include <string>

namespace platform {

class EglGlContext {
public:
    EglGlContext(int width, int height);
    ~EglGlContext();
    EglGlContext(const EglGlContext&) = delete;
    EglGlContext& operator=(const EglGlContext&) = delete;

    // False when any step failed; why() says which.
    bool isValid() const;
    const std::string& why() const { return why_; }
    // Binds the context and its pbuffer to the calling thread and sets the
    // viewport to the whole buffer; the context current before is noted (and
    // current again when this one could not be made current).
    bool makeCurrent();
    bool isCurrent() const;
    // When this context is current: the context noted by makeCurrent current
    // again (none when there was none).
    void release();
    const void* token() const { return this; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    // Makes this context current once the noted one has let go; the noted
    // one current again when that fails.
    bool bind();

    struct Impl;
    struct Binding;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
    std::string why_;
};

}  // namespace platform
