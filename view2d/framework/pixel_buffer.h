#pragma once
// A raw picture moving between the 3D view and the 2D world: a block of pixel
// bytes with two sizes and a byte count per pixel, without any notion of
// colour order (its users agree on blue-green-red-alpha, bottom row first).
#include <cstddef>
#include <stdexcept>
#include <vector>

#include <boost/serialization/binary_object.hpp>

#include "model/core/serialization_support.h"

// The first size is the number of pixel rows and the second the number of
// pixels per row: the off-screen 3D picture allocates (rows, row length, 4),
// the renderer uploads a texture of width getHeight and height getWidth.
class PixelBuffer {
public:
    PixelBuffer() = default;

    // Frees the old block and allocates rows x rowLength x bytesPerPixel bytes
    // (zeroed; the caller fills them). Negative sizes count as 0.
    void resize(int rows, int rowLength, int bytesPerPixel);

    unsigned char* getData() { return data_.empty() ? nullptr : data_.data(); }
    const unsigned char* getPixels() const { return data_.empty() ? nullptr : data_.data(); }
    // The number of pixel rows.
    int getWidth() const { return rows_; }
    // The number of pixels per row.
    int getHeight() const { return rowLength_; }
    int getBytesPerPixel() const { return bytesPerPixel_; }
    std::size_t getByteSize() const { return data_.size(); }

    bool operator==(const PixelBuffer& o) const
    {
        return rows_ == o.rows_ && rowLength_ == o.rowLength_ && bytesPerPixel_ == o.bytesPerPixel_ &&
               data_ == o.data_;
    }

    // The largest picture a stored buffer may claim (a 16k x 16k RGBA picture),
    // so a damaged file cannot ask for an absurd allocation.
    static constexpr std::size_t kMaxBytes = std::size_t(16384) * 16384 * 4;
    // The byte count of the sizes, or none when a size is negative or the
    // count exceeds kMaxBytes.
    static bool byteCountOf(long long rows, long long rowLength, long long bytesPerPixel, std::size_t* count);

private:
    std::vector<unsigned char> data_;
    int bytesPerPixel_ = 3;
    int rows_ = 0;
    int rowLength_ = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        ar& boost::serialization::make_nvp("bytesPerPixel", bytesPerPixel_);
        ar& boost::serialization::make_nvp("rows", rows_);
        ar& boost::serialization::make_nvp("rowLength", rowLength_);
        ar& boost::serialization::make_nvp(
            "pixels", boost::serialization::make_binary_object(const_cast<unsigned char*>(data_.data()), data_.size()));
    }
    // A stored picture whose sizes are negative or absurd is a damaged file:
    // the load fails rather than allocate what the sizes claim.
    template <class Archive>
    void load(Archive& ar, const unsigned int)
    {
        int bytesPerPixel = 0, rows = 0, rowLength = 0;
        ar& boost::serialization::make_nvp("bytesPerPixel", bytesPerPixel);
        ar& boost::serialization::make_nvp("rows", rows);
        ar& boost::serialization::make_nvp("rowLength", rowLength);
        std::size_t count = 0;
        if (!byteCountOf(rows, rowLength, bytesPerPixel, &count))
            throw std::runtime_error("PixelBuffer: damaged picture sizes");
        std::vector<unsigned char> data(count, 0);
        ar& boost::serialization::make_nvp("pixels", boost::serialization::make_binary_object(data.data(), count));
        data_.swap(data);
        bytesPerPixel_ = bytesPerPixel;
        rows_ = rows;
        rowLength_ = rowLength;
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};
