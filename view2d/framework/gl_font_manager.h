#pragma once
// The one font manager through which the program draws GL text, on the
// thread that draws; it measures only what the window shows in pixels.
// World mode: model units, polygon fonts, texts zoom with the drawing.
// Screen mode: window pixels, texture fonts, texts keep their size.
// Texts are UTF-8; lines are separated by CR LF.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/color.h"
#include "view2d/framework/gl_font.h"
#include "view2d/framework/text_style.h"

namespace View2D {
class BatchedDrawing;
}

namespace Text {

// Alignment codes of setAlignment. Horizontal: 0 the text ends at the anchor,
// 1 centred on it, anything else starts at it. Vertical: 0 the top of the
// first line at the anchor, 1 the block centred, 2 the baseline of the last
// line on it, anything else the baseline of the first line on it.
enum TextAlignment : int {
    AlignEnd = 0,
    AlignCenter = 1,
    AlignStart = 2,
    AlignTop = 0,
    AlignMiddle = 1,
    AlignLastBaseline = 2,
};

// The shift that alignment gives a text block of width w and height h whose
// lines are L apart, in the units of the draw; in screen mode rounded down to
// whole pixels.
double horizontalAlignmentShift(int alignment, double w, bool screenMode);
double verticalAlignmentShift(int alignment, double h, double L, bool screenMode);

class GLFontManager {
public:
    static GLFontManager& Instance();

    GLFontManager(const GLFontManager&) = delete;
    GLFontManager& operator=(const GLFontManager&) = delete;

    // Screen mode with text scale 1; world mode with text scale 7.
    void setScreenMode();
    void setWorldMode();
    bool isScreenMode() const { return screenMode_; }
    void setTextScale(double scale) { textScale_ = scale; }

    // A font's display lists and textures are objects of the GL context they
    // were built in, and a name means another object (or none) in any other
    // context. So every context has fonts of its own: the manager keeps them
    // per context, by the opaque token of the context, and draws with those
    // of the context named last. Whoever makes a context current names it
    // here (null: none); the fonts of every other context stay as they are,
    // for when it is named again.
    void useContext(const void* context);
    // Deletes the fonts of the context with their GL objects: call it while
    // that context is current, before it is destroyed. When it was the one
    // named, no context is named afterwards.
    void releaseContext(const void* context);
    // The context is gone: its fonts go without a GL call.
    void forgetContext(const void* context);
    const void* deviceContext() const { return deviceContext_; }

    void setAngle(double degrees) { angle_ = degrees; }
    void setAlignment(int horizontal, int vertical)
    {
        horizontalAlignment_ = horizontal;
        verticalAlignment_ = vertical;
    }

    // Makes the font for the style current in the present mode: the same
    // style, else (world mode) a height clone of a polygon font of the same
    // face, else a new font.
    void selectFont(const TextStyle& style);

    // Switches to screen mode, measures the text with the style's texture
    // font in pixels and makes the font current before the call current
    // again: for what the window shows only. The box from (0, 0) to (width,
    // height): an empty text is 0 wide and 1 high. Sheets and world texts
    // measure through the page fonts (Text::drawnTextSize), on any thread.
    math::Extent measureScreenText(const std::string& text, const TextStyle& style);
    // Switches to screen mode and gives the box the text covers there drawn
    // with that alignment at the origin, unturned: pixels, y up.
    math::Extent screenTextBox(const std::string& text, const TextStyle& style, int horizontal, int vertical);

    // Draws the text with the current font at the model-view origin, with
    // the current angle and alignment. Without a current font nothing is drawn.
    void drawText(const std::string& text);
    // The same text placed at the point of the model-view space, handed to
    // the batch glyph by glyph in the colour; false (and nothing handed)
    // unless the current font is a texture font, whose glyphs batch.
    bool batchText(const std::string& text, const math::geometry2D::Point& at, const View2D::Color& color,
                   View2D::BatchedDrawing& batch);

    // What tests look at: the fonts of the context named.
    const GLFont* currentFont() const { return current_; }
    const std::vector<std::unique_ptr<GLFont>>& polygonFonts() const { return fonts_->polygonFonts; }
    const std::vector<std::unique_ptr<GLFont>>& textureFonts() const { return fonts_->textureFonts; }

private:
    // The fonts of one context.
    struct ContextFonts {
        std::vector<std::unique_ptr<GLFont>> polygonFonts;
        std::vector<std::unique_ptr<GLFont>> textureFonts;
    };

    GLFontManager();
    ~GLFontManager();

    bool currentFits(const TextStyle& style) const;
    math::Extent measureWith(GLFont& font, const std::vector<char32_t>& codes) const;
    void drawWorldText(GLFont& font, const std::string& text);

    bool screenMode_ = true;
    const void* deviceContext_ = nullptr;
    double angle_ = 0.0;
    int horizontalAlignment_ = AlignStart;
    int verticalAlignment_ = AlignLastBaseline;
    double textScale_ = 1.0;
    std::map<const void*, ContextFonts> byContext_;
    // The named context's entry of byContext_ (map entries stay put).
    ContextFonts* fonts_ = nullptr;
    GLFont* current_ = nullptr;
};

}  // namespace Text
