// The builders of the report scene: each element kind placed in the world,
// made into scene objects and wrapped in the view of its kind.
#include <algorithm>
#include <cmath>

#include "geometry/polygons/offset_polyline3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polyhedra/polyhedron.h"
#include "geometry/values/numeric.h"
#include "model/core/basement.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/column.h"
#include "model/walls/cover_beam.h"
#include "model/walls/embrasure.h"
#include "model/walls/substrate_beam.h"
#include "model/walls/wall.h"
#include "view3d/mediator/logic3d_mediator.h"
#include "view3d/scene/mesh_triangulation.h"
#include "view3d/scene/scene.h"
#include "view3d/scene/scene_object.h"
#include "view3d/scene/window_bars.h"

namespace View3D {

using math::geometry3D::Affine;
using math::geometry3D::Point;
using math::geometry3D::Vector;

namespace {

// One texture repeat per metre on solids.
constexpr float kSolidTextureScale = 0.001f;
// The roof covering is a 50 mm layer whose texture repeats every 1700 mm.
constexpr double kRoofLayer = 50.0;
constexpr double kRoofRepeat = 1700.0;
// Frame boards are 50 thick and reach 50 beyond each face of the wall;
// glazing bars 40; panes stand 0.5 inside the frame and are 10 thick.
constexpr double kFrameThickness = 50.0;
// For a wall 200 wide the boards are 200 + 2 * 50 = 300 deep and run from -50 to 250 across it.
constexpr double kFrameOverhang = 50.0;
constexpr double kBar = 40.0;
constexpr double kPaneInset = 0.5;
constexpr double kPaneThickness = 10.0;
// Pane corners closer than this to the one before are one corner.
constexpr double kPaneCornerGap = 3.0;

// first applied, then second.
Affine then(const Affine& first, const Affine& second)
{
    Affine r = first;
    r *= second;
    return r;
}

// Read anew by each builder, so a house that was moved is placed correctly at the next build.
// There must be a current house; buildAll() checks this before it runs the builders.
Affine houseTransform() { return logic_model::currentHouse()->getTransform(); }

// A beam without a profile counts as not round.
bool isRound(const logic_model::CommonBeam& beam)
{
    const logic_model::BeamProfile* profile = beam.getBeamProfile();
    return profile && profile->round;
}

// White ambient and diffuse colours leave the texture's own colours untinted.
Material whiteTextured(const char* texture)
{
    Material m;
    m.setAmbient({{1.0f, 1.0f, 1.0f, 1.0f}});
    m.setDiffuse({{1.0f, 1.0f, 1.0f, 1.0f}});
    m.setTexture(texture);
    return m;
}

// The section starts at y = 0 and reaches down to -depth. Extruded along z it becomes a board
// whose body lies on the negative y side of its axis, and the placements of frames and bars count
// on that.
std::vector<Point> rectangle(double width, double depth)
{
    return {Point(0, 0, 0), Point(width, 0, 0), Point(width, -depth, 0), Point(0, -depth, 0)};
}

}  // namespace

// All solids of the basement become parts of one view, so the scene gets a single item that is
// shown or hidden as a whole. A basement without solids adds no item.
void Logic3DMediator::buildBasement()
{
    logic_model::Basement& basement = logic_model::currentHouse()->getBasement();
    const std::vector<math::geometry3D::Polyhedron> solids = basement.buildGeometry3D();
    if (solids.empty())
        return;
    const Affine t = then(basement.localTransform(), houseTransform());
    const Material concrete = whiteTextured("бетон");
    beforeItem("Basement");
    std::shared_ptr<ModelElementView> view;
    for (const auto& solid : solids) {
        auto object = makeTexturedSceneObject(solid, t, concrete, kSolidTextureScale, true);
        // The first solid founds the view and the later ones join it. The early return above
        // guarantees at least one solid, so the view is never null after the loop.
        if (!view)
            view = std::make_shared<ModelElementView>(object, nullptr);
        else
            view->addPart(object);
    }
    view->setName("Basement");
    Scene::Instance().addItem(view);
}

// A beam is placed relative to its slab and the slab relative to the house, so the transforms are
// chained from the inside out: beam, slab, house.
void Logic3DMediator::buildSlabBeams()
{
    const Affine h = houseTransform();
    for (logic_model::Slab& slab : logic_model::currentHouse()->getSlabs()) {
        const Affine ts = then(slab.localTransform(), h);
        // The loop must go by reference: the view is given the address of the model's own beam,
        // and the address of a copy would be stale after the iteration.
        for (logic_model::CoverBeam& beam : slab.getCoverBeams()) {
            beforeItem("SlabBeam");
            auto object = makeBeamSceneObject(beam.buildBody(), then(beam.localTransform(), ts), isRound(beam), false);
            auto view = std::make_shared<CoverBeamView>(&beam, object);
            view->setName("SlabBeam");
            Scene::Instance().addItem(view);
        }
    }
}

// Each log becomes an item of its own, placed through log, row, wall and house. The outer products
// are computed once per wall and once per row, because a large house has thousands of logs.
void Logic3DMediator::buildWallBeams()
{
    const Affine h = houseTransform();
    for (logic_model::Wall* wall : logic_model::currentHouse()->getWalls()) {
        auto wallView = std::make_shared<WallView>(wall);
        const Affine tw = then(wall->localTransform(), h);
        for (logic_model::BeamsRow& row : wall->getRows()) {
            const Affine tr = then(row.localTransform(), tw);
            for (logic_model::Beam& log : row.getBeams()) {
                beforeItem("WallBeam");
                auto object = makeBeamSceneObject(log.buildBody(), then(log.localTransform(), tr), isRound(log), false);
                auto view = std::make_shared<WallBeamView>(&log, object, wall);
                view->setName("WallBeam");
                // The parent is passed as a raw pointer and does not keep the wall's view alive.
                // The scene does that, once the view is added below the loops.
                view->setParent(wallView.get());
                Scene::Instance().addItem(view);
            }
        }
        // Added after its logs, so in the scene's order a wall follows the logs that belong to it.
        // A wall without logs still gets its view.
        Scene::Instance().addItem(wallView);
    }
}

// Openings of the empty kind get neither frame nor pane. The others are handed on with a transform
// whose origin is the position of the opening in its wall.
void Logic3DMediator::buildOpenings()
{
    const Affine h = houseTransform();
    for (logic_model::Wall* wall : logic_model::currentHouse()->getWalls()) {
        const Affine tw = then(wall->localTransform(), h);
        const double wallWidth = wall->getSection().getWidth();
        for (logic_model::Embrasure& opening : wall->getEmbrasures()) {
            if (opening.getKind() == logic_model::Embrasure::kEmptyOpening)
                continue;
            const Point at = opening.getPosition();
            buildOpening(opening, *wall, then(Affine::makeTranslation(at.x(), at.y(), at.z()), tw), wallWidth);
        }
    }
}

// Makes one board per edge of the contour, then the bars if it is a window, then one pane on each
// side of the wall. Every solid is a separate item, so a rectangular door gives 4 + 2 = 6 items.
// In the coordinates of t, x runs across the wall, y up and z along it.
void Logic3DMediator::buildOpening(logic_model::Embrasure& opening, logic_model::Wall& wall, const Affine& t,
                                   double wallWidth)
{
    Material material = whiteTextured("рама окна");
    const double m = wallWidth + 2 * kFrameOverhang;
    const std::vector<Point> frameSection = rectangle(m, kFrameThickness);
    // The outline across the wall: along-wall z as x, height as y.
    std::vector<Point> outline;
    for (const Point& p : opening.getContourPoints())
        outline.emplace_back(p.z(), p.y(), 0.0);
    // Fewer than two points have no edge to carry a board.
    if (outline.size() < 2)
        return;
    // Repeating the first point gives the loop below the closing edge as well. The repeated point
    // is removed again before the pane is made.
    outline.push_back(outline.front());
    // The winding decides on which side of an edge a board lies, and also to which side the pane
    // is offset later. Both steps rely on the one direction fixed here.
    if (math::geometry3D::polygonOrientation(outline) == 1)
        std::reverse(outline.begin(), outline.end());
    auto add = [&](const math::geometry3D::Polyhedron& solid, const Affine& placement, const Material& mat) {
        beforeItem("Embrasure");
        auto object = makeTexturedSceneObject(solid, placement, mat, kSolidTextureScale, true);
        auto view = std::make_shared<EmbrasureView>(&opening, &wall, object);
        view->setName("Embrasure");
        Scene::Instance().addItem(view);
    };
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Vector edge = outline[i + 1] - outline[i];
        const double length = edge.length();
        Affine placement = t;
        // The board starts at the first point of its edge, with outline x put back as z, and 50
        // before the wall face.
        placement.translate(-kFrameOverhang, outline[i].y(), outline[i].x());
        // The extrusion runs along z, so turning about x by minus the edge's angle lays it along
        // the edge. An edge going straight up has an angle of 90 and the board is turned by -90,
        // which points z upwards.
        placement.rotate(-edge.angleXY(), 1.0, 0.0, 0.0);
        add(math::geometry3D::extrudePolygon(frameSection, Vector(0.0, 0.0, length)), placement, material);
    }
    // Only windows get bars and glass; any other kind that reaches this point is drawn with the
    // door texture.
    if (opening.getKind() == logic_model::Embrasure::kWindow) {
        buildWindowBars(opening, wall, t, wallWidth);
        material.setTexture("стекло");
    } else {
        material.setTexture("дверь");
    }
    outline.pop_back();
    std::vector<Point> corners{outline.front()};
    // The distance is taken to the preceding outline point, whether or not that point was kept. A
    // gap of exactly 3 is dropped too. Near-duplicate points would give very short edges, whose
    // direction is a poor base for an offset.
    for (std::size_t i = 1; i < outline.size(); ++i)
        if ((outline[i] - outline[i - 1]).length() > kPaneCornerGap)
            corners.push_back(outline[i]);
    std::vector<Point> pane;
    math::geometry3D::offsetPolyline(
        corners, -kPaneInset, [](const Vector& v) { return Vector(-v.y, v.x, 0.0); }, pane);
    // After the offset fewer than three points may be left, which enclose no area; the frame
    // already added stays.
    if (pane.size() < 3)
        return;
    pane.push_back(pane.front());
    const auto paneSolid = math::geometry3D::extrudePolygon(pane, Vector(0.0, 0.0, kPaneThickness));
    // The quarter turn about y lays outline x along the wall and points the extrusion to negative
    // x. With a wall 200 wide the panes fill -40 to -30 and 230 to 240, each 10 behind the outer
    // edge of a frame that runs from -50 to 250.
    for (double across : {-30.0, wallWidth + 40.0}) {
        Affine placement = t;
        placement.translate(across, 0.0, 0.0);
        placement.rotate(-90.0, 0.0, 1.0, 0.0);
        add(paneSolid, placement, material);
    }
}

