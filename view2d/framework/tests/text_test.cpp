// The font manager and its glyph fonts: measuring, layout of the draw,
// font reuse, and texts from files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/threads/parallel_tasks.h"
#include "view2d/framework/font_file.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/gl_poly_font_clon.h"
#include "view2d/framework/tests/gl_recorder.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/page_fonts.h"
#include "view2d/framework/utf8.h"

namespace {

using namespace Text;
using view2d_test::GlCall;
using view2d_test::GlRecorder;

TextStyle arial(int height)
{
    TextStyle style;
    style.height = height;
    return style;
}

// Every test starts with no fonts and the manager's defaults.
class FontManagerTest : public ::testing::Test {
protected:
    GlRecorder gl;
    View2D::ScopedGlApi scoped{gl};
    GLFontManager& fonts = GLFontManager::Instance();

    // The fonts an earlier test drew go with their GL lists: those calls are
    // not this test's.
    void SetUp() override
    {
        reset();
        gl.clear();
    }
    GLFont& current() { return const_cast<GLFont&>(*fonts.currentFont()); }
    void TearDown() override { reset(); }
    void reset()
    {
        fonts.releaseContext(fonts.deviceContext());
        fonts.releaseContext(nullptr);
        fonts.setScreenMode();
        fonts.setAngle(0);
        fonts.setAlignment(AlignStart, AlignLastBaseline);
    }
};

TEST(FontFile, ArialIsServedByLiberationSansAndUnknownFamiliesStillFindAFont)
{
    const FontFile arialFile = findFontFile("Arial", false, false);
    EXPECT_NE(arialFile.path.find("LiberationSans"), std::string::npos) << arialFile.path;
    EXPECT_FALSE(findFontFile("No Such Family 12345", false, false).path.empty());
    // A name with pattern syntax stays one family name.
    const FontFile odd = findFontFile("Arial:weight=200:file=/etc/passwd", false, false);
    EXPECT_EQ(odd.path.find("passwd"), std::string::npos);
}

TEST(Utf8, MalformedBytesBecomeQuestionMarksWithoutReadingPastTheEnd)
{
    struct Case {
        std::string text;
        std::u32string codes;
    };
    const Case cases[] = {
        {"AБ", U"AБ"},
        {"\xD0", U"?"},                    // cut short at the end
        {"\x80Z", U"?Z"},                  // stray continuation byte
        {"\xC0\xAF", U"??"},               // overlong
        {"\xED\xA0\x80", U"???"},          // surrogate
        {"\xF4\x90\x80\x80", U"????"},     // above U+10FFFF
        {"\xE2\x82", U"??"},               // three-byte form cut short
        {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
    };
    for (const Case& c : cases) {
        const std::vector<char32_t> codes = decodeUtf8(c.text);
        EXPECT_EQ(std::u32string(codes.begin(), codes.end()), c.codes);
    }
}

// Every length of form, at both ends of its range, reads back as written.
TEST(Utf8, EncodedCodePointsDecodeAsThemselves)
{
    for (const char32_t code : {U'\x01', U'\x7F', U'\x80', U'\x7FF', U'\x800', U'Ø', U'×', U'²', U'Б', U'\xFFFF',
                                U'\U00010000', U'\U0010FFFF'}) {
        std::string text;
        appendUtf8(text, code);
        EXPECT_EQ(decodeUtf8(text), std::vector<char32_t>{code}) << static_cast<unsigned>(code);
    }
    std::string text;
    appendUtf8(text, U'Б');
    EXPECT_EQ(text, "Б");
}

TEST_F(FontManagerTest, EmptyTextMeasuresWidthZeroHeightOne)
{
    for (const math::Extent& box : {fonts.measureScreenText("", arial(16)), drawnTextSize("", arial(16))}) {
        EXPECT_EQ(box.width(), 0.0);
        EXPECT_EQ(box.height(), 1.0);
    }
}

TEST_F(FontManagerTest, MeasuringNeedsNoGlAndLinesStackByTheLineStep)
{
    // A world text's first line is 0.8 of its size high, and each line after
    // it a step of 1.25 of its size, as the page sets them.
    const math::Extent two = drawnTextSize("AB\r\nC", arial(16));
    const math::Extent one = drawnTextSize("AB", arial(16));
    EXPECT_GT(one.width(), 0.0);
    EXPECT_EQ(two.width(), one.width());
    EXPECT_NEAR(one.height(), kWorldTextScale * 16 * 0.8, 1e-9);
    EXPECT_NEAR(two.height(), kWorldTextScale * 16 * (0.8 + 1.25), 1e-9);
    EXPECT_EQ(gl.calls.size(), 0u);
    // World sizes are 7 model units per em and unit of height.
    const math::Extent doubled = drawnTextSize("AB", arial(32));
    EXPECT_NEAR(doubled.width(), 2 * one.width(), 1e-9);
}

TEST_F(FontManagerTest, MeasureLeavesScreenModeAndThePreviousFontCurrent)
{
    fonts.setWorldMode();
    fonts.selectFont(arial(16));
    const GLFont* before = fonts.currentFont();
    fonts.measureScreenText("x", arial(12));
    EXPECT_TRUE(fonts.isScreenMode());
    EXPECT_EQ(fonts.currentFont(), before);
}

// A text as the screen's polygon glyphs set it: each line's advances summed
// glyph by glyph, the first line a line height high and each after it a
// line step; an empty text, or one of lines that print nothing, a unit high
// per line.
math::Extent polygonGlyphsBox(GLFont& font, const std::string& text)
{
    const std::vector<char32_t> codes = decodeUtf8(text);
    if (codes.empty())
        return math::Extent(0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    double x = 0.0, widest = 0.0;
    int lines = 1;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == U'\r' && i + 1 < codes.size() && codes[i + 1] == U'\n') {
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

TEST_F(FontManagerTest, TheDrawnSizeIsWhatThePolygonGlyphsTakeOnEveryThreadAndLeavesTheManagerAlone)
{
    // What labels and sheets measure in drawing units is, to the bit, the
    // room the screen's polygon glyphs take drawing the text, for every
    // face, height and text, on any thread.
    TextStyle bold = arial(16);
    bold.bold = 1;
    TextStyle serif = arial(20);
    serif.face = "DejaVu Serif";
    const std::vector<TextStyle> styles = {arial(12), arial(16), arial(35), bold, serif, arial(0)};
    const std::vector<std::string> texts = {"", "AB", "Стена 12", "AB\r\nC", "\xD0", "\xE2\x80\x94 \xF0\x9F\x98\x80",
                                            "\t\r\n \x7F", "\r\n"};
    fonts.setWorldMode();
    for (const TextStyle& style : styles)
        for (const std::string& text : texts) {
            fonts.selectFont(style);
            const math::Extent glyphs = polygonGlyphsBox(current(), text);
            const math::Extent drawn = drawnTextSize(text, style);
            EXPECT_EQ(drawn.width(), glyphs.width()) << text << " at " << style.height;
            EXPECT_EQ(drawn.height(), glyphs.height()) << text << " at " << style.height;
        }
    fonts.setScreenMode();
    fonts.selectFont(arial(16));
    const GLFont* before = fonts.currentFont();
    const std::size_t texturesBefore = fonts.textureFonts().size();
    const std::size_t polygonsBefore = fonts.polygonFonts().size();
    gl.clear();
    struct Box {
        double width = 0.0, height = 0.0;
    };
    std::vector<Box> here, threads(styles.size() * texts.size());
    for (const TextStyle& style : styles)
        for (const std::string& text : texts) {
            const math::Extent box = drawnTextSize(text, style);
            here.push_back({box.width(), box.height()});
        }
    platform::runParallel(
        threads.size(),
        [&](std::size_t i) {
            const math::Extent box = drawnTextSize(texts[i % texts.size()], styles[i / texts.size()]);
            threads[i] = {box.width(), box.height()};
        },
        4);
    for (std::size_t i = 0; i < here.size(); ++i) {
        EXPECT_EQ(threads[i].width, here[i].width) << i;
        EXPECT_EQ(threads[i].height, here[i].height) << i;
    }
    EXPECT_TRUE(fonts.isScreenMode());
    EXPECT_EQ(fonts.currentFont(), before);
    EXPECT_EQ(fonts.textureFonts().size(), texturesBefore);
    EXPECT_EQ(fonts.polygonFonts().size(), polygonsBefore);
    EXPECT_EQ(gl.calls.size(), 0u);
}

TEST_F(FontManagerTest, SecondLineStartsOneLineHeightBelowTheFirst)
{
    for (int alignment : {0, 1, 2, 3}) {
        gl.clear();
        fonts.setScreenMode();
        fonts.setAlignment(alignment, alignment);
        fonts.selectFont(arial(16));
        fonts.drawText("AB\r\nC");
        GLFont& font = current();
        const double ab = font.glyphExtent(U'A').right + font.glyphExtent(U'B').right;
        const double L = font.lineHeight();
        const std::vector<GlCall> moves = gl.named("glTranslatef");
        // Alignment shift, then the line break.
        bool found = false;
        for (const GlCall& m : moves)
            found = found || (std::fabs(m.args[0] + ab) < 1e-5 && std::fabs(m.args[1] + L) < 1e-5);
        EXPECT_TRUE(found) << "screen " << alignment;
    }
}

TEST_F(FontManagerTest, WorldTextIsSetAsThePageSetsIt)
{
    // In ems of the page's size (0.6 of the height, ten drawing units to a
    // page unit): each line 1.25 below the one before, from the first
    // baseline where the page's alignment puts it.
    for (int alignment : {0, 1, 2, 3}) {
        gl.clear();
        fonts.setWorldMode();
        fonts.setAlignment(alignment, alignment);
        fonts.selectFont(arial(16));
        fonts.drawText("AB\r\nC");
        const LabelMetrics m = measureText("AB\r\nC", arial(16), 0.0, alignment, alignment);
        EXPECT_EQ(gl.calls[1], (GlCall{"glTranslated", {10.0 * m.x, 10.0 * m.y, 0.0}}))
            << alignment;
        EXPECT_EQ(gl.named("glScalef").front(), (GlCall{"glScalef", {96, 96, 96}}));
        EXPECT_NE(gl.find(GlCall{"glTranslatef", {0, 0, 0}}), std::string::npos);
        EXPECT_NE(gl.find(GlCall{"glTranslatef", {0, static_cast<float>(-1.25), 0}}), std::string::npos);
    }
    // Every glyph moves the pen by the advance the page prints it with.
    const GLFont& font = current();
    EXPECT_DOUBLE_EQ(const_cast<GLFont&>(font).glyphExtent(U'A').right,
                     kWorldTextScale * 16 * PageFonts::standard().advance("A"));
}

TEST_F(FontManagerTest, ScreenShiftsAreFlooredToWholePixels)
{
    EXPECT_EQ(horizontalAlignmentShift(AlignCenter, 21.0, true), -11.0);
    EXPECT_EQ(horizontalAlignmentShift(AlignCenter, 21.0, false), -10.5);
    EXPECT_EQ(horizontalAlignmentShift(AlignEnd, 21.0, true), -21.0);
    EXPECT_EQ(horizontalAlignmentShift(AlignStart, 21.0, true), 0.0);
    EXPECT_EQ(verticalAlignmentShift(AlignTop, 30.0, 15.0, false), -15.0);
    EXPECT_EQ(verticalAlignmentShift(AlignMiddle, 30.0, 15.0, false), 0.0);
    EXPECT_EQ(verticalAlignmentShift(AlignLastBaseline, 30.0, 15.0, false), 15.0);
    EXPECT_EQ(verticalAlignmentShift(3, 30.0, 15.0, false), 0.0);
    EXPECT_EQ(verticalAlignmentShift(AlignMiddle, 15.0, 11.0, true), -4.0);  // -3.5 down

    // Drawn: a centred text of odd pixel width moves by the floored half.
    fonts.setScreenMode();
    fonts.setAlignment(AlignCenter, 3);
    fonts.selectFont(arial(16));
    std::string text;
    double width = 0.0;
    for (const char* candidate : {"i", "l", "r", "A", "ii", "W", "Wi", "rr", "m", "im"}) {
        width = fonts.measureScreenText(candidate, arial(16)).width();
        if (static_cast<int>(width) % 2 == 1) {
            text = candidate;
            break;
        }
    }
    ASSERT_FALSE(text.empty()) << "no text of odd width";
    fonts.selectFont(arial(16));
    gl.clear();
    fonts.drawText(text);
    const std::vector<GlCall> moves = gl.named("glTranslatef");
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front().args[0], std::floor(-width / 2));
}

TEST_F(FontManagerTest, WorldHeightsOfOneFaceShareOneFontThroughClones)
{
    fonts.setWorldMode();
    fonts.selectFont(arial(16));
    const GLFont* base = fonts.currentFont();
    fonts.selectFont(arial(20));
    const GLFont* clone = fonts.currentFont();
    ASSERT_EQ(fonts.polygonFonts().size(), 2u);
    EXPECT_EQ(base->getFontKind(), PolygonFont);
    EXPECT_EQ(clone->getFontKind(), PolygonFontClone);
    fonts.selectFont(arial(20));
    EXPECT_EQ(fonts.currentFont(), clone);
    EXPECT_EQ(fonts.polygonFonts().size(), 2u);

    GLFont& mutableClone = const_cast<GLFont&>(*clone);
    GLFont& mutableBase = const_cast<GLFont&>(*base);
    mutableClone.glyphExtent(U'W');
    EXPECT_NEAR(mutableClone.lineHeight(), mutableBase.lineHeight() * 20.0 / 16.0, 1e-12);
    EXPECT_GT(mutableBase.lineHeight(), 0.0);
    EXPECT_EQ(base->getStyle().height, 16);
    EXPECT_NEAR(mutableClone.glyphExtent(U'W').right, mutableBase.glyphExtent(U'W').right * 20.0 / 16.0, 1e-9);
    EXPECT_EQ(base->getStyle().height, 16);

    // Another face is a font of its own.
    TextStyle other = arial(20);
    other.face = "DejaVu Sans";
    fonts.selectFont(other);
    EXPECT_EQ(fonts.currentFont()->getFontKind(), PolygonFont);
    EXPECT_EQ(fonts.polygonFonts().size(), 3u);
}

TEST_F(FontManagerTest, AGlyphDrawnTwiceIsBuiltOnce)
{
    for (bool screen : {true, false}) {
        gl.clear();
        if (screen)
            fonts.setScreenMode();
        else
            fonts.setWorldMode();
        fonts.selectFont(arial(16));
        fonts.drawText("A");
        fonts.drawText("A");
        EXPECT_EQ(gl.count("glGenLists"), 1u);
        EXPECT_EQ(gl.count("glNewList"), 1u);
        EXPECT_EQ(gl.count("glCallList"), 2u);
        EXPECT_EQ(gl.count("glGenTextures"), screen ? 1u : 0u);
    }
}

TEST_F(FontManagerTest, TextureGlyphMovesByTheAdvanceItReports)
{
    fonts.setScreenMode();
    fonts.selectFont(arial(16));
    GLFont& font = current();
    EXPECT_EQ(font.lineHeight(), 0.0);  // before any glyph
    const double advance = font.drawGlyph(U'H');
    EXPECT_GT(advance, 0.0);
    EXPECT_EQ(advance, font.glyphExtent(U'H').right);
    EXPECT_EQ(gl.named("glTranslatef").back(), (GlCall{"glTranslatef", {advance, 0, 0}}));
    EXPECT_GT(font.lineHeight(), 0.0);
}

// Each GL context draws with fonts of its own: naming another context
// neither deletes nor reuses the first one's objects, naming the first again
// finds its glyphs as they were, and releasing a context deletes its objects
// alone.
TEST_F(FontManagerTest, EveryContextKeepsFontsOfItsOwn)
{
    int first = 0, second = 0;
    const auto drawBoth = [&] {
        fonts.setWorldMode();
        fonts.selectFont(arial(16));
        fonts.drawText("A");
        fonts.setScreenMode();
        fonts.selectFont(arial(16));
        fonts.drawText("A");
    };
    fonts.useContext(&first);
    drawBoth();
    const GLFont* firstWorldFont = fonts.polygonFonts().front().get();
    const std::vector<GlCall> firstLists = gl.named("glCallList");
    ASSERT_EQ(firstLists.size(), 2u);

    gl.clear();
    fonts.useContext(&second);
    EXPECT_EQ(fonts.currentFont(), nullptr);
    EXPECT_TRUE(fonts.polygonFonts().empty());
    drawBoth();
    EXPECT_EQ(gl.count("glDeleteLists"), 0u);
    EXPECT_EQ(gl.count("glDeleteTextures"), 0u);
    // New objects of the second context, never the first one's names.
    EXPECT_EQ(gl.count("glGenLists"), 2u);
    for (const GlCall& call : gl.named("glCallList"))
        for (const GlCall& old : firstLists)
            EXPECT_FALSE(call == old);

    gl.clear();
    fonts.useContext(&first);
    EXPECT_EQ(fonts.polygonFonts().front().get(), firstWorldFont);
    drawBoth();
    EXPECT_EQ(gl.count("glGenLists"), 0u);
    EXPECT_EQ(gl.named("glCallList"), firstLists);

    gl.clear();
    fonts.releaseContext(&second);
    EXPECT_EQ(gl.count("glDeleteLists"), 2u);
    EXPECT_EQ(gl.count("glDeleteTextures"), 1u);
    EXPECT_EQ(fonts.deviceContext(), &first);
    EXPECT_EQ(fonts.polygonFonts().front().get(), firstWorldFont);

    // A context already gone takes its fonts along without a GL call.
    gl.clear();
    fonts.forgetContext(&first);
    EXPECT_TRUE(gl.calls.empty());
    EXPECT_EQ(fonts.deviceContext(), nullptr);
    fonts.useContext(&first);
    EXPECT_TRUE(fonts.polygonFonts().empty());
}

TEST_F(FontManagerTest, DrawTextWithoutAFontDrawsNothing)
{
    fonts.drawText("ABC");
    EXPECT_TRUE(gl.calls.empty());
}

TEST_F(FontManagerTest, MalformedTextDrawsQuestionMarks)
{
    fonts.setWorldMode();
    fonts.selectFont(arial(16));
    const double question = drawnTextSize("?", arial(16)).width();
    EXPECT_EQ(drawnTextSize("\xD0", arial(16)).width(), question);
    EXPECT_EQ(drawnTextSize("\xFF\xFE", arial(16)).width(), 2 * question);
    fonts.drawText("\xE2\x82");
    EXPECT_EQ(gl.count("glCallList"), 2u);
}

TEST_F(FontManagerTest, CyrillicTextHasGlyphs)
{
    const double width = drawnTextSize("Стена", arial(16)).width();
    EXPECT_GT(width, drawnTextSize("С", arial(16)).width());
}

TEST_F(FontManagerTest, RotatedTextTurnsAboutTheAnchor)
{
    fonts.setWorldMode();
    fonts.setAngle(90);
    fonts.selectFont(arial(10));
    fonts.drawText("A");
    const std::vector<std::string> names = gl.names();
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(gl.calls[0].name, "glPushMatrix");
    // The page's shift of the first baseline, then the turn, then the size
    // (0.6 x 10 page units, ten drawing units each).
    EXPECT_EQ(gl.calls[1].name, "glTranslated");
    EXPECT_EQ(gl.calls[2], (GlCall{"glRotatef", {90, 0, 0, 1}}));
    EXPECT_EQ(gl.calls[3], (GlCall{"glScalef", {60, 60, 60}}));
    EXPECT_EQ(gl.calls.back().name, "glPopMatrix");
}

}  // namespace
