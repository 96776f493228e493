#pragma once
#include <vector>

#include <boost/serialization/export.hpp>

#include "view2d/framework/polyline_2d.h"

namespace View2D {

// A closed outline (the last point joins the first; a repeated closing point
// is allowed), optionally filled. Its fill is drawn from a triangle list
// computed once by triangulate(true).
class Polygon2D : public Polyline2D {
public:
    Polygon2D() = default;
    Polygon2D(const Color& color, bool filled, double lineWidth, int stipple)
        : Polyline2D(color, lineWidth, stipple), filled_(filled)
    {
    }
    Polygon2D(const Polygon2D&) = default;
    Polygon2D& operator=(const Polygon2D&) = default;

    int getTypeId() const override { return kPolygon2D; }
    std::unique_ptr<BaseObject2D> clone() const override { return std::make_unique<Polygon2D>(*this); }

    void setFillColor(const Color& color) { fillColor_ = color; }
    const Color& getFillColor() const { return fillColor_; }
    void setFilled(bool filled) { filled_ = filled; }
    bool isFilled() const { return filled_; }

    // On: drops repeated consecutive points and a closing repeat, makes the
    // outline counter-clockwise and triangulates it; a self-crossing outline,
    // or one the triangulator gives nothing for, stays untriangulated (and is
    // filled as one GL polygon). Off: forgets the triangles.
    void triangulate(bool on);
    bool isTriangulated() const { return triangulated_; }
    // Three 0-based point numbers per triangle.
    const std::vector<int>& getTriangles() const { return triangles_; }

    // Whether the triangle list names only existing points, three per triangle.
    bool trianglesFitPoints() const;

private:
    Color fillColor_;
    bool filled_ = false;
    bool triangulated_ = false;
    std::vector<int> triangles_;

    // A stored triangle list that does not fit the stored points (a damaged
    // file) is dropped: the polygon loads untriangulated.
    void onAfterLoad(unsigned version);

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("Polyline2D", boost::serialization::base_object<Polyline2D>(*this));
        ar& boost::serialization::make_nvp("fillColor", fillColor_);
        ar& boost::serialization::make_nvp("filled", filled_);
        ar& boost::serialization::make_nvp("triangulated", triangulated_);
        ar& boost::serialization::make_nvp("triangles", triangles_);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Polygon2D)
};

}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Polygon2D, 0)
BOOST_CLASS_EXPORT_KEY(View2D::Polygon2D)
