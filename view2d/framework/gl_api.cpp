#include "view2d/framework/gl_api.h"

#include <GL/glu.h>

namespace View2D {

namespace {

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
    void readPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                    void* pixels) override
    {
        glReadPixels(x, y, width, height, format, type, pixels);
    }

    void ortho2D(double left, double right, double bottom, double top) override
    {
        gluOrtho2D(left, right, bottom, top);
    }
    bool project(double x, double y, double z, const double model[16], const double projection[16],
                 const GLint viewport[4], double* wx, double* wy, double* wz) override
    {
        return gluProject(x, y, z, model, projection, viewport, wx, wy, wz) == GL_TRUE;
    }
    bool unProject(double wx, double wy, double wz, const double model[16], const double projection[16],
                   const GLint viewport[4], double* x, double* y, double* z) override
    {
        return gluUnProject(wx, wy, wz, model, projection, viewport, x, y, z) == GL_TRUE;
    }
};

RealGl& realGl()
{
    static RealGl real;
    return real;
}

GlApi*& currentApi()
{
    static GlApi* current = &realGl();
    return current;
}

}  // namespace

GlApi& glApi() { return *currentApi(); }

ScopedGlApi::ScopedGlApi(GlApi& api) : previous_(currentApi()) { currentApi() = &api; }

ScopedGlApi::~ScopedGlApi() { currentApi() = previous_; }

}  // namespace View2D
