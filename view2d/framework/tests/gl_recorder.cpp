/*
 * Holds the recorder's searches and the calls that must hand something back. Those record
 * themselves like the others, then fill the caller's memory with simple made-up answers. Textures
 * and lists draw their names from one shared counter.
 */
#include "view2d/framework/tests/gl_recorder.h"

#include <iomanip>

namespace view2d_test {

// GoogleTest finds this by argument-dependent lookup, so it must stay in GlCall's namespace.
void PrintTo(const GlCall& call, std::ostream* out)
{
    *out << call.name << "(";
    // Nine digits tell floats apart: 0.1f prints as 0.100000001.
    for (std::size_t i = 0; i < call.args.size(); ++i)
        *out << (i ? ", " : "") << std::setprecision(9) << call.args[i];
    *out << ")";
}

std::vector<std::string> GlRecorder::names() const
{
    std::vector<std::string> out;
    for (const GlCall& c : calls)
        out.push_back(c.name);
    return out;
}

std::vector<GlCall> GlRecorder::named(const std::string& name) const
{
    std::vector<GlCall> out;
    for (const GlCall& c : calls)
        if (c.name == name)
            out.push_back(c);
    return out;
}

std::size_t GlRecorder::find(const GlCall& call, std::size_t from) const
{
    // A start past the end skips the loop and gives npos.
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i] == call)
            return i;
    return std::string::npos;
}

void GlRecorder::genTextures(int n, GLuint* names)
{
    for (int i = 0; i < n; ++i)
        names[i] = nextName_++;
    add("glGenTextures", {double(n)});
}

void GlRecorder::deleteTextures(int n, const GLuint* names)
{
    std::vector<double> args{double(n)};
    for (int i = 0; i < n; ++i)
        args.push_back(names[i]);
    add("glDeleteTextures", args);
}

// Reserves n consecutive names: genLists(3) on a new recorder returns 1, and the next name is 4.
GLuint GlRecorder::genLists(int n)
{
    const GLuint first = nextName_;
    nextName_ += static_cast<GLuint>(n);
    add("glGenLists", {double(n)});
    return first;
}

// Other names are recorded but leave values untouched.
void GlRecorder::getIntegerv(GLenum name, GLint* values)
{
    add("glGetIntegerv", {double(name)});
    if (name == GL_VIEWPORT)
        for (int i = 0; i < 4; ++i)
            values[i] = viewport[i];
}

void GlRecorder::getDoublev(GLenum name, GLdouble* values)
{
    add("glGetDoublev", {double(name)});
    // Indices 0, 5, 10 and 15 form the diagonal, so every query yields an identity matrix and
    // needs room for 16 doubles.
    for (int i = 0; i < 16; ++i)
        values[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

void GlRecorder::readPixels(GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, void*)
{
    add("glReadPixels", {double(x), double(y), double(w), double(h), double(format), double(type)});
}

// Ignores matrices and viewport, so unProject undoes it exactly.
bool GlRecorder::project(double x, double y, double z, const double*, const double*, const GLint*, double* wx,
                         double* wy, double* wz)
{
    add("gluProject", {x, y, z});
    *wx = x;
    *wy = y;
    *wz = z;
    return true;
}

bool GlRecorder::unProject(double wx, double wy, double wz, const double*, const double*, const GLint*, double* x,
                           double* y, double* z)
{
    add("gluUnProject", {wx, wy, wz});
    *x = wx;
    *y = wy;
    *z = wz;
    return true;
}

}  // namespace view2d_test
