#pragma once
// All members of one element group that share their materials, drawn as a
// few large buffers. A software renderer pays per draw call more than per
// triangle: a house of 5,000 logs drawn member by member makes 15,000 calls
// a frame. The members stay in the scene (colours, tests, queries) but leave
// their drawing to the batch.
#include <vector>

#include <irrlicht.h>

namespace irr3D {

class irrBeam3D;

class BeamBatch : public irr::scene::ISceneNode {
public:
    BeamBatch(irr::video::SMaterial* bodyMaterial, irr::video::SMaterial* endMaterial, irr::scene::ISceneNode* parent,
              irr::scene::ISceneManager* manager);
    ~BeamBatch() override;

    // Copies the member's buffers in; the member stops drawing itself.
    void add(irrBeam3D* beam);
    // The member's copy takes the colour.
    void paint(const irrBeam3D* beam, irr::video::SColor colour);

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box; }
    irr::video::SMaterial& getMaterial(irr::u32) override { return *bodyMaterial; }
    irr::u32 getMaterialCount() const override { return 1; }

    bool endMaterialIs(const irr::video::SMaterial* m) const { return endMaterial == m; }
    const irr::scene::IMeshBuffer* getSideBuffer(std::size_t i) const { return sides.at(i); }
    std::size_t bufferCount() const { return sides.size() + ends.size(); }

private:
    struct Slice {
        const irrBeam3D* beam;
        irr::scene::SMeshBuffer* buffer;
        irr::u32 first;
        irr::u32 count;
    };
    void append(std::vector<irr::scene::SMeshBuffer*>& buffers, const irr::scene::IMeshBuffer* from,
                const irrBeam3D* beam);

    irr::video::SMaterial* bodyMaterial;
    irr::video::SMaterial* endMaterial;
    std::vector<irr::scene::SMeshBuffer*> sides;
    std::vector<irr::scene::SMeshBuffer*> ends;
    std::vector<Slice> slices;
    irr::core::aabbox3d<irr::f32> box;
    bool boxSet = false;
};

}  // namespace irr3D
