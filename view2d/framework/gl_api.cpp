// glMultiDrawArrays (OpenGL 1.4) and the fences (3.2) are declared only with
// the extension prototypes.
#define GL_GLEXT_PROTOTYPES 1
#include "view2d/framework/gl_api.h"

#include <GL/glu.h>

#include <cstdio>
#include <cstring>

namespace View2D {

namespace {

// Asked of the first context that answers: the program's contexts all come
// from one driver.
bool fencesAvailable()
{
    // -1 means that no context has answered yet, 0 no fences, 1 fences; once it leaves -1 the
    // driver is not asked again.
    static int known = -1;
    if (known >= 0)
        return known == 1;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString gives null without a current context. known stays at -1 then, so a later call
    // asks again instead of remembering a no.
    if (!version)
        return false;
    int major = 0, minor = 0;
    // Both numbers must be read: "4.6.0" gives 4 and 6, while a string that begins with letters
    // gives none and leaves the answer to the extension list.
    const bool versionRead = std::sscanf(version, "%d.%d", &major, &minor) == 2;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // 4.1 passes on its major number alone, 3.2 on both numbers, and 2.1 only if its extension
    // list names GL_ARB_sync. The list can be null, which strstr does not accept.
    known = (versionRead && (major > 3 || (major == 3 && minor >= 2))) ||
                    (extensions && std::strstr(extensions, "GL_ARB_sync"))
                ? 1
                : 0;
    return known == 1;
}

// Hands calls on to GL and GLU. It holds no data, so one object serves whichever context is
// current on the calling thread, and one must be current just as for bare GL calls.
class RealGl final : public GlApi {
public:
    void color4dv(const double* rgba) override { glColor4dv(rgba); }
    void color4f(float r, float g, float b, float a) override { glColor4f(r, g, b, a); }
    void lineWidth(float width) override { glLineWidth(width); }
    void lineStipple(int factor, unsigned short pattern) override { glLineStipple(factor, pattern); }
    void polygonMode(GLenum face, GLenum mode) override { glPolygonMode(face, mode); }
    void enable(GLenum cap) override { glEnable(cap); }
    void disable(GLenum cap) override { glDisable(cap); }
    void blendFunc(GLenum source, GLenum destination) override { glBlendFunc(source, destination); }

    void begin(GLenum mode) override { glBegin(mode); }
    void end() override { glEnd(); }
    void vertex3f(float x, float y, float z) override { glVertex3f(x, y, z); }
    void texCoord2f(float s, float t) override { glTexCoord2f(s, t); }

    void matrixMode(GLenum mode) override { glMatrixMode(mode); }
    void loadIdentity() override { glLoadIdentity(); }
    void pushMatrix() override { glPushMatrix(); }
    void popMatrix() override { glPopMatrix(); }
    void translated(double x, double y, double z) override { glTranslated(x, y, z); }
    void translatef(float x, float y, float z) override { glTranslatef(x, y, z); }
    void scalef(float x, float y, float z) override { glScalef(x, y, z); }
    void rotatef(float degrees, float x, float y, float z) override { glRotatef(degrees, x, y, z); }
    void pushAttrib(GLbitfield mask) override { glPushAttrib(mask); }
    void popAttrib() override { glPopAttrib(); }

    void genTextures(int count, GLuint* names) override { glGenTextures(count, names); }
    void deleteTextures(int count, const GLuint* names) override { glDeleteTextures(count, names); }
    void bindTexture(GLenum target, GLuint name) override { glBindTexture(target, name); }
    void texParameteri(GLenum target, GLenum name, GLint value) override { glTexParameteri(target, name, value); }
    void texEnvi(GLenum target, GLenum name, GLint value) override { glTexEnvi(target, name, value); }
    void pixelStorei(GLenum name, GLint value) override { glPixelStorei(name, value); }
    // Null pixels reserve the storage without filling it. Rows are read at the unpack alignment
    // set through pixelStorei: at GL's default of 4, an alpha image 5 pixels wide is read at 8
    // bytes per row, so tightly packed rows need an alignment of 1.
    void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                    GLenum format, GLenum type, const void* pixels) override
    {
        glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
    }
    void texSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                       GLenum type, const void* pixels) override
    {
        glTexSubImage2D(target, level, x, y, width, height, format, type, pixels);
    }

    GLuint genLists(int count) override { return glGenLists(count); }
    void newList(GLuint list, GLenum mode) override { glNewList(list, mode); }
    void endList() override { glEndList(); }
    void callList(GLuint list) override { glCallList(list); }
    void deleteLists(GLuint list, int count) override { glDeleteLists(list, count); }

