#pragma once
// The picture of a 3D report as one image primitive: anchored at (0, 0),
// 5000 model units high whatever its resolution, as wide as its proportions
// ask. A picture without pixels has no size.
#include "geometry/values/extent.h"
#include "view2d/framework/image_2d.h"
#include "view2d/framework/pixel_buffer.h"

namespace logic_model {
namespace report {

constexpr unsigned kPictureHeight = 5000;

// (0, 0)-(5000 x width / height truncated, 5000); the zero box without pixels.
math::Extent pictureExtent(const PixelBuffer& pixels);
View2D::Image2D pictureImage(const PixelBuffer& pixels);

}  // namespace report
}  // namespace logic_model
