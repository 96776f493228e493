/*
 * Keeps a polygon mesh and draws it through OpenGL display lists, and builds such meshes from
 * solids. The factory functions turn a polyhedron into a mesh, wind its faces outwards, give them
 * texture planes, triangulate on request, place the result and hand it to setMesh. setMesh makes
 * no GL call itself: it copies the mesh, marks compiled lists stale and tries to flatten the
 * corners into arrays. draw and drawPlain then pass through drawCached, which recompiles a list
 * when the mesh has changed or the shared generation counter has moved, so both need a current
 * context.
 */
#include "view3d/scene/scene_object.h"

#include <algorithm>
#include <limits>
#include <map>

#include "geometry/lines/planes3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/values/numeric.h"
#include "model/core/house.h"
#include "view2d/framework/gl_api.h"
#include "view3d/scene/mesh_triangulation.h"
#include "view3d/scene/texture_pool.h"

namespace View3D {

using math::geometry3D::Point;
using math::geometry3D::Vector;

namespace {

// Bumped when display lists of another context or of old textures must not
// be called any more.
unsigned& listGeneration()
{
    // Starts at 1 while an object's stored generations start at 0, so a fresh object does not
    // match and compiles on its first draw.
    static unsigned generation = 1;
    return generation;
}

}  // namespace

// Touches no object and no GL state: each object finds out at its next draw, when its stored
// generation differs from the counter. It can therefore be called while no context is current.
void SceneObject::forgetDisplayLists() { ++listGeneration(); }

SceneObject::~SceneObject() = default;

void SceneObject::setMesh(const Mesh& mesh)
{
    mesh_ = mesh;
    // An empty mesh gets a default extent, so that getPointsExtent is not handed an empty range.
    extent_ = mesh_.vertices.empty() ? math::Extent()
                                     : logic_model::getPointsExtent(mesh_.vertices.begin(), mesh_.vertices.end());
    listsStale_ = true;  // anything compiled before shows the old mesh
    buildVertexArrays();
}

// Flattens the mesh into one entry per face corner. Corners are not shared between faces, since
// the same vertex may carry another normal or texture coordinate there: six quads give 24 corners,
// so 72 position floats and 48 texture floats. It is all or nothing: one untextured face, or one
// with generated coordinates, leaves the arrays empty and sends draw to drawImmediate.
void SceneObject::buildVertexArrays()
{
    // Cleared first and set again only at the very end. An early return, or an index that at()
    // rejects with an exception, thus leaves the object on the immediate path instead of drawing
    // half-filled arrays.
    arraysBuilt_ = false;
    vertexArray_.clear();
    normalArray_.clear();
    textureArray_.clear();
    groups_.clear();
    std::size_t corners = 0;
    for (const MeshFace& face : mesh_.faces) {
        if (!face.material.isTextured() || face.generated)
            return;
        corners += face.corners.size();
    }
    vertexArray_.reserve(corners * 3);
    normalArray_.reserve(corners * 3);
    textureArray_.reserve(corners * 2);
    groups_.reserve(mesh_.faces.size());
    // Runs on across faces, because the indices address the flat arrays and not the mesh: a first
    // quad gets 0 to 3, the next face starts at 4.
    unsigned k = 0;
    for (const MeshFace& face : mesh_.faces) {
        FaceGroup group;
        group.textureName = face.material.getTextureName();
        group.indices.reserve(face.corners.size());
        for (const MeshCorner& c : face.corners) {
            const Point& v = mesh_.vertices.at(static_cast<std::size_t>(c.vertex));
            const Vector& n = mesh_.normals.at(static_cast<std::size_t>(c.normal));
            const Point& t = mesh_.textureCoordinates.at(static_cast<std::size_t>(c.texture));
            vertexArray_.insert(vertexArray_.end(),
                                {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())});
            normalArray_.insert(normalArray_.end(),
                                {static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)});
            textureArray_.insert(textureArray_.end(), {static_cast<float>(t.x()), static_cast<float>(t.y())});
            group.indices.push_back(k++);
        }
        groups_.push_back(std::move(group));
    }
    arraysBuilt_ = true;
}

