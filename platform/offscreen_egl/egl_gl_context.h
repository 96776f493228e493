#pragma once
// An OpenGL context that draws into an EGL pbuffer: desktop OpenGL in the
// compatibility profile (display lists, selection), on the default EGL
// display, else on Mesa's surfaceless platform. Needs no window.
//
// glvnd refuses to make an EGL context current while a GLX context is, and
// GLX calls while EGL is current fail fatally: makeCurrent releases the
// thread's GLX context first, and the owner releases this one before giving
// GLX its context back.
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
    // viewport to the whole buffer.
    bool makeCurrent();
    bool isCurrent() const;
    // Leaves no EGL context current when this one was.
    void release();
    const void* token() const { return this; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
    std::string why_;
};

}  // namespace platform
