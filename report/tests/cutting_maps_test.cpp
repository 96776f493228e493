/*
 * Builds the cutting-map reports for small houses and checks what a reader of them sees: titles,
 * columns, group numbers, row order and the place of the stock figure. The fixture tests change
 * the shared optimisation settings first, then call run(), and then read the result by table
 * index, so a setting made after run() has no effect on what they inspect. Negative course numbers
 * in a table's parameters tell the special lists apart from the maps. The roof test works without
 * the fixture: it builds its own house and compares the maps with the beams' part lists.
 */
#include <gtest/gtest.h>

#include "report/tests/box_house_fixture.h"

#include <set>
#include <utility>

#include "geometry/values/number_text.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "model/testing/house_family.h"
#include "report/tests/printed_house.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/walls/column.h"
#include "model/walls/wall.h"
#include "report/part_lists/tests/part_list_test_support.h"
#include "report/tests/cutting_test_support.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/pages/report_titles.h"
#include "report/pages/report_sheet.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"

namespace {

using namespace logic_model::report;
using part_list_test::rowAt;
using part_list_test::rowTexts;
using Point = math::geometry3D::Point;

class CuttingMaps : public report_test::BoxHouse {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the setting below is made on top of whatever it prepares.
        // Columns are switched on only by the test that needs them.
        BoxHouse::SetUp();
        optimisation().optimiseWalls = 1;
    }
    static logic_model::ProjectParamsOptimization& optimisation() { return params().optimization; }
    static void run() { marked([] { part().buildCuttingMaps(); }); }
    // Gives null when the table carries parameters of another type. Callers dereference the result
    // directly, so they pass the index of a map, of the left-out list or of the summary.
    static const ReportBeamsCutsSpecificationParam* paramAt(std::size_t index)
    {
        return dynamic_cast<const ReportBeamsCutsSpecificationParam*>(tableAt(index).getParam());
    }
};

TEST_F(CuttingMaps, WallsGiveStockMapsTheirMarkListAndTheSummary)
{
    run();
    // The walls start with a half course: its logs make a group of their own.
    const std::vector<std::string> expected{"Длина 6000. Ряд 0-50. Бревна. Б",
                                            "Длина 6000. Ряд 0-50. Нижнее полубревно. Б", "Маркировки стен",
                                            "Карта раскроя. Сводная. "};
    EXPECT_EQ(titles(), expected);
    // One row per bar, no part number, mark or length columns.
    EXPECT_EQ(rowTexts(rowAt(tableAt(0).getTable(), 0)), (std::vector<std::string>{"№", "Эскиз", "Отход", "Ост"}));
    // Groups are counted from 1 in the order of the maps: whole logs are 1, the half course is 2.
    EXPECT_EQ(paramAt(0)->groupNumber, 1);
    EXPECT_EQ(paramAt(0)->upperRow, 50);
    EXPECT_EQ(paramAt(1)->groupNumber, 2);
    // A negative lower course is a tag and not a course: -2 stands for the summary, and -1 for the
    // list of left-out parts in a test below.
    EXPECT_EQ(paramAt(3)->lowerRow, -2);
    for (auto* wall : house().getWalls())
        for (auto& course : wall->getRows())
            for (auto& log : course.getBeams())
                EXPECT_FALSE(log.isReversed());

    // A second build must give the same four titles. If reports of the first run stayed in the
    // list, or the run changed the house, the comparison would fail.
    run();
    EXPECT_EQ(titles(), expected);
}

TEST_F(CuttingMaps, PartRowsAndNotesFollowTheSettings)
{
    optimisation().reportKind = 0;
    // Each code adds one column in the order written: %5 the remainder, %1 the sketch, %2 the
    // mark, %7 the note. The two number columns stand before them whatever the format.
    optimisation().reportFormat = "%5%1%2%7";
    optimisation().stockSorting = 2;
    logic_model::getProjectParams().machine.machineType = 2;
    run();
    const Table& map = tableAt(0).getTable();
    EXPECT_EQ(rowTexts(rowAt(map, 0)), (std::vector<std::string>{"№", "№", "Ост", "Эскиз", "Марк", "Примечание"}));
    // Machine 2 writes no notes; the largest remainder comes first.
    const auto first = rowTexts(rowAt(map, 1));
    // A cell without a note holds one space, not an empty text.
    EXPECT_EQ(first.back(), " ");
    const double firstRemaining = std::stod(first[2]);
    for (std::size_t i = 2; i < map.getRows().size(); ++i) {
        const auto texts = rowTexts(rowAt(map, i));
        // Only a row with all six cells has the remainder at index 2. Shorter rows are passed
        // over, because their third cell is another column and std::stod throws on a text that is
        // no number.
        if (texts.size() == 6) {
            EXPECT_LE(std::stod(texts[2]), firstRemaining);
        }
    }
}