// Expects list to be drawList_ or plainList_ itself, because its address decides which stale flag
// belongs to it. path is called only while compiling or when no list could be had; otherwise the
// stored list is replayed.
void SceneObject::drawCached(GLuint& list, unsigned& generation, void (SceneObject::*path)())
{
    View2D::GlApi& gl = View2D::glApi();
    // One mesh change outdates both lists, but they are recompiled at different times. The common
    // flag is split into one per list here, so that refreshing one does not make the other look
    // current.
    if (listsStale_) {
        listsStale_ = false;
        drawStale_ = plainStale_ = true;
    }
    bool& stale = (&list == &drawList_) ? drawStale_ : plainStale_;
    if (generation != listGeneration() || list == 0 || stale) {
        // Lists of a context that is gone are not deleted: their names mean
        // nothing in the current one. In the same context the name is reused.
        if (generation != listGeneration() || list == 0)
            list = gl.genLists(1);
        generation = listGeneration();
        stale = false;
        // Texture objects are made and filled outside the list: inside it
        // their upload would be recorded instead of done.
        prepareTextures();
        // genLists returns 0 when it has no name to give. The object is then drawn directly, and
        // as list stays 0 the next call tries again.
        if (list == 0) {
            (this->*path)();
            return;
        }
        // Compiling under a name already in use replaces its old content, which is how a stale
        // list is renewed without a new name.
        gl.newList(list, GL_COMPILE);
        (this->*path)();
        gl.endList();
    }
    gl.callList(list);
}

// Walks the faces and binds those textures whose record is not yet marked created. Only a run of
// faces with the same name is skipped; a name that returns later is looked up again and then
// passed over by the created check.
void SceneObject::prepareTextures()
{
    TexturePoolImpl* pool = TexturePoolImpl::instance();
    std::string last;
    for (const MeshFace& face : mesh_.faces) {
        if (!face.material.isTextured() || face.material.getTextureName() == last)
            continue;
        last = face.material.getTextureName();
        std::shared_ptr<Texture> texture = pool->get(last);
        if (!texture->created)
            TexturePoolImpl::bind(*texture);
    }
}

void SceneObject::draw()
{
    if (mesh_.faces.empty())
        return;
    // The choice of path matters only while compiling. arraysBuilt_ changes in setMesh alone,
    // which also marks the lists stale, so a stored list cannot belong to the other path.
    drawCached(drawList_, drawGeneration_, arraysBuilt_ ? &SceneObject::drawArrays : &SceneObject::drawImmediate);
}

void SceneObject::drawPlain()
{
    if (mesh_.faces.empty())
        return;
    drawCached(plainList_, plainGeneration_, &SceneObject::drawUntextured);
}

// Draws one polygon per group from the flat arrays. Needs arraysBuilt_. When called during list
// compilation, GL reads the arrays at drawElements and stores the values, so the list no longer
// depends on these vectors; refilling them does not change it, which is why setMesh has to mark it
// stale.
void SceneObject::drawArrays()
{
    View2D::GlApi& gl = View2D::glApi();
    gl.pushAttrib(0xFFFFF);
    gl.enableClientState(GL_VERTEX_ARRAY);
    gl.enableClientState(GL_NORMAL_ARRAY);
    gl.enableClientState(GL_TEXTURE_COORD_ARRAY);
    gl.vertexPointer(3, GL_FLOAT, 0, vertexArray_.data());
    gl.normalPointer(GL_FLOAT, 0, normalArray_.data());
    gl.texCoordPointer(2, GL_FLOAT, 0, textureArray_.data());
    gl.enable(GL_TEXTURE_2D);
    static const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    gl.materialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, white);
    gl.texEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    TexturePoolImpl* pool = TexturePoolImpl::instance();
    // One call per face: GL_POLYGON takes all indices of a call as a single polygon, so faces
    // cannot be joined even when they share a texture.
    for (FaceGroup& group : groups_) {
        std::shared_ptr<Texture> texture = pool->get(group.textureName);
        TexturePoolImpl::bind(*texture);
        group.glTexture = texture->glName;
        gl.drawElements(GL_POLYGON, static_cast<GLsizei>(group.indices.size()), GL_UNSIGNED_INT,
                        group.indices.data());
    }
    gl.popAttrib();
}

