#pragma once
// One linear timber member (log, column, joist, rafter, stairs piece) as a
// textured solid: its section swept along its length, the two ends cut as
// its end kinds say, placed in scene coordinates when built.
#include <string>
#include <vector>

#include <irrlicht.h>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "model/walls/common_beam.h"
#include "view3d/interactive/scene_random.h"

namespace irr3D {

class BeamBatch;

class irrBeam3D : public irr::scene::ISceneNode {
public:
    irrBeam3D(logic_model::CommonBeam* member, irr::video::SMaterial* bodyMaterial, irr::video::SMaterial* endMaterial,
              const math::geometry3D::Affine& placement, irr::scene::ISceneNode* parent,
              irr::scene::ISceneManager* manager, irr::s32 id, irr::video::SColor colour, const std::string& category,
              bool flipFaces, SceneRandom& random);
    ~irrBeam3D() override;

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override;
    irr::video::SMaterial& getMaterial(irr::u32 i) override;
    irr::u32 getMaterialCount() const override;

    // Vertex colour of the whole member; the node's own colour stays.
    void setColor(irr::video::SColor colour);
    // Wavefront-like text of the mesh; returns firstIndex plus the vertices written.
    int writeObj(std::ostream& out, int firstIndex) const;

    // The side surface as built, before placement.
    const std::vector<irr::video::S3DVertex>& getSideVertices() const { return sideVertices; }
    const std::vector<irr::u16>& getSideIndices() const { return sideIndices; }
    // The end faces' points (centre first), before placement.
    const std::vector<math::geometry3D::Point>& getStartOutline() const { return startOutline; }
    const std::vector<math::geometry3D::Point>& getEndOutline() const { return endOutline; }
    irr::scene::IMesh* getMesh() const { return mesh; }
    // The batch that draws this member from now on; its colours follow.
    void setBatch(BeamBatch* b) { batch = b; }
    bool isBatched() const { return batch != nullptr; }
    irr::video::SMaterial* getBodyMaterial() const { return bodyMaterial; }
    irr::video::SMaterial* getEndMaterial() const { return endMaterial; }
    const std::string& getCategory() const { return category; }

private:
    void buildOutlines(const logic_model::BeamProfile& section);
    void cutSlantEnds();
    void cutArcEnds(bool round, double overlap);
    void addArcFacePoints(bool round, double overlap);
    void buildSide(SceneRandom& random);
    void buildEnds();
    void place(const math::geometry3D::Affine& placement, bool flipFaces, bool round, bool halfLog);

    std::vector<irr::video::S3DVertex> sideVertices;
    std::vector<irr::u16> sideIndices;
    irr::video::SMaterial* bodyMaterial;
    irr::video::SMaterial* endMaterial;
    irr::scene::SMesh* mesh;
    double startCutLevel = 0.0;
    double endCutLevel = 0.0;
    std::vector<math::geometry3D::Point> startOutline;
    std::vector<math::geometry3D::Point> endOutline;
    std::vector<math::geometry3D::Point> sidePoints;
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
    double chamfer = 0.0;
    bool isRound = false;
    logic_model::CommonBeam* beam;
    irr::video::SColor color;
    std::string category;
    BeamBatch* batch = nullptr;  // the batch is a sibling under the same group root
};

}  // namespace irr3D
