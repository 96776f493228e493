#pragma once
// The glyph fonts behind the text manager. A font turns code points into
// glyphs on first use: metrics at once (no GL needed, so reports measure
// headless), GL objects (display lists, textures) on a glyph's first draw.
#include <memory>
#include <unordered_map>

#include "geometry/values/extent.h"
#include "view2d/framework/text/paper_lettering.h"
#include "view2d/framework/text_style.h"

namespace Text {

// Model units per glyph unit (an em) and per unit of style height in world
// mode: the page sets a text at 0.6 of its style height in tenths of a
// millimetre, six drawing units (hundredths of a millimetre, or model
// millimetres at 1:100) per unit of height.
inline constexpr double kWorldTextScale = kDrawingUnitsPerStyleHeight;
// A world text's line as an alignment places it, and the step from one
// line's baseline to the next, in ems, as the page sets them.
inline constexpr double kWorldLeading = kAlignedLineHeight;
inline constexpr double kWorldLineStep = kLineStep;

// Font kinds as getFontKind reports them.
enum FontKind : int {
    TextureFont = 0,
    PolygonFont = 1,
    PolygonFontClone = 2,
};

// One glyph of a font, owned by the font's table.
class Glyph {
public:
    virtual ~Glyph() = default;
    // Draws the glyph at the current origin and moves the origin on by its
    // advance; returns that advance in glyph units.
    virtual double draw() = 0;
    // Forgets GL objects without deleting them (their context is gone).
    virtual void forgetGlObjects() = 0;
};

class GLFont {
public:
    // deviceContext: the opaque token of the GL context the glyphs are drawn in.
    GLFont(const void* deviceContext, const TextStyle& style);
    virtual ~GLFont();
    GLFont(const GLFont&) = delete;
    GLFont& operator=(const GLFont&) = delete;

    // Builds the glyph's metrics on its first use; true when it exists.
    virtual bool ensureGlyph(char32_t code) = 0;
    // ensureGlyph, then the glyph's draw; the advance it applied (0 when
    // there is no glyph). Called between beginText and endText.
    virtual double drawGlyph(char32_t code);
    // The GL state every glyph of a text draws in, set once per text (and
    // put back after it) rather than once per glyph.
    virtual void beginText() {}
    virtual void endText() {}
    // The box from (0, 0) to the glyph's advance in output units: pixels for
    // texture fonts, model units for polygon fonts.
    virtual math::Extent glyphExtent(char32_t code) = 0;
    // A line's height in output units, as an alignment places it.
    virtual double lineHeight() = 0;
    // From one line's baseline to the next, in output units.
    virtual double lineStep() { return lineHeight(); }
    virtual int getFontKind() const = 0;

    TextStyle getStyle() const { return style_; }
    void setStyleHeight(int height) { style_.height = height; }
    // The largest black-box height of the glyphs built so far, in glyph units.
    double tallestGlyph() const { return tallestGlyph_; }
    const void* deviceContext() const { return deviceContext_; }
    // The number of glyphs built so far.
    std::size_t glyphCount() const { return glyphs_.size(); }

    // For fonts outliving their GL context: the destructor then deletes nothing in GL.
    virtual void forgetGlObjects();

protected:
    Glyph* findGlyph(char32_t code) const;
    void storeGlyph(char32_t code, std::unique_ptr<Glyph> glyph, double blackBoxHeight);

private:
    const void* deviceContext_;
    TextStyle style_;
    double tallestGlyph_ = 0.0;
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> glyphs_;
};

}  // namespace Text
