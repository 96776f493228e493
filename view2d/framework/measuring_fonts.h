#pragma once
// The fonts a thread with no GL context measures texts with: the worker
// threads that lay out pages side by side. They hold glyph metrics only and
// are never drawn, so each thread can have a set of its own and measure
// without taking a lock per text.
#include <memory>
#include <mutex>
#include <vector>

#include "view2d/framework/gl_font.h"
#include "view2d/framework/text_style.h"

namespace Text {

class MeasuringFonts {
public:
    // The font the text manager selects for the style in the mode: a
    // texture font in screen mode; in world mode a polygon font, a new
    // height of a face being a clone of that face's first polygon font, so
    // a text measures here exactly as it measures with the manager's fonts.
    GLFont& select(const TextStyle& style, bool screenMode);

private:
    std::vector<std::unique_ptr<GLFont>> polygonFonts_;
    std::vector<std::unique_ptr<GLFont>> textureFonts_;
};

// Sets of measuring fonts kept between the runs of worker threads: the
// workers of one operation live only as long as it, and the glyphs their
// fonts have built would otherwise be built again by the next operation's.
class MeasuringFontsShelf {
public:
    // A set for the calling thread: one put back earlier, else a new one.
    std::unique_ptr<MeasuringFonts> take();
    void putBack(std::unique_ptr<MeasuringFonts> fonts);

private:
    std::mutex guard_;
    std::vector<std::unique_ptr<MeasuringFonts>> spare_;
};

}  // namespace Text
