#pragma once
// A taken 3D picture: the camera it was rendered from and its pixels
// (blue-green-red-alpha rows, bottom row first). Picture reports keep one.
#include "model/core/serialization_support.h"
#include "model/core/snap3d_params.h"
#include "view2d/framework/pixel_buffer.h"

namespace View3D {

class Snap3D {
public:
    Snap3D() = default;
    Snap3D(const Snap3DParams& params, const PixelBuffer& image) : params_(params), image_(image) {}

    const Snap3DParams& getParams() const { return params_; }
    void setParams(const Snap3DParams& params) { params_ = params; }
    const PixelBuffer& getImage() const { return image_; }
    PixelBuffer& getImage() { return image_; }

    // In pixels: a row's length, and the number of rows.
    int getPixelWidth() const { return image_.getHeight(); }
    int getPixelHeight() const { return image_.getWidth(); }

private:
    Snap3DParams params_;
    PixelBuffer image_;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("params", params_);
        ar& boost::serialization::make_nvp("image", image_);
    }
};

}  // namespace View3D

BOOST_CLASS_VERSION(View3D::Snap3D, 0)
