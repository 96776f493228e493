// Framebuffer objects and glBlitFramebuffer (OpenGL 3.0) are declared only
// with the extension prototypes.
#define GL_GLEXT_PROTOTYPES 1
#include "view2d/framework/frame_backdrop.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/grid_2d.h"
#include "view2d/framework/primitive_renderer.h"

namespace View2D {

namespace {

using Key = std::vector<double>;

// The kept copy of one context.
struct Kept {
    // -1 not asked yet, 0 no framebuffer objects, 1 available.
    int support = -1;
    GLuint framebuffer = 0;
    GLuint renderbuffer = 0;
    GLsizei width = 0;
    GLsizei height = 0;
    // The backdrop in the buffer (empty: none) and the one the last frame drew.
    Key kept;
    Key lastDrawn;
};

std::map<const void*, Kept>& keptByContext()
{
    static std::map<const void*, Kept> kept;
    return kept;
}

std::size_t& restoredCount()
{
    static std::size_t count = 0;
    return count;
}

bool framebufferObjectsAvailable()
{
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version)
        return false;
    // "4.5 (Compatibility Profile) Mesa 22.3.6": the major number leads.
    if (std::atoi(version) >= 3)
        return true;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_ARB_framebuffer_object");
}

GLint integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Everything the clear and the grids' lines depend on besides the window's
// own pixels; empty when the backdrop is not to be kept.
Key backdropKey(const float background[4], const PrimitiveList& primitives)
{
    // The background alone is cleared faster than it is copied.
    if (primitives.empty())
        return {};
    Key key;
    for (const auto& primitive : primitives) {
        if (!primitive || primitive->getTypeId() != kGrid2D)
            return {};
        appendGridDrawingKey(static_cast<const Grid2D&>(*primitive), key);
    }
    // Where a blit would not copy the same pixels, or state that changes how
    // lines come out and is not worth a key of its own.
    const GLenum mustBeOff[] = {GL_SCISSOR_TEST, GL_FRAMEBUFFER_SRGB, GL_LINE_STIPPLE, GL_LIGHTING,   GL_FOG,
                                GL_TEXTURE_1D,   GL_TEXTURE_2D,       GL_DEPTH_TEST,   GL_STENCIL_TEST, GL_ALPHA_TEST,
                                GL_COLOR_LOGIC_OP, GL_CLIP_PLANE0,    GL_CLIP_PLANE1,  GL_CLIP_PLANE2,  GL_CLIP_PLANE3};
    for (GLenum cap : mustBeOff)
        if (glIsEnabled(cap))
            return {};
    if (integer(GL_DRAW_FRAMEBUFFER_BINDING) != 0 || integer(GL_READ_FRAMEBUFFER_BINDING) != 0 ||
        integer(GL_READ_BUFFER) != integer(GL_DRAW_BUFFER) || integer(GL_SAMPLE_BUFFERS) != 0 ||
        integer(GL_CURRENT_PROGRAM) != 0)
        return {};
    const GLint alphaBits = integer(GL_ALPHA_BITS);
    if (integer(GL_RED_BITS) != 8 || integer(GL_GREEN_BITS) != 8 || integer(GL_BLUE_BITS) != 8 ||
        (alphaBits != 0 && alphaBits != 8))
        return {};
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[0] < 0 || viewport[1] < 0 || viewport[2] <= 0 || viewport[3] <= 0)
        return {};

    key.insert(key.end(), background, background + 4);
    key.insert(key.end(), viewport, viewport + 4);
    double matrix[16];
    for (GLenum name : {GL_PROJECTION_MATRIX, GL_MODELVIEW_MATRIX}) {
        glGetDoublev(name, matrix);
        key.insert(key.end(), matrix, matrix + 16);
    }
    key.push_back(glIsEnabled(GL_BLEND));
    key.push_back(glIsEnabled(GL_LINE_SMOOTH));
    key.push_back(glIsEnabled(GL_DITHER));
    for (GLenum name : {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA,
                        GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA, GL_SHADE_MODEL})
        key.push_back(integer(name));
    double blendColour[4] = {0.0, 0.0, 0.0, 0.0};
    glGetDoublev(GL_BLEND_COLOR, blendColour);
    key.insert(key.end(), blendColour, blendColour + 4);
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    key.insert(key.end(), mask, mask + 4);
    return key;
}

