#pragma once
#include <string>

#include <boost/serialization/export.hpp>

#include "view2d/framework/point_2d.h"
#include "view2d/framework/text_style.h"

namespace View2D {

// A text at an anchor (its reference point; where the text sits around it is
// the alignment's business). UTF-8, lines separated by CR LF.
class Label2D : public Point2D {
public:
    static constexpr unsigned char kRunsAlongItsMember = 1;

    Label2D() = default;
    Label2D(const Label2D&) = default;
    Label2D& operator=(const Label2D&) = default;

    int getTypeId() const override { return kLabel2D; }
    // Moves the anchor; unless the size is fixed, the scale follows the
    // transform's x-axis scale factor. Angle, alignment and style stay.
    void transform(const math::geometry2D::Affine& a) override;
    // From the anchor to the anchor plus the text's size in drawing units
    // (Text::drawnTextSize), whatever the alignment and angle.
    math::Extent getExtent() const override;
    std::unique_ptr<BaseObject2D> clone() const override { return std::make_unique<Label2D>(*this); }

    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }
    void setAngle(double degrees) { angle_ = degrees; }
    double getAngle() const { return angle_; }
    void setHorizontalAlignment(int alignment) { horizontalAlignment_ = alignment; }
    int getHorizontalAlignment() const { return horizontalAlignment_; }
    void setVerticalAlignment(int alignment) { verticalAlignment_ = alignment; }
    int getVerticalAlignment() const { return verticalAlignment_; }
    void setTextStyle(const TextStyle& style) { style_ = style; }
    // The stored style with its height times the scale, rounded with ties
    // going down (16 x 0.15625 = 2.5 gives 2).
    TextStyle getTextStyle() const;
    void setScale(double scale) { scale_ = scale; }
    double getScale() const { return scale_; }
    void setFixedSize(bool fixed) { fixedSize_ = fixed; }
    bool isFixedSize() const { return fixedSize_; }

    // Carried and copied with the label; axis views set the first flag, and
    // a member's mark that runs along its member (a rafter's) sets the
    // second to kRunsAlongItsMember, so that a sheet may slide it along the
    // member. Nothing draws or writes them.
    void setFlags(unsigned char first, unsigned char second)
    {
        flag1_ = first;
        flag2_ = second;
    }
    unsigned char getFirstFlag() const { return flag1_; }
    unsigned char getSecondFlag() const { return flag2_; }
    void setSecondColor(const Color& color) { color2_ = color; }
    const Color& getSecondColor() const { return color2_; }

private:
    std::string text_;
    double angle_ = 0.0;
    int horizontalAlignment_ = 2;
    int verticalAlignment_ = 2;
    unsigned char flag1_ = 0;
    unsigned char flag2_ = 0;
    Color color2_;
    TextStyle style_;
    double scale_ = 1.0;
    bool fixedSize_ = false;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("Point2D", boost::serialization::base_object<Point2D>(*this));
        ar& boost::serialization::make_nvp("text", text_);
        ar& boost::serialization::make_nvp("angle", angle_);
        ar& boost::serialization::make_nvp("horizontalAlignment", horizontalAlignment_);
        ar& boost::serialization::make_nvp("verticalAlignment", verticalAlignment_);
        ar& boost::serialization::make_nvp("flag1", flag1_);
        ar& boost::serialization::make_nvp("flag2", flag2_);
        ar& boost::serialization::make_nvp("color2", color2_);
        ar& boost::serialization::make_nvp("style", style_);
        ar& boost::serialization::make_nvp("scale", scale_);
        ar& boost::serialization::make_nvp("fixedSize", fixedSize_);
    }
};

}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Label2D, 0)
BOOST_CLASS_EXPORT_KEY(View2D::Label2D)