void SceneObject::drawImmediate()
{
    View2D::GlApi& gl = View2D::glApi();
    if (!mesh_.faces.empty())
        mesh_.faces.front().material.apply();
    for (const MeshFace& face : mesh_.faces) {
        const bool generated = face.generated != 0;
        // GL computes such coordinates as the dot product of plane and object-space vertex. A
        // plane (0, 0, 0.01, 0) gives s = 2 at z = 200.
        if (generated) {
            gl.enable(GL_TEXTURE_GEN_S);
            gl.enable(GL_TEXTURE_GEN_T);
            gl.texGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
            gl.texGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
            gl.texGenfv(GL_S, GL_OBJECT_PLANE, face.sPlane.data());
            gl.texGenfv(GL_T, GL_OBJECT_PLANE, face.tPlane.data());
        }
        gl.texEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, face.material.isModulated() ? GL_MODULATE : GL_REPLACE);
        gl.begin(GL_POLYGON);
        for (const MeshCorner& c : face.corners) {
            // Generated faces must not look up their texture index: their mesh may hold no stored
            // coordinates at all, and at() would throw.
            if (!generated) {
                const Point& t = mesh_.textureCoordinates.at(static_cast<std::size_t>(c.texture));
                gl.texCoord2d(t.x(), t.y());
            }
            gl.normal3dv(mesh_.normals.at(static_cast<std::size_t>(c.normal)).data());
            gl.vertex3dv(mesh_.vertices.at(static_cast<std::size_t>(c.vertex))[0]);
        }
        gl.end();
        // Switched off after each face, or a following face with stored coordinates would have
        // them overridden by the planes of this one.
        gl.disable(GL_TEXTURE_GEN_S);
        gl.disable(GL_TEXTURE_GEN_T);
    }
}

// Sends only normals and vertices, so colour, texture and lighting are whatever the caller has set
// up.
void SceneObject::drawUntextured()
{
    View2D::GlApi& gl = View2D::glApi();
    for (const MeshFace& face : mesh_.faces) {
        gl.begin(GL_POLYGON);
        for (const MeshCorner& c : face.corners) {
            gl.normal3dv(mesh_.normals.at(static_cast<std::size_t>(c.normal)).data());
            gl.vertex3dv(mesh_.vertices.at(static_cast<std::size_t>(c.vertex))[0]);
        }
        gl.end();
    }
}

