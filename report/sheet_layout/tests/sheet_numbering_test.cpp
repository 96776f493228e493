/*
 * Checks how sheets get their numbers and where these are printed: in a text's fields that refer
 * to other sheets, through a document of several reports or within one report, and in the title
 * block of a page. Fields hold an offset, not a number, so one text prints differently on each
 * sheet. A page is therefore asked for its primitives together with a number and a count, and the
 * tests compare the labels it hands back. The title block checks find labels by the cell they
 * stand in, then measure their printed boxes.
 */
#include "report/sheet_layout/sheet_numbering.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "report/tables/report_table.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "report/tests/table_test_support.h"
#include "view2d/framework/label_2d.h"

namespace {

using namespace logic_model::report;

TEST(SheetReference, PrintsTheNumberOfTheSheetItNamesInItsDocument)
{
    struct Case {
        const char* what;
        std::string text;
        SheetNumber on;
        std::string printed;
    };
    // The offset is added to the number of the sheet the text stands on: 3 with -2 prints 1, and
    // 99 with 12 prints 111. A result below 1 or above the count leaves the field blank but keeps
    // the words round it, as 10 + 1 = 11 of 10 does. A count of 0 sets no upper limit, and an
    // unnumbered sheet blanks its fields.
    const std::vector<Case> cases = {
        {"the next sheet", sheetReferenceNote(1), {3, 10}, "см. лист 4"},
        {"two sheets back", sheetReferenceNote(-2), {3, 10}, "см. лист 1"},
        {"the last sheet", sheetReferenceNote(1), {9, 10}, "см. лист 10"},
        {"past the last sheet", sheetReferenceNote(1), {10, 10}, "см. лист "},
        {"before the first sheet", sheetReferenceNote(-1), {1, 10}, "см. лист "},
        {"a sheet of a document of unknown length", sheetReferenceNote(12), {99, 0}, "см. лист 111"},
        {"an unnumbered sheet", sheetReferenceNote(1), {}, "см. лист "},
        {"two fields in one text", "листы " + sheetReferenceField(-1) + " и " + sheetReferenceField(1), {5, 6},
         "листы 4 и 6"},
        {"a text without fields", "План этажа ⟦лист⟧ [лист+1]", {5, 6}, "План этажа ⟦лист⟧ [лист+1]"},
        {"a field without its closing bracket", "\xE2\x9F\xA6лист+1 и " + sheetReferenceField(1), {5, 6},
         "\xE2\x9F\xA6лист+1 и 6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withSheetNumbers(c.text, c.on), c.printed) << c.what;
    EXPECT_TRUE(hasSheetReference(sheetReferenceNote(-3)));
    EXPECT_FALSE(hasSheetReference("см. лист 3"));
    // The widest form puts three digits whatever the offset, and its sign takes no place.
    EXPECT_EQ(withWidestSheetNumbers(sheetReferenceNote(-1)), "см. лист 000");
}

boost::shared_ptr<Report> tableOfPages(int pages)
{
    // 22 rows fill one page under the default sheet and frame settings, so 44 rows give 2 sheets
    // and 66 give 3. The tests assert these counts before they rely on them.
    auto report = boost::make_shared<ReportTable>(table_test::columnOfRows(22 * pages, 1000, 1000));
    report->setSheetSettings(SheetParams(), ReportFrameParams(), 1.0);
    report->layout(true);
    return report;
}

TEST(SheetNumbering, ADocumentNumbersItsSheetsThroughAllItsReportsAndAReportAloneItsOwn)
{
    const auto first = tableOfPages(2), second = tableOfPages(3);
    ASSERT_EQ(first->getSheets().size(), 2u);
    ASSERT_EQ(second->getSheets().size(), 3u);
    // The null report between the two takes no number: the second report goes on with 3 straight
    // after the first one's 2.
    const std::vector<NumberedSheet> document = numberSheets({first, nullptr, second});
    ASSERT_EQ(document.size(), 5u);
    for (std::size_t i = 0; i < document.size(); ++i) {
        EXPECT_EQ(document[i].number.number, static_cast<int>(i) + 1);
        EXPECT_EQ(document[i].number.count, 5);
        EXPECT_EQ(document[i].report, i < 2 ? first.get() : second.get());
    }
    EXPECT_EQ(document[2].sheet, second->getSheets().front().get());

    const ReportSheet* secondOfItsOwn = std::next(second->getSheets().begin())->get();
    EXPECT_EQ(ownSheetNumber(*second, secondOfItsOwn).number, 2);
    EXPECT_EQ(ownSheetNumber(*second, secondOfItsOwn).count, 3);
    // A sheet of another report, like a null one, gets the number 0 instead of a position.
    EXPECT_EQ(ownSheetNumber(*first, secondOfItsOwn).number, 0);
    EXPECT_EQ(ownSheetNumber(*first, nullptr).number, 0);
}

std::vector<std::string> textsOf(const View2D::PrimitiveList& primitives)
{
    std::vector<std::string> texts;
    for (const auto& p : primitives)
        if (const auto* label = dynamic_cast<const View2D::Label2D*>(p.get()))
            texts.push_back(label->getText());
    return texts;
}

TEST(SheetNumbering, APageDrawsItsReferencesForItsNumberAndKeepsTheFields)
{
    ReportFrameParams outline;
    // The comparisons below take the page's whole list of texts, so they hold only with a frame
    // that adds no label of its own.
    outline.frameType = 1;
    ReportSheet page(SheetParams(), outline);
    auto note = boost::make_shared<View2D::Label2D>();
    note->setText(sheetReferenceNote(1));
    page.getItems().push_back(note);

    // One page is drawn twice: had the first pass written its 4 into the note itself, the second
    // could not print 6.
    View2D::PrimitiveList third, fifth;
    page.collectPrimitives(third, {3, 8});
    page.collectPrimitives(fifth, {5, 8});
    EXPECT_EQ(textsOf(third), std::vector<std::string>{"см. лист 4"});
    EXPECT_EQ(textsOf(fifth), std::vector<std::string>{"см. лист 6"});
    EXPECT_EQ(note->getText(), sheetReferenceNote(1));
}

// The labels of the block that stand in the cell (u leftwards negative, v
// upwards, from the frame's lower right corner of an A4 portrait sheet).
std::vector<const View2D::Label2D*> labelsIn(const View2D::PrimitiveList& list, double u0, double v0, double u1,
                                             double v1)
{
    // Sheet units are hundredths of a millimetre and y runs down, so the upper edge v1 gives the
    // smaller y. The cell -5000..-3000 by 1500..2000 becomes x 15500..17500, y 27200..27700. A
    // label belongs to the cell by its anchor, and one with an empty text counts as absent.
    const math::AlignRect cell(20500 + u0, 29200 - v1, 20500 + u1, 29200 - v0);
    std::vector<const View2D::Label2D*> found;
    for (const auto& p : list)
        if (const auto* label = dynamic_cast<const View2D::Label2D*>(p.get()))
            if (!label->getText().empty() && cell.contains(label->getPosition()))
                found.push_back(label);
    return found;
}

// Where the number and the count stand: the figure after its caption, both
// printed inside the cell and clear of each other.
void expectFigureAfterCaption(const View2D::PrimitiveList& list, const std::string& caption,
                              const std::string& figure, double u0, double v0, double u1, double v1,
                              const std::string& what)
{
    const std::vector<const View2D::Label2D*> labels = labelsIn(list, u0, v0, u1, v1);
    const View2D::Label2D* captionLabel = nullptr;
    const View2D::Label2D* figureLabel = nullptr;
    // Whatever is not the caption is taken for the figure, so a stray label in the cell fails the
    // checks below.
    for (const View2D::Label2D* label : labels)
        (label->getText() == caption ? captionLabel : figureLabel) = label;
    ASSERT_NE(captionLabel, nullptr) << what;
    if (figure.empty()) {
        // The message reads the label only when the expectation fails, which is when the pointer
        // is not null.
        EXPECT_EQ(figureLabel, nullptr) << what << ": " << figureLabel->getText();
        return;
    }
    ASSERT_NE(figureLabel, nullptr) << what;
    EXPECT_EQ(figureLabel->getText(), figure) << what;
    const math::AlignRect cell(20500 + u0, 29200 - v1, 20500 + u1, 29200 - v0);
    math::AlignRect captionBox, figureBox;
    ASSERT_TRUE(printedSheetBox(*captionLabel, captionBox));
    ASSERT_TRUE(printedSheetBox(*figureLabel, figureBox));
    EXPECT_LT(captionBox.right, figureBox.left) << what;
    EXPECT_TRUE(cell.left <= figureBox.left && figureBox.right <= cell.right && cell.bottom <= figureBox.bottom &&
                figureBox.top <= cell.top)
        << what << ": the figure prints at x " << figureBox.left << ".." << figureBox.right << ", y "
        << figureBox.bottom << ".." << figureBox.top;
}

TEST(SheetNumbering, TheTitleBlockShowsTheNumberAndOnTheFirstSheetTheCount)
{
    struct Case {
        const char* what;
        int frameType;
        SheetNumber number;
        std::string shownNumber, shownCount;
    };
    const std::vector<Case> cases = {
        {"the first of 4 sheets", 3, {1, 4}, "1", "4"},
        {"the second of 4 sheets", 3, {2, 4}, "2", ""},
        {"sheet 128 of 130", 3, {128, 130}, "128", ""},
        {"the only sheet", 3, {1, 1}, "1", "1"},
        {"an unnumbered sheet", 3, {}, "", ""},
        {"the simplified block's first sheet", 2, {1, 4}, "1", ""},
        {"the simplified block's sheet 212", 2, {212, 300}, "212", ""},
    };
    for (const Case& c : cases) {
        ReportFrameParams frame;
        frame.frameType = c.frameType;
        View2D::PrimitiveList out;
        // The sheet is a temporary, gone after this statement; the list shares ownership of the
        // primitives read below.
        ReportSheet(SheetParams(), frame).collectPrimitives(out, c.number);
        // The simplified block has its number in another cell and is not asked for a count, so
        // shownCount goes unread there.
        if (c.frameType == 3) {
            expectFigureAfterCaption(out, "Лист", c.shownNumber, -5000, 1500, -3000, 2000, c.what);
            expectFigureAfterCaption(out, "Листов", c.shownCount, -3000, 1500, 0, 2000, c.what);
        } else {
            expectFigureAfterCaption(out, "Лист", c.shownNumber, -1800, 1000, 0, 1500, c.what);
        }
    }
}

}  // namespace
