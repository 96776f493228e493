/*
 * Checks the pieces the cutting tables are built from: the map's columns, the totals row, the
 * machining notes of logs and bars, the orders of bars and the map titles. Most tests run a table
 * of cases or small hand-made logs and compare whole strings, so spaces and line ends inside the
 * expected notes matter. The column test changes project parameters, which are shared state, and
 * the fixture resets them before and after each of its tests.
 */
#include "report/part_lists/cutting_table_pieces.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/core/project.h"
#include "model/walls/beam.h"
#include "model/walls/notch_request.h"
#include "report/part_lists/cutting_map_table.h"
#include "report/part_lists/tests/part_list_test_support.h"
#include "report/tests/cutting_test_support.h"

namespace {

using namespace logic_model;
using namespace logic_model::report;
using part_list_test::rowAt;
using part_list_test::rowTexts;

class CuttingPieces : public ::testing::Test {
protected:
    void SetUp() override { getProjectParams().resetToDefaults(); }
    void TearDown() override { getProjectParams().resetToDefaults(); }
};

// One template with the settings it is read under; the headers are listed in the order the columns
// must appear.
struct ColumnCase {
    const char* format;
    int reportKind;
    int machineType;
    std::vector<std::string> headers;
};

// Columns follow the order of the codes: "%5%1%7" puts the remainder before the sketch, and the 7
// adds no column. Report kind 0 puts two number columns in front, kind 1 a single one. The notes
// column at the end appears in the case with kind 1 and machine type 1.
TEST_F(CuttingPieces, MapColumnsFollowFormatKindAndMachine)
{
    const ColumnCase cases[] = {
        {"%1%2%3%4%5", 0, 0, {"№", "№", "Эскиз", "Марк", "Длина", "Отход", "Ост"}},
        {"%1%2%3%4%5", 1, 1, {"№", "Эскиз", "Марк", "Длина", "Отход", "Ост", "Примечание"}},
        {"%3", 0, 0, {"№", "№", "Длина"}},
        {"%5%1%7", 1, 0, {"№", "Ост", "Эскиз"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        getProjectParams().optimization.reportKind = c.reportKind;
        getProjectParams().machine.machineType = c.machineType;
        Table table;
        EXPECT_TRUE(setupCuttingMapColumns(c.format, table));
        EXPECT_EQ(table.getColumnCount(), static_cast<int>(c.headers.size()));
        ASSERT_EQ(table.getRows().size(), 1u);
        EXPECT_EQ(rowTexts(rowAt(table, 0)), c.headers);
    }
}

// The volume is given in mm³ and printed in m³, so 0.5e9 reads 0.500. The last argument makes it a
// total row, whose stock length is blanked because a total covers bars of different lengths.
TEST_F(CuttingPieces, TotalsRowWritesElevenCells)
{
    CuttingTotalsRecord record;
    record.stockLength = 6000;
    record.barCount = 2;
    record.totalStockLength = 12000;
    record.stockVolume = 0.5e9;
    TableRow row;
    addCuttingTotalsRow(record, row, false);
    const auto texts = rowTexts(row);
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0], "6000");
    EXPECT_EQ(texts[3], "0.500");
    TableRow totals;
    addCuttingTotalsRow(record, totals, true);
    EXPECT_EQ(rowTexts(totals)[0], " ");
}

// Makes a log with at most one notch; kind 0 means none, and width and position are then ignored.
// The caller owns the log and must keep it alive while a bar points to it.
std::unique_ptr<Beam> logWith(double length, int notchKind, double width, double position)
{
    auto log = std::make_unique<Beam>();
    log->setLength(length);
    if (notchKind != 0) {
        NotchRequest request;
        request.position = position;
        request.width = width;
        request.depth = 50;
        request.kind = notchKind;
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(log->addDish(request));
    }
    return log;
}

struct NoteCase {
    const char* what;
    int kind;
    double width;
    double at;
    int position;
    int count;
    bool reversed;
    std::string note;
};

// A notch of width 200 reaches 100 to each side of its position. At 80 or 100 it touches the start
// of a 3000 log and at 2950 it runs past the end, while a bowl at 1500 touches neither and gets a
// blank note. The same half-bowl at 80 is described by its distance for position 1 of 2, but as
// lying on the left end for position 2.
TEST_F(CuttingPieces, LogNotesNameTheirNotches)
{
    const NoteCase cases[] = {
        {"lower half-bowl inside", Dish::kLowerHalfBowl, 200, 80, 1, 2, false, " Нижняя получашка на 80мм\r\n"},
        {"lower half-bowl at the left", Dish::kLowerHalfBowl, 200, 80, 2, 2, false,
         " Нижняя получашка на левом торце\r\n"},
        {"upper half-bowl at the right", Dish::kUpperHalfBowl, 200, 2950, 1, 2, false,
         " Верхняя получашка на правом торце\r\n"},
        {"bowl at the left", Dish::kBowl, 200, 100, 1, 1, false, " Чашка на левом торце(100мм)\r\n"},
        {"bowl in the middle", Dish::kBowl, 200, 1500, 1, 1, false, " "},
        {"bowl mirrored by reversal", Dish::kBowl, 200, 2950, 1, 1, true, " Чашка на левом торце(50мм)\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto log = logWith(3000, c.kind, c.width, c.at);
        // Reversal measures from the other end: the bowl at 2950 is reported on the left at 3000 -
        // 2950 = 50.
        log->setReversed(c.reversed);
        EXPECT_EQ(describeLogMachining(1, c.position, c.count, *log), c.note);
        // With 2 as the first argument the same logs get a blank note.
        EXPECT_EQ(describeLogMachining(2, c.position, c.count, *log), " ");
    }
}

// The worked end belongs to the log, so turning the log round moves it from left to right in the
// note.
TEST_F(CuttingPieces, WorkedEndsAreNamedBySide)
{
    auto log = logWith(3000, 0, 0, 0);
    log->setStartEndKind(1);
    EXPECT_EQ(describeLogMachining(1, 1, 1, *log), " Доработка левый торец\r\n");
    log->setReversed(true);
    EXPECT_EQ(describeLogMachining(1, 1, 1, *log), " Доработка правый торец\r\n");
}

// A log without notes yields a single space, yet it must add neither its label nor a line to the
// bar's text; a bar of such logs gives an empty string. The reversed log is marked with an
// asterisk after its label, and its bowl at 100 is read as 3000 - 100 = 2900 on the right.
TEST_F(CuttingPieces, BarNotesLeaveOutPartsWithoutNotes)
{
    auto plain = logWith(3000, 0, 0, 0);
    auto bowl = logWith(3000, Dish::kBowl, 200, 100);
    CuttingBar bar;
    bar.parts = {plain.get(), plain.get()};
    EXPECT_EQ(describeBarMachining(1, bar), "");
    bar.parts = {plain.get(), bowl.get()};
    bowl->setReversed(true);
    EXPECT_EQ(describeBarMachining(1, bar), bowl->getLabel() + "*:\r\n Чашка на правом торце(2900мм)\r\n");
    // A member that is not a wall log gets the blank note, here even without a section.
    cutting_test::Member column(CommonBeam::kColumnKind, 3000, nullptr);
    EXPECT_EQ(describeLogMachining(1, 1, 1, column), " ");
}

// By remaining length the larger remainder comes first. By course the lowest log of a bar decides,
// not its first: courses 5 and 2 count as 2 and precede the bar with course 3.
TEST_F(CuttingPieces, BarOrders)
{
    CuttingBar a, b;
    a.remaining = 100;
    b.remaining = 200;
    EXPECT_TRUE(compareBarsByRemaining(b, a));
    EXPECT_FALSE(compareBarsByRemaining(a, b));

    cutting_test::CourseWall wall;
    a.parts = {wall.log(5, 1000), wall.log(2, 1000)};
    b.parts = {wall.log(3, 1000)};
    EXPECT_TRUE(compareBarsByLowestCourse(a, b));
    EXPECT_FALSE(compareBarsByLowestCourse(b, a));
}

}  // namespace

namespace {

// The title names the source (stock length or remainders), then the range of rows, the sort of
// part and the section's abbreviation. The range is given for wall logs; the column leaves it out
// although it is titled from the same map.
TEST(CuttingMapTitle, SaysWhereFromWhatAndWhichSection)
{
    using namespace logic_model;
    using namespace logic_model::report;
    cutting_test::CourseWall halfWall(1, 20), fullWall;
    const BeamProfile post(220, 220, "Столб", "Ст");
    cutting_test::Member column(CommonBeam::kColumnKind, 2500, &post);
    CuttingMap stock;
    stock.stockLength = 6000;
    stock.upperRow = 50;
    CuttingMap remainders;
    remainders.fromRemainders = true;
    remainders.lowerRow = 10;
    remainders.upperRow = 20;
    EXPECT_EQ(cuttingMapTitle(stock, *fullWall.log(3, 1000)), "Длина 6000. Ряд 0-50. Бревна. " +
                                                                  fullWall.log(3, 1000)->getBeamProfile()->abbreviation);
    EXPECT_EQ(cuttingMapTitle(remainders, *halfWall.log(0, 1000)),
              "Из остатков. Ряд 10-20. Нижнее полубревно. " + halfWall.log(0, 1000)->getBeamProfile()->abbreviation);
    EXPECT_EQ(cuttingMapTitle(stock, column), "Длина 6000. Столбы. Ст");
    // A roof's pieces: named after its valley or ridge beams when the map
    // holds nothing else, else after its rafters.
    const BeamProfile board(200, 100, "Доска", "Д");
    cutting_test::Member valley(CommonBeam::kEndaBeamKind, 3000, &board);
    cutting_test::Member ridge(CommonBeam::kRidgeBeamKind, 3000, &board);
    cutting_test::Member rafter(CommonBeam::kRoofBeamKind, 2000, &board);
    // The map holds plain pointers to members on the test's stack, which outlive it.
    const auto mapOf = [](std::vector<CommonBeam*> parts) {
        CuttingMap map;
        map.stockLength = 6000;
        map.bars.push_back(CuttingBar{6000, 0, 0, CuttingPartList(parts.begin(), parts.end())});
        return map;
    };
    EXPECT_EQ(cuttingMapTitle(mapOf({&valley}), valley), "Длина 6000. Ендовые балки Д");
    EXPECT_EQ(cuttingMapTitle(mapOf({&ridge}), ridge), "Длина 6000. Коньки Д");
    // The member passed in is a valley beam, but a single rafter in the map is enough to name the
    // whole map after rafters.
    EXPECT_EQ(cuttingMapTitle(mapOf({&valley, &rafter}), valley), "Длина 6000. Стропила Д");
    EXPECT_EQ(cuttingMapTitle(mapOf({&rafter}), rafter), "Длина 6000. Стропила Д");
}

}  // namespace
