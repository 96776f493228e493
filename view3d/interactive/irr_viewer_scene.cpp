// The model-nodes step of a scene build: one node per timber member, one mesh
// node per solid part, one pane per window or door, and the surroundings,
// each under the root of its element group.
#include <cmath>

#include "geometry/polygons/polygon3d.h"
#include "geometry/polyhedra/polyhedron.h"
#include "geometry/values/numeric.h"
#include "geometry/values/point_lists.h"
#include "model/core/basement.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/core/stairs.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/column.h"
#include "model/walls/cover_beam.h"
#include "model/walls/free_beam.h"
#include "model/walls/substrate_beam.h"
#include "model/walls/wall.h"
#include "view3d/interactive/beam_batch.h"
#include "view3d/interactive/irr_beam3d.h"
#include "view3d/interactive/irr_billboard_batch.h"
#include "view3d/interactive/irr_billboard_scene_node.h"
#include "view3d/interactive/irr_embrasure3d.h"
#include "view3d/interactive/irr_enviroment3d.h"
#include "view3d/interactive/irr_mesh3d.h"
#include "view3d/interactive/irr_viewer.h"
#include "view3d/interactive/sky_dome_scene_node.h"
#include "view3d/scene/mesh_triangulation.h"
#include "view3d/scene/window_bars.h"

