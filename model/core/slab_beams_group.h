#pragma once
// Joists of a slab gathered under one mark label. Members are indices into the
// slab's joist list; the slab keeps them valid when it removes joists. The
// label is the mark prefix of the first member's library profile followed by
// the group number.
#include <list>
#include <string>

#include <boost/serialization/export.hpp>

#include "geometry/values/extent.h"
#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/model_element.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class CoverBeam;
class Slab;

class SlabBeamsGroup : public ModelElement {
public:
    // No parent, no members, label point at the origin, empty text, number
    // and slab index -1, the zero extent, orientation true.
    SlabBeamsGroup();
    SlabBeamsGroup(ModelElement* parent, std::list<int> beamIndices, const math::Extent& extent, bool orientation,
                   std::string text, const math::geometry3D::Point& position);
    SlabBeamsGroup(const SlabBeamsGroup& other);
    SlabBeamsGroup& operator=(const SlabBeamsGroup& other);
    ~SlabBeamsGroup() override;

    std::list<int>* getBeamIndices() { return &beamIndices; }
    const std::list<int>* getBeamIndices() const { return &beamIndices; }
    // False for a negative index.
    bool addBeamIndex(int index);
    // Adds the joist by its index in the group's slab; false when the group
    // has no slab or the slab does not hold the joist.
    bool addBeam(const CoverBeam* beam);
    // Removes the first occurrence; false when absent.
    bool removeBeamIndex(int index);
    // Every index above the given one moves down by one.
    void shiftIndicesAbove(int index);
    void clearBeamIndices() { beamIndices.clear(); }

    int getNumber() const { return number; }
    // Stores n and makes the label: the prefix, then n.
    void setNumber(int n);
    // The mark prefix of the first member's library profile; "" without
    // members or without such a profile.
    std::string getPrefix() const;
    std::string getText() const { return text; }

    math::geometry3D::Point getPosition() const { return position; }
    void setPosition(const math::geometry3D::Point& p) { position = p; }
    int getSlabIndex() const { return slabIndex; }
    void setSlabIndex(int index) { slabIndex = index; }
    math::Extent getExtent() const { return extent; }
    void setExtent(double x1, double y1, double x2, double y2, double z1, double z2);
    bool getOrientation() const { return orientation; }
    void setOrientation(bool value) { orientation = value; }

private:
    // The slab the group belongs to: its parent, else the owning house's slab
    // at the group's slab index.
    const Slab* findSlab() const;

    math::geometry3D::Point position;
    std::list<int> beamIndices;
    std::string text;
    int number = -1;
    int slabIndex = -1;
    math::Extent extent;
    bool orientation = true;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("position", position);
        ar& boost::serialization::make_nvp("beamIndices", beamIndices);
        ar& boost::serialization::make_nvp("text", text);
        ar& boost::serialization::make_nvp("number", number);
        ar& boost::serialization::make_nvp("slabIndex", slabIndex);
        ar& boost::serialization::make_nvp("extent", extent);
        ar& boost::serialization::make_nvp("orientation", orientation);
    }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::SlabBeamsGroup, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::SlabBeamsGroup)
