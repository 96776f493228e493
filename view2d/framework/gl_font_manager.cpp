/*
 * Chooses fonts per GL context and measures, aligns and draws texts of one or more lines with
 * them. useContext points fonts_ at a context's table, the mode decides between texture and
 * polygon fonts, and selectFont sets current_, which drawText and batchText then use with the
 * stored angle and alignments. So the order is context, mode, font, text; a change of context
 * drops the chosen font, and without one nothing is drawn. Measuring for the screen borrows
 * current_ and puts it back, but leaves screen mode on.
 */
#include "view2d/framework/gl_font_manager.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/numeric.h"
#include "view2d/framework/batched_drawing.h"
#include "view2d/framework/font_choice.h"
#include "view2d/framework/gl_api.h"
#include "view2d/framework/gl_map_font.h"
#include "view2d/framework/gl_poly_font.h"
#include "view2d/framework/gl_poly_font_clon.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/utf8.h"

namespace Text {

namespace {

constexpr char32_t kCarriageReturn = U'\r';
constexpr char32_t kLineFeed = U'\n';

// Only a carriage return followed by a line feed breaks a line; either one alone goes to the font
// like any other code point. Callers skip the second code themselves.
bool isLineBreak(const std::vector<char32_t>& codes, std::size_t i)
{
    return codes[i] == kCarriageReturn && i + 1 < codes.size() && codes[i + 1] == kLineFeed;
}

}  // namespace

// A width of 15 gives -15 for AlignEnd and -7.5 for AlignCenter, which screen mode floors to -8 to
// stay on whole pixels. Other values start the text at the anchor.
double horizontalAlignmentShift(int alignment, double w, bool screenMode)
{
    double shift = 0.0;
    if (alignment == AlignEnd)
        shift = -w;
    else if (alignment == AlignCenter)
        shift = -w / 2.0;
    return screenMode ? std::floor(shift) : shift;
}

// The shift of the first baseline, y up, for a text h high with lines of L. Three lines of 10 (h
// 30) give -10 for AlignTop, 5 for AlignMiddle and 20 for AlignLastBaseline, which puts the third
// baseline on the anchor.
double verticalAlignmentShift(int alignment, double h, double L, bool screenMode)
{
    double shift = 0.0;
    if (alignment == AlignTop)
        shift = -L;
    else if (alignment == AlignMiddle)
        shift = h / 2.0 - L;
    else if (alignment == AlignLastBaseline)
        shift = h - L;
    return screenMode ? std::floor(shift) : shift;
}

GLFontManager& GLFontManager::Instance()
{
    static GLFontManager manager;
    return manager;
}

// The null context's table is made here and is never erased, so fonts_ has somewhere to point.
// byContext_ must keep its elements in place as others are added.
GLFontManager::GLFontManager() : fonts_(&byContext_[nullptr]) {}

GLFontManager::~GLFontManager()
{
    // At process exit the GL contexts are gone: the GL objects go with them.
    for (auto& entry : byContext_) {
        for (auto& font : entry.second.polygonFonts)
            font->forgetGlObjects();
        for (auto& font : entry.second.textureFonts)
            font->forgetGlObjects();
    }
}

void GLFontManager::setScreenMode()
{
    screenMode_ = true;
    textScale_ = 1.0;
}

void GLFontManager::setWorldMode()
{
    screenMode_ = false;
    textScale_ = kWorldTextScale;
}

void GLFontManager::useContext(const void* context)
{
    if (context == deviceContext_)
        return;
    // The font chosen belongs to the context named before.
    current_ = nullptr;
    deviceContext_ = context;
    fonts_ = &byContext_[context];
}

// Destroying the fonts deletes their GL objects, so their context must be current unless
// forgetContext has made them forget those first.
void GLFontManager::releaseContext(const void* context)
{
    const auto found = byContext_.find(context);
    if (found == byContext_.end())
        return;
    if (context == deviceContext_) {
        // Cleared here because useContext returns early when the null context is already in use.
        // Moving to the null table before the erase keeps fonts_ from pointing at a removed entry;
        // that table exists already, so nothing is inserted and found stays valid.
        current_ = nullptr;
        useContext(nullptr);
    }
    // A clone's destructor leaves its base alone, so the order does not matter.
    found->second.polygonFonts.clear();
    found->second.textureFonts.clear();
    if (context)
        byContext_.erase(found);
}

void GLFontManager::forgetContext(const void* context)
{
    const auto found = byContext_.find(context);
    if (found == byContext_.end())
        return;
    for (auto& font : found->second.polygonFonts)
        font->forgetGlObjects();
    for (auto& font : found->second.textureFonts)
        font->forgetGlObjects();
    releaseContext(context);
}

bool GLFontManager::currentFits(const TextStyle& style) const
{
    if (!current_ || current_->getStyle() != style)
        return false;
    // A PolygonFontClone fits neither mode, so selectFont goes back to chooseFont whenever a clone
    // is current.
    return screenMode_ ? current_->getFontKind() == TextureFont : current_->getFontKind() == PolygonFont;
}

void GLFontManager::selectFont(const TextStyle& style)
{
    if (currentFits(style))
        return;
    // A new height of the current polygon face is cloned from it.
    current_ = &chooseFont(screenMode_ ? fonts_->textureFonts : fonts_->polygonFonts, style, screenMode_,
                           deviceContext_, current_);
}

// Width is the widest line's sum of advances, height one lineHeight plus a lineStep per further
// line. Lines of 10 + 12 and 9 with height 16 and step 20 give 22 by 36. A text without any width
// gets its number of lines as height.
math::Extent GLFontManager::measureWith(GLFont& font, const std::vector<char32_t>& codes) const
{
    if (codes.empty())
        return math::Extent(0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    double x = 0.0;
    double widest = 0.0;
    int lines = 1;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (isLineBreak(codes, i)) {
            ++lines;
            x = 0.0;
            ++i;
            continue;
        }
        x += font.glyphExtent(codes[i]).right;
        widest = std::max(widest, x);
    }
    const double height = widest == 0.0 ? lines : font.lineHeight() + font.lineStep() * (lines - 1);
    return math::Extent(0.0, 0.0, widest, height, 0.0, 0.0);
}

math::Extent GLFontManager::measureScreenText(const std::string& text, const TextStyle& style)
{
    // The whole mode, scale included: a draw after a measure must not mix
    // world fonts with the screen scale.
    setScreenMode();
    GLFont* previous = current_;
    selectFont(style);
    const math::Extent box = measureWith(*current_, decodeUtf8(text));
    current_ = previous;
    return box;
}

math::Extent GLFontManager::screenTextBox(const std::string& text, const TextStyle& style, int horizontal,
                                          int vertical)
{
    setScreenMode();
    GLFont* previous = current_;
    selectFont(style);
    const math::Extent box = measureWith(*current_, decodeUtf8(text));
    const double line = current_->lineHeight();
    current_ = previous;
    const double left = horizontalAlignmentShift(horizontal, box.width(), true);
    const double baseline = verticalAlignmentShift(vertical, box.height(), line, true);
    // As drawText sets it: the first line on the baseline, the others below;
    // the last line's descenders reach a quarter of a line under its baseline.
    return math::Extent(left, baseline + line - box.height() - line / 4.0, left + box.width(), baseline + line, 0.0,
                        0.0);
}

void GLFontManager::drawWorldText(GLFont& font, const std::string& text)
{
    // Set as the page sets it (label_metrics.h): the first baseline where
    // the alignment puts it, each line a leading below the one before,
    // every glyph at the advance the page prints it with.
    const LabelMetrics m = Text::measureText(text, font.getStyle(), angle_, horizontalAlignment_, verticalAlignment_);
    const double em = kDrawingUnitsPerPageUnit * m.size;
    if (em == 0.0 || !std::isfinite(em))
        return;  // nothing of the text would be seen
    View2D::GlApi& gl = View2D::glApi();
    gl.pushMatrix();
    // Moved before the rotation, so m.x and m.y count along the unrotated axes and the text turns
    // about its own start.
    gl.translated(kDrawingUnitsPerPageUnit * m.x, kDrawingUnitsPerPageUnit * m.y, 0.0);
    if (angle_ != 0.0)
        gl.rotatef(static_cast<float>(angle_), 0.0f, 0.0f, 1.0f);
    gl.scalef(static_cast<float>(em), static_cast<float>(em), static_cast<float>(em));
    font.beginText();
    for (std::size_t i = 0; i < m.lines.size(); ++i) {
        gl.pushMatrix();
        // Divided by the size because the matrix is already scaled to ems: leading 12 at size 10
        // puts the line with i = 2 at -2.4. Glyphs move the origin as they draw, so each line has
        // its own push and pop.
        gl.translatef(0.0f, static_cast<float>(-m.leading / m.size * static_cast<double>(i)), 0.0f);
        for (const char32_t code : decodeUtf8(m.lines[i]))
            font.drawGlyph(code);
        gl.popMatrix();
    }
    font.endText();
    gl.popMatrix();
}

void GLFontManager::drawText(const std::string& text)
{
    if (!current_)
        return;
    GLFont& font = *current_;
    if (!screenMode_ && font.getFontKind() != TextureFont) {
        drawWorldText(font, text);
        return;
    }
    double s = textScale_;
    if (!screenMode_)
        s *= font.getStyle().height;
    if (s == 0.0 || !std::isfinite(s))
        return;  // nothing of the text would be seen
    const std::vector<char32_t> codes = decodeUtf8(text);
    View2D::GlApi& gl = View2D::glApi();
    gl.pushMatrix();
    gl.scalef(static_cast<float>(s), static_cast<float>(s), static_cast<float>(s));
    if (angle_ != 0.0)
        gl.rotatef(static_cast<float>(angle_), 0.0f, 0.0f, 1.0f);
    const math::Extent box = measureWith(font, codes);
    // The measures are in output units, but the matrix is already scaled by s; dividing keeps the
    // scale from counting twice.
    const double w = box.width() / s;
    const double h = box.height() / s;
    const double L = font.lineHeight() / s;
    gl.translatef(static_cast<float>(horizontalAlignmentShift(horizontalAlignment_, w, screenMode_)),
                  static_cast<float>(verticalAlignmentShift(verticalAlignment_, h, L, screenMode_)), 0.0f);
    double x = 0.0;
    font.beginText();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (isLineBreak(codes, i)) {
            // The glyphs have moved the origin by x: after advances of 10 and 12 it goes back 22
            // and down one line.
            gl.translatef(static_cast<float>(-x), static_cast<float>(-L), 0.0f);
            x = 0.0;
            ++i;
            continue;
        }
        x += font.drawGlyph(codes[i]);
    }
    font.endText();
    gl.popMatrix();
}

