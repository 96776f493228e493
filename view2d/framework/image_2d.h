#pragma once
#include <boost/serialization/export.hpp>

#include "view2d/framework/pixel_buffer.h"
#include "view2d/framework/point_2d.h"

namespace View2D {

// A picture with its lower-left corner at the anchor: 4 bytes per pixel in
// blue-green-red-alpha order, rows bottom-up, as the 3D view reads its frames.
class Image2D : public Point2D {
public:
    Image2D() = default;
    // The anchor floored; black, width 1; the pixels copied. The size in
    // model units stays 0 x 0 until setSize.
    Image2D(const math::geometry2D::Point& anchor, const PixelBuffer& pixels);
    Image2D(const Image2D&) = default;
    Image2D& operator=(const Image2D&) = default;

    int getTypeId() const override { return kImage2D; }
    // Moves the anchor and scales width and height by the x-axis scale
    // factor; the picture stays axis-parallel.
    void transform(const math::geometry2D::Affine& a) override;
    math::Extent getExtent() const override;
    std::unique_ptr<BaseObject2D> clone() const override { return std::make_unique<Image2D>(*this); }

    const PixelBuffer& getPixels() const { return pixels_; }
    void setPixels(const PixelBuffer& pixels) { pixels_ = pixels; }
    void setSize(double width, double height)
    {
        width_ = width;
        height_ = height;
    }
    double getWidth() const { return width_; }
    double getHeight() const { return height_; }

private:
    PixelBuffer pixels_;
    double width_ = 0.0;
    double height_ = 0.0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("Point2D", boost::serialization::base_object<Point2D>(*this));
        ar& boost::serialization::make_nvp("pixels", pixels_);
        ar& boost::serialization::make_nvp("width", width_);
        ar& boost::serialization::make_nvp("height", height_);
    }
};

}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Image2D, 0)
BOOST_CLASS_EXPORT_KEY(View2D::Image2D)
