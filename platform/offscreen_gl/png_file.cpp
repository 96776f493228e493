/*
 * Turns a bottom-up RGBA buffer into a PNG file. writeRgbaPng checks the size, opens the file and
 * builds a table of row pointers in reverse order; writeRows feeds that table to libpng, so the
 * picture is flipped without copying its pixels.
 */
#include "platform/offscreen_gl/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace platform {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors by longjmp; the writer keeps no C++ objects with
// destructors alive between setjmp and the calls that may jump.
bool writeRows(std::FILE* file, int width, int height, const std::vector<png_bytep>& rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // setjmp returns 0 at first; an error in a later libpng call comes back here with a non-zero
    // value, and both structs are freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writeRgbaPng(const std::filesystem::path& path, int width, int height,
                  const std::vector<std::uint8_t>& bottomUpRgba)
{
    // The row pointers below rely on the exact size: a 2 x 3 picture needs 24 bytes.
    if (width <= 0 || height <= 0 ||
        bottomUpRgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
        return false;
    // A folder that could not be created shows up as fopen failing, so this code is not looked at.
    std::error_code ignored;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ignored);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    const std::size_t stride = static_cast<std::size_t>(width) * 4u;
    for (int row = 0; row < height; ++row) {
        // With width 2 and height 3 the stride is 8: PNG row 0 takes source row 2 at byte 16, and
        // PNG row 2 takes source row 0 at byte 0.
        const std::size_t sourceRow = static_cast<std::size_t>(height - 1 - row);
        rows[static_cast<std::size_t>(row)] = const_cast<png_bytep>(bottomUpRgba.data() + sourceRow * stride);
    }
    return writeRows(file.get(), width, height, rows);
}

}  // namespace platform
