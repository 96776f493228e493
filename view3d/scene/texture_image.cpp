/*
 * Turns the bytes of a picture file into 8-bit RGBA with the top row first. readTextureImage loads
 * the whole file and picks the decoder by the PNG signature, with TGA as the fallback. Both
 * decoders check the picture size before allocating pixels, and set the image's width and height
 * once decoding has succeeded, so a failure returns an empty image with the reason in error.
 */
#include "view3d/scene/texture_image.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

namespace View3D {

namespace {

// Pictures beyond this side are refused rather than allocated: no texture of
// a house needs them and GL implementations cap far lower.
constexpr int kMaxSide = 16384;

TextureImage decodePng(const std::vector<std::uint8_t>& data, std::string& error)
{
    TextureImage image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // This step reads the header alone, so the size can be checked before memory is taken for the
    // pixels.
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) {
        error = png.message;
        return image;
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        // A successful begin leaves libpng holding memory, which has to be released when the read
        // is abandoned.
        png_image_free(&png);
        error = "picture size out of range";
        return image;
    }
    // The format must be set before PNG_IMAGE_SIZE, which works the byte count out from it. RGBA
    // makes libpng convert palettes, grey and missing alpha to four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means tightly packed rows with the top one first, the order TextureImage
    // promises.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return image;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba = std::move(pixels);
    return image;
}

}  // namespace

TextureImage decodeTga(const std::vector<std::uint8_t>& data, std::string& error)
{
    TextureImage image;
    if (data.size() < 18) {
        error = "TGA header cut short";
        return image;
    }
    const int idLength = data[0];
    const int colourMapType = data[1];
    const int type = data[2];
    // Sizes are stored low byte first: bytes 0x00, 0x04 give 1024.
    const int width = data[12] | (data[13] << 8);
    const int height = data[14] | (data[15] << 8);
    const int bits = data[16];
    const bool topFirst = (data[17] & 0x20) != 0;
    if (colourMapType != 0 || (type != 2 && type != 10) || (bits != 24 && bits != 32)) {
        error = "TGA kind not supported";
        return image;
    }
    // Checked before the reserve below: at the limit the pixels take 16384 * 16384 * 4 bytes,
    // which is 1 GiB.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "picture size out of range";
        return image;
    }
    const std::size_t bytes = static_cast<std::size_t>(bits / 8);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> bgra;  // file order: blue, green, red(, alpha)
    bgra.reserve(count * 4);
    // The id field lies between the header and the pixels and is skipped by its length.
    std::size_t at = 18 + static_cast<std::size_t>(idLength);
    // Does no bounds check of its own; a caller must first make sure that a whole pixel is left at
    // from.
    auto pushPixel = [&](std::size_t from) {
        bgra.push_back(data[from]);
        bgra.push_back(data[from + 1]);
        bgra.push_back(data[from + 2]);
        bgra.push_back(bytes == 4 ? data[from + 3] : 255);
    };
    // Ends when the picture is full or the data runs out; the length check after the loop tells
    // the two apart.
    while (bgra.size() < count * 4) {
        if (type == 2) {
            if (at + bytes > data.size())
                break;
            pushPixel(at);
            at += bytes;
            continue;
        }
        if (at >= data.size())
            break;
        const int packet = data[at++];
        // The low seven bits hold the run less one. 0x83 repeats one stored pixel four times,
        // while 0x03 is followed by four separate pixels.
        const std::size_t run = static_cast<std::size_t>(packet & 0x7F) + 1;
        if (packet & 0x80) {
            if (at + bytes > data.size())
                break;
            // A run reaching past the last pixel is cut there, so bgra does not grow beyond the
            // picture.
            for (std::size_t i = 0; i < run && bgra.size() < count * 4; ++i)
                pushPixel(at);
            at += bytes;
        } else {
            for (std::size_t i = 0; i < run && bgra.size() < count * 4; ++i) {
                // Leaves the inner loop alone. Less than a pixel is left by then, so the outer
                // loop stops without adding more.
                if (at + bytes > data.size())
                    break;
                pushPixel(at);
                at += bytes;
            }
        }
    }
    if (bgra.size() < count * 4) {
        error = "TGA pixels cut short";
        return image;
    }
    image.width = width;
    image.height = height;
    image.rgba.resize(count * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        // A file stored bottom row first is turned over: with height 4, row 0 is taken from row 3.
        const int source = topFirst ? row : height - 1 - row;
        const std::uint8_t* in = &bgra[static_cast<std::size_t>(source) * rowBytes];
        std::uint8_t* out = &image.rgba[static_cast<std::size_t>(row) * rowBytes];
        for (int x = 0; x < width; ++x) {
            out[4 * x] = in[4 * x + 2];
            out[4 * x + 1] = in[4 * x + 1];
            out[4 * x + 2] = in[4 * x];
            out[4 * x + 3] = in[4 * x + 3];
        }
    }
    return image;
}

TextureImage readTextureImage(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "file cannot be opened";
        return {};
    }
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const std::uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is checked first so that the comparison does not read past a short file. TGA has
    // no mark at its start, so anything else goes to its decoder, whose header checks refuse
    // foreign data.
    if (data.size() >= 8 && std::equal(pngSignature, pngSignature + 8, data.begin()))
        return decodePng(data, error);
    return decodeTga(data, error);
}

}  // namespace View3D
