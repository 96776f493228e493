#pragma once
// An element placed by a polyline of guide points held in its own frame (the
// basement plates). The first point added becomes the origin of the frame.
#include <vector>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/model_element.h"

namespace logic_model {

class ObjectGuidedByNPoints : public ModelElement {
public:
    explicit ObjectGuidedByNPoints(ModelElement* parent = nullptr);
    // Points taken as they are, already in the element's frame; no parent.
    explicit ObjectGuidedByNPoints(const std::vector<math::geometry3D::Point>& points);
    ObjectGuidedByNPoints(const ObjectGuidedByNPoints& other) = default;
    ObjectGuidedByNPoints& operator=(const ObjectGuidedByNPoints& other) = default;

    math::geometry3D::Affine localTransform() const override { return localFrame; }
    // Replaces the frame without an update bracket.
    virtual void setLocalTransform(const math::geometry3D::Affine& transform);

    void clearPoints() { guidePoints.clear(); }
    // Adds a point given in the parent's frame, dropped onto the plan (y = 0).
    void addPoint(math::geometry3D::Point p);
    // Appends the guide points placed in the parent's frame.
    void getTransformedPoints(std::vector<math::geometry3D::Point>& out) const;
    // The guide point in global coordinates; the origin for an index past the points.
    math::geometry3D::Point getGlobalPoint(unsigned index) const;
    int getPointCount() const { return static_cast<int>(guidePoints.size()); }
    // The guide points in the element's own frame.
    const std::vector<math::geometry3D::Point>& getPoints() const { return guidePoints; }

private:
    math::geometry3D::Affine localFrame;
    std::vector<math::geometry3D::Point> guidePoints;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("localFrame", localFrame);
        ar& boost::serialization::make_nvp("guidePoints", guidePoints);
    }
};

}  // namespace logic_model
