// Texts measured as the PDF prints them: each character in the face that has
// its glyph, at that glyph's advance, and wrapped where a line may break.
#include "view2d/framework/text/label_metrics.h"

#include <gtest/gtest.h>

#include "view2d/framework/text/page_fonts.h"

namespace {

using Text::FaceRun;
using Text::PageFace;
using Text::PageFonts;

View2D::Label2D labelOf(const std::string& text, int height = 100)
{
    View2D::Label2D label;
    label.setText(text);
    TextStyle style;
    style.height = height;
    label.setTextStyle(style);
    return label;
}

TEST(PageFonts, EachCharacterPrintsInAFaceThatHasItOrAsTheReplacementMark)
{
    const PageFonts& fonts = PageFonts::standard();
    ASSERT_TRUE(fonts.hasFace(PageFace::kMain));
    ASSERT_TRUE(fonts.hasFace(PageFace::kFallback));
    // Arial's advances in thousandths of the size: "1" 556, "." 277, "-" 333.
    EXPECT_DOUBLE_EQ(fonts.advance("1.1-2"), 2.278);
    EXPECT_DOUBLE_EQ(fonts.advance(""), 0.0);
    // The diameter sign is the fallback face's; the G clef is no face's; a
    // tab prints as a blank.
    const std::vector<FaceRun> runs = fonts.runs("Ø160 \xE2\x8C\x80" "160\t\xF0\x9D\x84\x9E");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].face, PageFace::kMain);
    EXPECT_EQ(runs[0].text, "Ø160 ");
    EXPECT_EQ(runs[1].face, PageFace::kFallback);
    EXPECT_EQ(runs[1].text, "\xE2\x8C\x80");
    EXPECT_EQ(runs[2].face, PageFace::kMain);
    EXPECT_EQ(runs[2].text, "160 ");
    EXPECT_EQ(runs[3].face, PageFace::kFallback);
    EXPECT_EQ(runs[3].text, "\xEF\xBF\xBD");
    EXPECT_DOUBLE_EQ(fonts.advance("\t"), fonts.advance(" "));
    // A line with fallback glyphs reaches as high as that face does.
    EXPECT_GE(fonts.ascent("\xE2\x8C\x80"), fonts.ascent("Ø"));
}

TEST(PageFonts, EachWeightAndSlantPrintsInAFaceOfItsOwn)
{
    TextStyle bold, italic, boldItalic, other;
    bold.bold = 1;
    italic.italic = 1;
    boldItalic.bold = boldItalic.italic = 1;
    const auto fileOf = [](const TextStyle& style) { return PageFonts::forStyle(style).file(PageFace::kMain).path; };
    EXPECT_NE(fileOf(bold).find("LiberationSans-Bold."), std::string::npos) << fileOf(bold);
    EXPECT_NE(fileOf(italic).find("LiberationSans-Italic."), std::string::npos) << fileOf(italic);
    EXPECT_NE(fileOf(boldItalic).find("LiberationSans-BoldItalic."), std::string::npos) << fileOf(boldItalic);
    // The bold face's letters are wider; the height of a style does not matter.
    EXPECT_GT(PageFonts::forStyle(bold).advance("Наименование"), PageFonts::standard().advance("Наименование"));
    other.height = 300;
    EXPECT_EQ(&PageFonts::forStyle(other), &PageFonts::standard());
    // A character the face lacks prints in the fallback family's face of the
    // same weight.
    EXPECT_NE(PageFonts::forStyle(bold).file(PageFace::kFallback).path.find("Bold"), std::string::npos);
    // A label is measured in its own faces.
    View2D::Label2D heading = labelOf("Наименование");
    heading.setTextStyle(bold);
    EXPECT_NEAR(Text::measureLabel(heading).width, 0.6 * bold.height * PageFonts::forStyle(bold).advance("Наименование"),
                1e-9);
}

TEST(PageFonts, WithoutAFontEveryCharacterIsEstimated)
{
    const PageFonts none({"/no/such/font.ttf", 0}, {});
    EXPECT_FALSE(none.hasFace(PageFace::kMain));
    EXPECT_DOUBLE_EQ(none.advance("Лист №"), 6 * 0.6);
    ASSERT_EQ(none.runs("Лист").size(), 1u);
}

