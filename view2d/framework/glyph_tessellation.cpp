#include "view2d/framework/glyph_tessellation.h"

#include <GL/glu.h>

#include <array>
#include <deque>
#include <memory>

namespace Text {

namespace {

using math::geometry2D::Point;
using Coordinates = std::array<GLdouble, 3>;

struct Collector {
    // The tessellator keeps pointers to the vertex data: a deque never moves them.
    std::deque<Coordinates> vertices;
    std::vector<Point> triangles;
    bool failed = false;
};

// With an edge-flag callback installed, the tessellator hands out only
// separate triangles (no fans or strips), so every three vertices are one.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}
void GLAPIENTRY onBegin(GLenum, void*) {}
void GLAPIENTRY onEnd(void*) {}

void GLAPIENTRY onVertex(void* vertex, void* user)
{
    const auto* c = static_cast<const GLdouble*>(vertex);
    static_cast<Collector*>(user)->triangles.emplace_back(c[0], c[1]);
}

void GLAPIENTRY onCombine(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4], void** out, void* user)
{
    Collector& collector = *static_cast<Collector*>(user);
    collector.vertices.push_back({coords[0], coords[1], coords[2]});
    *out = collector.vertices.back().data();
}

void GLAPIENTRY onError(GLenum, void* user) { static_cast<Collector*>(user)->failed = true; }

struct TessDeleter {
    void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

template <class F>
_GLUfuncptr callback(F* f)
{
    // GLU takes every callback as void (*)(void); it calls each with its own signature.
    return reinterpret_cast<_GLUfuncptr>(f);
}

}  // namespace

std::vector<Point> tessellateContours(const std::vector<std::vector<Point>>& contours)
{
    Collector collector;
    std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess)
        return {};
    gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, callback(&onBegin));
    gluTessCallback(tess.get(), GLU_TESS_END_DATA, callback(&onEnd));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, callback(&onVertex));
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, callback(&onEdgeFlag));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, callback(&onCombine));
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, callback(&onError));
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess.get(), 0.0, 0.0, 1.0);

    gluTessBeginPolygon(tess.get(), &collector);
    for (const std::vector<Point>& contour : contours) {
        gluTessBeginContour(tess.get());
        for (const Point& p : contour) {
            collector.vertices.push_back({p.x, p.y, 0.0});
            gluTessVertex(tess.get(), collector.vertices.back().data(), collector.vertices.back().data());
        }
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    if (collector.failed || collector.triangles.size() % 3 != 0)
        return {};
    return std::move(collector.triangles);
}

}  // namespace Text
