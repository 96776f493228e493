/*
 * Builds the part lists of a roof section, of columns and of a slab, then reads the finished
 * tables back as cell texts. Each build fills two tables, the list itself and a grid of marks. The
 * roof section works on hand-made rows and needs no house, while the column and slab lists take
 * their data from the fixture's house and mediator, which the tests fill before the build.
 */
#include "report/part_lists/element_part_lists.h"

#include <gtest/gtest.h>

#include "mediator2d/slab/slab_mediator.h"
#include "model/walls/column.h"
#include "report/part_lists/tests/part_list_test_support.h"
#include "report/tests/box_house_fixture.h"

namespace {

using namespace logic_model::report;
using part_list_test::rowAt;
using part_list_test::rowTexts;

RoofBeamTableRow member(double length, int count, const std::string& mark)
{
    return {"Стропильная нога", 150, 50, length, 7500, count, mark};
}

TEST(ElementPartLists, ARoofSectionIsTitleRowsAndTotalWithEveryMarkInTheGrid)
{
    logic_model::getProjectParams().resetToDefaults();
    const std::string columns = "%P%M%H%W%L%C%V";
    Table table, marks;
    setupSpecColumns(columns, table);
    // The rows go in as СН2, СН1, СН3 and must come out sorted between the title and the total, so
    // 1 + 3 + 1 = 5 rows. The grid gets a cell for each piece, not for each row: 2 + 1 + 4 = 7.
    std::list<RoofBeamTableRow> rows{member(4000, 2, "СН2"), member(3000, 1, "СН1"), member(5000, 4, "СН3")};
    SpecRowRecord record;
    buildRoofSection(rows, record, table, columns, "Стропила", marks);
    ASSERT_EQ(table.getRows().size(), 5u);
    EXPECT_EQ(rowTexts(rowAt(table, 0)), std::vector<std::string>{"Стропила"});
    EXPECT_EQ(rowTexts(rowAt(table, 1))[1], "СН1");
    EXPECT_EQ(rowTexts(rowAt(table, 3))[1], "СН3");
    EXPECT_EQ(rowTexts(rowAt(table, 4))[0].rfind("Итого: ", 0), 0u);
    // Seven marks, three to a grid row.
    EXPECT_EQ(marks.getRows().size(), 3u);
    TableRow header;
    addFlatCutHeaderRow(header);
    EXPECT_EQ(rowTexts(header),
              (std::vector<std::string>{"Маркировка", "Отступ", "Ширина", "Глубина", "Радиус", "Тип лыски"}));
}

class ElementLists : public report_test::BoxHouse {};

TEST_F(ElementLists, ColumnsGoByTheirMarksShorterFirst)
{
    // С10 goes in first and both columns are equally long, so neither insertion order nor length
    // can give the expected result. Plain text order would put С10 first, since 1 sorts before 2.
    for (const char* mark : {"С10", "С2"}) {
        logic_model::Column column;
        column.setLength(2500);
        column.setLabel(mark);
        house().getColumns().push_back(column);
    }
    Table table, marks;
    buildColumnSpecification(table, marks);
    ASSERT_EQ(table.getRows().size(), 3u);
    EXPECT_EQ(rowTexts(rowAt(table, 1))[1], "С2");
    EXPECT_EQ(rowTexts(rowAt(table, 2))[1], "С10");
}

TEST_F(ElementLists, ASlabWithoutBeamsStillHasItsClosingRows)
{
    mediator().slab->addSlab({2000, "Перекрытие №1"});
    Table table, marks;
    buildSlabSpecification(0, table, marks);
    const auto all = part_list_test::tableTexts(table);
    // Zero quantities are printed as rows rather than dropped, while the mark grid stays empty.
    ASSERT_EQ(all.size(), 4u);
    ASSERT_EQ(all[2].size(), 1u);
    ASSERT_EQ(all[3].size(), 1u);
    EXPECT_EQ(all[1], std::vector<std::string>{"Итого: 0.000"});
    EXPECT_EQ(part_list_test::asOneLine(all[2][0]), "Площадь половых покрытий: 0.000м.кв.");
    EXPECT_EQ(part_list_test::asOneLine(all[3][0]), "Объем половых покрытий: 0.000м.куб.");
    EXPECT_TRUE(marks.getRows().empty());
}

}  // namespace