// Bars have the same depth across the wall as the frame boards, so they end flush with them on
// both sides. The layout is worked out from the contour; this method only places and extrudes.
void Logic3DMediator::buildWindowBars(logic_model::Embrasure& opening, logic_model::Wall& wall, const Affine& t,
                                      double wallWidth)
{
    const Material material = whiteTextured("рама окна");
    const std::vector<Point> section = rectangle(wallWidth + 2 * kFrameOverhang, kBar);
    const WindowBarLayout layout = windowBarLayout(opening.getContour());
    auto add = [&](double length, const Affine& placement) {
        beforeItem("Embrasure");
        auto object = makeTexturedSceneObject(math::geometry3D::extrudePolygon(section, Vector(0.0, 0.0, length)),
                                              placement, material, kSolidTextureScale, true);
        auto view = std::make_shared<EmbrasureView>(&opening, &wall, object);
        view->setName("Embrasure");
        Scene::Instance().addItem(view);
    };
    // The turn by -90 about x stands the bar upright and swings its 40 of thickness along the
    // wall, so a bar at z = 500 fills 500 to 540. It is as long as the whole opening is high.
    for (double z : layout.uprightsAt) {
        Affine placement = t;
        placement.translate(-kFrameOverhang, 0.0, z);
        placement.rotate(-90.0, 1.0, 0.0, 0.0);
        add(opening.getHeight(), placement);
    }
    // The transom is optional, and a height of zero or less also means none. It needs no rotation,
    // because the extrusion already runs along the wall.
    if (layout.transomAt && *layout.transomAt > 0.0) {
        Affine placement = t;
        placement.translate(-kFrameOverhang, *layout.transomAt - kBar / 2.0, 0.0);
        add(opening.getWidth(), placement);
    }
}

