/*
 * Each override turns its scalar arguments into doubles and appends one GlCall through add, so the
 * calls vector keeps the order in which the code under test issued them. Tests read that vector
 * directly or through the search methods, and empty it between phases with clear. No GL state is
 * tracked: queries give fixed answers or the viewport a test has set. Pixel, vertex and index data
 * are not recorded, so equal calls may still have carried different data.
 */
#pragma once
// A GL table that records every call instead of drawing, so tests can compare
// call sequences without a context. Names are the GL ones ("glBegin"),
// arguments doubles (enums as their values).
#include <ostream>
#include <string>
#include <vector>

#include "view2d/framework/gl_api.h"

namespace view2d_test {

struct GlCall {
    std::string name;
    std::vector<double> args;
    // Exact comparison, with no tolerance. Float arguments are widened to double, so an expected
    // glLineWidth of 0.1f must be written with 0.1f; the double 0.1 is another value and does not
    // match.
    bool operator==(const GlCall& o) const { return name == o.name && args == o.args; }
};

// Readable failure messages: name(arg, ...).
void PrintTo(const GlCall& call, std::ostream* out);

class GlRecorder : public View2D::GlApi {
public:
    std::vector<GlCall> calls;
    // What getIntegerv answers for GL_VIEWPORT. A test may change it before running code that asks
    // for the window's size.
    GLint viewport[4] = {0, 0, 100, 100};

    std::vector<std::string> names() const;
    // The calls of one name, in order.
    std::vector<GlCall> named(const std::string& name) const;
    // Matches the name alone, whatever the arguments; zero when the call was never made.
    std::size_t count(const std::string& name) const { return named(name).size(); }
    // The index of the first call equal to the given one at or after from; npos when none.
    std::size_t find(const GlCall& call, std::size_t from = 0) const;
    // Empties only the record: the viewport stays, and generated names go on from where they were,
    // so a texture made after clear does not get name 1 again if names were handed out before.
    void clear() { calls.clear(); }

