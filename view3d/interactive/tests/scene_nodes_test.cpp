/*
 * Builds scene nodes one at a time on a null device and reads back their vertices, indices,
 * outlines, boxes and draw counts. The fixture makes a standard bar and lends its materials to a
 * node, which the scene root then owns. Beam ends are shaped in the model before the node is made,
 * because the outlines are read straight after construction. Two overloads of one helper measure
 * the length of a node and of a model solid, so that view and model can be compared. Sky dome and
 * billboard tests work on the scene manager directly, without a beam.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "model/core/profile.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/beam_profile.h"
#include "model/walls/embrasure.h"
#include "model/walls/free_beam.h"
#include "view3d/interactive/irr_beam3d.h"
#include "view3d/interactive/irr_billboard_batch.h"
#include "view3d/interactive/irr_embrasure3d.h"
#include "view3d/interactive/sky_dome_scene_node.h"
#include "view3d/interactive/tests/null_device.h"

namespace {

using irr3d_test::NullDeviceTest;
using math::geometry3D::Affine;
using math::geometry3D::Point;

class SceneNodes : public NullDeviceTest {
protected:
    // A 150 x 200 bar of 1 m, no chamfer: a closed outline of 7 points.
    logic_model::FreeBeam bar(int startKind = logic_model::BeamEnd::kPlain)
    {
        logic_model::FreeBeam beam;
        beam.setSection(logic_model::BeamProfile(150, 200, 200, 0, "bar", "Б"));
        beam.setLength(1000);
        beam.setStartEndKind(startKind);
        return beam;
    }
    // The beam and both materials go in by address, so they must live as long as the node is used.
    // The returned pointer is borrowed from the scene root.
    irr3D::irrBeam3D* node(logic_model::CommonBeam& beam, const Affine& placement = Affine())
    {
        auto* n = new irr3D::irrBeam3D(&beam, &body, &ends, placement, manager->getRootSceneNode(), manager, 666,
                                       irr::video::SColor(0xFFFFFFFF), "wall", false, random);
        // Irrlicht counts references: the root took its own when the node was attached, so giving
        // up the creator's leaves the node alive.
        n->drop();
        return n;
    }

    irr::video::SMaterial body;
    irr::video::SMaterial ends;
    // A constant start makes whatever the node draws from it repeat from run to run.
    irr3D::SceneRandom random{7};
};

TEST_F(SceneNodes, PlainBeamHasSideQuadsAndEndFans)
{
    logic_model::FreeBeam beam = bar();
    irr3D::irrBeam3D* n = node(beam);
    const std::size_t c = 7;
    // One ring of 7 points at either end gives 14 vertices. Six quads of two triangles between the
    // rings give 36 indices, and each end fan of 6 triangles gives 18.
    EXPECT_EQ(n->getSideVertices().size(), 2 * c);
    EXPECT_EQ(n->getSideIndices().size(), 6 * (c - 1));
    ASSERT_EQ(n->getMesh()->getMeshBufferCount(), 3u);
    EXPECT_EQ(n->getMesh()->getMeshBuffer(1)->getIndexCount(), 3 * (c - 1));
    EXPECT_EQ(n->getMesh()->getMeshBuffer(2)->getIndexCount(), 3 * (c - 1));
    for (const auto& v : n->getSideVertices())
        EXPECT_EQ(v.Normal, irr::core::vector3df(0, -1, 0));
    // Compared by address: the node hands out the caller's material and no copy. Index 5 lies
    // beyond the count of 1 and still yields the same one.
    EXPECT_EQ(&n->getMaterial(0), &body);
    EXPECT_EQ(&n->getMaterial(5), &body);
    EXPECT_EQ(n->getMaterialCount(), 1u);
}

TEST_F(SceneNodes, BeamIsPlacedInSceneCoordinates)
{
    logic_model::FreeBeam beam = bar();
    irr3D::irrBeam3D* n = node(beam, Affine::makeTranslation(1000, 2000, 3000));
    const auto box = n->getBoundingBox();
    // Section width runs along x, height along y and length along z, so the far corner is at 2000
    // + 200 = 2200 in y and 3000 + 1000 = 4000 in z.
    EXPECT_FLOAT_EQ(box.MinEdge.X, 1000.0f);
    EXPECT_FLOAT_EQ(box.MaxEdge.Y, 2200.0f);
    EXPECT_FLOAT_EQ(box.MaxEdge.Z, 4000.0f);
}

TEST_F(SceneNodes, SlantStartCutFromBelow)
{
    logic_model::FreeBeam beam = bar(logic_model::BeamEnd::kSlant);
    // The bar was given its end by kind number; the cast proves which class that number made
    // before its setters are used.
    auto* slant = dynamic_cast<logic_model::SlantBeamEnd*>(beam.getStartEnd());
    ASSERT_NE(slant, nullptr);
    slant->setCutType(0);
    slant->setHeight(100);
    slant->setWidth(300);
    irr3D::irrBeam3D* n = node(beam);
    const auto& outline = n->getStartOutline();
    int atCut = 0;
    // Entry 0 is the face centre, checked by itself below, so the walk round the outline starts at
    // 1.
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Point& p = outline[i];
        // The cut is 300 along the axis and 100 high: it starts at z = 300 at the bottom and is
        // back at z = 0 from y = 100 upwards.
        if (p.y() == 0.0) {
            EXPECT_DOUBLE_EQ(p.z(), 300.0);
        }
        if (p.y() >= 100.0) {
            EXPECT_DOUBLE_EQ(p.z(), 0.0);
        }
        if (p.y() == 100.0)
            ++atCut;
    }
    // The checks in the loop are conditional, so this count also proves that the outline has
    // points on the cut line at all, one for either side.
    EXPECT_EQ(atCut, 2);
    EXPECT_DOUBLE_EQ(outline.front().y(), 100.0);  // the face centre sits on the cut line
}

TEST_F(SceneNodes, ArcEndStepsDownFromTheCutLine)
{
    logic_model::FreeBeam beam = bar(logic_model::BeamEnd::kArc);
    auto* arc = dynamic_cast<logic_model::ArcBeamEnd*>(beam.getStartEnd());
    ASSERT_NE(arc, nullptr);
    arc->setCutType(0);
    arc->setRadius(103);
    irr3D::irrBeam3D* n = node(beam);
    const auto& outline = n->getStartOutline();
    // The heights go down from the radius in steps of 25: 103, 78, 53, 28.
    for (double h : {103.0, 78.0, 53.0, 28.0}) {
        const auto side = std::count_if(outline.begin(), outline.end(),
                                        [&](const Point& p) { return p.y() == h && p.x() != 75.0; });
        EXPECT_EQ(side, 2) << h;
        // x = 75 is the middle of the 150 wide bar. The face centre in entry 0 is left out of this
        // count, which expects no middle point on the cut line itself and one on each lower step.
        const auto inner = std::count_if(outline.begin() + 1, outline.end(),
                                         [&](const Point& p) { return p.y() == h && p.x() == 75.0; });
        EXPECT_EQ(inner, h == 103.0 ? 0 : 1) << h;
    }
    EXPECT_GT(n->getMesh()->getMeshBuffer(1)->getIndexCount(), 0u);
}

// The extent along the axis of a member's outlines as the view builds them,
// from the nearest point of either end face to the farthest.
double extentAlongAxis(const irr3D::irrBeam3D& n)
{
    // Starting from a real point and not from zero keeps an outline that lies away from the origin
    // from being stretched to it. The start outline must not be empty.
    double low = n.getStartOutline().front().z();
    double high = low;
    for (const auto* outline : {&n.getStartOutline(), &n.getEndOutline()})
        for (const Point& p : *outline) {
            low = std::min(low, p.z());
            high = std::max(high, p.z());
        }
    return high - low;
}

// The same measure over the corner points of a solid, which must have at least one.
double extentAlongAxis(const math::geometry3D::Polyhedron& body)
{
    double low = body.points.front().z();
    double high = low;
    for (const Point& p : body.points) {
        low = std::min(low, p.z());
        high = std::max(high, p.z());
    }
    return high - low;
}

// The width lies along the axis and the height across it. Each call makes a new end, whose
// ownership passes to the beam that receives it.
std::unique_ptr<logic_model::BeamEnd> slantCut(double width, double height, int cutType)
{
    auto end = std::make_unique<logic_model::SlantBeamEnd>();
    end->setWidth(width);
    end->setHeight(height);
    end->setCutType(cutType);
    return end;
}

// A rafter spans in the view what its solid spans, the length the sheets
// print: one shorter than its own two slant cuts (a short piece between two
// joints) and one whose cuts leave it whole, of a sawn section and of a
// round one, whose solid's sheared ends reach past its row height.
TEST_F(SceneNodes, ARafterShorterThanItsSlantCutsSpansItsSolidsLength)
{
    constexpr int kBelow = logic_model::BeamEnd::kFromBelow;
    constexpr int kAbove = logic_model::BeamEnd::kFromAbove;
    struct Case {
        double length, startWidth, finishWidth;
        int startType, finishType;
    };
    // Cuts of 300 are each longer than a piece of 200. Those of 150 and 150 on 250, and of 90 and
    // 60 on 120, fit singly but not together. The last pair takes 520 of 2000 and leaves the
    // middle whole.
    const std::vector<Case> cases{{200, 300, 300, kAbove, kBelow}, {200, 300, 300, kBelow, kAbove},
                                  {200, 300, 300, kAbove, kAbove}, {200, 300, 300, kBelow, kBelow},
                                  {250, 150, 150, kAbove, kBelow}, {120, 90, 60, kBelow, kAbove},
                                  {2000, 260, 260, kAbove, kBelow}};
    for (const logic_model::BeamProfile& section : {logic_model::BeamProfile(50, 150, 150, 0, "Брус", "Бр"),
                                                    logic_model::BeamProfile(200, 170, "Бревно", "Б")}) {
        // Declared before the truss that is given its address, so it is destroyed after it.
        logic_model::Profile rafters;
        rafters.setKind(logic_model::Profile::kRafters);
        rafters.setSection(section);
        logic_model::Truss truss;
        truss.setProfile(&rafters);
        // Two points make a single line of 3000, hence the one beam asserted below.
        truss.setGeometry({Point(0, 0, 0), Point(3000, 0, 0)}, math::geometry3D::Vector(0, 0, 0),
                          math::geometry3D::Vector(0, 0, 0));
        ASSERT_EQ(truss.getBeams().size(), 1u);
        logic_model::RoofBeam& rafter = *truss.getBeams().front();
        for (const Case& c : cases) {
            // One rafter serves all the cases, so its length and both ends are set anew before
            // anything is measured.
            rafter.setLength(c.length);
            rafter.setStartEnd(slantCut(c.startWidth, section.getRowHeight(), c.startType));
            rafter.setFinishEnd(slantCut(c.finishWidth, section.getRowHeight(), c.finishType));
            const double solid = extentAlongAxis(rafter.buildBody());
            // Nodes of earlier cases stay under the root; the measurement uses the new one alone.
            irr3D::irrBeam3D* n = node(rafter);
            EXPECT_NEAR(extentAlongAxis(*n), solid, 1e-6)
                << section.name << " of " << c.length << ", cut " << c.startWidth << "/" << c.startType << " and "
                << c.finishWidth << "/" << c.finishType;
        }
    }
}

TEST_F(SceneNodes, OpeningPaneIsDoubleSidedAndOnlyDoorsTakePaint)
{
    using P = math::geometry3D::Point;
    logic_model::EmbrasureContour contour;
    contour.setPoints({P(0, 0, 0), P(0, 1200, 0), P(0, 1200, 900), P(0, 0, 900)});
    for (int kind : {logic_model::Embrasure::kWindow, logic_model::Embrasure::kDoor}) {
        logic_model::Embrasure opening(logic_model::EmbrasurePlacement(), contour, kind);
        irr::video::SMaterial m;
        auto* pane = new irr3D::irrEmbrasure3D(&opening, &m, Affine(), manager->getRootSceneNode(), manager, 666,
                                               irr::video::SColor(0x40FFFFFF));
        pane->drop();
        irr::scene::IMesh* mesh = pane->getMesh();
        ASSERT_EQ(mesh->getMeshBufferCount(), 2u);
        // Both buffers hold the same quad with the second and third index swapped. The opposite
        // winding keeps the pane visible from either side under back-face culling.
        const irr::u16* back = mesh->getMeshBuffer(0)->getIndices();
        const irr::u16* front = mesh->getMeshBuffer(1)->getIndices();
        ASSERT_EQ(mesh->getMeshBuffer(0)->getIndexCount(), 6u);
        EXPECT_EQ(back[1], front[2]);
        EXPECT_EQ(back[2], front[1]);
        // This points into the mesh buffer itself, so the last check of the loop reads the colour
        // as it is after setVertexColor.
        const auto* v = static_cast<const irr::video::S3DVertex*>(mesh->getMeshBuffer(0)->getVertices());
        // On a pane of 900 by 1200 the coordinates reach just 1 and -1, so they do not grow with
        // its size.
        EXPECT_FLOAT_EQ(v[2].TCoords.X, 1.0f);
        EXPECT_FLOAT_EQ(v[2].TCoords.Y, -1.0f);
        pane->setVertexColor(irr::video::SColor(0xFF102030));
        EXPECT_EQ(v[0].Color.color, kind == logic_model::Embrasure::kDoor ? 0xFF102030u : 0x40FFFFFFu);
    }
}

TEST_F(SceneNodes, SkyDomeShapeAndNoSkyForAnOrthogonalCamera)
{
    auto* dome = new irr3D::CSkyDomeSceneNode(nullptr, 20, 10, 0.99f, 1.05f, 50000.0f, manager->getRootSceneNode(),
                                              manager, 123);
    dome->drop();
    const irr::scene::SMeshBuffer* b = dome->getBuffer();
    // 21 columns of 11 vertices make 231. Each of the 20 strips has 19 triangles, since the quad
    // at the pole shrinks to one, so 380 triangles or 1140 indices.
    EXPECT_EQ(b->getVertexCount(), 231u);
    EXPECT_EQ(b->getIndexCount(), 1140u);
    // The lowest ring lies 4.5 degrees below the horizon.
    EXPECT_NEAR(b->Vertices[10].Pos.Y, 50000.0f * std::sin(-4.5f * irr::core::DEGTORAD), 1.0f);
    EXPECT_NEAR(b->Vertices[10].TCoords.Y, 0.99f, 1e-6f);

    irr::scene::ICameraSceneNode* cam = manager->addCameraSceneNode();
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    driver->beginScene();
    manager->drawAll();
    driver->endScene();
    // beginScene restarts the count of primitives, so each figure belongs to one frame. 380 is the
    // dome alone.
    EXPECT_GE(driver->getPrimitiveCountDrawn(), 380u);
    irr::core::matrix4 ortho;
    ortho.buildProjectionMatrixOrthoLH(100, 100, 1, 1000);
    // The second argument marks the projection as orthogonal; the matrix alone would not tell
    // Irrlicht's camera so.
    cam->setProjectionMatrix(ortho, true);
    driver->beginScene();
    manager->drawAll();
    driver->endScene();
    EXPECT_EQ(driver->getPrimitiveCountDrawn(), 0u);
}

}  // namespace

namespace {

TEST_F(NullDeviceTest, BillboardBatchDrawsVisibleMembersFarthestFirst)
{
    irr::scene::ISceneNode* root = manager->getRootSceneNode();
    auto* batch = new irr3D::irrBillboardBatch(root, manager, 5);
    const float xs[] = {1000.0f, 5000.0f, 3000.0f, 9000.0f};
    std::vector<irr3D::irrBillboardSceneNode*> trees;
    for (float x : xs) {
        auto* tree = new irr3D::irrBillboardSceneNode(root, manager, 5, {x, 0.0f, 0.0f}, {100.0f, 100.0f},
                                                      irr::video::SColor(0xFFFFFFFF), irr::video::SColor(0xFFFFFFFF));
        batch->add(tree);
        trees.push_back(tree);
        // The tree is still held by the root and the batch.
        tree->drop();
    }
    trees[3]->setVisible(false);
    // Irrlicht refreshes absolute positions in OnAnimate. No frame is drawn here, so it is called
    // by hand.
    root->OnAnimate(0);
    // Seen from 0 the visible trees are 1000, 5000 and 3000 away, so the order is 1, 2, 0. From
    // 10000 they are 9000, 5000 and 7000 away, which gives 0, 2, 1.
    EXPECT_EQ(batch->backToFront({0.0f, 0.0f, 0.0f}), (std::vector<std::size_t>{1, 2, 0}));
    EXPECT_EQ(batch->backToFront({10000.0f, 0.0f, 0.0f}), (std::vector<std::size_t>{0, 2, 1}));
    // Members no longer draw themselves; the batch's box holds them all.
    EXPECT_TRUE(trees[0]->isDrawnByBatch());
    // The tree at 9000 is hidden and still counts for the box.
    EXPECT_TRUE(batch->getBoundingBox().isPointInside({9000.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(batch->getBoundingBox().isPointInside({1000.0f, 0.0f, 0.0f}));
    batch->drop();
}

}  // namespace

