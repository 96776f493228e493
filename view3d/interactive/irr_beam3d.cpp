/*
 * Builds the mesh of one member by sweeping its section outline along z from 0 to the length,
 * cutting both ends and moving the result into the model. The constructor runs all steps in a
 * fixed order: outlines, slant cuts, arc cuts, side, end faces, placement. startOutline and
 * endOutline are kept in step, point for point, until the side has been copied from them, because
 * the side joins points of equal index. In the finished mesh the side comes first and the start
 * and finish faces last, an order that place, render and BeamBatch rely on.
 */
#include "view3d/interactive/irr_beam3d.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "geometry/triangulation/delaunay.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/beam_profile.h"
#include "model/walls/slant_end_shear.h"
#include "view3d/interactive/beam_batch.h"
#include "view3d/interactive/irr_conversions.h"

namespace irr3D {

using math::geometry3D::Point;
using Outline = std::vector<Point>;

namespace {

// The getKind value for which place sets the end normals from the member's axis.
constexpr int kWallLogKind = 1;

// One end's cut as plain numbers. With cutType 0 the cut takes the lower part of the end, with 1
// the upper part.
struct EndCut {
    int kind = logic_model::BeamEnd::kPlain;
    int cutType = 0;
    double h = 0.0;  // slant: "Высота"
    double w = 0.0;  // slant: "Ширина"
    double r = 0.0;  // arc: "Радиус"
};

EndCut readEnd(const logic_model::BeamEnd* end, int kind)
{
    EndCut cut;
    cut.kind = kind;
    // A missing end keeps its kind with sizes of zero; for a slant without shear, cutSlantEnds
    // then moves no point.
    if (!end)
        return cut;
    cut.cutType = end->getCutType();
    if (kind == logic_model::BeamEnd::kSlant) {
        const auto* slant = dynamic_cast<const logic_model::SlantBeamEnd*>(end);
        if (slant) {
            cut.h = slant->getHeight();
            cut.w = slant->getWidth();
        } else {
            // An end object that is not of the class its kind announces is treated as plain, since
            // its sizes cannot be read.
            cut.kind = logic_model::BeamEnd::kPlain;
        }
    } else if (kind == logic_model::BeamEnd::kArc) {
        const auto* arc = dynamic_cast<const logic_model::ArcBeamEnd*>(end);
        if (arc)
            cut.r = arc->getRadius();
        else
            cut.kind = logic_model::BeamEnd::kPlain;
    }
    return cut;
}

// Strict on both sides: an edge that only touches the level has a point there already and needs no
// other.
bool strictlyBetween(double level, double a, double b) { return (a < level && level < b) || (b < level && level < a); }

// Inserts at position a + 1 of both outlines, z = 0 at the start, L at the end.
void insertBoth(Outline& start, Outline& end, std::size_t at, double x, double y, double length)
{
    start.insert(start.begin() + static_cast<long>(at), Point(x, y, 0.0));
    end.insert(end.begin() + static_cast<long>(at), Point(x, y, length));
}

// A point where an edge of walked crosses the level, in both outlines.
void insertCrossings(Outline& walked, Outline& start, Outline& end, double level, double length)
{
    // An inserted point lies on the level itself, so the next step, which starts from it, does not
    // find the same crossing again.
    for (std::size_t a = 0; a + 1 < walked.size(); ++a) {
        // Copies, not references: walked is one of the two outlines being inserted into, and an
        // insertion can move its storage.
        const Point p = walked[a];
        const Point q = walked[a + 1];
        if (strictlyBetween(level, p.y(), q.y()))
            insertBoth(start, end, a + 1, (p.x() + q.x()) / 2.0, level, length);
    }
}

bool samePoint(const Point& a, const Point& b)
{
    return std::fabs(a.x() - b.x()) < 1e-5 && std::fabs(a.y() - b.y()) < 1e-5 && std::fabs(a.z() - b.z()) < 1e-5;
}

void removeRepeats(Outline& start, Outline& end)
{
    // Points of equal index share x and y in both outlines, so comparing the start alone is
    // enough, and erasing from both keeps the pairs matched. b stays put after an erase, so a run
    // of three equal points shrinks to one.
    std::size_t b = 0;
    while (b + 1 < start.size()) {
        if (samePoint(start[b + 1], start[b])) {
            start.erase(start.begin() + static_cast<long>(b) + 1);
            end.erase(end.begin() + static_cast<long>(b) + 1);
        } else {
            ++b;
        }
    }
}

// Arc crossings: a round section gets the crossing itself; a sawn one four
// steps up to the cut line, so that the curve of the cut shows on its flat sides.
void insertArcCrossings(Outline& walked, Outline& start, Outline& end, double level, const EndCut& cut, bool round,
                        double length)
{
    // A quarter of the radius in whole units. With r = 100, cutType 0 and the level at 100 the
    // heights are 25, 50, 75 and 100; with cutType 1 in a height of 200 they are 100, 125, 150 and
    // 175.
    const int d = static_cast<int>(cut.r * 0.25);
    for (std::size_t a = 0; a + 1 < walked.size(); ++a) {
        const Point p = walked[a];
        const Point q = walked[a + 1];
        const bool rising = p.y() < level && level < q.y();
        const bool falling = q.y() < level && level < p.y();
        if (!rising && !falling)
            continue;
        if (round) {
            insertBoth(start, end, a + 1, (p.x() + q.x()) / 2.0, level, length);
            continue;
        }
        std::vector<int> heights;
        if (cut.cutType == 0)
            heights = {static_cast<int>(level - 3 * d), static_cast<int>(level - 2 * d), static_cast<int>(level - d),
                       static_cast<int>(level)};
        else
            heights = {static_cast<int>(level), static_cast<int>(level + d), static_cast<int>(level + 2 * d),
                       static_cast<int>(level + 3 * d)};
        // The heights are listed upwards; on a falling edge they have to be met from the top, or
        // the outline would double back on itself.
        if (falling)
            std::reverse(heights.begin(), heights.end());
        // All the points take the x of p, which suits an upright side.
        for (std::size_t k = 0; k < heights.size(); ++k)
            insertBoth(start, end, a + 1 + k, p.x(), heights[k], length);
        // Together with the loop's own step this goes on from q. The heights are cut to whole
        // numbers, so with a level of 100.5 the edge from the point at 100 up to q would otherwise
        // count as one more crossing.
        a += heights.size();
    }
}

// How deep a quarter circle cuts at distance v from the edge: r = 100 and v = 60 give 80, v = 0
// gives the full 100. The max keeps a v beyond r from reaching the square root as a negative
// number.
double arcDepth(double r, double v) { return std::sqrt(std::max(0.0, r * r - v * v)); }

irr::video::S3DVertex vertexAt(const Point& p, const irr::core::vector3df& normal, irr::video::SColor colour,
                               irr::f32 u, irr::f32 v)
{
    return irr::video::S3DVertex(toVector(p), normal, colour, irr::core::vector2df(u, v));
}

void growBox(irr::scene::SMeshBuffer* buffer)
{
    buffer->BoundingBox.reset(0.0f, 0.0f, 0.0f);
    for (irr::u32 i = 0; i < buffer->Vertices.size(); ++i)
        buffer->BoundingBox.addInternalPoint(buffer->Vertices[i].Pos);
}

}  // namespace

// Without a member, a section or at least two outline points the mesh stays empty, which render
// and BeamBatch::add detect by its buffer count. The materials are only pointed to and must
// outlive the node.
irrBeam3D::irrBeam3D(logic_model::CommonBeam* member, irr::video::SMaterial* body, irr::video::SMaterial* ends,
                     const math::geometry3D::Affine& placement, irr::scene::ISceneNode* parent,
                     irr::scene::ISceneManager* manager, irr::s32 id, irr::video::SColor colour,
                     const std::string& categoryName, bool flipFaces, SceneRandom& random)
    : ISceneNode(parent, manager, id), bodyMaterial(body), endMaterial(ends), mesh(new irr::scene::SMesh()),
      beam(member), color(colour), category(categoryName)
{
    const logic_model::BeamProfile* section = member ? member->getBeamProfile() : nullptr;
    if (section) {
        length = member->getLength();
        width = member->getWidth();
        // A height of 200 with an overlap of 20 makes 210.
        height = member->getHeight() + 0.5 * section->overlap;
        chamfer = section->chamfer;
        isRound = section->round;
    }
    // For an end without a cut this leaves the centre of the face at half height.
    startCutLevel = endCutLevel = height / 2.0;
    if (section && section->outline.size() >= 2) {
        buildOutlines(*section);
        cutSlantEnds();
        cutArcEnds(isRound, section->overlap);
        // The start points followed by as many end points, which lets buildSide find the partner
        // of point i at c + i. The copy has to be made here: the next steps add points that belong
        // to one face only.
        sidePoints = startOutline;
        sidePoints.insert(sidePoints.end(), endOutline.begin(), endOutline.end());
        addArcFacePoints(isRound, section->overlap);
        // The centre must be at index 0, as buildEnds spreads its fan from there.
        startOutline.insert(startOutline.begin(), Point(width / 2.0, height / 2.0, 0.0));
        // On a slant end the centre moves onto the line where the cut meets the upright part. The
        // crossings on the outline lie on the same line, so each triangle of the fan stays within
        // one of the two planes. A level outside the section leaves the centre where it is.
        if (0.0 <= startCutLevel && startCutLevel <= height)
            startOutline.front().setY(startCutLevel);
        endOutline.insert(endOutline.begin(), Point(width / 2.0, height / 2.0, length));
        if (0.0 <= endCutLevel && endCutLevel <= height)
            endOutline.front().setY(endCutLevel);
        if (member->shearsSlantEnds()) {
            // The face's centre on the sheared face.
            startOutline.front().setZ(logic_model::slantEndShift(*member, true, startOutline.front().y()));
            endOutline.front().setZ(length + logic_model::slantEndShift(*member, false, endOutline.front().y()));
        }
        buildSide(random);
        buildEnds();
        place(placement, flipFaces, isRound, section->halfPart != logic_model::BeamProfile::kWholeSection);
    }
}

// Gives back the reference the mesh has had since the constructor created it.
irrBeam3D::~irrBeam3D() { mesh->drop(); }

void irrBeam3D::buildOutlines(const logic_model::BeamProfile& section)
{
    for (const auto& p : section.outline) {
        startOutline.emplace_back(p.x, p.y, 0.0);
        endOutline.emplace_back(p.x, p.y, length);
    }
    // Repeats the first point, so that the last strip of the side closes the ring: four corners
    // give five points and four strips. place relies on the repeat as well.
    startOutline.push_back(startOutline.front());
    endOutline.push_back(endOutline.front());
}

// Inserts the crossings of both ends first and shifts z afterwards. insertBoth writes z as 0 and
// length, so a point inserted for the finish after the start had been shifted would stay out of
// the start's slant.
void irrBeam3D::cutSlantEnds()
{
    const EndCut start = readEnd(beam->getStartEnd(), beam->getStartEndKind());
    const EndCut finish = readEnd(beam->getFinishEnd(), beam->getFinishEndKind());
    const int slant = logic_model::BeamEnd::kSlant;
    if (start.kind == slant) {
        // With a height of 200 and h = 50 the slant ends at level 50 for cutType 0 and at 150 for
        // cutType 1.
        startCutLevel = start.cutType == 0 ? start.h : height - start.h;
        insertCrossings(startOutline, startOutline, endOutline, startCutLevel, length);
    }
    if (finish.kind == slant) {
        endCutLevel = finish.cutType == 0 ? finish.h : height - finish.h;
        insertCrossings(endOutline, startOutline, endOutline, endCutLevel, length);
    }
    removeRepeats(startOutline, endOutline);
    if (beam->shearsSlantEnds()) {
        // The member's body takes its slant ends by shear: its faces stand
        // where the body's do, and the piece spans what its solid spans (the
        // length its sheets print), however short between its cuts.
        for (Point& p : startOutline)
            p.setZ(logic_model::slantEndShift(*beam, true, p.y()));
        for (Point& p : endOutline)
            p.setZ(length + logic_model::slantEndShift(*beam, false, p.y()));
        return;
    }
    // Needs both sizes: s divides by w, and the shift divides by s, which is zero when h is.
    if (start.kind == slant && start.w != 0.0 && start.h != 0.0) {
        // The upper cut: height 200, h = 50 and w = 100 give r = 150 and s = 0.5, so y = 200 moves
        // to z = 100 and y = 150 stays at 0. Lower points would come out negative and are held at
        // 0.
        double r = height - start.h;
        double s = start.h / start.w;
        if (start.cutType == 0) {
            // The lower cut mirrors it: r = 50 and s = -0.5 move y = 0 to z = 100.
            r = start.h;
            s = -s;
        }
        for (Point& p : startOutline)
            p.setZ(std::max(0.0, (p.y() - r) / s));
    }
    if (finish.kind == slant && finish.w != 0.0 && finish.h != 0.0) {
        // The finish moves back from the length. With a length of 1000, cutType 0, h = 50 and w =
        // 100, y = 0 lands at 900, and from y = 50 upwards the min holds the points at 1000.
        double r = finish.h;
        double s = finish.h / finish.w;
        if (finish.cutType == 1) {
            r = height - finish.h;
            s = -s;
        }
        for (Point& p : endOutline)
            p.setZ(std::min(length, length + (p.y() - r) / s));
    }
}

// Works like cutSlantEnds, with both insertions ahead of any shift. The arc's centre lies on the
// section's edge at the end plane, so the cut is r deep at that edge and runs out to nothing at
// the cut level.
void irrBeam3D::cutArcEnds(bool round, double /*overlap*/)
{
    const EndCut start = readEnd(beam->getStartEnd(), beam->getStartEndKind());
    const EndCut finish = readEnd(beam->getFinishEnd(), beam->getFinishEndKind());
    const int arc = logic_model::BeamEnd::kArc;
    if (start.kind == arc) {
        startCutLevel = start.cutType == 0 ? start.r : height - start.r;
        insertArcCrossings(startOutline, startOutline, endOutline, startCutLevel, start, round, length);
    }
    if (finish.kind == arc) {
        endCutLevel = finish.cutType == 0 ? finish.r : height - finish.r;
        insertArcCrossings(endOutline, startOutline, endOutline, endCutLevel, finish, round, length);
    }
    removeRepeats(startOutline, endOutline);
    if (start.kind == arc)
        for (Point& p : startOutline) {
            // For r = 100 a point at y = 60 goes to z = 80. Points past the level keep the z they
            // have.
            if (start.cutType == 0 && p.y() < start.r)
                p.setZ(arcDepth(start.r, p.y()));
            else if (start.cutType != 0 && p.y() > height - start.r)
                p.setZ(arcDepth(start.r, height - p.y()));
        }
    if (finish.kind == arc)
        for (Point& p : endOutline) {
            if (finish.cutType == 0 && p.y() < finish.r)
                p.setZ(length - arcDepth(finish.r, p.y()));
            else if (finish.cutType != 0 && p.y() > height - finish.r)
                p.setZ(length - arcDepth(finish.r, height - p.y()));
        }
}

// Adds points down the middle of an arc face, at the heights where its outline has points and at
// the depth of the arc there. With them the triangulated face bends with the cut instead of
// spanning flat from side to side.
void irrBeam3D::addArcFacePoints(bool round, double overlap)
{
    auto addInner = [&](Outline& outline, const EndCut& cut, double level, bool atStart) {
        std::vector<int> levels;
        if (cut.cutType == 0) {
            const double bottom = round ? overlap / 2.0 : 0.0;
            for (const Point& p : outline) {
                // Ends the walk at the first point below the bottom; the points after it are not
                // looked at, even if they lie higher.
                if (p.y() < bottom)
                    break;
                if (bottom < p.y() && p.y() < level)
                    levels.push_back(static_cast<int>(p.y()));
            }
        } else {
            for (const Point& p : outline) {
                const int v = static_cast<int>(p.y());
                if (level < v && v < height)
                    levels.push_back(v);
            }
        }
        // Both sides of the section bring the same heights; each may be used only once, or the
        // triangulation would get coinciding points.
        std::sort(levels.begin(), levels.end());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        for (int v : levels) {
            const double depth = cut.cutType == 0 ? arcDepth(cut.r, v) : arcDepth(cut.r, height - v);
            outline.emplace_back(width / 2.0, v, atStart ? depth : length - depth);
        }
    };
    const EndCut start = readEnd(beam->getStartEnd(), beam->getStartEndKind());
    const EndCut finish = readEnd(beam->getFinishEnd(), beam->getFinishEndKind());
    if (start.kind == logic_model::BeamEnd::kArc)
        addInner(startOutline, start, startCutLevel, true);
    if (finish.kind == logic_model::BeamEnd::kArc)
        addInner(endOutline, finish, endCutLevel, false);
}

void irrBeam3D::buildSide(SceneRandom& random)
{
    // Points per end: vertex i on the start face and c + i on the finish face are partners.
    const std::size_t c = sidePoints.size() / 2;
    // Texture offsets: identical members show different parts of the grain.
    const irr::f32 n = static_cast<irr::f32>(random.below(100) * 0.05);
    // The generator is shared, so each member's two draws, u before v, also decide what the
    // members built later get.
    const irr::f32 o = static_cast<irr::f32>(random.below(100) * 0.05);
    sideVertices.clear();
    sideVertices.reserve(2 * c);
    for (std::size_t i = 0; i < 2 * c; ++i) {
        const Point& p = sidePoints[i];
        irr::core::vector2df d(static_cast<irr::f32>(p.x() - width / 2.0), static_cast<irr::f32>(p.y() - height / 2.0));
        if (d.getLength() != 0.0f)
            d.normalize();
        // In x and y this points to the middle of the section; place reverses it while rotating,
        // unless the faces are flipped.
        const irr::core::vector3df normal(-d.X, -d.Y, i < c ? -1.0f : 1.0f);
        const std::size_t j = i < c ? i : i - c;
        // The texture repeats every 1000 units along the member and runs about once around the
        // outline.
        sideVertices.push_back(vertexAt(p, normal, color, static_cast<irr::f32>(0.001 * p.z()) + n,
                                        static_cast<irr::f32>(j) / static_cast<irr::f32>(c) + o));
    }
    sideIndices.clear();
    for (std::size_t i = 0; c > 0 && i + 1 < c; ++i) {
        // The indices have 16 bits, so the two outlines together must not exceed 65536 points.
        const auto a = static_cast<irr::u16>(i);
        const auto b = static_cast<irr::u16>(i + 1);
        const auto cc = static_cast<irr::u16>(c + i + 1);
        const auto d = static_cast<irr::u16>(c + i);
        // Two triangles per strip: with c = 5 the first strip gives 0, 1, 6 and 0, 6, 5.
        sideIndices.insert(sideIndices.end(), {a, b, cc, a, cc, d});
        irr::core::vector3df faceNormal =
            (sideVertices[b].Pos - sideVertices[cc].Pos).crossProduct(sideVertices[b].Pos - sideVertices[a].Pos);
        if (faceNormal.getLength() != 0.0f)
            faceNormal.normalize();
        irr::core::vector3df set;
        // A round section takes the normal of every strip. A section with a chamfer takes it only
        // from strips facing straight along x or y; the bevels between them are skipped and shade
        // from their neighbours' normals. A sawn section without a chamfer gets one fixed normal
        // throughout.
        if (isRound || ((faceNormal.X == 0.0f || faceNormal.Y == 0.0f) && chamfer > 0.0))
            set = faceNormal;
        else if (chamfer == 0.0)
            set = irr::core::vector3df(0.0f, -1.0f, 0.0f);
        else
            continue;
        // Neighbouring strips share their corners, so the strip handled last decides the normal
        // there.
        for (irr::u16 k : {a, b, cc, d})
            sideVertices[k].Normal = set;
    }
    irr::scene::SMeshBuffer* buffer = newStaticBuffer();
    buffer->Vertices.set_used(0);
    for (const auto& v : sideVertices)
        buffer->Vertices.push_back(v);
    for (irr::u16 i : sideIndices)
        buffer->Indices.push_back(i);
    growBox(buffer);
    mesh->addMeshBuffer(buffer);
    // The mesh holds its own reference by now, so this leaves it the only owner.
    buffer->drop();
}

// Adds the start face and then the finish face, always one buffer each, so that they stay the last
// two of the mesh.
void irrBeam3D::buildEnds()
{
    auto face = [&](const Outline& points, bool start, int endKind) {
        irr::scene::SMeshBuffer* buffer = newStaticBuffer();
        const irr::core::vector3df normal(0.0f, 0.0f, start ? -1.0f : 1.0f);
        // Texture coordinates are shares of the width and height; a size of zero gives 0 instead
        // of a division by zero.
        for (const Point& p : points)
            buffer->Vertices.push_back(vertexAt(p, normal, color, static_cast<irr::f32>(width ? p.x() / width : 0.0),
                                                static_cast<irr::f32>(height ? p.y() / height : 0.0)));
        const std::size_t k = points.size();
        if (endKind == logic_model::BeamEnd::kArc) {
            // The face follows the arc: its points are not all on one plane
            // and not a fan around the centre.
            std::vector<math::DelaunayVertex> vertices;
            // The number given to each vertex is its position in the buffer, so the triangles that
            // come back can be used as indices directly. Only x and y take part; the depth of the
            // arc stays in the vertices.
            for (std::size_t i = 0; i < k; ++i)
                vertices.emplace_back(static_cast<int>(i), points[i].x(), points[i].y());
            std::vector<math::delaunay::TriangleRecord> triangles;
            // When this returns false the face has no triangles, but its buffer is still added and
            // the buffer order holds.
            if (math::delaunay::triangulate(vertices, triangles, false))
                for (const auto& t : triangles) {
                    const auto a = static_cast<irr::u16>(t.a);
                    const auto b = static_cast<irr::u16>(t.b);
                    const auto c = static_cast<irr::u16>(t.c);
                    // The two faces look in opposite directions, so the start takes its triangles
                    // in reverse order.
                    if (start)
                        buffer->Indices.push_back(a), buffer->Indices.push_back(c), buffer->Indices.push_back(b);
                    else
                        buffer->Indices.push_back(a), buffer->Indices.push_back(b), buffer->Indices.push_back(c);
                }
        } else {
            // A fan from the centre. A rectangle has the centre and five ring points, k = 6, which
            // makes four triangles: 0 1 2 up to 0 4 5 at the finish, 0 2 1 up to 0 5 4 at the
            // start.
            for (std::size_t i = 0; i + 3 <= k; ++i) {
                const auto b = static_cast<irr::u16>(i + 1);
                const auto c = static_cast<irr::u16>(i + 2);
                buffer->Indices.push_back(0);
                buffer->Indices.push_back(start ? c : b);
                buffer->Indices.push_back(start ? b : c);
            }
        }
        growBox(buffer);
        mesh->addMeshBuffer(buffer);
        buffer->drop();
    };
    face(startOutline, true, beam->getStartEndKind());
    face(endOutline, false, beam->getFinishEndKind());
}

// Moves the mesh from section coordinates into the model. The normals are worked out here too, but
// only when the faces are not flipped.
void irrBeam3D::place(const math::geometry3D::Affine& placement, bool flipFaces, bool round, bool halfLog)
{
    mesh->recalculateBoundingBox();
    const irr::core::matrix4 m = toMatrix(placement);
    irr::scene::IMeshManipulator* manipulator = SceneManager->getMeshManipulator();
    manipulator->transform(mesh, m);
    if (flipFaces) {
        manipulator->flipSurfaces(mesh);
    } else {
        const irr::u32 count = mesh->getMeshBufferCount();
        // Taken from the member's own end points, so it is already a direction in the model and
        // needs no rotation.
        irr::core::vector3df axis = toVector(beam->getEndPoint()) - toVector(beam->getStartPoint());
        if (axis.getLength() != 0.0f)
            axis.normalize();
        for (irr::u32 b = 0; b < count; ++b) {
            irr::scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
            auto* v = static_cast<irr::video::S3DVertex*>(buffer->getVertices());
            const irr::u32 n = buffer->getVertexCount();
            if (round && !halfLog && n >= 2) {
                // Closes the shading seam where the outline meets itself.
                const irr::u32 half = n / 2;
                // With five points per end, vertex 4 takes the normal of vertex 0 and vertex 9
                // that of vertex 5.
                v[half - 1].Normal = v[0].Normal;
                v[2 * half - 1].Normal = v[half].Normal;
            }
            const bool wallLog = beam->getKind() == kWallLogKind;
            // The start face looks back along the axis, the finish face, last in the mesh, looks
            // forward.
            if (wallLog && b + 2 == count) {
                for (irr::u32 i = 0; i < n; ++i)
                    v[i].Normal = -axis;
            } else if (wallLog && b + 1 == count) {
                for (irr::u32 i = 0; i < n; ++i)
                    v[i].Normal = axis;
            } else {
                for (irr::u32 i = 0; i < n; ++i) {
                    const irr::core::vector3df& s = v[i].Normal;
                    // Uses only the rotation part of the matrix, since a direction must not be
                    // shifted. The new vector is complete before it is assigned, so s may refer to
                    // the normal being replaced.
                    v[i].Normal = irr::core::vector3df(-(s.X * m[0] + s.Y * m[4] + s.Z * m[8]),
                                                       -(s.X * m[1] + s.Y * m[5] + s.Z * m[9]),
                                                       -(s.X * m[2] + s.Y * m[6] + s.Z * m[10]));
                }
            }
        }
    }
    // Needed again now that the vertices have moved: getBoundingBox and BeamBatch::add read this
    // box.
    mesh->recalculateBoundingBox();
}

void irrBeam3D::OnRegisterSceneNode()
{
    // A member in a batch registers neither itself nor its children, or it would be drawn twice.
    if (IsVisible && !batch) {
        SceneManager->registerNodeForRendering(this, irr::scene::ESNRP_AUTOMATIC);
        ISceneNode::OnRegisterSceneNode();
    }
}

void irrBeam3D::render()
{
    irr::video::IVideoDriver* driver = SceneManager->getVideoDriver();
    const irr::u32 count = mesh->getMeshBufferCount();
    // An empty mesh has nothing to draw, and count - 2 would wrap around in unsigned arithmetic.
    if (count < 2)
        return;
    driver->setMaterial(*bodyMaterial);
    for (irr::u32 b = 0; b + 2 < count; ++b)
        driver->drawMeshBuffer(mesh->getMeshBuffer(b));
    driver->setMaterial(*endMaterial);
    driver->drawMeshBuffer(mesh->getMeshBuffer(count - 2));
    driver->drawMeshBuffer(mesh->getMeshBuffer(count - 1));
}

const irr::core::aabbox3d<irr::f32>& irrBeam3D::getBoundingBox() const { return mesh->getBoundingBox(); }

irr::video::SMaterial& irrBeam3D::getMaterial(irr::u32) { return *bodyMaterial; }

irr::u32 irrBeam3D::getMaterialCount() const { return 1; }

void irrBeam3D::setColor(irr::video::SColor colour)
{
    paintMesh(mesh, colour);
    // The batch draws from its own copy of the vertices, which painting the mesh does not reach.
    if (batch)
        batch->paint(this, colour);
}

// Indices in an OBJ file start at 1 and run through the whole file, so the first member gets 1 and
// each later one the value returned before it.
int irrBeam3D::writeObj(std::ostream& out, int firstIndex) const
{
    for (irr::u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
        const irr::scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
        const auto* v = static_cast<const irr::video::S3DVertex*>(buffer->getVertices());
        for (irr::u32 i = 0; i < buffer->getVertexCount(); ++i) {
            out << "v " << v[i].Pos.X << " " << v[i].Pos.Y << " " << v[i].Pos.Z << "\n";
            out << "vn " << v[i].Normal.X << " " << v[i].Normal.Y << " " << v[i].Normal.Z << "\n";
        }
        out << "g " << category << "\n";
        const irr::u16* idx = buffer->getIndices();
        for (irr::u32 t = 0; t + 2 < buffer->getIndexCount(); t += 3) {
            const int a = idx[t] + firstIndex;
            const int b2 = idx[t + 1] + firstIndex;
            const int c = idx[t + 2] + firstIndex;
            // Each vertex is written with its normal right after it, so one number serves for
            // both.
            out << "f " << a << "//" << a << " " << b2 << "//" << b2 << " " << c << "//" << c << "\n";
        }
        // The next buffer counts on from here: 10 vertices starting at 1 make it begin at 11.
        firstIndex += static_cast<int>(buffer->getVertexCount());
    }
    return firstIndex;
}

}  // namespace irr3D