// False means that the current font cannot be batched and the text is still to be drawn another
// way; true also covers a text with nothing to show.
bool GLFontManager::batchText(const std::string& text, const math::geometry2D::Point& at, const View2D::Color& color,
                              View2D::BatchedDrawing& batch)
{
    if (!current_ || current_->getFontKind() != TextureFont)
        return false;
    // The cast rests on the kind test above: a font reporting TextureFont must be a GLMapFont.
    auto& font = static_cast<GLMapFont&>(*current_);
    double s = textScale_;
    if (!screenMode_)
        s *= font.getStyle().height;
    if (s == 0.0 || !std::isfinite(s))
        return true;  // nothing of the text would be seen
    const std::vector<char32_t> codes = decodeUtf8(text);
    const math::Extent box = measureWith(font, codes);
    const double w = box.width() / s;
    const double h = box.height() / s;
    const double L = font.lineHeight() / s;
    // The steps of drawText in the precision GL takes them: scale, rotation,
    // alignment shift, then the pen moving along the glyphs.
    const double scale = static_cast<float>(s);
    // Through float first, as glRotatef takes the angle, so that batched and directly drawn texts
    // agree.
    const double radians = static_cast<double>(static_cast<float>(angle_)) * math::pi / 180.0;
    const double cosine = angle_ != 0.0 ? std::cos(radians) : 1.0;
    const double sine = angle_ != 0.0 ? std::sin(radians) : 0.0;
    const double shiftX = static_cast<float>(horizontalAlignmentShift(horizontalAlignment_, w, screenMode_));
    const double shiftY = static_cast<float>(verticalAlignmentShift(verticalAlignment_, h, L, screenMode_));
    std::vector<math::geometry2D::Point> corners(4);
    double penX = 0.0, penY = 0.0, x = 0.0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (isLineBreak(codes, i)) {
            penX += static_cast<float>(-x);
            penY += static_cast<float>(-L);
            x = 0.0;
            ++i;
            continue;
        }
        GLMapAlpha* glyph = font.mapGlyph(codes[i]);
        // A missing glyph leaves the pen where it is, as drawGlyph's advance of 0 does in
        // drawText.
        if (!glyph)
            continue;
        const GLMapAlpha::Quad quad = glyph->quad();
        for (int k = 0; k < 4; ++k) {
            // Pen and shift are added before turning and scaling, and the anchor after. At 90
            // degrees, scale 1 and anchor (100, 50), the corner u = 10, v = 0 lands on (100, 60).
            const double u = quad.x[k] + penX + shiftX;
            const double v = quad.y[k] + penY + shiftY;
            corners[static_cast<std::size_t>(k)] =
                math::geometry2D::Point(at.x + scale * (cosine * u - sine * v), at.y + scale * (sine * u + cosine * v));
        }
        batch.addGlyph(quad.texture, corners, quad.s, quad.t, color);
        // penX places the next glyph; x sums the line's advances, which a line break takes off
        // penX again.
        penX += glyph->advanceX();
        x += glyph->advanceX();
    }
    return true;
}

}  // namespace Text