TEST_F(CuttingMaps, StockThatIsNoNumberLeavesTheCategoryOut)
{
    // Such a text is read as length 0, so no log fits its stock: the maps and the mark list go,
    // and the logs move to the left-out list. The summary is still written.
    optimisation().stockLengths[1] = "abc";
    run();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Бревна, не вошедшие в оптимизацию", "Карта раскроя. Сводная. "}));
    EXPECT_EQ(paramAt(0)->lowerRow, -1);
}

// The list of what the optimisation left out is named after what it holds.
TEST(LeftOutParts, TheHeadingNamesLogsOnlyWhenTheListHoldsNothingElse)
{
    cutting_test::CourseWall wall;
    logic_model::BeamProfile section;
    cutting_test::Member joist(logic_model::CommonBeam::kCoverBeamKind, 7000, &section);
    cutting_test::Member rafter(logic_model::CommonBeam::kRoofBeamKind, 7000, &section);
    const std::string logs = "Бревна, не вошедшие в оптимизацию", parts = "Детали, не вошедшие в оптимизацию";
    // One joist beside a log is enough to change the heading, even when it sits in an entry of its
    // own, so the entries have to be looked at together.
    const std::vector<std::pair<std::list<CuttingPartList>, std::string>> cases = {
        {{{wall.log(0, 7000), wall.log(1, 7000)}}, logs},
        {{{wall.log(0, 7000)}, {&joist}}, parts},
        {{{&rafter}}, parts},
    };
    for (const auto& [leftOut, heading] : cases)
        EXPECT_EQ(leftOutPartsTitle(leftOut), heading) << leftOut.size();
}

TEST_F(CuttingMaps, GroupNumbersRunOnAcrossCategories)
{
    logic_model::Column column;
    column.setLength(2500);
    house().getColumns().push_back(column);
    optimisation().optimiseColumns = 1;
    // Allows parts to be turned in the bar. The loop at the end checks that such turning does not
    // stay on the logs of the house once the maps are built.
    optimisation().optimizationFlag1 = 1;
    run();
    const auto all = titles();
    ASSERT_GE(all.size(), 3u);
    EXPECT_NE(std::find(all.begin(), all.end(), "Длина 6000. Ряд 0-50. Нижнее полубревно. Б"), all.end());
    // Zero is no group number, so a missing column map fails the check below instead of passing
    // unnoticed.
    int columnGroup = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].find("Столбы.") != std::string::npos)
            columnGroup = paramAt(i)->groupNumber;
    // The walls take groups 1 and 2, whole logs and the half course, so the columns go on with 3
    // instead of starting again at 1.
    EXPECT_EQ(columnGroup, 3);
    EXPECT_NE(std::find(all.begin(), all.end(), "Маркировки столбов"), all.end());
    for (auto* wall : house().getWalls())
        for (auto& course : wall->getRows())
            for (auto& log : course.getBeams())
                EXPECT_FALSE(log.isReversed());
}

