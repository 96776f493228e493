#pragma once
// A strip foundation: a straight box placed by two guide points, with a width,
// a height and a sideways offset of its body from the guide line.
//
// Band frame: local x runs across the band from 0 to width, y up from 0 to
// height, z along the band from 0 to length. The guide line lies at
// x = width / 2 + offset, y = 0. Guide points are global; the band keeps its
// frame in its parent's (the basement's) coordinates, like walls and beams.
#include <boost/serialization/export.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/object_guided_by_2_points.h"
#include "model/core/serialization_support.h"
#include "model/walls/beam_profile.h"

namespace logic_model {

// The band frame between S and E (parent coordinates) with the guide line at
// lateral distance d: a frame point (u, v, w) lands at S + (u - d) x + v y + w z,
// z the unit direction S -> E, y up, x = y cross z.
math::geometry3D::Affine bandTransform(const math::geometry3D::Point& start, const math::geometry3D::Point& end,
                                       double distance);

class BasementBand : public ObjectGuidedBy2Points {
public:
    // Identity frame, no length, no offset; width and height from the
    // project's foundation settings as they are now.
    explicit BasementBand(ModelElement* parent = nullptr);
    // No parent: turned by angle (degrees) about the vertical, then moved to position.
    BasementBand(const math::geometry3D::Vector& position, double angle, double length);
    BasementBand(const BasementBand& other);
    BasementBand& operator=(const BasementBand& other);
    ~BasementBand() override;

    math::geometry3D::Affine localTransform() const override { return transform; }

    // --- ObjectGuidedBy2Points
    // A band has no section of its own: an empty default profile.
    BeamProfile* getProfile() override { return &noSection; }
    double getWidth() const override { return width; }
    double getHeight() const override { return height; }
    double getLength() const override { return length; }
    // In an update bracket on the band.
    void setLocalTransform(const math::geometry3D::Affine& t) override;
    math::geometry3D::Point getStartPoint() const override;
    math::geometry3D::Point getEndPoint() const override;
    // Global points, taken into the parent's frame; the band's body is placed
    // around the line between them. In one update bracket.
    void setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end) override;

    double getOffset() const { return offset; }
    // Each in an update bracket; the frame stays, so the guide points follow
    // the new width / 2 + offset.
    void setOffset(double value);
    void setWidth(double value);
    void setHeight(double value);
    // From the side at local x = 0 to the guide line, and from the guide line
    // to the side at local x = width.
    double getRightWidth() const { return width / 2.0 + offset; }
    double getLeftWidth() const { return width / 2.0 - offset; }
    // New widths on either side of the guide line, which stays where it is.
    void setWidths(double left, double right);

private:
    math::geometry3D::Point guidePointAt(double z) const;

    math::geometry3D::Affine transform;
    double length = 0.0;
    double offset = 0.0;
    double width = 0.0;
    double height = 0.0;
    BeamProfile noSection;  // what getProfile hands out; not stored

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ObjectGuidedBy2Points",
                                           boost::serialization::base_object<ObjectGuidedBy2Points>(*this));
        ar& boost::serialization::make_nvp("transform", transform);
        ar& boost::serialization::make_nvp("length", length);
        ar& boost::serialization::make_nvp("offset", offset);
        ar& boost::serialization::make_nvp("width", width);
        ar& boost::serialization::make_nvp("height", height);
    }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::BasementBand, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::BasementBand)
