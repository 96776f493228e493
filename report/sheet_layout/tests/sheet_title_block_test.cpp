#include "report/pages/report_sheet.h"

#include <gtest/gtest.h>

#include <functional>

#include "report/sheet_layout/cell_text_fit.h"
#include "report/sheet_layout/sheet_text_clearance.h"

#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace logic_model::report;
using math::geometry2D::Point;

View2D::PrimitiveList draw(int frameType, double scale = 1.0, const std::string& drawingName = "")
{
    ReportFrameParams frame;
    frame.frameType = frameType;
    frame.frameScale = scale;
    frame.drawingName = drawingName;
    View2D::PrimitiveList out;
    ReportSheet::drawSheetTitleBlock(SheetParams(), frame, out);
    return out;
}

const View2D::Label2D* findLabel(const View2D::PrimitiveList& list, const std::string& text)
{
    for (const auto& p : list)
        if (const auto* label = dynamic_cast<const View2D::Label2D*>(p.get()); label && label->getText() == text)
            return label;
    return nullptr;
}

void expectPoint(const Point& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-6);
    EXPECT_NEAR(actual.y, y, 1e-6);
}

TEST(SheetTitleBlock, FullBlockOnA4PortraitHangsFromTheFramesLowerRightCorner)
{
    const View2D::PrimitiveList list = draw(3);
    ASSERT_EQ(list.size(), 54u);
    const auto* frame = dynamic_cast<const View2D::Polygon2D*>(list.front().get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getLineWidth(), 2.0);
    expectPoint(frame->getPoints()[0], 2000, 500);
    expectPoint(frame->getPoints()[2], 20500, 29200);
    const auto* block = dynamic_cast<const View2D::Polygon2D*>(std::next(list.begin())->get());
    ASSERT_NE(block, nullptr);
    expectPoint(block->getPoints()[2], 2000, 23700);
    const View2D::Label2D* scale = findLabel(list, "1:100");
    ASSERT_NE(scale, nullptr);
    expectPoint(scale->getPosition(), 19600, 26450);
    EXPECT_EQ(scale->getHorizontalAlignment(), Text::AlignCenter);
    EXPECT_EQ(scale->getTextStyle().height, 60);
    ASSERT_NE(findLabel(list, "Разр."), nullptr);
    EXPECT_EQ(findLabel(list, "Разр.")->getHorizontalAlignment(), Text::AlignStart);
}

TEST(SheetTitleBlock, SimplifiedBlockHasThirteenPrimitivesScaleLow)
{
    const View2D::PrimitiveList list = draw(2);
    ASSERT_EQ(list.size(), 13u);
    ASSERT_NE(findLabel(list, "1:100"), nullptr);
    expectPoint(findLabel(list, "1:100")->getPosition(), 19600, 28700);
}

TEST(SheetTitleBlock, OutlineOnlyNoneAndUnknownTypes)
{
    EXPECT_EQ(draw(1).size(), 1u);
    EXPECT_EQ(draw(0).size(), 0u);
    EXPECT_EQ(draw(7).size(), 1u);
}

TEST(SheetTitleBlock, HalfScaleShrinksTheBlockAndItsTextsNotTheFrame)
{
    const View2D::PrimitiveList list = draw(3, 0.5);
    const auto* frame = dynamic_cast<const View2D::Polygon2D*>(list.front().get());
    expectPoint(frame->getPoints()[2], 20500, 29200);
    const auto* block = dynamic_cast<const View2D::Polygon2D*>(std::next(list.begin())->get());
    expectPoint(block->getPoints()[2], 11250, 26450);
    // Its texts shrink no further than a sheet prints legibly: where a
    // half-size row cannot hold one line at that size, it stays empty.
    int shown = 0;
    for (const auto& p : list)
        if (const auto* label = dynamic_cast<const View2D::Label2D*>(p.get()); label && !label->getText().empty()) {
            EXPECT_GE(label->getTextStyle().height, kSmallestLegibleTextHeight) << label->getText();
            ++shown;
        }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(findLabel(list, "Масштаб"), nullptr);

    ReportFrameParams half;
    half.frameScale = 0.5;
    const ReportSheet full{SheetParams(), ReportFrameParams()}, small{SheetParams(), half};
    // The area ends 500 above the frame, less the block's height.
    EXPECT_NEAR(small.getDrawingArea().top, 29200 - 500 - 2750, 1e-9);
    EXPECT_NEAR(full.getDrawingArea().top, 29200 - 500 - 5500, 1e-9);
    expectPoint(full.getDrawingOrigin(), 2500, 1000);
}

