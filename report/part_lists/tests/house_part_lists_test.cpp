/*
 * Checks the lists made for a whole house: the summary, the roof list, the notch groups and the
 * flat cuts. The tests change the fixture's box house or the flat cut groups of its walls
 * mediator, build a table from that state and search its texts. Rows whose numbers depend on the
 * geometry are matched by their beginning only; figures are compared in full where the test sets
 * the sizes itself.
 */
#include "report/part_lists/house_part_lists.h"

#include <gtest/gtest.h>

#include "mediator2d/walls/walls_mediator.h"
#include "model/testing/generated_plan_elements.h"
#include "model/roof/roof.h"
#include "model/walls/beam.h"
#include "model/walls/flat_cut.h"
#include "model/walls/wall.h"
#include "report/part_lists/tests/part_list_test_support.h"
#include "report/tests/box_house_fixture.h"

namespace {

using namespace logic_model::report;
using part_list_test::holdsText;
using part_list_test::rowAt;
using part_list_test::rowTexts;

TEST(HousePartLists, FlatCutSides)
{
    // A type outside 1 to 3, here 7, gives a single space and not an empty text.
    const std::pair<int, const char*> cases[] = {{1, "Спереди"}, {2, "Сзади"}, {3, "С двух сторон"}, {7, " "}};
    for (const auto& [type, text] : cases)
        EXPECT_EQ(flatCutSideText(type), text);
}

class HouseLists : public report_test::BoxHouse {
protected:
    // Looks at the first cell of each row only. Rows without texts are skipped first, because
    // front() on an empty vector is undefined.
    static bool startsRow(const Table& table, const std::string& prefix)
    {
        for (const auto& row : part_list_test::tableTexts(table))
            if (!row.empty() && row.front().rfind(prefix, 0) == 0)
                return true;
        return false;
    }
};

TEST_F(HouseLists, TheSummaryLeavesOutWhatTheHouseLacks)
{
    Table table;
    marked([&] { buildSummarySpecification(house().getAxes(), house().getSlabsCount(), table); });
    EXPECT_TRUE(holdsText(table, "Строительная часть"));
    EXPECT_TRUE(startsRow(table, "Профиль(Б): длина - "));
    EXPECT_TRUE(startsRow(table, "Полупрофиль(Б): длина - "));
    for (const char* absent : {"Закладная доска", "Нагели", "Напольные покрытия", "Фундамент ", "Перекрытия",
                               "Столбы", "Стропила"})
        EXPECT_FALSE(holdsText(table, absent)) << absent;
}

TEST_F(HouseLists, RoofListsTheirMembersAndArea)
{
    model_testing::addRoofs(house(), {2, 3, 6000, 4000, 1000});
    Table first, marks;
    marked([&] { buildRoofSpecification(0, first, marks); });
    EXPECT_TRUE(holdsText(first, "Стропила"));
    EXPECT_FALSE(holdsText(first, "Ендовые балки"));
    EXPECT_TRUE(startsRow(first, "Площадь крыши: "));
    EXPECT_FALSE(marks.getRows().empty());

    Table summary;
    marked([&] { buildSummarySpecification(house().getAxes(), 0, summary); });
    // Whole rows are compared, so only a bare title counts. A section repeated for each roof would
    // raise the count above 1.
    int rafterSections = 0;
    for (const auto& row : part_list_test::tableTexts(summary))
        if (row == std::vector<std::string>{"Стропила"})
            ++rafterSections;
    EXPECT_EQ(rafterSections, 1);
    EXPECT_TRUE(startsRow(summary, "Общая площадь крыши: "));
}

TEST_F(HouseLists, RoofAreasSumTheirSurfaces)
{
    using P = math::geometry3D::Point;
    // Flat roofs of 20 and 15.5 m².
    for (double width : {4000.0, 3100.0}) {
        house().addRoof("Кровля", 0);
        logic_model::Roof* roof = house().getRoof(house().getRoofsCount() - 1);
        // The contour repeats its first point to close itself. Sizes are in millimetres: 4000 x
        // 5000 gives 20 m² and 3100 x 5000 gives 15.5 m². The list of roof 0 shows the first area
        // alone, the summary their sum of 35.5.
        ASSERT_TRUE(roof->addContour({P(0, 0, 0), P(width, 0, 0), P(width, 0, 5000), P(0, 0, 5000), P(0, 0, 0)}));
    }
    Table table, marks;
    buildRoofSpecification(0, table, marks);
    EXPECT_TRUE(holdsText(table, "Площадь крыши: 20.000 кв.м."));
    Table summary;
    buildSummarySpecification({}, 0, summary);
    EXPECT_TRUE(holdsText(summary, "Общая площадь крыши: 35.500 кв.м."));
}

TEST_F(HouseLists, NotchGroupsCountTheirNotchesAndFlatCutsListTheirLogs)
{
    Table notches;
    marked([&] {
        // The cuts are marked before the table is built, within the same pass. The table then has
        // a header and one row for each group, whose third cell is the group's size.
        mediator().walls->markFlatCuts();
        buildNotchSpecification(notches);
    });
    const auto& groups = mediator().walls->getFlatCutGroups();
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(notches.getRows().size(), groups.size() + 1);
    EXPECT_EQ(rowTexts(rowAt(notches, 1))[2], std::to_string(groups.front().size()));

    Table none;
    // Without groups the table gets no header row either.
    mediator().walls->flatCutBeamGroups.clear();
    buildFlatCutTable(none);
    EXPECT_TRUE(none.getRows().empty());

    logic_model::FlatCut cut;
    // The group stores plain pointers, so the row's own logs are taken by reference here and in
    // the loop below. Copies would leave the group pointing at objects that are gone.
    auto& logs = house().getWalls().front()->getRows().front().getBeams();
    logic_model::FlatCutGroup group;
    group.flatCut = &cut;
    for (auto& log : logs)
        group.logs.push_back(&log);
    mediator().walls->flatCutBeamGroups.push_back(group);
    Table cuts;
    buildFlatCutTable(cuts);
    ASSERT_EQ(cuts.getRows().size(), 2u);
    // One group makes one row however many logs it has: their labels share the first cell, with a
    // line break between them but none in front.
    std::string expected;
    for (auto& log : logs)
        expected += (expected.empty() ? "" : "\r\n") + log.getLabel();
    EXPECT_EQ(rowTexts(rowAt(cuts, 1))[0], expected);
}

}  // namespace