// A buffer of the viewport's size in the current context; false when there
// is none to be had.
bool readyBuffer(Kept& kept, GLsizei width, GLsizei height)
{
    if (kept.framebuffer == 0) {
        glGenFramebuffers(1, &kept.framebuffer);
        glGenRenderbuffers(1, &kept.renderbuffer);
    }
    if (kept.width == width && kept.height == height)
        return true;
    const GLint previous = integer(GL_RENDERBUFFER_BINDING);
    glBindRenderbuffer(GL_RENDERBUFFER, kept.renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(previous));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept.framebuffer);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, kept.renderbuffer);
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    kept.width = complete ? width : 0;
    kept.height = complete ? height : 0;
    return complete;
}

// The kept copy is still this context's: a context made where a destroyed
// one was leaves the same name to another context without these objects.
bool bufferExists(const Kept& kept)
{
    return kept.framebuffer != 0 && glIsFramebuffer(kept.framebuffer) && glIsRenderbuffer(kept.renderbuffer);
}

// The names belong to no object of this context: start afresh.
void forgetBuffer(Kept& kept)
{
    kept = Kept();
    kept.support = 1;
}

// Clears what lies outside the viewport, as the whole-window clear would;
// nothing when the viewport fills the window (the boxes lie past its edges).
void clearAroundViewport(const GLint viewport[4])
{
    constexpr GLsizei kFar = 1 << 20;
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    glEnable(GL_SCISSOR_TEST);
    const GLint x = viewport[0], y = viewport[1], w = viewport[2], h = viewport[3];
    if (y > 0) {
        glScissor(0, 0, kFar, y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glScissor(0, y + h, kFar, kFar);
    glClear(GL_COLOR_BUFFER_BIT);
    if (x > 0) {
        glScissor(0, y, x, h);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glScissor(x + w, y, kFar, h);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
}

}  // namespace

void drawFrameBackdrop(const float background[4], const PrimitiveList& primitives)
{
    glClearColor(background[0], background[1], background[2], background[3]);
    const void* context = Text::GLFontManager::Instance().deviceContext();
    Kept* kept = context ? &keptByContext()[context] : nullptr;
    if (kept && kept->support < 0)
        kept->support = framebufferObjectsAvailable() ? 1 : 0;
    const Key key = kept && kept->support == 1 ? backdropKey(background, primitives) : Key();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);

    if (!key.empty() && key == kept->kept) {
        if (bufferExists(*kept)) {
            clearAroundViewport(viewport);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, kept->framebuffer);
            glBlitFramebuffer(0, 0, viewport[2], viewport[3], viewport[0], viewport[1], viewport[0] + viewport[2],
                              viewport[1] + viewport[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            // The colour and width the grid's lines leave current.
            if (!primitives.empty()) {
                const auto& grid = static_cast<const Grid2D&>(*primitives.back());
                glColor4dv(grid.getColor().data());
                glLineWidth(static_cast<float>(grid.getLineWidth()));
            }
            ++restoredCount();
            return;
        }
        forgetBuffer(*kept);
    }

    glClear(GL_COLOR_BUFFER_BIT);
    renderPrimitives(primitives);
    if (key.empty()) {
        if (kept)
            kept->lastDrawn.clear();
        return;
    }
    if (kept->framebuffer != 0 && !bufferExists(*kept))
        forgetBuffer(*kept);
    if (key == kept->lastDrawn && readyBuffer(*kept, viewport[2], viewport[3])) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept->framebuffer);
        glBlitFramebuffer(viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3], 0, 0,
                          viewport[2], viewport[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A driver that refuses the copy keeps drawing.
        if (glGetError() == GL_NO_ERROR)
            kept->kept = key;
        else
            kept->support = 0;
    }
    kept->lastDrawn = key;
}

void forgetFrameBackdrops()
{
    // The buffers stay (they are the contexts' objects); only what they hold
    // is no longer trusted.
    for (auto& [context, kept] : keptByContext()) {
        kept.kept.clear();
        kept.lastDrawn.clear();
    }
}

std::size_t restoredFrameBackdrops() { return restoredCount(); }

}  // namespace View2D
