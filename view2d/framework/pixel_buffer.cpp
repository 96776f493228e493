/*
 * Sizes a zeroed pixel block, refusing sizes whose byte count would pass the limit.
 */
#include "view2d/framework/pixel_buffer.h"

bool PixelBuffer::byteCountOf(long long rows, long long rowLength, long long bytesPerPixel, std::size_t* count)
{
    if (rows < 0 || rowLength < 0 || bytesPerPixel < 0)
        return false;
    const long long limit = static_cast<long long>(kMaxBytes);
    // Dividing the limit avoids an overflowing product: 16384 rows allow at most 65536 pixels
    // each.
    if (rows != 0 && rowLength > limit / rows)
        return false;
    const long long pixels = rows * rowLength;
    if (bytesPerPixel != 0 && pixels > limit / bytesPerPixel)
        return false;
    *count = static_cast<std::size_t>(pixels * bytesPerPixel);
    return true;
}

void PixelBuffer::resize(int rows, int rowLength, int bytesPerPixel)
{
    rows_ = rows > 0 ? rows : 0;
    rowLength_ = rowLength > 0 ? rowLength : 0;
    bytesPerPixel_ = bytesPerPixel > 0 ? bytesPerPixel : 0;
    std::size_t count = 0;
    if (!byteCountOf(rows_, rowLength_, bytesPerPixel_, &count)) {
        // Too large a picture becomes an empty one but keeps its bytes per pixel.
        rows_ = rowLength_ = 0;
        count = 0;
    }
    // Swapping releases the old capacity, which assign could keep.
    std::vector<unsigned char>(count, 0).swap(data_);
}
