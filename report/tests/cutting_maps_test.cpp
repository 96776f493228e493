#include <gtest/gtest.h>

#include "report/tests/box_house_fixture.h"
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
        BoxHouse::SetUp();
        optimisation().optimiseWalls = 1;
    }
    static logic_model::ProjectParamsOptimization& optimisation() { return params().optimization; }
    static void run() { marked([] { part().buildCuttingMaps(); }); }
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
    EXPECT_EQ(paramAt(0)->groupNumber, 1);
    EXPECT_EQ(paramAt(0)->upperRow, 50);
    EXPECT_EQ(paramAt(1)->groupNumber, 2);
    EXPECT_EQ(paramAt(3)->lowerRow, -2);
    for (auto* wall : house().getWalls())
        for (auto& course : wall->getRows())
            for (auto& log : course.getBeams())
                EXPECT_FALSE(log.isReversed());

    run();
    EXPECT_EQ(titles(), expected);
}

TEST_F(CuttingMaps, PartRowsAndNotesFollowTheSettings)
{
    optimisation().reportKind = 0;
    optimisation().reportFormat = "%5%1%2%7";
    optimisation().stockSorting = 2;
    logic_model::getProjectParams().machine.machineType = 2;
    run();
    const Table& map = tableAt(0).getTable();
    EXPECT_EQ(rowTexts(rowAt(map, 0)), (std::vector<std::string>{"№", "№", "Ост", "Эскиз", "Марк", "Примечание"}));
    // Machine 2 writes no notes; the largest remainder comes first.
    const auto first = rowTexts(rowAt(map, 1));
    EXPECT_EQ(first.back(), " ");
    const double firstRemaining = std::stod(first[2]);
    for (std::size_t i = 2; i < map.getRows().size(); ++i) {
        const auto texts = rowTexts(rowAt(map, i));
        if (texts.size() == 6) {
            EXPECT_LE(std::stod(texts[2]), firstRemaining);
        }
    }
}

TEST_F(CuttingMaps, StockThatIsNoNumberLeavesTheCategoryOut)
{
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
    optimisation().optimizationFlag1 = 1;
    run();
    const auto all = titles();
    ASSERT_GE(all.size(), 3u);
    EXPECT_NE(std::find(all.begin(), all.end(), "Длина 6000. Ряд 0-50. Нижнее полубревно. Б"), all.end());
    int columnGroup = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].find("Столбы.") != std::string::npos)
            columnGroup = paramAt(i)->groupNumber;
    EXPECT_EQ(columnGroup, 3);
    EXPECT_NE(std::find(all.begin(), all.end(), "Маркировки столбов"), all.end());
    for (auto* wall : house().getWalls())
        for (auto& course : wall->getRows())
            for (auto& log : course.getBeams())
                EXPECT_FALSE(log.isReversed());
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
                if (a.x != b.x || std::max(a.y, b.y) < box.bottom || std::min(a.y, b.y) > box.top)
                    continue;
                EXPECT_TRUE(a.x <= box.left - kLineGapToText || a.x >= box.right + kLineGapToText)
                    << "the figure at " << box.left << ".." << box.right << " is struck by the line at x " << a.x;
            }
        }
    }
    EXPECT_GT(figures, 0);
}

}  // namespace