TEST(SheetTitleBlock, TildeBreaksTheLinesOfTheMultiLineFieldsOnly)
{
    for (int type : {2, 3})
        EXPECT_NE(findLabel(draw(type, 1.0, "План~этажа"), "План\r\nэтажа"), nullptr) << type;
    ReportFrameParams frame;
    frame.developedBy = "Иванов~И.";
    View2D::PrimitiveList out;
    ReportSheet::drawSheetTitleBlock(SheetParams(), frame, out);
    EXPECT_NE(findLabel(out, "Иванов~И."), nullptr);
}

TEST(SheetTitleBlock, PageDrawingIsTheFrameThenItsItems)
{
    ReportFrameParams none;
    none.frameType = 0;
    ReportSheet page(SheetParams(), none);
    View2D::PrimitiveList out;
    page.collectPrimitives(out, {});
    EXPECT_TRUE(out.empty());
    page.setFrameParams(ReportFrameParams());
    page.collectPrimitives(out, {});
    EXPECT_EQ(out.size(), 54u);
}

// A name longer than its cell has room for on one line, for the cases below:
// the words of a long project name, repeated.
std::string repeated(const std::string& words, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += (i ? " " : "") + words;
    return text;
}

// The text with its line breaks undone: a break after a hyphen joins the
// two lines again, any other break stands for the blank given.
// The text's first `count` characters.
std::string firstLetters(const std::string& text, int count)
{
    std::size_t end = 0;
    for (int n = 0; end < text.size(); ++end)
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && n++ == count)
            break;
    return text.substr(0, end);
}

std::string withBlanksForBreaks(std::string text, const std::string& blank)
{
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, at > 0 && text[at - 1] == '-' ? "" : blank);
    return text;
}

// The label of the field, wherever its text was broken and however large it
// prints: the one anchored in its cell.
const View2D::Label2D* labelIn(const View2D::PrimitiveList& list, const math::AlignRect& cell)
{
    for (const auto& p : list)
        if (const auto* label = dynamic_cast<const View2D::Label2D*>(p.get());
            label && cell.left < label->getPosition().x && label->getPosition().x < cell.right &&
            cell.bottom < label->getPosition().y && label->getPosition().y < cell.top && !label->getText().empty())
            return label;
    return nullptr;
}

