#pragma once
// An element placed along a line between a start and an end guide point, with a
// section swept along it: walls, every linear timber member, basement bands.
// Editors, views and dialogs work with these elements through this interface.
//
// Frame shared by the kinds: the element runs along its local z from 0 to
// getLength; its section lies in local x-y, x across (0..width), y up (0..height).
// The guide points are the images, under globalTransform, of (width / 2, h, 0) and
// (width / 2, h, length), where h depends on the kind (0 for walls, the section's
// centre for beams, its top for sill beams).
#include "geometry/values/point3d.h"
#include "model/core/model_element.h"

namespace logic_model {

class BeamProfile;

class ObjectGuidedBy2Points : public ModelElement {
public:
    virtual BeamProfile* getProfile() = 0;
    virtual double getWidth() const = 0;
    virtual double getHeight() const = 0;
    virtual double getLength() const = 0;
    virtual void setLocalTransform(const math::geometry3D::Affine& transform) = 0;
    // The guide points in global coordinates.
    virtual math::geometry3D::Point getStartPoint() const = 0;
    virtual math::geometry3D::Point getEndPoint() const = 0;
    // Move one end; the other stays where it is in global coordinates.
    virtual void setStartPoint(const math::geometry3D::Point& p);
    virtual void setEndPoint(const math::geometry3D::Point& p);
    // Re-places the element between two global points.
    virtual void setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end) = 0;

protected:
    explicit ObjectGuidedBy2Points(ModelElement* parent = nullptr);
    ObjectGuidedBy2Points(const ObjectGuidedBy2Points&) = default;
    ObjectGuidedBy2Points& operator=(const ObjectGuidedBy2Points&) = default;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
    }
};

}  // namespace logic_model