Mesh fromBeamBody(const math::geometry3D::Polyhedron& body, bool roundSection)
{
    Mesh mesh = Mesh::fromPolyhedron(body);
    // A body's faces wind as its section runs; given the other way round,
    // the section would show the body's inside to the scene's culling.
    orientOutwards(mesh);
    // Orientation has to be finished by now: it reads a face's first corner normal as the normal
    // of the whole face, which no longer holds once the corners below have their own.
    if (!roundSection || mesh.vertices.empty())
        return mesh;
    // The section lies in x and y and is extruded along z: side faces have no
    // z in their normal, and their corners turn outwards from the centre.
    double xmin = std::numeric_limits<double>::max(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    for (const Point& p : mesh.vertices) {
        xmin = std::min(xmin, p.x());
        xmax = std::max(xmax, p.x());
        ymin = std::min(ymin, p.y());
        ymax = std::max(ymax, p.y());
    }
    // The middle of the bounding box rather than the mean of the points, so unevenly spaced
    // section points do not pull the centre aside.
    const double cx = 0.5 * (xmin + xmax);
    const double cy = 0.5 * (ymin + ymax);
    for (MeshFace& face : mesh.faces) {
        // A reference into mesh.normals, used only before the inner loop: push_back there may move
        // the normals and leave it dangling.
        const Vector& faceNormal = mesh.normals.at(static_cast<std::size_t>(face.corners.front().normal));
        // Faces whose normal leans towards z by more than a thousandth of its length are end faces
        // or slanted cuts and stay flat.
        if (std::fabs(faceNormal.z) > 0.001 * faceNormal.length())
            continue;
        for (MeshCorner& c : face.corners) {
            const Point& p = mesh.vertices.at(static_cast<std::size_t>(c.vertex));
            Vector radial(p.x() - cx, p.y() - cy, 0.0);
            // A corner on the centre line has no outward direction to normalize, so it keeps the
            // face normal.
            if (radial.length() < math::kPointTolerance)
                continue;
            radial.normalize();
            // The new normal gets the next free index, and the shared flat one stays as it was.
            // With the centre at (100, 100), a corner at (200, 100) gets (1, 0, 0).
            c.normal = static_cast<int>(mesh.normals.size());
            mesh.normals.push_back(radial);
        }
    }
    return mesh;
}

namespace {

// Mean of the corners, in which a vertex repeated to close a contour counts twice; the face must
// have at least one corner. It only has to tell on which side of the solid's centre the face lies.
Vector faceMiddle(const Mesh& mesh, const MeshFace& face)
{
    Vector middle(0.0, 0.0, 0.0);
    for (const MeshCorner& c : face.corners) {
        const Point& p = mesh.vertices.at(static_cast<std::size_t>(c.vertex));
        middle += Vector(p.x(), p.y(), p.z());
    }
    return middle * (1.0 / static_cast<double>(face.corners.size()));
}

// Takes the first corner's normal for the whole face, so it suits only faces whose corners share
// one normal. The reference is valid until mesh.normals grows.
const Vector& faceNormal(const Mesh& mesh, const MeshFace& face)
{
    return mesh.normals.at(static_cast<std::size_t>(face.corners.front().normal));
}

}  // namespace

void orientOutwards(Mesh& mesh)
{
    // Faces seen from outside must run clockwise (the scene culls the
    // others), yet an extruded solid has its caps, and with one winding of
    // its base also its sides, pointing into it. Neighbouring faces of a
    // closed solid run along their shared edge in opposite directions; the
    // face at the solid's largest x with the steepest x normal must point
    // to +x. From there every face reachable over shared edges is turned
    // to agree.
    const std::size_t count = mesh.faces.size();
    if (count < 2 || mesh.vertices.empty())
        return;
    // Maps each directed edge to the faces that run along it as stored. The link between an outer
    // contour and a hole appears in both directions within one face: corners 0 1 2 3 0 4 5 6 7 4
    // give 0 -> 4 and, at the wrap, 4 -> 0, so it leads to no neighbour.
    std::map<std::pair<int, int>, std::vector<std::size_t>> edges;
    for (std::size_t f = 0; f < count; ++f) {
        const auto& cs = mesh.faces[f].corners;
        for (std::size_t i = 0; i < cs.size(); ++i) {
            const int a = cs[i].vertex, b = cs[(i + 1) % cs.size()].vertex;
            if (a != b)
                edges[{a, b}].push_back(f);
        }
    }
    int extreme = 0;
    for (std::size_t v = 1; v < mesh.vertices.size(); ++v)
        if (mesh.vertices[v].x() > mesh.vertices[static_cast<std::size_t>(extreme)].x())
            extreme = static_cast<int>(v);
    const double extremeX = mesh.vertices[static_cast<std::size_t>(extreme)].x();
    std::size_t seed = count;
    double steepest = -1.0;
    for (std::size_t f = 0; f < count; ++f)
        for (const MeshCorner& c : mesh.faces[f].corners)
            if (mesh.vertices.at(static_cast<std::size_t>(c.vertex)).x() >= extremeX - 1e-9) {
                // On a unit cube the sides that merely touch x = 1 have an x normal of 0, and the
                // face lying in x = 1 has 1 and becomes the seed. Among equally steep faces the
                // first wins.
                const double nx = std::fabs(faceNormal(mesh, mesh.faces[f]).x);
                if (nx > steepest) {
                    steepest = nx;
                    seed = f;
                }
                break;
            }
    // Without a face that clearly leans along x there is no reliable start, and the mesh is left
    // as it is.
    if (seed == count || steepest < 1e-9)
        return;
    std::vector<int> flip(count, -1);  // -1 undecided, 0 keep, 1 turn
    flip[seed] = faceNormal(mesh, mesh.faces[seed]).x < 0.0 ? 1 : 0;
    std::vector<std::size_t> queue{seed};
    while (!queue.empty()) {
        const std::size_t f = queue.back();
        queue.pop_back();
        const auto& cs = mesh.faces[f].corners;
        for (std::size_t i = 0; i < cs.size(); ++i) {
            int a = cs[i].vertex, b = cs[(i + 1) % cs.size()].vertex;
            if (flip[f] == 1)
                std::swap(a, b);
            // As finally wound, f runs a -> b; a neighbour must run b -> a.
            for (const auto& entry : {std::make_pair(std::make_pair(a, b), 1), std::make_pair(std::make_pair(b, a), 0)}) {
                // Stored as-is a -> b (turn it) or b -> a (keep it), before any turning.
                auto found = edges.find(entry.first);
                if (found == edges.end())
                    continue;
                for (std::size_t g : found->second) {
                    if (g == f || flip[g] != -1)
                        continue;
                    // Decided when queued, not when taken out, so a face enters the queue at most
                    // once and the walk ends.
                    flip[g] = entry.second;
                    queue.push_back(g);
                }
            }
        }
    }
    // Faces no edge reaches (open or separate pieces): by their centre.
    Vector centre(0.0, 0.0, 0.0);
    for (const Point& p : mesh.vertices)
        centre += Vector(p.x(), p.y(), p.z());
    centre = centre * (1.0 / static_cast<double>(mesh.vertices.size()));
    std::vector<bool> normalTurned(mesh.normals.size(), false);
    for (std::size_t f = 0; f < count; ++f) {
        MeshFace& face = mesh.faces[f];
        if (flip[f] == -1) {
            const Vector d = faceMiddle(mesh, face) - centre;
            const Vector& n = faceNormal(mesh, face);
            flip[f] = d.x * n.x + d.y * n.y + d.z * n.z < 0.0 ? 1 : 0;
        }
        if (flip[f] != 1)
            continue;
        // The whole list turns: a face with holes keeps each contour closed
        // by its own first point.
        std::reverse(face.corners.begin(), face.corners.end());
        for (const MeshCorner& c : face.corners) {
            const auto n = static_cast<std::size_t>(c.normal);
            // Corners share normals, so each may be negated only once. A quad whose four corners
            // use one normal would otherwise negate it four times and end up unchanged.
            if (!normalTurned.at(n)) {
                mesh.normals[n] = mesh.normals[n] * -1.0;
                normalTurned[n] = true;
            }
        }
    }
}

std::shared_ptr<SceneObject> makeTexturedSceneObject(const math::geometry3D::Polyhedron& solid,
                                                     const math::geometry3D::Affine& placement,
                                                     const Material& material, float textureScale,
                                                     bool triangulate)
{
    auto object = std::make_shared<SceneObject>();
    Mesh mesh = Mesh::fromPolyhedron(solid);
    orientOutwards(mesh);
    for (std::size_t k = 0; k < mesh.faces.size(); ++k) {
        MeshFace& face = mesh.faces[k];
        face.material = material;
        const Point& first = mesh.vertices.at(static_cast<std::size_t>(face.corners.front().vertex));
        // Relies on normal k belonging to face k, as Mesh::fromPolyhedron delivers them;
        // orientOutwards negates normals in place and keeps that order. Triangulation changes the
        // number of faces, so it has to wait until after this loop.
        const math::geometry3D::Affine align =
            math::geometry3D::alignTransform(first, mesh.normals[k], Point(0.0, 0.0, 0.0), Vector(0.0, 1.0, 0.0));
        const Vector s = Vector(0.0, 0.0, 1.0) * align;
        const Vector t = Vector(1.0, 0.0, 0.0) * align;
        face.sPlane = {{textureScale * static_cast<float>(s.x), textureScale * static_cast<float>(s.y),
                        textureScale * static_cast<float>(s.z), 0.0f}};
        face.tPlane = {{textureScale * static_cast<float>(t.x), textureScale * static_cast<float>(t.y),
                        textureScale * static_cast<float>(t.z), 0.0f}};
    }
    if (triangulate)
        mesh = triangulateMesh(mesh);
    // Placed last, because the texture planes were worked out in the solid's own coordinates.
    mesh.transform(placement);
    object->setMesh(mesh);
    return object;
}

std::shared_ptr<SceneObject> makeBeamSceneObject(const math::geometry3D::Polyhedron& body,
                                                 const math::geometry3D::Affine& placement, bool roundSection,
                                                 bool triangulate)
{
    auto object = std::make_shared<SceneObject>();
    Mesh mesh = fromBeamBody(body, roundSection);
    Material wood;
    wood.setAmbient({{1.0f, 1.0f, 1.0f, 1.0f}});
    wood.setDiffuse({{1.0f, 1.0f, 1.0f, 1.0f}});
    wood.setTexture("дерево бруска");
    for (MeshFace& face : mesh.faces) {
        face.material = wood;
        // s follows z, the length, and t follows y, the height: a corner at z = 300, y = 75 gets s
        // = 2 and t = 0.5. These are the body's own axes, so placement has to come afterwards.
        face.sPlane = {{0.0f, 0.0f, kBeamTextureRepeat, 0.0f}};
        face.tPlane = {{0.0f, kBeamTextureRepeat, 0.0f, 0.0f}};
    }
    if (triangulate)
        mesh = triangulateMesh(mesh);
    mesh.transform(placement);
    object->setMesh(mesh);
    return object;
}

}  // namespace View3D
