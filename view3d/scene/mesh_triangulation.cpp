/*
 * Cuts planar polygon faces, holes included, into triangles with a Seidel triangulator.
 * triangulateMesh turns each face into the x-y plane, triangulateFace reduces its corners to index
 * pairs, and triangulateContours orients, splits and triangulates them. Contours are told apart
 * only by repeated positions in the corner list. Corners travel as indices into one vertex list,
 * so the triangles still fit once the flattened vertices are put back.
 */
#include "view3d/scene/mesh_triangulation.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <set>

#include "geometry/polygons/contour_nesting.h"
#include "geometry/polygons/index_edges.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/triangulation/seidel_triangulator.h"

namespace View3D {

using math::geometry3D::Point;

namespace {

int orientation(CornerPairs::const_iterator first, CornerPairs::const_iterator last, const std::vector<Point>& vertices)
{
    math::geometry2D::IndexEdges face;
    for (auto it = first; it != last; ++it)
        face.emplace_back(it->first, it->second);
    return math::geometry2D::polygonOrientationIndexed(face, vertices);
}

}  // namespace

void orientContours(CornerPairs& pairs, const std::vector<Point>& vertices)
{
    bool anyClosed = false;
    std::size_t start = 0;
    bool first = true;
    for (std::size_t i = start + 1; i < pairs.size(); ++i) {
        // Positions are compared, not indices, so a contour may also close on a second vertex at
        // the same place.
        if (!(vertices[pairs[i].first] == vertices[pairs[start].first]))
            continue;
        anyClosed = true;
        const auto b = pairs.begin() + static_cast<long>(start);
        // The range includes the closing pair, so a reversed contour still begins and ends at the
        // same position.
        const auto e = pairs.begin() + static_cast<long>(i) + 1;
        const int o = orientation(b, e, vertices);
        // An orientation of 0 matches neither case and leaves the contour as it is.
        if ((first && o == -1) || (!first && o == 1))
            std::reverse(b, e);
        first = false;
        start = i + 1;
        i = start;  // the loop's step moves past the new contour's first pair
        if (start >= pairs.size())
            break;
    }
    if (anyClosed || pairs.empty())
        return;
    // A single pair would match itself here, hence the size check before the closing pair is
    // dropped.
    if (pairs.size() > 1 && vertices[pairs.back().first] == vertices[pairs.front().first])
        pairs.pop_back();
    if (orientation(pairs.begin(), pairs.end(), vertices) == -1)
        std::reverse(pairs.begin(), pairs.end());
}

std::vector<CornerPairs> triangulateContours(CornerPairs pairs, const std::vector<Point>& vertices)
{
    std::vector<CornerPairs> triangles;
    if (pairs.size() < 3)
        return triangles;
    if (pairs[1].first < pairs[0].first)
        std::reverse(pairs.begin(), pairs.end());
    orientContours(pairs, vertices);

    // A pair at a position met before closes its contour; the closing pairs
    // are no vertices of their own.
    std::vector<Point> distinct;
    std::vector<int> counts;
    CornerPairs open;
    int running = 0;
    for (const CornerPair& pair : pairs) {
        const Point& p = vertices[pair.first];
        if (std::find(distinct.begin(), distinct.end(), p) != distinct.end()) {
            // For an outer square 0 1 2 3 0 and a hole 4 5 6 7 4, counts becomes 4, 4 and open
            // holds the eight pairs without the two closing ones.
            counts.push_back(running);
            running = 0;
            continue;
        }
        distinct.push_back(p);
        open.push_back(pair);
        ++running;
    }
    if (counts.empty())
        counts.push_back(running);
    else if (running > 0)
        counts.push_back(running);
    // One contour with fewer than three vertices rejects the whole face. A repeat straight after a
    // closing pair counts as a contour of 0 and ends here too.
    for (int c : counts)
        if (c < 3)
            return triangles;

    const int n = static_cast<int>(distinct.size());
    if (n > math::SeidelTriangulator::kMaxVertices)
        return triangles;
    const int contours = static_cast<int>(counts.size());
    // A polygon of n vertices gives n - 2 triangles and each hole adds two. A square with a square
    // hole has n = 8 and two contours, so 8 + 4 - 4 = 8. The lower bound of 1 keeps the array from
    // being empty.
    const int room = std::max(n + 2 * contours - 4, 1);
    try {
        // The triangulator numbers vertices from 1, so vertex k goes to entry k + 1 and its
        // results are reduced by 1 below. z is not passed on, which is why the face has to be
        // flattened first.
        auto xy = std::make_unique<double[][2]>(static_cast<std::size_t>(n) + 1);  // entry 0 unused
        for (int k = 0; k < n; ++k) {
            xy[k + 1][0] = distinct[static_cast<std::size_t>(k)].x();
            xy[k + 1][1] = distinct[static_cast<std::size_t>(k)].y();
        }
        auto out = std::make_unique<int[][3]>(static_cast<std::size_t>(room));
        math::SeidelTriangulator triangulator;
        if (triangulator.triangulatePolygon(contours, counts.data(), xy.get(), out.get()) !=
            math::SeidelTriangulator::kSuccess)
            return triangles;
        const int made = std::min(triangulator.getTriangleCount(), room);
        // The three indices are read last to first, which turns each triangle against the
        // triangulator's own order.
        for (int t = 0; t < made; ++t)
            triangles.push_back({open[static_cast<std::size_t>(out[t][2] - 1)],
                                 open[static_cast<std::size_t>(out[t][1] - 1)],
                                 open[static_cast<std::size_t>(out[t][0] - 1)]});
    } catch (const std::exception&) {
        // A throw may come after some triangles were stored; the caller gets none rather than a
        // part of the face.
        triangles.clear();
    }
    return triangles;
}

std::vector<MeshFace> triangulateFace(const MeshFace& face, const std::vector<Point>& vertices)
{
    CornerPairs pairs;
    pairs.reserve(face.corners.size());
    for (const MeshCorner& c : face.corners)
        pairs.emplace_back(c.vertex, c.normal);
    std::vector<MeshFace> result;
    if (face.corners.empty())
        return result;
    // Every triangle corner gets the face's first normal, so the normals carried in the pairs have
    // no effect on the result.
    const int normal = face.corners.front().normal;
    for (const CornerPairs& tri : triangulateContours(std::move(pairs), vertices)) {
        MeshFace t;
        t.sPlane = face.sPlane;
        t.tPlane = face.tPlane;
        t.generated = face.generated;
        t.material = face.material;
        for (const CornerPair& p : tri)
            t.corners.push_back(MeshCorner{p.first, normal, 0});
        result.push_back(std::move(t));
    }
    return result;
}

Mesh triangulateMesh(const Mesh& mesh)
{
    Mesh r;
    r.vertices = mesh.vertices;
    r.normals = mesh.normals;
    for (const MeshFace& face : mesh.faces) {
        std::vector<Point> polygon;
        std::set<int> used;
        for (const MeshCorner& c : face.corners) {
            polygon.push_back(mesh.vertices[static_cast<std::size_t>(c.vertex)]);
            used.insert(c.vertex);
        }
        // Seen from the side its contours face, whatever the steps between
        // them fence.
        const math::geometry3D::Vector normal = math::geometry3D::bridgedPolygonNormal(polygon);
        const math::geometry3D::Affine toPlane = normal == math::geometry3D::Vector()
                                                     ? math::geometry3D::polygonPlaneTransform(polygon)
                                                     : math::geometry3D::planeTransform(polygon.front(), normal);
        // The face is flattened in place within r.vertices, so the corner indices need no
        // renumbering. The source is always the untouched input mesh, so a vertex shared by
        // several faces gathers no rounding errors.
        for (int v : used)
            r.vertices[static_cast<std::size_t>(v)] = mesh.vertices[static_cast<std::size_t>(v)] * toPlane;
        std::vector<MeshFace> triangles = triangulateFace(face, r.vertices);
        // Without this the result would keep flattened positions for the face's vertices.
        for (int v : used)
            r.vertices[static_cast<std::size_t>(v)] = mesh.vertices[static_cast<std::size_t>(v)];
        r.faces.insert(r.faces.end(), std::make_move_iterator(triangles.begin()),
                       std::make_move_iterator(triangles.end()));
    }
    return r;
}

}  // namespace View3D
