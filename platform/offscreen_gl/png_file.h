#pragma once
// PNG files of pictures read back from a GL buffer.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// Writes 8-bit RGBA pixels (4 bytes each, rows bottom-up as GL reads them)
// into a PNG file, top row first as PNG wants it. Creates missing folders.
// False when the buffer does not hold width x height pixels or the file could
// not be written.
bool writeRgbaPng(const std::filesystem::path& path, int width, int height,
                  const std::vector<std::uint8_t>& bottomUpRgba);

}  // namespace platform
