#pragma once
// The root of the eight 2D drawing primitives. Every picture of the program
// (plans, elevations, details, report sheets) is a list of them: views build
// them, the renderer draws them, report snapshots store them.
#include <list>
#include <memory>

#include <boost/shared_ptr.hpp>
#include <boost/serialization/assume_abstract.hpp>

#include "geometry/values/affine2d.h"
#include "geometry/values/extent.h"
#include "view2d/framework/color.h"
#include "view2d/framework/primitive_serialization.h"

namespace View2D {

// getTypeId codes, on which the renderer and the sheet writers switch.
enum PrimitiveType : int {
    kPoint2D = 0,
    kPolyline2D = 1,
    kPolygon2D = 2,
    kLabel2D = 3,
    kGrid2D = 4,
    kArc2D = 5,
    kImage2D = 6,
    kLine2D = 7,
};

// The result codes of testExtent.
enum ExtentTest : int {
    kOutsideExtent = 0,
    kInsideExtent = 1,
    kPartlyInsideExtent = -1,
};

class BaseObject2D {
public:
    BaseObject2D() = default;
    BaseObject2D(const Color& color, double lineWidth) : color_(color), lineWidth_(lineWidth) {}
    virtual ~BaseObject2D() = default;

    virtual int getTypeId() const = 0;
    // Changes the primitive in place.
    virtual void transform(const math::geometry2D::Affine& a) = 0;
    // The bounding box, z from 0 to 0.
    virtual math::Extent getExtent() const = 0;
    virtual std::unique_ptr<BaseObject2D> clone() const = 0;
    // kInsideExtent, kPartlyInsideExtent or kOutsideExtent, by the rule of the class.
    virtual int testExtent(const math::Extent& e) const = 0;

    void setColor(const Color& color) { color_ = color; }
    const Color& getColor() const { return color_; }
    // In pixels (glLineWidth).
    void setLineWidth(double width) { lineWidth_ = width; }
    double getLineWidth() const { return lineWidth_; }

protected:
    BaseObject2D(const BaseObject2D&) = default;
    BaseObject2D& operator=(const BaseObject2D&) = default;

    // Within e with the tolerance of math::Extent::contains.
    static bool inExtent(const math::Extent& e, const math::geometry2D::Point& p)
    {
        return e.contains(math::geometry3D::Point(p.x, p.y, 0.0));
    }

private:
    Color color_;
    double lineWidth_ = 1.0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("color", color_);
        ar& boost::serialization::make_nvp("lineWidth", lineWidth_);
    }
};

// The form in which views hand out their pictures.
using PrimitiveList = std::list<boost::shared_ptr<BaseObject2D>>;

}  // namespace View2D

BOOST_SERIALIZATION_ASSUME_ABSTRACT(View2D::BaseObject2D)