// These beams stand directly in the house, so their own transform and the house's are the whole
// chain.
void Logic3DMediator::buildSubstrateBeams()
{
    const Affine h = houseTransform();
    for (logic_model::SubstrateBeam& beam : logic_model::currentHouse()->getSubstrateBeams()) {
        beforeItem("SubBeam");
        auto object = makeBeamSceneObject(beam.buildBody(), then(beam.localTransform(), h), isRound(beam), false);
        auto view = std::make_shared<SubBeamView>(&beam, object);
        view->setName("SubBeam");
        Scene::Instance().addItem(view);
    }
}

// Placed like the substrate beams, without a parent element between column and house.
void Logic3DMediator::buildColumns()
{
    const Affine h = houseTransform();
    for (logic_model::Column& column : logic_model::currentHouse()->getColumns()) {
        beforeItem("Column");
        auto object = makeBeamSceneObject(column.buildBody(), then(column.localTransform(), h), isRound(column), false);
        auto view = std::make_shared<ColumnView>(&column, object);
        view->setName("Column");
        Scene::Instance().addItem(view);
    }
}

// Each floor layer of a slab is a separate item, placed through floor, slab and house. The view
// gets no model element, only the object.
void Logic3DMediator::buildFloors()
{
    const Affine h = houseTransform();
    const Material material = whiteTextured("пол");
    for (logic_model::Slab& slab : logic_model::currentHouse()->getSlabs()) {
        const Affine ts = then(slab.localTransform(), h);
        for (int i = 0; i < slab.getFloorsCount(); ++i) {
            const logic_model::Floor* floor = slab.getFloor(i);
            std::vector<Point> outline = floor->getOutline();
            // The sign of n.y tells how the outline is wound, and the extrusion below follows it.
            // For a thickness of 40 and n.y = -1 the body runs from 0 down to -40, and the lift
            // brings it to 0 to 40. The lift is applied before the floor's own transform, so it
            // acts along the floor's y axis even in a turned slab.
            const Vector n = math::geometry3D::polygonNormal(outline);
            const double t = floor->getThickness();
            Affine placement = then(floor->getTransform(), ts);
            // An outline wound downwards is extruded downwards: lift it back,
            // so that every floor lies above its outline.
            if (math::isEqual(n.y, -1.0, 0.01))
                placement = then(Affine::makeTranslation(0.0, t, 0.0), placement);
            if (outline.size() > 4)
                outline.push_back(outline.front());
            beforeItem("Floor");
            auto object = makeTexturedSceneObject(
                math::geometry3D::extrudePolygon(outline, Vector(0.0, t * n.y, 0.0)), placement, material,
                kSolidTextureScale, true);
            auto view = std::make_shared<ModelElementView>(object, nullptr);
            view->setName("Floor");
            Scene::Instance().addItem(view);
        }
    }
}

