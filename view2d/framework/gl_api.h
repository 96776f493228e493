#pragma once
// The OpenGL and GLU entry points that the renderer, the fonts and the screen
// conversions use, behind one thin table. The program runs on the real GL; a
// test swaps in a recorder (ScopedGlApi) to compare call sequences without a
// context.
#include <GL/gl.h>

namespace View2D {

class GlApi {
public:
    virtual ~GlApi() = default;

    // Colour, lines and fill.
    virtual void color4dv(const double* rgba) = 0;
    virtual void color4f(float r, float g, float b, float a) = 0;
    virtual void lineWidth(float width) = 0;
    virtual void lineStipple(int factor, unsigned short pattern) = 0;
    virtual void polygonMode(GLenum face, GLenum mode) = 0;
    virtual void enable(GLenum cap) = 0;
    virtual void disable(GLenum cap) = 0;
    virtual void blendFunc(GLenum source, GLenum destination) = 0;

    // Immediate mode.
    virtual void begin(GLenum mode) = 0;
    virtual void end() = 0;
    virtual void vertex3f(float x, float y, float z) = 0;
    virtual void texCoord2f(float s, float t) = 0;

    // Matrices.
    virtual void matrixMode(GLenum mode) = 0;
    virtual void loadIdentity() = 0;
    virtual void pushMatrix() = 0;
    virtual void popMatrix() = 0;
    virtual void translated(double x, double y, double z) = 0;
    virtual void translatef(float x, float y, float z) = 0;
    virtual void scalef(float x, float y, float z) = 0;
    virtual void rotatef(float degrees, float x, float y, float z) = 0;
    virtual void pushAttrib(GLbitfield mask) = 0;
    virtual void popAttrib() = 0;

    // Textures.
    virtual void genTextures(int count, GLuint* names) = 0;
    virtual void deleteTextures(int count, const GLuint* names) = 0;
    virtual void bindTexture(GLenum target, GLuint name) = 0;
    virtual void texParameteri(GLenum target, GLenum name, GLint value) = 0;
    virtual void texEnvi(GLenum target, GLenum name, GLint value) = 0;
    virtual void pixelStorei(GLenum name, GLint value) = 0;
    virtual void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                            GLint border, GLenum format, GLenum type, const void* pixels) = 0;
    virtual void texSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                               GLenum format, GLenum type, const void* pixels) = 0;

    // Display lists.
    virtual GLuint genLists(int count) = 0;
    virtual void newList(GLuint list, GLenum mode) = 0;
    virtual void endList() = 0;
    virtual void callList(GLuint list) = 0;
    virtual void deleteLists(GLuint list, int count) = 0;

    // Queries and read-back.
    virtual void getIntegerv(GLenum name, GLint* values) = 0;
    virtual void getDoublev(GLenum name, GLdouble* values) = 0;
    virtual GLboolean isEnabled(GLenum cap) = 0;
    virtual void readPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                            void* pixels) = 0;

    // GLU.
    virtual void ortho2D(double left, double right, double bottom, double top) = 0;
    virtual bool project(double x, double y, double z, const double model[16], const double projection[16],
                         const GLint viewport[4], double* wx, double* wy, double* wz) = 0;
    virtual bool unProject(double wx, double wy, double wz, const double model[16], const double projection[16],
                           const GLint viewport[4], double* x, double* y, double* z) = 0;

    // The 3D scene: lighting, materials, texture generation, vertex arrays,
    // projections and selection.
    virtual void color3ub(GLubyte r, GLubyte g, GLubyte b) = 0;
    virtual void normal3dv(const double* n) = 0;
    virtual void vertex3dv(const double* v) = 0;
    virtual void texCoord2d(double s, double t) = 0;
    virtual void materialfv(GLenum face, GLenum name, const float* values) = 0;
    virtual void lightfv(GLenum light, GLenum name, const float* values) = 0;
    virtual void lightModelfv(GLenum name, const float* values) = 0;
    virtual void lightModeli(GLenum name, GLint value) = 0;
    virtual void texGeni(GLenum coord, GLenum name, GLint value) = 0;
    virtual void texGenfv(GLenum coord, GLenum name, const float* values) = 0;
    virtual void clear(GLbitfield mask) = 0;
    virtual void clearColor(float r, float g, float b, float a) = 0;
    virtual void frontFace(GLenum mode) = 0;
    virtual void cullFace(GLenum mode) = 0;
    virtual void loadMatrixd(const double* m) = 0;
    virtual void multMatrixd(const double* m) = 0;
    virtual void ortho(double l, double r, double b, double t, double n, double f) = 0;
    virtual void perspective(double fovy, double aspect, double zNear, double zFar) = 0;
    virtual void pickMatrix(double x, double y, double w, double h, const GLint* viewport) = 0;
    virtual void selectBuffer(GLsizei size, GLuint* buffer) = 0;
    virtual GLint renderMode(GLenum mode) = 0;
    virtual void initNames() = 0;
    virtual void pushName(GLuint name) = 0;
    virtual void loadName(GLuint name) = 0;
    virtual void flush() = 0;
    virtual void finish() = 0;
    virtual GLenum getError() = 0;
    virtual const char* getString(GLenum name) = 0;
    virtual void enableClientState(GLenum array) = 0;
    virtual void vertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) = 0;
    virtual void normalPointer(GLenum type, GLsizei stride, const void* pointer) = 0;
    virtual void texCoordPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) = 0;
    virtual void drawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) = 0;

    // The batched 2D drawing: per-vertex colours and one call for many strips.
    virtual void disableClientState(GLenum array) = 0;
    virtual void colorPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) = 0;
    virtual void multiDrawArrays(GLenum mode, const GLint* firsts, const GLsizei* counts, GLsizei drawCount) = 0;

    // Starts the renderer on the commands given so far without waiting for
    // them: the software renderer draws nothing until told, and meanwhile
    // the caller can go on preparing the rest of the frame. A fence, as
    // glFlush would copy an off-screen buffer out and wait. Nothing where
    // fences are missing (before OpenGL 3.2).
    virtual void startRendering() {}
    // The vertex form every 2D drawing uses: single precision, z = 0.
    void vertex(double x, double y) { vertex3f(static_cast<float>(x), static_cast<float>(y), 0.0f); }
};

// The table in use: the real GL unless a ScopedGlApi has swapped another in.
GlApi& glApi();

// Puts a table in place for its lifetime, then the previous one again.
class ScopedGlApi {
public:
    explicit ScopedGlApi(GlApi& api);
    ~ScopedGlApi();
    ScopedGlApi(const ScopedGlApi&) = delete;
    ScopedGlApi& operator=(const ScopedGlApi&) = delete;

private:
    GlApi* previous_;
};

}  // namespace View2D