    void getIntegerv(GLenum name, GLint* values) override { glGetIntegerv(name, values); }
    void getDoublev(GLenum name, GLdouble* values) override { glGetDoublev(name, values); }
    GLboolean isEnabled(GLenum cap) override { return glIsEnabled(cap); }
    // The pack alignment counts in the buffer's size: at the default of 4, a row of 5 RGB byte
    // pixels takes 16 bytes, not 15.
    void readPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                    void* pixels) override
    {
        glReadPixels(x, y, width, height, format, type, pixels);
    }

    void ortho2D(double left, double right, double bottom, double top) override
    {
        gluOrtho2D(left, right, bottom, top);
    }
    // Object to window coordinates. With identity matrices and the viewport {0, 0, 200, 100}, the
    // point (0, 0, 0) gives wx 100, wy 50 and wz 0.5. Use the outputs only when the result is
    // true.
    bool project(double x, double y, double z, const double model[16], const double projection[16],
                 const GLint viewport[4], double* wx, double* wy, double* wz) override
    {
        return gluProject(x, y, z, model, projection, viewport, wx, wy, wz) == GL_TRUE;
    }
    // The way back from window coordinates; false when the product of the two matrices cannot be
    // inverted.
    bool unProject(double wx, double wy, double wz, const double model[16], const double projection[16],
                   const GLint viewport[4], double* x, double* y, double* z) override
    {
        return gluUnProject(wx, wy, wz, model, projection, viewport, x, y, z) == GL_TRUE;
    }

    void color3ub(GLubyte r, GLubyte g, GLubyte b) override { glColor3ub(r, g, b); }
    void normal3dv(const double* n) override { glNormal3dv(n); }
    void vertex3dv(const double* v) override { glVertex3dv(v); }
    void texCoord2d(double s, double t) override { glTexCoord2d(s, t); }
    void materialfv(GLenum face, GLenum name, const float* values) override { glMaterialfv(face, name, values); }
    void lightfv(GLenum light, GLenum name, const float* values) override { glLightfv(light, name, values); }
    void lightModelfv(GLenum name, const float* values) override { glLightModelfv(name, values); }
    void lightModeli(GLenum name, GLint value) override { glLightModeli(name, value); }
    void texGeni(GLenum coord, GLenum name, GLint value) override { glTexGeni(coord, name, value); }
    void texGenfv(GLenum coord, GLenum name, const float* values) override { glTexGenfv(coord, name, values); }
    void clear(GLbitfield mask) override { glClear(mask); }
    void clearColor(float r, float g, float b, float a) override { glClearColor(r, g, b, a); }
    void frontFace(GLenum mode) override { glFrontFace(mode); }
    void cullFace(GLenum mode) override { glCullFace(mode); }
    void loadMatrixd(const double* m) override { glLoadMatrixd(m); }
    void multMatrixd(const double* m) override { glMultMatrixd(m); }
    void ortho(double l, double r, double b, double t, double n, double f) override { glOrtho(l, r, b, t, n, f); }
    void perspective(double fovy, double aspect, double zNear, double zFar) override { gluPerspective(fovy, aspect, zNear, zFar); }
    // GLU declares the viewport without const but only reads it, so the cast lets callers keep
    // theirs const.
    void pickMatrix(double x, double y, double w, double h, const GLint* viewport) override { gluPickMatrix(x, y, w, h, const_cast<GLint*>(viewport)); }
    // Must be set before renderMode enters GL_SELECT, and the buffer must live until renderMode
    // leaves it, as GL writes the hits there.
    void selectBuffer(GLsizei size, GLuint* buffer) override { glSelectBuffer(size, buffer); }
    // On leaving GL_SELECT this is the number of hit records, negative when they overflowed the
    // selection buffer.
    GLint renderMode(GLenum mode) override { return glRenderMode(mode); }
    void initNames() override { glInitNames(); }
    void pushName(GLuint name) override { glPushName(name); }
    void loadName(GLuint name) override { glLoadName(name); }
    void flush() override { glFlush(); }
    void finish() override { glFinish(); }
    void startRendering() override
    {
        if (!fencesAvailable())
            return;
        // Nobody waits on the fence: putting it among the commands is all that is wanted, so it is
        // deleted at once. A failed glFenceSync gives 0, and there is nothing to delete.
        if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0))
            glDeleteSync(fence);
    }
    GLenum getError() override { return glGetError(); }
    const char* getString(GLenum name) override { return reinterpret_cast<const char*>(glGetString(name)); }
    void enableClientState(GLenum array) override { glEnableClientState(array); }
    // With client-side arrays GL keeps the pointer, not the data: the memory must stay valid and
    // in place until the draw calls that read it have returned.
    void vertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) override { glVertexPointer(size, type, stride, pointer); }
    void normalPointer(GLenum type, GLsizei stride, const void* pointer) override { glNormalPointer(type, stride, pointer); }
    void texCoordPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) override { glTexCoordPointer(size, type, stride, pointer); }
    void drawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) override { glDrawElements(mode, count, type, indices); }
    void disableClientState(GLenum array) override { glDisableClientState(array); }
    void colorPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) override { glColorPointer(size, type, stride, pointer); }
    // Both arrays hold drawCount entries. Firsts {0, 4} with counts {4, 3} draw vertices 0 to 3
    // and 4 to 6 as two unconnected primitives.
    void multiDrawArrays(GLenum mode, const GLint* firsts, const GLsizei* counts, GLsizei drawCount) override
    {
        glMultiDrawArrays(mode, firsts, counts, drawCount);
    }
};

// Built at the first call, so static objects of other source files can use it whatever the order
// of their construction.
RealGl& realGl()
{
    static RealGl real;
    return real;
}

// Returns the pointer itself by reference, so that glApi reads the same slot that ScopedGlApi
// overwrites. There is one slot for the process, not one per thread.
GlApi*& currentApi()
{
    static GlApi* current = &realGl();
    return current;
}

}  // namespace

// Looked up afresh at each call; a reference kept across a swap goes on talking to the earlier
// table.
GlApi& glApi() { return *currentApi(); }

// The initialiser saves the old table before the body replaces it. The new one is not owned and
// must outlive this object.
ScopedGlApi::ScopedGlApi(GlApi& api) : previous_(currentApi()) { currentApi() = &api; }

// Nested scopes must end in reverse order: with A put in place and then B, ending B brings back A,
// and ending A the table before it.
ScopedGlApi::~ScopedGlApi() { currentApi() = previous_; }

}  // namespace View2D