namespace irr3D {

using math::geometry3D::Affine;
using math::geometry3D::Point;
using math::geometry3D::Vector;

namespace {

// The ids name kinds of node, not single nodes: logs, floors, roofs and the ground share kNodeId,
// so a search by id cannot single out one member.
constexpr irr::s32 kNodeId = 666;
constexpr irr::s32 kBasementId = 777;
constexpr irr::s32 kSkyId = 123;
constexpr irr::s32 kTreeId = 111;
// The paint is multiplied by the texture, so opaque white leaves the texture's own colours
// unchanged.
const irr::video::SColor kWhite(0xFFFFFFFF);

// first applied, then second.
Affine then(const Affine& first, const Affine& second)
{
    // Points are row vectors, with the translation in m[3], so the left factor acts first. The
    // innermost frame is therefore passed first: a log's transform, then its row's, its wall's and
    // the placement. Swapping the arguments would apply the centring before the part's own
    // rotation.
    Affine r = first;
    r *= second;
    return r;
}

// Extrusion yields faces with as many corners as the outline has, while the mesh nodes here are
// all given triangles. An extruded jamb board, for instance, has six four-cornered faces, which
// become twelve triangles.
View3D::Mesh trianglesOf(const math::geometry3D::Polyhedron& solid)
{
    return View3D::triangulateMesh(View3D::Mesh::fromPolyhedron(solid));
}

// The jamb boards are 50 mm thick and reach 30 mm beyond each face of the wall.
constexpr double kJambThickness = 50.0;
// It serves twice: to widen the board and to shift its start back. For a wall 200 wide the board
// is 260 wide and runs from -30 to 230 across the wall.
constexpr double kJambOverhang = 30.0;
// Glazing bars are 40 x 40.
constexpr double kBar = 40.0;
// The roof covering is a slab this thick on the rafters.
constexpr double kCoveringThickness = 60.0;

}  // namespace

// The scene graph owns the root and groupRoots only points to it. The slot is overwritten without
// touching its former root, so a second call for the same group leaves the first root in the scene
// with no slot leading to it.
irr::scene::ISceneNode* irrViewer::newGroupRoot(int group)
{
    irr::scene::ISceneNode* root = sceneManager->addEmptySceneNode(sceneManager->getRootSceneNode());
    groupRoots[static_cast<std::size_t>(group)] = root;
    return root;
}

// Fixes the placement first, since the build steps for the house read it, then builds group by
// group and merges the beams last. The steps fetch the current house themselves and dereference it
// unchecked, so they may run only after the null test here.
void irrViewer::buildModelNodes()
{
    logic_model::House* house = logic_model::currentHouse();
    const math::Extent e = house ? house->getExtent() : math::Extent();
    const double cx = (e.left + e.right) / 2.0;
    const double cz = (e.zmin + e.zmax) / 2.0;
    // Centres the plan on the origin and leaves heights as the model has them. With left 1000 and
    // right 9000 the shift in x is -5000, so the house spans -4000 to 4000. Rounding keeps the
    // shift in whole millimetres.
    placement = Affine::makeTranslation(-math::round(cx, 0), 0.0, -math::round(cz, 0));
    // With no house each group still gets a root, so the slots are filled, and the ground lies at
    // height 0.
    if (!house) {
        for (int g = 0; g < kGroupCount; ++g)
            newGroupRoot(g);
        buildSurroundings(0);
        showGroups();
        return;
    }
    // This step also builds the surroundings, because the ground level comes from the basement's
    // transform.
    buildBasement();
    buildSubstrateBeams();
    buildSlabs();
    buildWalls();
    buildColumns();
    buildRoofs();
    buildStairs();
    // Batching looks only at the beams already under the roots, so a step that adds beams has to
    // come before it.
    batchBeams();
    applyStoredChoices();
}

// Shares one batch among the beams of a group that use the same pair of body and end materials.
// Groups are never mixed, so hiding a group's root still hides its batches.
void irrViewer::batchBeams()
{
    for (irr::scene::ISceneNode* root : groupRoots) {
        if (!root)
            continue;
        std::vector<BeamBatch*> batches;
        std::vector<irrBeam3D*> beams;
        // The beams are gathered before any batch exists, because a batch is created with root as
        // its parent and would otherwise change the list of children during the walk. The last two
        // mesh buffers of a beam are its end faces, so a beam with fewer than two buffers is left
        // out.
        for (irr::scene::ISceneNode* child : root->getChildren())
            if (auto* beam = dynamic_cast<irrBeam3D*>(child); beam && beam->getMesh()->getMeshBufferCount() >= 2)
                beams.push_back(beam);
        for (irrBeam3D* beam : beams) {
            BeamBatch* batch = nullptr;
            // Materials are compared by address, not by content: two equal-looking entries of the
            // texture set still give two batches. A house with round and squared log walls gets
            // two wall batches, which differ in the side material and share the log end.
            for (BeamBatch* b : batches)
                if (&b->getMaterial(0) == beam->getBodyMaterial() && b->endMaterialIs(beam->getEndMaterial()))
                    batch = b;
            if (!batch) {
                batch = new BeamBatch(beam->getBodyMaterial(), beam->getEndMaterial(), root, sceneManager);
                // The parent holds its own reference, so giving up the creator's one leaves the
                // batch alive for the list and for add below. The same holds for the other nodes
                // dropped right after creation.
                batch->drop();
                batches.push_back(batch);
            }
            batch->add(beam);
        }
    }
}

// Makes one mesh node per foundation solid, then lays the ground at the height where the
// foundation's frame ends up.
void irrViewer::buildBasement()
{
    logic_model::Basement& basement = logic_model::currentHouse()->getBasement();
    const std::vector<math::geometry3D::Polyhedron> solids = basement.buildGeometry3D();
    // The basement's own frame after the centring, unlike every other group.
    const Affine t = then(placement, basement.localTransform());
    irr::scene::ISceneNode* root = newGroupRoot(kFoundation);
    for (const auto& solid : solids) {
        auto* node = new irrMesh3D(trianglesOf(solid), &textures.materials[TextureSet::kBasement], t, root,
                                   sceneManager, kBasementId, kWhite, "basement", false);
        node->drop();
    }
    // The engine does not visit the children of an invisible node, so one flag on the root
    // switches the whole group. The other groups rely on the same rule.
    root->setVisible(visibility.get(kFoundation));
    // m[3][1] is the vertical part of the translation. The cast cuts towards zero, so -400.7
    // becomes -400.
    buildSurroundings(static_cast<int>(t.m[3][1]));
}

// Builds the ground, the sky dome and a ring of trees around the origin, where the placement has
// centred the house. ground is the height of the earth's surface in scene units, and the trees are
// set relative to it.
void irrViewer::buildSurroundings(int ground)
{
    irr::scene::ISceneNode* root = newGroupRoot(kSurroundings);
    auto* earth =
        new irrEnviroment3D(&textures.materials[TextureSet::kGround], ground, root, sceneManager, kNodeId);
    earth->drop();
    // skyDome is a plain pointer to a node that the scene keeps alive; it must not be used once
    // the surroundings' root has been removed.
    skyDome = new CSkyDomeSceneNode(TextureSet::textureOf(driver, textures.currentPaths[TextureSet::kSkyDomePath]),
                                    20, 10, 0.99f, 1.05f, 50000.0f, root, sceneManager, kSkyId);
    skyDome->drop();
    irr::video::ITexture* tree = TextureSet::textureOf(driver, textures.currentPaths[TextureSet::kTreePath]);
    auto* trees = new irrBillboardBatch(root, sceneManager, kTreeId);
    // One tree every 2 degrees makes 180 trees. The random term spreads their distance over
    // roughly 41000 to 49000, which stays inside the dome's 50000.
    for (int i = 0; i < 360; i += 2) {
        const double r = 45000 + random.below(8000) - 4000;
        const double angle = irr::core::PI64 * i / 180.0;
        // Angle 0 lies on the z axis and 90 degrees on the x axis. A quad 7000 high centred 3000
        // above the ground reaches from 500 below it to 6500 above, so the trunk's foot does not
        // hover.
        auto* node = new irrBillboardSceneNode(
            root, sceneManager, kTreeId,
            irr::core::vector3df(static_cast<irr::f32>(std::sin(angle) * r), static_cast<irr::f32>(ground + 3000),
                                 static_cast<irr::f32>(std::cos(angle) * r)),
            irr::core::dimension2df(7000.0f, 7000.0f), kWhite, kWhite);
        for (irr::u32 m = 0; m < node->getMaterialCount(); ++m) {
            irr::video::SMaterial& material = node->getMaterial(m);
            material.Lighting = false;
            // The quad winds counter-clockwise towards the camera, the
            // engine's back side.
            material.BackfaceCulling = false;
            // The texture's alpha channel cuts the tree's outline out of the square quad.
            material.MaterialType = irr::video::EMT_TRANSPARENT_ALPHA_CHANNEL;
            material.setTexture(0, tree);
        }
        trees->add(node);
        node->drop();
    }
    trees->drop();
    root->setVisible(visibility.get(kSurroundings));
}

// The global transform already carries a beam into the house's frame, so only the centring is
// added to it.
void irrViewer::buildSubstrateBeams()
{
    irr::scene::ISceneNode* root = newGroupRoot(kSubstrateBeams);
    for (logic_model::SubstrateBeam& beam : logic_model::currentHouse()->getSubstrateBeams()) {
        auto* node = new irrBeam3D(&beam, &textures.materials[TextureSet::kLumber],
                                   &textures.materials[TextureSet::kBeamEnd], then(beam.globalTransform(), placement),
                                   root, sceneManager, kNodeId, kWhite, "sub_beam", false, random);
        node->drop();
    }
    root->setVisible(visibility.get(kSubstrateBeams));
}

// Fills two groups in one pass, beams and floors, since both hang on the same slab transform. Each
// group keeps its own root so that it can be hidden alone.
void irrViewer::buildSlabs()
{
    irr::scene::ISceneNode* beams = newGroupRoot(kSlabBeams);
    irr::scene::ISceneNode* floors = newGroupRoot(kFloors);
    for (logic_model::Slab& slab : logic_model::currentHouse()->getSlabs()) {
        const Affine ts = then(slab.localTransform(), placement);
        for (logic_model::CoverBeam& beam : slab.getCoverBeams()) {
            auto* node = new irrBeam3D(&beam, &textures.materials[TextureSet::kLumber],
                                       &textures.materials[TextureSet::kBeamEnd], then(beam.localTransform(), ts),
                                       beams, sceneManager, kNodeId, kWhite, "slab", false, random);
            node->drop();
        }
        for (int i = 0; i < slab.getFloorsCount(); ++i) {
            const logic_model::Floor* floor = slab.getFloor(i);
            // This is a copy, because the rounding below changes its points and the model must
            // keep its own.
            std::vector<Point> outline = floor->getOutline();
            // The normal is taken from the exact outline, before rounding moves the corners.
            const Vector n = math::geometry3D::polygonNormal(outline);
            const double t = floor->getThickness();
            for (Point& p : outline)
                math::roundPoint3D(p, 0);
            // The sign of n.y sends the extrusion to the side the outline faces. With a thickness
            // of 40, n.y = 1 fills 0 to 40 above the outline; n.y = -1 fills -40 to 0, and the
            // lift of 40 below brings that to 0 to 40 as well.
            const auto solid = math::geometry3D::extrudePolygon(outline, Vector(0.0, t * n.y, 0.0));
            Affine tf = then(floor->getTransform(), ts);
            // An outline wound downwards is extruded downwards: lift it back,
            // so that every floor lies above its outline.
            if (math::isEqual(n.y, -1.0, 0.01))
                tf = then(Affine::makeTranslation(0.0, t, 0.0), tf);
            auto* node = new irrMesh3D(trianglesOf(solid), &textures.materials[TextureSet::kFloor], tf, floors,
                                       sceneManager, kNodeId, kWhite, "floor", false);
            node->drop();
        }
    }
    beams->setVisible(visibility.get(kSlabBeams));
    floors->setVisible(visibility.get(kFloors));
}

// Each wall yields its logs, then for each opening the jamb boards along its contour and a pane or
// a door. Logs go to one group and everything belonging to openings to another, so either can be
// shown without the other.
void irrViewer::buildWalls()
{
    irr::scene::ISceneNode* walls = newGroupRoot(kWalls);
    irr::scene::ISceneNode* openings = newGroupRoot(kOpenings);
    const irr::video::SColor wallColour = textures.currentColors[TextureSet::kLogs];
    const irr::video::SColor openingColour = textures.currentColors[TextureSet::kOpenings];
    for (logic_model::Wall* wall : logic_model::currentHouse()->getWalls()) {
        const Affine tw = then(wall->localTransform(), placement);
        const bool round = wall->getSection().round;
        irr::video::SMaterial* side = &textures.materials[round ? TextureSet::kRoundLog : TextureSet::kSquaredLog];
        for (logic_model::BeamsRow& row : wall->getRows()) {
            // Transforms nest from log to row to wall to house, and each level is combined once
            // for all that lies below it.
            const Affine tr = then(row.localTransform(), tw);
            for (logic_model::Beam& log : row.getBeams()) {
                auto* node = new irrBeam3D(&log, side, &textures.materials[TextureSet::kLogEnd],
                                           then(log.localTransform(), tr), walls, sceneManager, kNodeId, wallColour,
                                           "wall", false, random);
                node->drop();
            }
        }
        const double d = wall->getWidth() + 2 * kJambOverhang;
        // The board's cross-section: x runs across the wall and y through the thickness, leaving z
        // free for the length of the contour's edge.
        const std::vector<Point> jamb = {Point(0, 0, 0), Point(d, 0, 0), Point(d, -kJambThickness, 0),
                                         Point(0, -kJambThickness, 0)};
        for (logic_model::Embrasure& opening : wall->getEmbrasures()) {
            // An empty opening gets neither jambs nor a filling.
            if (opening.getKind() == logic_model::Embrasure::kEmptyOpening)
                continue;
            const Point at = opening.getPosition();
            Affine te = then(Affine::makeTranslation(at.x(), at.y(), at.z()), tw);
            // The contour is laid flat for the plane geometry below: its x holds the position
            // along the wall, the model's z, and its y holds the height. The swap is undone when
            // the boards are placed.
            std::vector<Point> contour;
            for (const Point& p : opening.getContourPoints())
                contour.emplace_back(p.z(), p.y(), 0.0);
            // This test also guards the call of front() on the next line, which is undefined for
            // an empty vector.
            if (contour.size() < 2)
                continue;
            // Repeating the first point gives the closing edge, so a contour of four corners
            // yields four boards. If the contour was closed already, the extra edge has no length
            // and is skipped in the loop.
            contour.push_back(contour.front());
            // A board's thickness lies on one fixed side of its edge's direction. Bringing every
            // contour to the same winding puts the boards on the same side of the outline; mixed
            // windings would set some within the opening and others around it.
            if (math::geometry3D::polygonOrientation(contour) == 1)
                std::reverse(contour.begin(), contour.end());
            for (std::size_t i = 0; i + 1 < contour.size(); ++i) {
                const Vector edge = contour[i + 1] - contour[i];
                const double length = edge.length();
                if (length <= 0.0)
                    continue;
                const auto solid = math::geometry3D::extrudePolygon(jamb, Vector(0.0, 0.0, length));
                Affine t = te;
                // Moves to the start of the edge first and turns there afterwards. The other order
                // would swing the offset round with the board. The contour's x goes back to z
                // here, and the overhang starts the board in front of the wall's face.
                t.translate(-kJambOverhang, contour[i].y(), contour[i].x());
                // The board is extruded along z, and the turn about x lays it along the edge. An
                // edge rising straight up has an angle of 90 and gets a turn of -90, the same turn
                // that stands the window uprights.
                t.rotate(-edge.angleXY(), 1.0, 0.0, 0.0);
                auto* node = new irrMesh3D(trianglesOf(solid), &textures.materials[TextureSet::kFrame], t, openings,
                                           sceneManager, kNodeId, openingColour, "embrasure", false);
                node->drop();
            }
            // Moves from the wall's face to the middle of its thickness: for a wall 200 wide, 260
            // / 2 - 30 = 100. This comes after the jambs, which are measured from the face.
            te.translate(d / 2.0 - kJambOverhang, 0.0, 0.0);
            if (opening.getKind() == logic_model::Embrasure::kWindow) {
                buildWindowFrames(opening, te, openings);
                // The colour is packed as alpha, red, green, blue, so the opacity goes into the
                // top byte: 128 gives 0x80FFFFFF. Only the low eight bits of glassAlpha survive
                // the shift, so it has to stay within 0 to 255.
                auto* glass = new irrEmbrasure3D(&opening, &textures.materials[TextureSet::kGlass], te, openings,
                                                 sceneManager, kNodeId,
                                                 irr::video::SColor((static_cast<irr::u32>(glassAlpha) << 24) |
                                                                    0x00FFFFFFu));
                glass->drop();
            } else {
                // Any kind that is neither empty nor a window ends up here, so a new kind of
                // opening would be drawn as a door until it gets a branch of its own.
                auto* door = new irrEmbrasure3D(&opening, &textures.materials[TextureSet::kDoor], te, openings,
                                                sceneManager, kNodeId, openingColour);
                door->drop();
            }
        }
    }
    walls->setVisible(visibility.get(kWalls));
    openings->setVisible(visibility.get(kOpenings));
}

// Expects te already shifted to the middle of the wall's thickness, because the bars are set half
// their width back from it. The layout says where bars stand; their lengths come from the
// opening's full height and width.
void irrViewer::buildWindowFrames(logic_model::Embrasure& opening, const Affine& te, irr::scene::ISceneNode* parent)
{
    const std::vector<Point> bar = {Point(0, 0, 0), Point(kBar, 0, 0), Point(kBar, -kBar, 0), Point(0, -kBar, 0)};
    const View3D::WindowBarLayout layout = View3D::windowBarLayout(opening.getContour());
    const irr::video::SColor colour = textures.currentColors[TextureSet::kOpenings];
    auto addBar = [&](double length, const Affine& t) {
        const auto solid = math::geometry3D::extrudePolygon(bar, Vector(0.0, 0.0, length));
        auto* node = new irrMesh3D(trianglesOf(solid), &textures.materials[TextureSet::kFrame], t, parent,
                                   sceneManager, kNodeId, colour, "embrasure", false);
        node->drop();
    };
    for (double z0 : layout.uprightsAt) {
        Affine t = te;
        t.translate(-kBar / 2.0, 0.0, z0);
        // Bars are extruded along z, so this turn stands one upright. It follows the translation
        // in order to turn about the bar's own foot.
        t.rotate(-90.0, 1.0, 0.0, 0.0);
        addBar(opening.getHeight(), t);
    }
    // The transom is optional; without a value the window has uprights only. It runs along z as
    // extruded and needs no turn.
    if (layout.transomAt) {
        Affine t = te;
        t.translate(-kBar / 2.0, *layout.transomAt - kBar / 2.0, 0.0);
        addBar(opening.getWidth(), t);
    }
}

void irrViewer::buildColumns()
{
    irr::scene::ISceneNode* root = newGroupRoot(kColumns);
    const irr::video::SColor wallColour = textures.currentColors[TextureSet::kLogs];
    for (logic_model::Column& column : logic_model::currentHouse()->getColumns()) {
        // A column without a profile counts as squared.
        const bool round = column.getBeamProfile() && column.getBeamProfile()->round;
        auto* node = new irrBeam3D(&column, &textures.materials[round ? TextureSet::kRoundLog : TextureSet::kSquaredLog],
                                   &textures.materials[TextureSet::kLogEnd], then(column.localTransform(), placement),
                                   root, sceneManager, kNodeId, wallColour, "column", false, random);
        node->drop();
    }
    root->setVisible(visibility.get(kColumns));
}

// Sends the beams of trusses, enda beams and ridge beams to the timber group and the covering to
// its own, so the covering can be taken off to show the timber.
void irrViewer::buildRoofs()
{
    irr::scene::ISceneNode* covering = newGroupRoot(kRoofCovering);
    irr::scene::ISceneNode* timber = newGroupRoot(kRoofTimber);
    // Taking the common base type lets one routine serve three kinds of beam. It uses the global
    // transform, so it need not know how deep in the roof a beam is nested.
    auto addBeam = [&](logic_model::CommonBeam* beam) {
        auto* node = new irrBeam3D(beam, &textures.materials[TextureSet::kRoofBeam],
                                   &textures.materials[TextureSet::kBeamEnd], then(beam->globalTransform(), placement),
                                   timber, sceneManager, kNodeId, kWhite, "roof_beam", false, random);
        node->drop();
    };
    for (logic_model::Roof& roof : logic_model::currentHouse()->getRoofs()) {
        for (logic_model::Truss* truss : roof.getTrusses())
            for (logic_model::RoofBeam* beam : truss->getBeams())
                addBeam(beam);
        for (logic_model::EndaBeam* beam : roof.getEndaBeams())
            addBeam(beam);
        for (logic_model::RidgeBeam* beam : roof.getRidgeBeams())
            addBeam(beam);
        std::vector<std::vector<Point>> outlines;
        // The rafters' profile size goes in so that the outlines come back raised, letting the
        // covering lie on the rafters instead of cutting through them.
        roof.getRaisedSurfaceOutlines(roof.getRafterProfileSize(), outlines);
        View3D::Mesh mesh;
        // All surfaces of a roof are merged into one mesh, hence one node. The extrusion is
        // vertical, so 60 is the upright measure: on a slope of 45 degrees the covering is about
        // 42 thick across the slope.
        for (const auto& outline : outlines)
            mesh.append(View3D::Mesh::fromPolyhedron(
                math::geometry3D::extrudePolygon(outline, Vector(0.0, kCoveringThickness, 0.0))));
        // A roof without surfaces adds its beams but no empty mesh node.
        if (mesh.faces.empty())
            continue;
        auto* node = new irrMesh3D(View3D::triangulateMesh(mesh), &textures.materials[TextureSet::kRoof], placement,
                                   covering, sceneManager, kNodeId, kWhite, "roof", false);
        node->drop();
    }
    covering->setVisible(visibility.get(kRoofCovering));
    timber->setVisible(visibility.get(kRoofTimber));
}

// Builds treads and balusters as extruded solids and the remaining pieces as beams, all in the
// frame of their staircase.
void irrViewer::buildStairs()
{
    irr::scene::ISceneNode* root = newGroupRoot(kStairs);
    const irr::video::SColor colour = textures.currentColors[TextureSet::kStairsFamily];
    for (logic_model::Stairs& stairs : logic_model::currentHouse()->getStairsList()) {
        // Runs before anything is read from the stairs, so the transform, outlines and pieces
        // below belong to the rebuilt state. Building the scene therefore touches the model here.
        stairs.rebuild();
        const Affine ts = then(stairs.localTransform(), placement);
        // Mirroring reverses the winding of triangles, which would turn outer faces inwards. The
        // flag tells the nodes about it; the other groups pass false.
        const bool flip = stairs.isMirrored();
        // Outlines are extruded straight up in the staircase's own frame: treads by the step
        // thickness, balusters by the railing height.
        auto addSolid = [&](const std::vector<Point>& outline, double height) {
            const auto solid = math::geometry3D::extrudePolygon(outline, Vector(0.0, height, 0.0));
            auto* node = new irrMesh3D(trianglesOf(solid), &textures.materials[TextureSet::kStairs], ts, root,
                                       sceneManager, kNodeId, colour, "stairs", flip);
            node->drop();
        };
        for (const auto& outline : stairs.getTreadOutlines())
            addSolid(outline, stairs.stepThickness);
        for (const auto& outline : stairs.getFirstSideBalusters())
            addSolid(outline, stairs.railingHeight);
        for (const auto& outline : stairs.getSecondSideBalusters())
            addSolid(outline, stairs.railingHeight);
        for (const auto& piece : stairs.getPieces()) {
            // The node receives a bare pointer, while ownership of the piece stays with the
            // stairs.
            auto* node = new irrBeam3D(piece.get(), &textures.materials[TextureSet::kStairs],
                                       &textures.materials[TextureSet::kStairsEnd],
                                       then(piece->localTransform(), ts), root, sceneManager, kNodeId, colour,
                                       "stairs", flip, random);
            node->drop();
        }
    }
    root->setVisible(visibility.get(kStairs));
}

}  // namespace irr3D