// Every piece of a roof that a workshop cuts is on the maps, cut from the
// rafters' stock: each valley beam and each ridge beam on a row of its own,
// with the mark and the length its part list gives it.
TEST(RoofCuttingMaps, ValleyAndRidgeBeamsStandOnTheMapsAtTheirPartListsMarksAndLengths)
{
    printed_house::ProjectSession session;
    using model_testing::PlanPoint;
    // Two blocks offset along a common wall: two valleys, two ridges.
    const std::vector<PlanPoint> outline{PlanPoint(0, 0),        PlanPoint(6000, 0),     PlanPoint(6000, 6000),
                                         PlanPoint(10000, 6000), PlanPoint(10000, 11000), PlanPoint(3000, 11000),
                                         PlanPoint(3000, 6000),  PlanPoint(0, 6000)};
    model_testing::HouseDescription d;
    d.name = "OffsetBlocks";
    // The remainder closes the outline: the last of the eight walls runs from (0, 6000) back to
    // (0, 0).
    for (std::size_t i = 0; i < outline.size(); ++i)
        d.walls.push_back({outline[i], outline[(i + 1) % outline.size()], 14});
    model_testing::FamilyRoof roof;
    roof.outline = outline;
    roof.ridgeBeams = roof.valleyBeams = true;
    d.roofs.push_back(roof);
    ASSERT_TRUE(model_testing::buildFamilyHouse(d).refused.empty());
    logic_model::ProjectParamsOptimization& o = logic_model::getProjectParams().optimization;
    // Mark and length become the last two columns, which the reading of the rows below relies on.
    o.reportFormat = "%2%3";
    // The length also serves as a filter: the maps of this stock are found below by the 12000 in
    // their titles.
    o.stockLengths[4] = "12000";
    const printed_house::ReportList maps = printed_house::ProjectSession::buildCuttingMaps(0);

    using Row = std::pair<std::string, std::string>;  // mark, length
    // A multiset, because equal beams share mark and length: three alike must appear three times,
    // which a set would hide.
    std::multiset<Row> listed;
    std::list<View2D::RoofBeamTableRow> rows;
    View2D::Logic2DMediatorImpl::Instance()->roof->fillEndaBeamsTable(0, rows);
    // Taken between the two fills, which share one list. The list has to be longer after the
    // second fill, which proves that the house has ridge beams as well as valley beams.
    const std::size_t valleyRows = rows.size();
    View2D::Logic2DMediatorImpl::Instance()->roof->fillRidgeBeamsTable(0, rows);
    // A list row stands for several equal beams, while the map gives each a row. The length is
    // written without decimals to match the map's text.
    for (const View2D::RoofBeamTableRow& row : rows)
        for (int i = 0; i < row.count; ++i)
            listed.emplace(row.mark, View2D::Service::numberToString(row.length, 0));
    ASSERT_GT(valleyRows, 0u);
    ASSERT_GT(rows.size(), valleyRows);

    std::multiset<Row> shown;
    std::set<std::string> named;
    for (const auto& report : maps) {
        const auto* map = dynamic_cast<const ReportTable*>(report.get());
        // rfind with position 0 looks at the start of the title only, so this is a test for the
        // prefix.
        if (!map || report->getTitle().rfind("Длина 12000. ", 0) != 0)
            continue;
        named.insert(report->getTitle().substr(std::string("Длина 12000. ").size()));
        const auto& table = map->getTable();
        // Past the header, each part's row ends in its mark and its length.
        for (std::size_t i = 1; i < table.getRows().size(); ++i) {
            const std::vector<std::string> texts = rowTexts(rowAt(table, i));
            // Stops before the index size() - 2 could wrap round on a row with fewer than two
            // cells.
            ASSERT_GE(texts.size(), 2u);
            shown.emplace(texts[texts.size() - 2], texts.back());
        }
    }
    // Equality works both ways: a beam missing from the maps fails it, and so does a piece on this
    // stock that neither part list names.
    EXPECT_EQ(shown, listed);
    EXPECT_TRUE(std::any_of(named.begin(), named.end(),
                            [](const std::string& n) { return n.rfind("Ендовые балки", 0) == 0; }));
    EXPECT_TRUE(
        std::any_of(named.begin(), named.end(), [](const std::string& n) { return n.rfind("Коньки", 0) == 0; }));
}

// A map's sketch of a stock bar writes the stock length at the end line of
// its remainder: the figure stands beside that line, clear of it by the gap
// a line keeps from a text, as the page prints it.
TEST_F(CuttingMaps, TheStockLengthStandsBesideTheBarsEndLine)
{
    optimisation().reportKind = 1;
    run();
    reportAt(0)->layout(true);
    const auto& sheets = tableAt(0).getSheets();
    ASSERT_FALSE(sheets.empty());
    int figures = 0;
    for (const auto& sheet : sheets) {
        // Lines and figures are gathered from the whole sheet before they are compared, since a
        // line may come after the figure it passes.
        std::vector<const View2D::Line2D*> lines;
        std::vector<math::AlignRect> boxes;
        for (const auto& item : sheet->getItems()) {
            if (item->getTypeId() == View2D::kLine2D)
                lines.push_back(static_cast<const View2D::Line2D*>(item.get()));
            math::AlignRect box;
            if (item->getTypeId() == View2D::kLabel2D &&
                static_cast<const View2D::Label2D&>(*item).getText() == "6000" &&
                printedSheetBox(static_cast<const View2D::Label2D&>(*item), box))
                boxes.push_back(box);
        }
        for (const math::AlignRect& box : boxes) {
            ++figures;
            // Every upright line level with the figure passes it by the gap.
            for (const View2D::Line2D* line : lines) {
                const math::geometry2D::Point& a = line->getStart();
                const math::geometry2D::Point& b = line->getEnd();
                // Leaves out lines that are not upright and those wholly above or below the
                // figure. With a box from 10 to 14 in height, a line from 0 to 9 is skipped and
                // one from 0 to 10 is checked.
                if (a.x != b.x || std::max(a.y, b.y) < box.bottom || std::min(a.y, b.y) > box.top)
                    continue;
                EXPECT_TRUE(a.x <= box.left - kLineGapToText || a.x >= box.right + kLineGapToText)
                    << "the figure at " << box.left << ".." << box.right << " is struck by the line at x " << a.x;
            }
        }
    }
    // Without a figure found, the loops above would check nothing and the test would pass.
    EXPECT_GT(figures, 0);
}

}  // namespace
