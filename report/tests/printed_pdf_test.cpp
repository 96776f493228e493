// The test reader on a page of the kind the program wrote before its pages
// were Unicode: a simple TrueType font in code page 1251, one byte a
// character, with no character map. It still reads the characters and their
// advances.
#include "report/tests/printed_pdf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include <hpdf.h>

#include "view2d/framework/text/page_fonts.h"

namespace {

TEST(PrintedPdf, ReadsTheSimpleFontsOfOlderPagesInCodePage1251)
{
    const Text::PageFonts::FontFile font =
        Text::PageFonts::standard().file(Text::PageFace::kMain);
    ASSERT_FALSE(font.path.empty());
    std::filesystem::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/printed_pdf_cp1251.pdf";
    HPDF_Doc document = HPDF_New(nullptr, nullptr);
    ASSERT_NE(document, nullptr);
    const char* name = HPDF_LoadTTFontFromFile(document, font.path.c_str(), HPDF_TRUE);
    HPDF_Font cp1251 = name ? HPDF_GetFont(document, name, "CP1251") : nullptr;
    HPDF_Page page = HPDF_AddPage(document);
    bool written = false;
    if (cp1251 && page) {
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, cp1251, 20);
        HPDF_Page_TextOut(page, 100, 700, "\xCB\xE8\xF1\xF2 \xB9" "1");  // "Лист №1"
        HPDF_Page_EndText(page);
        written = HPDF_SaveToFile(document, file.c_str()) == HPDF_OK;
    }
    HPDF_Free(document);
    ASSERT_TRUE(written);

    std::string error;
    const std::vector<printed_pdf::PrintedPage> pages = printed_pdf::readPrintedPages(file, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].lines.size(), 1u);
    const printed_pdf::TextLine& line = pages[0].lines[0];
    EXPECT_EQ(line.text, "Лист №1");
    EXPECT_EQ(line.characters.size(), 7u);
    EXPECT_NEAR(line.size, 20.0, 1e-9);
    EXPECT_NEAR(line.origin.x, 100.0, 1e-6);
    // The same advances the Unicode pages print the text at.
    const double advance = std::accumulate(line.advances.begin(), line.advances.end(), 0.0);
    EXPECT_NEAR(advance, 20.0 * Text::PageFonts::standard().advance("Лист №1"), 1e-6);
    ASSERT_EQ(pages[0].words.size(), 2u);
    EXPECT_EQ(pages[0].words[1].text, "№1");
}

}  // namespace
