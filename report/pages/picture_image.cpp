/*
 * Makes a pixel buffer into an image primitive at the origin, which takes its size from
 * pictureExtent.
 */
#include "report/pages/picture_image.h"

namespace logic_model {
namespace report {

math::Extent pictureExtent(const PixelBuffer& pixels)
{
    // Rows are the picture's height, a row's length its width.
    const int width = pixels.getHeight();
    const int height = pixels.getWidth();
    // Must stay ahead of the division and the casts to unsigned, which zero or negative sizes
    // would upset.
    if (width <= 0 || height <= 0)
        return math::Extent();
    const unsigned q = kPictureHeight * static_cast<unsigned>(width) / static_cast<unsigned>(height);
    return math::Extent(0.0, 0.0, q, kPictureHeight, 0.0, 0.0);
}

View2D::Image2D pictureImage(const PixelBuffer& pixels)
{
    View2D::Image2D image(math::geometry2D::Point(0.0, 0.0), pixels);
    const math::Extent extent = pictureExtent(pixels);
    image.setSize(extent.width(), extent.height());
    return image;
}

}  // namespace report
}  // namespace logic_model
