#pragma once
// An OpenGL context that renders into memory: software Mesa (OSMesa), RGBA
// colour with a 24-bit depth buffer. It needs no display, so tests, benchmarks
// and report pictures can draw anywhere.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class OffscreenGlContext {
public:
    // Creates the context and its buffer. A context that could not be made
    // answers false to isValid and ignores makeCurrent.
    OffscreenGlContext(int width, int height);
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    bool isValid() const;
    // Binds the context and its buffer to the calling thread and sets the
    // viewport to the whole buffer. False when that failed.
    bool makeCurrent();

    bool isCurrent() const;
    // Leaves no OSMesa context current when this one was.
    void release();

    int width() const { return width_; }
    int height() const { return height_; }

    // An opaque token that names this context (for caches of GL objects).
    const void* token() const { return this; }

    // The colour buffer after glFinish: 4 bytes per pixel in red, green, blue,
    // alpha order, bottom row first (the GL convention). Zeros while another
    // context is current.
    std::vector<std::uint8_t> readRgba();
    // One pixel of readRgba's buffer; x to the right, y upwards from the bottom row.
    struct Rgba {
        std::uint8_t r, g, b, a;
    };
    Rgba pixel(int x, int y);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
};

}  // namespace platform
