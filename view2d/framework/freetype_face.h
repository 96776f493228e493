#pragma once
// One font file opened with FreeType: glyph bitmaps in pixels for the texture
// fonts and glyph outlines in em units for the polygon fonts. Needs no GL.
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/text_style.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Text {

// A glyph's coverage, one alpha byte per pixel, top row first.
struct BitmapGlyph {
    int width = 0;     // black box, pixels
    int rows = 0;
    int left = 0;      // black box origin relative to the pen, y up
    int top = 0;
    int advanceX = 0;  // whole pixels
    int advanceY = 0;
    std::vector<unsigned char> alpha;
};

// A glyph's closed contours and metrics in em units (1.0 = the em square).
struct OutlineGlyph {
    double width = 0.0;  // black box
    double height = 0.0;
    double originX = 0.0;
    double originY = 0.0;
    double advanceX = 0.0;
    double advanceY = 0.0;
    std::vector<std::vector<math::geometry2D::Point>> contours;
};

class FreeTypeFace {
public:
    // The face that fontconfig finds for the style's family, weight and slant,
    // or the fallback family when that file cannot be read; null when neither.
    static std::unique_ptr<FreeTypeFace> open(const TextStyle& style);
    // The face inside the file; null when it cannot be read.
    static std::unique_ptr<FreeTypeFace> openFile(const std::string& path, int index);

    // Only open() makes faces; the key keeps others from making empty ones.
    class Key {
        friend class FreeTypeFace;
        Key() = default;
    };
    explicit FreeTypeFace(Key) {}
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    std::string familyName() const;

    // The glyph rendered for a cell height in pixels (ascender to descender,
    // as a window-system font of that height measures it). A code point the
    // face lacks gives the face's missing-glyph box. False when FreeType fails.
    bool bitmapGlyph(char32_t code, int cellHeight, BitmapGlyph* out);
    // The glyph's outline flattened into polygons.
    bool outlineGlyph(char32_t code, OutlineGlyph* out);

private:
    bool load(const std::string& path, int index);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    int cellHeight_ = 0;
};

}  // namespace Text