TEST(SheetTitleBlock, ALongNameIsWrappedAndSetSmallerWithinItsCellDownToLegibleLetters)
{
    const std::string project = "Жилой дом из бревна с мансардой, верандой и баней на участке 15 по Сосновой улице";
    const std::string word(150, 'W');
    // What the cell shows of the name: every word (wrapped), the word broken
    // where no blank is, or the name's start with a mark for the rest.
    // A signer's name keeps its initials: whole, or its surname cut short
    // before them.
    enum class Shows { kEveryWord, kBrokenWord, kStartAndMark, kInitialsKept, kNothing };
    struct Case {
        const char* what;
        int frameType;
        double scale;
        std::function<void(ReportFrameParams&, const std::string&)> set;
        std::string name;
        double u0, v0, u1, v1;  // the cell at scale 1, from the frame's lower right corner, v up
        Shows shows;
        // A field set larger shrinks its letters no smaller than 2.5 mm.
        bool twoAndAHalfMillimetres = false;
    };
    const auto projectName = [](ReportFrameParams& f, const std::string& n) { f.projectName = n; };
    const auto drawingName = [](ReportFrameParams& f, const std::string& n) { f.drawingName = n; };
    const auto developedBy = [](ReportFrameParams& f, const std::string& n) { f.developedBy = n; };
    const std::vector<Case> cases = {
        {"a project name of two lines", 3, 1.0, projectName, repeated(project, 1), -12000, 1500, -5000, 4000,
         Shows::kEveryWord, true},
        // Set smaller, no smaller than 2.5 mm, and wrapped, 300 letters fit
        // the field; twice as many do not.
        {"a project name of 300 letters", 3, 1.0, projectName, firstLetters(repeated(project, 4), 300), -12000,
         1500, -5000, 4000, Shows::kEveryWord, true},
        {"a very long project name", 3, 1.0, projectName, repeated(project, 6), -12000, 1500, -5000, 4000,
         Shows::kStartAndMark},
        // A half-size block holds fewer lines of legible letters.
        {"a very long project name, half-size block", 3, 0.5, projectName, repeated(project, 6), -12000, 1500,
         -5000, 4000, Shows::kStartAndMark},
        {"a project name too long for any legible size", 3, 1.0, projectName, repeated(project, 40), -12000, 1500,
         -5000, 4000, Shows::kStartAndMark},
        {"one word wider than the cell", 3, 1.0, projectName, word, -12000, 1500, -5000, 4000, Shows::kBrokenWord},
        {"a long sheet name", 3, 1.0, drawingName, repeated(project, 2), -12000, 0, -5000, 1500, Shows::kEveryWord},
        {"a long sheet name, simplified block", 2, 1.0, drawingName, repeated(project, 2), -12000, 0, -1800, 1500,
         Shows::kEveryWord},
        // A 5 mm row holds one line of legible letters with their lines apart
        // as ГОСТ 2.304 sets them: a name too long for it is set in narrower
        // letters, and what is still too long loses letters of its surname,
        // never its initials; a half-size block's row holds no line of
        // legible letters, and shows nothing rather than letters too small
        // to read.
        {"a double surname narrower", 3, 1.0, developedBy, "Мамин-Сибиряк Д.Н.", -16800, 2500, -14500, 3000,
         Shows::kEveryWord},
        {"a long developer's name", 3, 1.0, developedBy, "Константинопольский А.Б.", -16800, 2500, -14500, 3000,
         Shows::kInitialsKept},
        {"a double surname", 3, 1.0, developedBy, "Иванов-Красногорский А.В.", -16800, 2500, -14500, 3000,
         Shows::kInitialsKept},
        {"a forty-letter surname", 3, 1.0, developedBy, "Константинопольский-Воскресенский-Белый И.О.", -16800,
         2500, -14500, 3000, Shows::kInitialsKept},
        {"a double surname, half-size block", 3, 0.5, developedBy, "Константинопольский-Воскресенский А.Б.", -16800,
         2500, -14500, 3000, Shows::kNothing},
        {"a name only of signs outside the Cyrillic code page", 3, 1.0, developedBy,
         "\xE2\x8C\x80 \xC3\x97 \xC3\x98 \xC2\xB2 \xE2\x9C\x93 \xF0\x9D\x84\x9E", -16800, 2500, -14500, 3000,
         Shows::kEveryWord},
        {"a name of 300 letters", 3, 1.0, developedBy, std::string(300, 'a'), -16800, 2500, -14500, 3000,
         Shows::kStartAndMark},
    };
    for (const Case& c : cases) {
        ReportFrameParams frame;
        frame.frameType = c.frameType;
        frame.frameScale = c.scale;
        c.set(frame, c.name);
        View2D::PrimitiveList out;
        ReportSheet::drawSheetTitleBlock(SheetParams(), frame, out);
        // On the sheet (y down) the block hangs from the frame's corner.
        const math::AlignRect cell(20500 + c.scale * c.u0, 29200 - c.scale * c.v1, 20500 + c.scale * c.u1,
                                   29200 - c.scale * c.v0);
        const View2D::Label2D* label = labelIn(out, cell);
        if (c.shows == Shows::kNothing) {
            EXPECT_TRUE(!label || label->getText().empty()) << c.what;
            continue;
        }
        ASSERT_NE(label, nullptr) << c.what;
        math::AlignRect box;
        ASSERT_TRUE(printedSheetBox(*label, box)) << c.what;
        EXPECT_TRUE(cell.left <= box.left && box.right <= cell.right && cell.bottom <= box.bottom &&
                    box.top <= cell.top)
            << c.what << ": the name prints at x " << box.left << ".." << box.right << ", y " << box.bottom << ".."
            << box.top << ", its cell is x " << cell.left << ".." << cell.right << ", y " << cell.bottom << ".."
            << cell.top;
        // On the sheet, whatever the block's scale.
        EXPECT_GE(label->getTextStyle().height, kSmallestLegibleTextHeight) << c.what;
        if (c.twoAndAHalfMillimetres) {
            EXPECT_GE(label->getTextStyle().height, Text::sheetTextHeight(2.5)) << c.what;
        }
        const std::string text = label->getText();
        switch (c.shows) {
        case Shows::kEveryWord:
            EXPECT_EQ(withBlanksForBreaks(text, " "), c.name) << c.what;
            break;
        case Shows::kBrokenWord:
            EXPECT_EQ(withBlanksForBreaks(text, ""), c.name) << c.what;
            EXPECT_NE(text.find("\r\n"), std::string::npos) << c.what;
            break;
        case Shows::kStartAndMark: {
            const std::string mark = "…";
            ASSERT_GT(text.size(), mark.size()) << c.what;
            EXPECT_EQ(text.substr(text.size() - mark.size()), mark) << c.what;
            // Its lines broken at blanks, or inside its one word.
            const std::string start = text.substr(0, text.size() - mark.size());
            const std::string atBlanks = withBlanksForBreaks(start, " "), inWord = withBlanksForBreaks(start, "");
            EXPECT_TRUE(c.name.compare(0, atBlanks.size(), atBlanks) == 0 ||
                        c.name.compare(0, inWord.size(), inWord) == 0)
                << c.what << ": " << text;
            break;
        }
        case Shows::kInitialsKept: {
            const std::string mark = "…";
            const std::size_t blank = c.name.rfind(' ');
            const std::string initials = c.name.substr(blank);
            ASSERT_GE(text.size(), initials.size()) << c.what;
            EXPECT_EQ(text.substr(text.size() - initials.size()), initials) << c.what << ": " << text;
            if (text != c.name) {
                const std::size_t cut = text.size() - initials.size() - mark.size();
                EXPECT_EQ(text.substr(cut, mark.size()), mark) << c.what << ": " << text;
                EXPECT_EQ(c.name.compare(0, cut, text, 0, cut), 0) << c.what << ": " << text;
            }
            EXPECT_EQ(text.find("\r\n"), std::string::npos) << c.what << ": " << text;
            break;
        }
        case Shows::kNothing:
            break;
        }
    }
}

TEST(SheetTitleBlock, AnEmptyNamePrintsNothingInItsCell)
{
    ReportFrameParams frame;
    frame.developedBy.clear();
    View2D::PrimitiveList out;
    ReportSheet::drawSheetTitleBlock(SheetParams(), frame, out);
    EXPECT_EQ(labelIn(out, math::AlignRect(20500 - 16800, 29200 - 3000, 20500 - 14500, 29200 - 2500)), nullptr);
}

TEST(SheetTitleBlock, ANameThatFitsKeepsItsLineAndLetters)
{
    const View2D::PrimitiveList list = draw(3, 1.0, "План этажа");
    const View2D::Label2D* name = findLabel(list, "План этажа");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getTextStyle().height, 60);
    expectPoint(name->getPosition(), 20500 - 8500, 29200 - 750);
}

}  // namespace
