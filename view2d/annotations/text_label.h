#pragma once
// A free text on a drawing: the label tool's, the area labels' and the beam
// labels of the row-layout sheets (which synchronisers keep up to date).
#include <string>

#include <boost/serialization/export.hpp>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "view2d/annotations/service_object.h"
#include "view2d/framework/color.h"
#include "view2d/framework/primitive_serialization.h"
#include "view2d/framework/text_style.h"

namespace View2D {
namespace Service {

class TextLabel : public ServiceObject {
public:
    explicit TextLabel(bool userDefined);
    TextLabel(const TextLabel&) = default;
    TextLabel& operator=(const TextLabel&) = default;

    // UTF-8, lines separated by CR LF.
    std::string getText() const { return text_; }
    void setText(const std::string& text) { text_ = text; }
    math::geometry2D::Point getPosition() const { return position_; }
    void setPosition(const math::geometry2D::Point& p) { position_ = p; }
    // Degrees.
    double getAngle() const { return angle_; }
    void setAngle(double angle) { angle_ = angle; }
    // The codes of Label2D: 0 the text ends at the position, 1 centred, 2 starts at it.
    int getHorizontalAlignment() const { return horizontalAlignment_; }
    void setHorizontalAlignment(int a) { horizontalAlignment_ = a; }
    int getVerticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(int a) { verticalAlignment_ = a; }
    const Color& getColor() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    TextStyle getTextStyle() const { return style_; }
    void setTextStyle(const TextStyle& style) { style_ = style; }

    // Versions 0 and 1 kept the position only as a 3D point.
    void onAfterLoad(unsigned version);

private:
    std::string text_;
    math::geometry2D::Point position_;
    double angle_ = 0.0;
    int horizontalAlignment_ = 2;
    int verticalAlignment_ = 2;
    Color color_ = Color::black();
    TextStyle style_;
    math::geometry3D::Point storedPosition_;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("ServiceObject", boost::serialization::base_object<ServiceObject>(*this));
        ar& boost::serialization::make_nvp("text", text_);
        ar& boost::serialization::make_nvp("position", position_);
        ar& boost::serialization::make_nvp("angle", angle_);
        ar& boost::serialization::make_nvp("horizontalAlignment", horizontalAlignment_);
        ar& boost::serialization::make_nvp("verticalAlignment", verticalAlignment_);
        ar& boost::serialization::make_nvp("color", color_);
        ar& boost::serialization::make_nvp("style", style_);
        ar& boost::serialization::make_nvp("storedPosition", storedPosition_);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(TextLabel)
};

}  // namespace Service
}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Service::TextLabel, 2)
BOOST_CLASS_EXPORT_KEY(View2D::Service::TextLabel)
TARVEL_SERVICE_OBJECT_LOADS_FROM_FLAG_CONSTRUCTOR(View2D::Service::TextLabel)
