#pragma once
// Pictures for textures, read from the files the texture settings name:
// PNG (libpng) and uncompressed or run-length TGA, the two kinds the settings
// page offers.
#include <cstdint>
#include <string>
#include <vector>

namespace View3D {

// 8-bit RGBA, top row first. Empty when the file could not be read.
struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// Reads a PNG or TGA file, told apart by its contents. On failure the image
// is empty and error says why.
TextureImage readTextureImage(const std::string& path, std::string& error);

// Reads TGA data of image types 2 (true colour) and 10 (run-length true
// colour) at 24 or 32 bits per pixel.
TextureImage decodeTga(const std::vector<std::uint8_t>& data, std::string& error);

}  // namespace View3D