// Joins all surfaces of a roof into one mesh and one item. Texture planes are worked out per
// surface, because each slope has its own direction, while the material is the same for the whole
// mesh. Only the house transform is applied afterwards.
void Logic3DMediator::buildRoofs()
{
    const Affine h = houseTransform();
    const Material material = whiteTextured("крыша");
    for (logic_model::Roof& roof : logic_model::currentHouse()->getRoofs()) {
        std::vector<std::vector<Point>> outlines;
        roof.getRaisedSurfaceOutlines(roof.getRafterProfileSize(), outlines);
        if (outlines.empty())
            continue;
        Mesh mesh;
        for (const auto& outline : outlines) {
            Vector n = math::geometry3D::polygonNormal(outline);
            // The normal has length 1 for a proper surface. Anything else has no usable direction
            // for the texture axes, so only that surface is left out and the rest of the roof is
            // still built.
            if (!math::isEqual(n.length(), 1.0, 0.00001))
                continue;  // a surface without area
            // The layer is raised vertically, not along the normal, so measured square to the
            // slope it gets thinner as the pitch grows: at 60 degrees it is 50 * cos 60 = 25.
            Mesh surface =
                Mesh::fromPolyhedron(math::geometry3D::extrudePolygon(outline, Vector(0.0, kRoofLayer, 0.0)));
            // The layer's faces seen from outside, as the scene culls them.
            orientOutwards(surface);
            // The cross product with the vertical gives the horizontal direction within the
            // surface, along the eaves.
            Vector u = n.cross(Vector(0.0, -1.0, 0.0));
            // On a flat roof the normal is vertical and the product vanishes, so the x axis is
            // taken instead; normalizing a zero vector would give no direction.
            if (math::isEqual(u.length(), 0.0, 0.00001))
                u = Vector(1.0, 0.0, 0.0);
            // Square to both the normal and u, so it runs up or down the slope.
            Vector v = n.cross(u);
            // The length of u is the sine of the pitch. Left at 0.5 for a 30 degree roof, it would
            // stretch the repeat from 1700 to 3400.
            u.normalize();
            v.normalize();
            for (MeshFace& face : surface.faces) {
                // A texture coordinate is the point's dot product with the plane, so 1700 mm along
                // the slope advances s by exactly 1. The fourth term is 0, which ties the pattern
                // to the coordinate origin and not to a corner of the surface.
                face.sPlane = {{static_cast<float>(v.x / kRoofRepeat), static_cast<float>(v.y / kRoofRepeat),
                                static_cast<float>(v.z / kRoofRepeat), 0.0f}};
                face.tPlane = {{static_cast<float>(u.x / kRoofRepeat), static_cast<float>(u.y / kRoofRepeat),
                                static_cast<float>(u.z / kRoofRepeat), 0.0f}};
            }
            mesh.append(surface);
        }
        for (MeshFace& face : mesh.faces)
            face.material = material;
        mesh = triangulateMesh(mesh);
        mesh.transform(h);
        beforeItem("Roof");
        auto object = std::make_shared<SceneObject>();
        object->setMesh(mesh);
        object->setName("Roof");
        object->setCastsShadow(true);
        auto view = std::make_shared<ModelElementView>(object, nullptr);
        view->setName("Roof");
        Scene::Instance().addItem(view);
    }
}