TEST(LabelMetrics, ATextIsAsWideAsItsLongestPrintedLine)
{
    // Size 60 (0.6 x 100): "ш" is wider than "ii".
    const Text::LabelMetrics m = Text::measureLabel(labelOf("ii\r\nш"));
    const PageFonts& fonts = PageFonts::standard();
    EXPECT_DOUBLE_EQ(m.width, 60 * std::max(fonts.advance("ii"), fonts.advance("ш")));
    const math::Extent box = Text::printedTextBox(labelOf("ii\r\nш"));
    EXPECT_NEAR(box.width(), m.width, 1e-9);
}

TEST(LabelMetrics, LinesBreakAtBlanksAndAfterAHyphenBetweenLetters)
{
    struct Case {
        const char* text;
        const char* narrowest;  // the widest piece that must stay whole
        const char* wrapped;
    };
    const Case cases[] = {
        {"Иванов-Красногорский А.В.", "Красногорский", "Иванов-\r\nКрасногорский\r\nА.В."},
        {"северо-западный угол", "западный", "северо-\r\nзападный\r\nугол"},
        // Marks and numbers keep their hyphens: "2.1-1", "-17.5", "СН-1".
        {"2.1-1 -17.5 СН-1", "-17.5", "2.1-1\r\n-17.5\r\nСН-1"},
        // A hyphen at a word's end or start breaks nothing.
        {"Иванов- Красногорский", "Красногорский", "Иванов-\r\nКрасногорский"},
    };
    for (const Case& c : cases) {
        const View2D::Label2D label = labelOf(c.text);
        View2D::Label2D piece = labelOf(c.narrowest);
        // As narrow as the widest unbreakable piece, in drawing units.
        const double width = 10.0 * Text::printedTextBox(piece).width();
        EXPECT_EQ(Text::wrappedText(label, width), c.wrapped) << c.text;
    }
    // Wide enough, a line stays whole.
    EXPECT_EQ(Text::wrappedText(labelOf("Иванов-Красногорский"), 1e6), "Иванов-Красногорский");
}

// ГОСТ 2.304 spacing: the lines of a text step 1.25 of the font size, so that
// the descenders of one line stay clear of the capitals of the next; the
// text hangs from its first line wherever its alignment puts the block. In
// page units, y upwards, of a 60 size (style height 100).
TEST(LabelMetrics, LinesStepAQuarterMoreThanTheirSizeFromTheFirstBaseline)
{
    struct Case {
        int vertical;
        double firstBaseline;  // below the anchor, for 1 line and for 3
        double firstOfThree;
    };
    // Top: the first line 0.8 of the size under the anchor; middle: the block
    // from that top to the last baseline centred; bottom: the last baseline
    // on the anchor; any other: the first baseline on it.
    const Case cases[] = {{0, 48, 48}, {1, 24, 24 - 75}, {2, 0, -150}, {3, 0, 0}};
    for (const Case& c : cases) {
        View2D::Label2D one = labelOf("Б.1-2(7)"), three = labelOf("Б.1-2(7),\r\nВ.1-2(7),\r\nГ.1-2(7)");
        for (View2D::Label2D* label : {&one, &three})
            label->setVerticalAlignment(c.vertical);
        const Text::LabelMetrics m1 = Text::measureLabel(one), m3 = Text::measureLabel(three);
        EXPECT_DOUBLE_EQ(m3.leading, 75.0);
        EXPECT_DOUBLE_EQ(m1.y, -c.firstBaseline) << c.vertical;
        EXPECT_DOUBLE_EQ(m3.y, -c.firstOfThree) << c.vertical;
        // The printed box: the first line's ascent over two steps and the
        // last line's descent; lines of the box never overlap.
        const math::Extent box = Text::printedTextBox(three);
        EXPECT_NEAR(box.height(), 60 * (m3.ascent + m3.descent) + 150, 1e-9) << c.vertical;
        EXPECT_GT(m3.leading, 60 * (m3.ascent + m3.descent)) << c.vertical;
    }
    // Turned a quarter, the lines step along the text's own axis: across the
    // page.
    View2D::Label2D turned = labelOf("Разр.\r\nИванов");
    turned.setAngle(90.0);
    const math::Extent box = Text::printedTextBox(turned);
    const Text::LabelMetrics m = Text::measureLabel(turned);
    EXPECT_NEAR(box.width(), 60 * (m.ascent + m.descent) + 75, 1e-9);
    EXPECT_NEAR(box.height(), m.width, 1e-9);
}

}  // namespace