    // Recorded under its own name, so a colour set through color4dv does not equal the same colour
    // set through color4f. The array must hold four values.
    void color4dv(const double* c) override { add("glColor4dv", {c[0], c[1], c[2], c[3]}); }
    void color4f(float r, float g, float b, float a) override { add("glColor4f", {r, g, b, a}); }
    void lineWidth(float w) override { add("glLineWidth", {w}); }
    // The pattern is kept as a number: 0xFFFF is recorded as 65535.
    void lineStipple(int f, unsigned short p) override { add("glLineStipple", {double(f), double(p)}); }
    void polygonMode(GLenum face, GLenum mode) override { add("glPolygonMode", {double(face), double(mode)}); }
    void enable(GLenum cap) override { add("glEnable", {double(cap)}); }
    void disable(GLenum cap) override { add("glDisable", {double(cap)}); }
    void blendFunc(GLenum s, GLenum d) override { add("glBlendFunc", {double(s), double(d)}); }
    void begin(GLenum mode) override { add("glBegin", {double(mode)}); }
    void end() override { add("glEnd", {}); }
    void vertex3f(float x, float y, float z) override { add("glVertex3f", {x, y, z}); }
    void texCoord2f(float s, float t) override { add("glTexCoord2f", {s, t}); }
    void matrixMode(GLenum mode) override { add("glMatrixMode", {double(mode)}); }
    void loadIdentity() override { add("glLoadIdentity", {}); }
    void pushMatrix() override { add("glPushMatrix", {}); }
    void popMatrix() override { add("glPopMatrix", {}); }
    void translated(double x, double y, double z) override { add("glTranslated", {x, y, z}); }
    void translatef(float x, float y, float z) override { add("glTranslatef", {x, y, z}); }
    void scalef(float x, float y, float z) override { add("glScalef", {x, y, z}); }
    void rotatef(float a, float x, float y, float z) override { add("glRotatef", {a, x, y, z}); }
    void pushAttrib(GLbitfield mask) override { add("glPushAttrib", {double(mask)}); }
    void popAttrib() override { add("glPopAttrib", {}); }
    void genTextures(int n, GLuint* names) override;
    void deleteTextures(int n, const GLuint* names) override;
    void bindTexture(GLenum target, GLuint name) override { add("glBindTexture", {double(target), double(name)}); }
    void texParameteri(GLenum t, GLenum n, GLint v) override { add("glTexParameteri", {double(t), double(n), double(v)}); }
    void texEnvi(GLenum t, GLenum n, GLint v) override { add("glTexEnvi", {double(t), double(n), double(v)}); }
    void pixelStorei(GLenum n, GLint v) override { add("glPixelStorei", {double(n), double(v)}); }
    // The pixels are dropped: two uploads of the same size and format compare equal whatever the
    // images hold.
    void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei w, GLsizei h, GLint border,
                    GLenum format, GLenum type, const void*) override
    {
        add("glTexImage2D", {double(target), double(level), double(internalFormat), double(w), double(h),
                             double(border), double(format), double(type)});
    }
    void texSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei w, GLsizei h, GLenum format,
                       GLenum type, const void*) override
    {
        add("glTexSubImage2D", {double(target), double(level), double(x), double(y), double(w), double(h),
                                double(format), double(type)});
    }
    GLuint genLists(int n) override;
    void newList(GLuint list, GLenum mode) override { add("glNewList", {double(list), double(mode)}); }
    void endList() override { add("glEndList", {}); }
    void callList(GLuint list) override { add("glCallList", {double(list)}); }
    void deleteLists(GLuint list, int n) override { add("glDeleteLists", {double(list), double(n)}); }
    void getIntegerv(GLenum name, GLint* values) override;
    void getDoublev(GLenum name, GLdouble* values) override;
    // Answers disabled even after enable was recorded for the same capability, so code that saves
    // and restores a flag takes the path for one that was off.
    GLboolean isEnabled(GLenum cap) override
    {
        add("glIsEnabled", {double(cap)});
        return GL_FALSE;
    }
    void readPixels(GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, void* pixels) override;
    void ortho2D(double l, double r, double b, double t) override { add("gluOrtho2D", {l, r, b, t}); }
    bool project(double x, double y, double z, const double*, const double*, const GLint*, double* wx, double* wy,
                 double* wz) override;
    bool unProject(double wx, double wy, double wz, const double*, const double*, const GLint*, double* x, double* y,
                   double* z) override;

    void color3ub(GLubyte r, GLubyte g, GLubyte b) override
    {
        add("glColor3ub", {double(r), double(g), double(b)});
    }
    void normal3dv(const double* n) override
    {
        add("glNormal3dv", {n[0], n[1], n[2]});
    }
    void vertex3dv(const double* v) override
    {
        add("glVertex3dv", {v[0], v[1], v[2]});
    }
    void texCoord2d(double s, double t) override
    {
        add("glTexCoord2d", {s, t});
    }
    // Reads four floats whatever the name is, so the caller's array must hold four. The same goes
    // for lightfv, lightModelfv and texGenfv.
    void materialfv(GLenum face, GLenum name, const float* values) override
    {
        add("glMaterialfv", {double(face), double(name), values[0], values[1], values[2], values[3]});
    }
    void lightfv(GLenum light, GLenum name, const float* values) override
    {
        add("glLightfv", {double(light), double(name), values[0], values[1], values[2], values[3]});
    }
    void lightModelfv(GLenum name, const float* values) override
    {
        add("glLightModelfv", {double(name), values[0], values[1], values[2], values[3]});
    }
    void lightModeli(GLenum name, GLint value) override
    {
        add("glLightModeli", {double(name), double(value)});
    }
    void texGeni(GLenum coord, GLenum name, GLint value) override
    {
        add("glTexGeni", {double(coord), double(name), double(value)});
    }
    void texGenfv(GLenum coord, GLenum name, const float* values) override
    {
        add("glTexGenfv", {double(coord), double(name), values[0], values[1], values[2], values[3]});
    }
    void clear(GLbitfield mask) override
    {
        add("glClear", {double(mask)});
    }
    void clearColor(float r, float g, float b, float a) override
    {
        add("glClearColor", {r, g, b, a});
    }
    void frontFace(GLenum mode) override
    {
        add("glFrontFace", {double(mode)});
    }
    void cullFace(GLenum mode) override
    {
        add("glCullFace", {double(mode)});
    }
    // Copies all 16 elements in the order they are stored, so the record stays valid after the
    // caller's matrix changes or goes away.
    void loadMatrixd(const double* m) override
    {
        add("glLoadMatrixd", std::vector<double>(m, m + 16));
    }
    void multMatrixd(const double* m) override
    {
        add("glMultMatrixd", std::vector<double>(m, m + 16));
    }
    void ortho(double l, double r, double b, double t, double n, double f) override
    {
        add("glOrtho", {l, r, b, t, n, f});
    }
    void perspective(double fovy, double aspect, double zNear, double zFar) override
    {
        add("gluPerspective", {fovy, aspect, zNear, zFar});
    }
    // The viewport argument is left out of the record; only the pick region can be checked.
    void pickMatrix(double x, double y, double w, double h, const GLint*) override
    {
        add("gluPickMatrix", {x, y, w, h});
    }
    // The buffer is neither kept nor written, which agrees with renderMode reporting no hits.
    void selectBuffer(GLsizei size, GLuint*) override
    {
        add("glSelectBuffer", {double(size)});
    }
    // In GL, leaving selection mode returns the number of hit records; with 0 here, picking code
    // runs through its calls but finds nothing.
    GLint renderMode(GLenum mode) override
    {
        add("glRenderMode", {double(mode)});
        return 0;
    }
    void initNames() override
    {
        add("glInitNames", {});
    }
    void pushName(GLuint name) override
    {
        add("glPushName", {double(name)});
    }
    void loadName(GLuint name) override
    {
        add("glLoadName", {double(name)});
    }
    void flush() override
    {
        add("glFlush", {});
    }
    void finish() override
    {
        add("glFinish", {});
    }
    // Recorded without a "gl" prefix, as this is an entry of the table and not a GL function.
    void startRendering() override
    {
        add("startRendering", {});
    }
    // Reporting no error lets a loop that drains the error queue end after its first call.
    GLenum getError() override
    {
        add("glGetError", {});
        return GL_NO_ERROR;
    }
    // The result is never null, so a caller can build a string from it.
    const char* getString(GLenum name) override
    {
        add("glGetString", {double(name)});
        return "";
    }
    void enableClientState(GLenum array) override
    {
        add("glEnableClientState", {double(array)});
    }
    // The pointer is not read or recorded, since its address would differ between runs; a test can
    // check the layout but not the coordinates. The normal and texture coordinate arrays are
    // treated alike.
    void vertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) override
    {
        add("glVertexPointer", {double(size), double(type), double(stride)});
        (void)pointer;
    }
    void normalPointer(GLenum type, GLsizei stride, const void* pointer) override
    {
        add("glNormalPointer", {double(type), double(stride)});
        (void)pointer;
    }
    void texCoordPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) override
    {
        add("glTexCoordPointer", {double(size), double(type), double(stride)});
        (void)pointer;
    }
    // Shows how many indices were drawn and of which type, but not which vertices they name.
    void drawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) override
    {
        add("glDrawElements", {double(mode), double(count), double(type)});
        (void)indices;
    }
    void disableClientState(GLenum array) override { add("glDisableClientState", {double(array)}); }
    void colorPointer(GLint size, GLenum type, GLsizei stride, const void*) override
    {
        add("glColorPointer", {double(size), double(type), double(stride)});
    }
    // The mode, then each strip's first vertex and count.
    void multiDrawArrays(GLenum mode, const GLint* firsts, const GLsizei* counts, GLsizei drawCount) override
    {
        std::vector<double> args{double(mode)};
        // Firsts {0, 4} with counts {4, 6} are recorded as mode, 0, 4, 4, 6. With a drawCount of 0
        // the mode stands alone and neither array is read.
        for (GLsizei i = 0; i < drawCount; ++i) {
            args.push_back(firsts[i]);
            args.push_back(counts[i]);
        }
        add("glMultiDrawArrays", std::move(args));
    }

private:
    // Every recorded call ends here. Integer arguments need their double(...) in the callers'
    // braced lists, because int to double counts as narrowing there, while float to double does
    // not.
    void add(const char* name, std::vector<double> args) { calls.push_back(GlCall{name, std::move(args)}); }
    // Starts at 1 because GL keeps 0 for the default texture and for a failed glGenLists. Textures
    // and lists share it, so a texture and a list never get the same name.
    GLuint nextName_ = 1;
};

}  // namespace view2d_test
