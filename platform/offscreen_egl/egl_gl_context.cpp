/*
 * Sets up an EGL pbuffer and a desktop OpenGL context in the constructor, which stops at the first
 * step that fails and leaves the reason in why_. makeCurrent notes what the thread had current in
 * impl_->previous and lets bind switch over; release puts that binding back and empties the note.
 * A context remembers just one earlier binding, so nested uses are released in reverse order: with
 * B made current over A, A.release() does nothing until B.release() has brought A back.
 */
#include "platform/offscreen_egl/egl_gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glx.h>

namespace platform {

// The thread's context and drawables at one moment: at most one of the two
// APIs has one.
struct EglGlContext::Binding {
    Display* glxDisplay = nullptr;
    GLXDrawable glxDraw = 0;
    GLXDrawable glxRead = 0;
    GLXContext glxContext = nullptr;
    EGLDisplay eglDisplay = EGL_NO_DISPLAY;
    EGLSurface eglDraw = EGL_NO_SURFACE;
    EGLSurface eglRead = EGL_NO_SURFACE;
    EGLContext eglContext = EGL_NO_CONTEXT;
    EGLenum eglApi = EGL_OPENGL_API;

    static Binding current()
    {
        Binding b;
        // EGL is asked only when there is no GLX context. The drawables are noted too, since a
        // context alone is not enough to make it current again.
        if ((b.glxContext = glXGetCurrentContext())) {
            b.glxDisplay = glXGetCurrentDisplay();
            b.glxDraw = glXGetCurrentDrawable();
            b.glxRead = glXGetCurrentReadDrawable();
        } else if ((b.eglContext = eglGetCurrentContext()) != EGL_NO_CONTEXT) {
            b.eglDisplay = eglGetCurrentDisplay();
            b.eglDraw = eglGetCurrentSurface(EGL_DRAW);
            b.eglRead = eglGetCurrentSurface(EGL_READ);
            b.eglApi = eglQueryAPI();
        }
        return b;
    }

    // The binding current again; with none, none is left current.
    void restore() const
    {
        if (glxContext) {
            // A context made the GLX 1.2 way (the 3D engine's) goes back the
            // same way.
            if (glxDraw == glxRead)
                glXMakeCurrent(glxDisplay, glxDraw, glxContext);
            else
                glXMakeContextCurrent(glxDisplay, glxDraw, glxRead, glxContext);
        } else if (eglContext != EGL_NO_CONTEXT) {
            // eglBindAPI decides which API's context eglGetCurrentContext reports for this thread,
            // so the noted choice returns together with the context.
            eglBindAPI(eglApi);
            eglMakeCurrent(eglDisplay, eglDraw, eglRead, eglContext);
        }
    }
};

struct EglGlContext::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    Binding previous;
};

namespace {

// Returns a display that eglInitialize accepted, else EGL_NO_DISPLAY. A handle alone proves
// little: the default display can exist and still fail to initialise, which also leads to the
// surfaceless attempt. Initialising a display again is harmless, so every EglGlContext can go
// through here.
EGLDisplay initialisedDisplay()
{
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor))
        return display;
    // Without a display server Mesa still renders on its surfaceless platform.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return EGL_NO_DISPLAY;
    display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor))
        return display;
    return EGL_NO_DISPLAY;
}

}  // namespace

EglGlContext::EglGlContext(int width, int height) : impl_(std::make_unique<Impl>()), width_(width), height_(height)
{
    if (width <= 0 || height <= 0) {
        why_ = "no size";
        return;
    }
    impl_->display = initialisedDisplay();
    if (impl_->display == EGL_NO_DISPLAY) {
        why_ = "no EGL display";
        return;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        why_ = "no desktop OpenGL on EGL";
        return;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                       EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                                       EGL_DEPTH_SIZE,   24,              EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // The call succeeds even when nothing matches, hence the look at the count. The colour and
    // depth sizes asked for are minimums, not exact values.
    if (!eglChooseConfig(impl_->display, configAttributes, &config, 1, &found) || found < 1) {
        why_ = "no pbuffer configuration";
        return;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    impl_->surface = eglCreatePbufferSurface(impl_->display, config, surfaceAttributes);
    if (impl_->surface == EGL_NO_SURFACE) {
        why_ = "no pbuffer";
        return;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    impl_->context = eglCreateContext(impl_->display, config, EGL_NO_CONTEXT, contextAttributes);
    if (impl_->context == EGL_NO_CONTEXT)
        why_ = "no context";
}

EglGlContext::~EglGlContext()
{
    if (impl_->display == EGL_NO_DISPLAY)
        return;
    // Comes before the destruction: EGL only marks a current context for deletion, and the thread
    // would not get its earlier one back. The display stays initialised, as other contexts in the
    // process can be using the same one.
    release();
    if (impl_->context != EGL_NO_CONTEXT)
        eglDestroyContext(impl_->display, impl_->context);
    if (impl_->surface != EGL_NO_SURFACE)
        eglDestroySurface(impl_->display, impl_->surface);
}

bool EglGlContext::isValid() const { return impl_->context != EGL_NO_CONTEXT && impl_->surface != EGL_NO_SURFACE; }

bool EglGlContext::isCurrent() const { return isValid() && eglGetCurrentContext() == impl_->context; }

bool EglGlContext::makeCurrent()
{
    if (!isValid())
        return false;
    // Skipped when already current, or the note would name this very context and the one before it
    // would be lost. The viewport is set either way.
    if (!isCurrent()) {
        impl_->previous = Binding::current();
        if (!bind())
            return false;
    }
    glViewport(0, 0, width_, height_);
    return true;
}

bool EglGlContext::bind()
{
    if (impl_->previous.glxContext)
        glXMakeCurrent(impl_->previous.glxDisplay, None, nullptr);
    if (!eglBindAPI(EGL_OPENGL_API) ||
        !eglMakeCurrent(impl_->display, impl_->surface, impl_->surface, impl_->context)) {
        why_ = "cannot be made current";
        // A noted GLX context has been let go by now; without this step a failure would leave the
        // thread with none.
        impl_->previous.restore();
        impl_->previous = Binding();
        return false;
    }
    return true;
}

void EglGlContext::release()
{
    if (!isCurrent())
        return;
    eglMakeCurrent(impl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    impl_->previous.restore();
    impl_->previous = Binding();
}

}  // namespace platform
