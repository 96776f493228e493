#pragma once
// The distance between two points. Its text is always the value in whole
// millimetres; the setters that move a point bring it up to date.
#include <string>

#include <boost/serialization/export.hpp>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "view2d/annotations/dimension.h"

namespace View2D {
namespace Service {

class LineDimension : public Dimension {
public:
    explicit LineDimension(bool userDefined);
    LineDimension(const math::geometry2D::Point& first, const math::geometry2D::Point& second, bool userDefined);
    LineDimension(const LineDimension&) = default;
    LineDimension& operator=(const LineDimension&) = default;

    // The length of second - first.
    double getValue() const override;
    std::string getText() const override { return text_; }
    int getKind() const override { return kLineDimension; }
    std::unique_ptr<Dimension> clone() const override;

    math::geometry2D::Point getFirstPoint() const { return first_; }
    math::geometry2D::Point getSecondPoint() const { return second_; }
    math::geometry2D::Point getOffsetPoint() const { return offset_; }
    // Each recomputes the text through getValue, so a derived rule applies.
    void setFirstPoint(const math::geometry2D::Point& p);
    void setSecondPoint(const math::geometry2D::Point& p);
    void setPoints(const math::geometry2D::Point& first, const math::geometry2D::Point& second);
    // These leave the text as it is.
    void setOffsetPoint(const math::geometry2D::Point& p) { offset_ = p; }
    void setFlipped(bool flipped) { flipped_ = flipped ? 1 : 0; }
    bool isFlipped() const { return flipped_ != 0; }
    // The tier of the dimension line: 40 pixels per tier off the measured points.
    void setMode(int mode) { mode_ = mode; }
    int getMode() const { return mode_; }

    // After a load: archives of versions 0 and 1 carried the points only as
    // 3D points (version 1 the offset point too); the text is recomputed.
    void onAfterLoad(unsigned version);

protected:
    void refreshText();

private:
    math::geometry2D::Point first_;
    math::geometry2D::Point second_;
    int mode_ = 1;
    math::geometry2D::Point offset_;
    unsigned char flipped_ = 0;
    std::string text_;
    // The points as old archives stored them; read only by onAfterLoad.
    math::geometry3D::Point storedFirst_;
    math::geometry3D::Point storedSecond_;
    math::geometry3D::Point storedOffset_;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("Dimension", boost::serialization::base_object<Dimension>(*this));
        ar& boost::serialization::make_nvp("first", first_);
        ar& boost::serialization::make_nvp("second", second_);
        ar& boost::serialization::make_nvp("mode", mode_);
        ar& boost::serialization::make_nvp("offset", offset_);
        ar& boost::serialization::make_nvp("flipped", flipped_);
        ar& boost::serialization::make_nvp("text", text_);
        ar& boost::serialization::make_nvp("storedFirst", storedFirst_);
        ar& boost::serialization::make_nvp("storedSecond", storedSecond_);
        ar& boost::serialization::make_nvp("storedOffset", storedOffset_);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(LineDimension)
};

}  // namespace Service
}  // namespace View2D

// Version 2 and later keep the 2D points they store.
BOOST_CLASS_VERSION(View2D::Service::LineDimension, 2)
BOOST_CLASS_EXPORT_KEY(View2D::Service::LineDimension)
TARVEL_SERVICE_OBJECT_LOADS_FROM_FLAG_CONSTRUCTOR(View2D::Service::LineDimension)