namespace {

// Shared by the three kinds of roof timber, which differ only in the view type named by the
// caller; the beam type is deduced. The beam gives its global transform, so no chain through truss
// or roof is built here, just the house's added. The hook comes as a callback because a free
// function has no mediator to call.
template <class View, class Beam>
void addRoofBeam(Beam& beam, const Affine& h, const std::function<void()>& before)
{
    before();
    auto object = makeBeamSceneObject(beam.buildBody(), then(beam.globalTransform(), h), isRound(beam), false);
    auto view = std::make_shared<View>(&beam, object);
    // Truss members, valley beams and ridge beams share this name. buildAll() restores visibility
    // by name, so after a rebuild all three take the state of the first such item.
    view->setName("Truss");
    Scene::Instance().addItem(view);
}

}  // namespace

// Walks roof, truss and beam; a roof without trusses simply adds nothing.
void Logic3DMediator::buildTrussMembers()
{
    const Affine h = houseTransform();
    for (logic_model::Roof& roof : logic_model::currentHouse()->getRoofs())
        for (logic_model::Truss* truss : roof.getTrusses())
            for (logic_model::RoofBeam* beam : truss->getBeams())
                addRoofBeam<RoofBeamView>(*beam, h, [this] { beforeItem("Truss"); });
}

// Valley beams hang directly on the roof, not on a truss, so one loop fewer is needed.
void Logic3DMediator::buildValleyBeams()
{
    const Affine h = houseTransform();
    for (logic_model::Roof& roof : logic_model::currentHouse()->getRoofs())
        for (logic_model::EndaBeam* beam : roof.getEndaBeams())
            addRoofBeam<EndaBeamView>(*beam, h, [this] { beforeItem("Truss"); });
}

void Logic3DMediator::buildRidgeBeams()
{
    const Affine h = houseTransform();
    for (logic_model::Roof& roof : logic_model::currentHouse()->getRoofs())
        for (logic_model::RidgeBeam* beam : roof.getRidgeBeams())
            addRoofBeam<RidgeBeamView>(*beam, h, [this] { beforeItem("Truss"); });
}

}  // namespace View3D
