/*
 * Checks how the records behind the summary part list become material norms, how the norms are
 * totalled and how they are laid out as a sheet. Data runs from summary records to norm rows, then
 * through totalMaterialNorms to section totals and the wood volume, and last to the sheet's cells.
 * The first tests feed hand-made values into each step. The later ones build whole houses and
 * compare the norms with independent figures: the text the summary prints, or a direct count of
 * the logs in the walls.
 */
#include "report/part_lists/material_norms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "geometry/values/number_text.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "model/testing/house_family.h"
#include "model/testing/report_house.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"
#include "report/part_lists/house_part_lists.h"
#include "report/part_lists/tests/part_list_test_support.h"
#include "report/report_mediator.h"

namespace {

using namespace logic_model::report;
using View2D::Service::numberToString;

// Lengths are in millimetres, and the running length is taken as length times count. A test whose
// pieces differ in length overwrites it afterwards. The 50 x 200 size is a default that the
// callers may replace too.
SummaryRecord record(int kind, const std::string& name, double length, unsigned count, double volume)
{
    SummaryRecord r;
    r.kind = kind;
    r.name = name;
    r.width = 50;
    r.height = 200;
    r.length = length;
    r.count = count;
    r.runningLength = length * count;
    r.value = volume;
    return r;
}

MaterialNorm norm(const std::string& section, const std::string& material, double width, double height,
                  unsigned pieces, double metres, double volume, bool wood = true)
{
    MaterialNorm n;
    n.section = section;
    n.material = material;
    n.width = width;
    n.height = height;
    n.pieces = pieces;
    n.runningMetres = metres;
    n.volume = volume;
    n.wood = wood;
    return n;
}

TEST(MaterialNorms, SummaryRecordsBecomeWhatASupplierDelivers)
{
    // Length times count would be 5200 x 40 = 208000, but the running length is set to 187500. The
    // expected 187.5 m therefore proves that the metres come from the running length and not from
    // the product.
    SummaryRecord logs = record(SummaryRecord::kWallLogs, "Бревно 220", 5200, 40, 7.9);
    logs.round = 1;
    logs.width = 220;
    logs.runningLength = 187500;  // logs of every length
    // Four runs of 18000 mm make 72000 mm, so 72 m, while the piece length must come out as 0.
    SummaryRecord board = record(SummaryRecord::kEmbeddedBoard, "Закладная доска", 18000, 4, 0.36);
    SummaryRecord joists = record(SummaryRecord::kSlabBeams, "Балка перекрытий", 4000, 6, 0.24);
    joists.mark = "БП1";
    // The record is not flagged as round here, yet the norm must be round and lose its height of
    // 30. The metres are 300 x 120 = 36000 mm, so 36 m.
    SummaryRecord dowels = record(SummaryRecord::kDowels, "Нагель", 300, 120, 0.025);
    dowels.width = dowels.height = 30;
    dowels.mark = "  ";
    MaterialNorms norms;
    // Each call appends to the same norms, so the rows keep the order of the calls. The table of
    // expected values below is matched to them by index.
    addSummaryRecords("Строительная часть", {logs, board}, norms);
    addSummaryRecords("Перекрытия", {joists}, norms);
    addSummaryRecords("Нагели", {dowels}, norms);
    ASSERT_EQ(norms.rows.size(), 4u);

    struct Expected {
        const char* section;
        const char* mark;
        bool round;
        double height, pieceLength, metres;
        unsigned pieces;
    };
    const Expected expected[] = {
        {"Строительная часть", "", true, 0, 0, 187.5, 40},  // a round log has no height, its pieces no one length
        {"Строительная часть", "", false, 200, 0, 72, 4},   // a board's length is the whole run
        {"Перекрытия", "БП1", false, 200, 4000, 24, 6},
        {"Нагели", "", true, 0, 300, 36, 120},  // the summary's padding is no mark
    };
    for (std::size_t i = 0; i < norms.rows.size(); ++i) {
        const MaterialNorm& n = norms.rows[i];
        EXPECT_EQ(n.section, expected[i].section) << i;
        EXPECT_EQ(n.mark, expected[i].mark) << i;
        EXPECT_EQ(n.round, expected[i].round) << i;
        EXPECT_DOUBLE_EQ(n.height, expected[i].height) << i;
        EXPECT_DOUBLE_EQ(n.pieceLength, expected[i].pieceLength) << i;
        EXPECT_DOUBLE_EQ(n.runningMetres, expected[i].metres) << i;
        EXPECT_EQ(n.pieces, expected[i].pieces) << i;
        EXPECT_TRUE(n.wood) << i;
    }
    EXPECT_DOUBLE_EQ(norms.rows[0].volume, 7.9);
}

TEST(MaterialNorms, SectionTotalsGatherOneMaterialOfOneSectionAcrossTheHouse)
{
    MaterialNorms norms;
    // The 50 x 200 timber stands in two parts of the house and must merge into one total: 6 + 10 =
    // 16 pieces, 24 + 50 = 74 m and 0.24 + 0.5 = 0.74 m³. The 50 x 150 timber differs in height
    // alone and stays apart. The last two rows have no width or height and make no section total.
    norms.rows = {norm("Перекрытия", "Брус", 50, 200, 6, 24, 0.24),
                  norm("Стропила", "Брус", 50, 200, 10, 50, 0.5),
                  norm("Стропила", "Брус", 50, 150, 4, 12, 0.09),
                  norm("Напольные покрытия", "Напольные покрытия", 0, 0, 0, 0, 1.2),
                  norm("Фундамент", "Фундамент", 0, 0, 0, 0, 14.0, false)};
    totalMaterialNorms(norms);
    ASSERT_EQ(norms.sections.size(), 2u);
    EXPECT_EQ(norms.sections[0].pieces, 16u);
    EXPECT_DOUBLE_EQ(norms.sections[0].runningMetres, 74);
    EXPECT_DOUBLE_EQ(norms.sections[0].volume, 0.74);
    EXPECT_DOUBLE_EQ(norms.sections[1].height, 150);
    // Floor boards are wood without a section; the foundation's concrete is none.
    EXPECT_DOUBLE_EQ(norms.woodVolume, 0.24 + 0.5 + 0.09 + 1.2);
}

TEST(MaterialNorms, TheSheetListsTheMaterialsThenTheirTotals)
{
    MaterialNorms norms;
    norms.rows = {norm("Перекрытия", "Брус", 50, 200, 6, 24, 0.24)};
    norms.rows.push_back(norm("Кровля", "Кровля", 0, 0, 0, 0, 0, false));
    norms.rows.back().area = 120.5;
    // The totals have to be worked out before the sheet is made, because its closing rows show
    // them.
    totalMaterialNorms(norms);
    const NormsSheet sheet = normsSheet(norms);
    ASSERT_EQ(sheet.header.size(), 11u);
    EXPECT_EQ(sheet.header[8], "Погонные метры, м");
    EXPECT_EQ(sheet.columnWidths.size(), sheet.header.size());
    ASSERT_EQ(sheet.rows.size(), 5u);  // two materials, the gap, one section, the wood
    // The cells follow the header: 0 is the running number, 2 the material, 6 the piece length, 7
    // the pieces, 8 the metres, 9 the area and 10 the volume. A quantity of zero leaves its cell
    // empty instead of printing 0, as the missing piece length and the roofing's volume show.
    const SheetRow& beams = sheet.rows[0];
    ASSERT_EQ(beams.size(), sheet.header.size());
    EXPECT_DOUBLE_EQ(beams[0].number, 1);
    EXPECT_EQ(beams[2].text, "Брус");
    EXPECT_DOUBLE_EQ(beams[7].number, 6);
    EXPECT_EQ(beams[8].decimals, 3);
    EXPECT_TRUE(beams[6].isEmpty()) << "no piece length";
    EXPECT_DOUBLE_EQ(sheet.rows[1][9].number, 120.5);
    EXPECT_TRUE(sheet.rows[1][10].isEmpty());
    EXPECT_TRUE(sheet.rows[2].empty());
    EXPECT_EQ(sheet.rows[3][1].text, "Итого по сечениям");
    EXPECT_DOUBLE_EQ(sheet.rows[3][8].number, 24);
    EXPECT_EQ(sheet.rows[4][1].text, "Всего древесины");
    EXPECT_DOUBLE_EQ(sheet.rows[4][10].number, 0.24);
    EXPECT_TRUE(sheet.rows[4][10].bold);

    // Empty norms keep the header but get no total rows, not even a wood volume of zero.
    const NormsSheet none = normsSheet(MaterialNorms{});
    EXPECT_EQ(none.header, sheet.header);
    EXPECT_TRUE(none.rows.empty());
}

// Houses in the current project, with the report part installed.
class HouseNorms : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        // Installed before the base SetUp, so that whatever the base sets up already finds the
        // report part in place.
        View2D::installReportMediator();
        MediatorFixture::SetUp();
    }
    // The norms and the summary part list from one marking pass, as F9 makes
    // the summary.
    static MaterialNorms gather(Table* summary = nullptr)
    {
        MaterialNorms norms;
        // The callback fills the local norms by reference, so the result relies on the pass having
        // run it by the time runMarkPass returns. Without a table to fill, the summary is left
        // out.
        mediator().plan->runMarkPass([&] {
            norms = collectMaterialNorms(house().getAxes(), house().getSlabsCount());
            if (summary)
                buildSummarySpecification(house().getAxes(), house().getSlabsCount(), *summary);
        });
        return norms;
    }
    // Adds up one quantity, chosen by a pointer to member, over the rows of one section. An empty
    // section name takes the rows of the whole house.
    static double sum(const MaterialNorms& norms, double MaterialNorm::*quantity, const std::string& section = "")
    {
        double total = 0.0;
        for (const MaterialNorm& n : norms.rows)
            if (section.empty() || n.section == section)
                total += n.*quantity;
        return total;
    }
};

// The summary's printed quantities: each section's total, the profiles'
// lengths, the areas and the foundation.
struct PrintedSummary {
    // Totals are kept as the printed text, keyed by section title. A second total under the same
    // title would replace the first.
    std::map<std::string, std::string> sectionTotals;
    double profileMetres = 0.0;
    // These stay empty when the summary has no such row, which the comparison uses to tell a
    // missing figure from a zero.
    std::string floorArea, roofArea, foundation;
};

// Returns what follows the prefix, so "Итого: 0.000" gives "0.000". An empty result means either
// that the prefix is missing or that nothing follows it, and the callers treat both as no match.
std::string after(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : std::string();
}

// Reads the table from top to bottom and remembers the last title seen, under which the next total
// is filed. A one-cell row that fits no known prefix counts as a title, so that branch must stay
// last. A new kind of one-cell row between a title and its total would take over the section name
// and needs a branch of its own.
PrintedSummary readSummary(const Table& table)
{
    PrintedSummary printed;
    std::string section;
    // Each row is copied, because its cells are flattened to one line in place before they are
    // matched.
    for (std::vector<std::string> row : part_list_test::tableTexts(table)) {
        for (std::string& cell : row)
            cell = part_list_test::asOneLine(cell);
        if (row.empty())
            continue;
        const std::string& first = row.front();
        // The foundation is the only figure read from a two-cell row, so it is picked up before
        // the filter on one-cell rows. The title's trailing space is part of the match.
        if (row.size() == 2 && first == "Фундамент ")
            printed.foundation = row[1];
        if (row.size() != 1)
            continue;
        // For whole and half profiles the number after "длина - " is added to one common sum. The
        // marker's length is taken from its string in bytes, as find counts, since Cyrillic
        // letters take more than one byte in UTF-8.
        if (const std::string total = after(first, "Итого: "); !total.empty())
            printed.sectionTotals[section] = total;
        else if (std::string rest = after(first, "Профиль("); !rest.empty())
            printed.profileMetres += std::stod(rest.substr(rest.find("длина - ") + std::string("длина - ").size()));
        else if (std::string half = after(first, "Полупрофиль("); !half.empty())
            printed.profileMetres += std::stod(half.substr(half.find("длина - ") + std::string("длина - ").size()));
        else if (std::string floor = after(first, "Общая площадь покрытий: "); !floor.empty())
            printed.floorArea = floor.substr(0, floor.find("м.кв."));
        else if (std::string roof = after(first, "Общая площадь крыши: "); !roof.empty())
            printed.roofArea = roof.substr(0, roof.find(" кв.м."));
        else
            section = first;
    }
    return printed;
}

TEST_F(HouseNorms, AnEmptyHouseHasNoMaterials)
{
    EXPECT_TRUE(gather().empty());
    EXPECT_TRUE(normsSheet(gather()).rows.empty());
}

// Every quantity the summary prints, the norms give the same.
TEST_F(HouseNorms, TheNormsAgreeWithTheSummaryPartList)
{
    // The houses are kept as functions, so each one is built only when the loop reaches it and is
    // gathered before the next is built.
    const std::vector<std::pair<std::string, std::function<void()>>> houses = {
        {"report house", [] { model_testing::newReportHouse(); }},
        {"large report house", [] { model_testing::newLargeReportHouse(); }},
        {"L-shaped family house", [] { model_testing::buildFamilyHouse(model_testing::houseFamily().front()); }},
    };
    for (const auto& [name, build] : houses) {
        build();
        Table summary;
        const MaterialNorms norms = gather(&summary);
        const PrintedSummary printed = readSummary(summary);
        ASSERT_FALSE(printed.sectionTotals.empty()) << name;
        // The norms are rounded to three decimals and compared as text, so they must agree in each
        // printed digit. This loop finds summary sections that the norms lack or count
        // differently.
        for (const auto& [section, total] : printed.sectionTotals)
            EXPECT_EQ(numberToString(sum(norms, &MaterialNorm::volume, section), 3), total) << name << ": " << section;
        // The opposite direction: a section that only the norms know would go unnoticed in the
        // loop above.
        std::set<std::string> sections;
        for (const MaterialNorm& n : norms.rows)
            if (n.hasSection())
                sections.insert(n.section);
        for (const std::string& section : sections)
            EXPECT_EQ(printed.sectionTotals.count(section), 1u) << name << ": " << section;

        // The embedded board belongs to the same part of the house but is no wall profile, so its
        // metres must stay out of the comparison with the profile lines.
        double wallMetres = 0.0;
        for (const MaterialNorm& n : norms.rows)
            if (n.section == "Строительная часть" && n.material != "Закладная доска")
                wallMetres += n.runningMetres;
        // The right side is a sum of numbers read back from print and already rounded there, hence
        // a tolerance instead of equal text.
        EXPECT_NEAR(wallMetres, printed.profileMetres, 0.002) << name;
        EXPECT_EQ(numberToString(sum(norms, &MaterialNorm::area, "Кровля"), 3), printed.roofArea) << name;
        // Floors and the foundation are compared only where the summary prints them. The roof area
        // above has no such condition, so each house in the list needs a roof.
        if (!printed.floorArea.empty()) {
            EXPECT_EQ(numberToString(sum(norms, &MaterialNorm::area, "Напольные покрытия"), 3), printed.floorArea)
                << name;
        }
        if (!printed.foundation.empty()) {
            EXPECT_EQ(numberToString(sum(norms, &MaterialNorm::volume, "Фундамент"), 3), printed.foundation) << name;
        }
    }
}

TEST_F(HouseNorms, TheReportHouseListsEveryKindOfMaterial)
{
    model_testing::newReportHouse();
    const MaterialNorms norms = gather();
    std::set<std::string> sections;
    for (const MaterialNorm& n : norms.rows) {
        sections.insert(n.section);
        // Rows without a section, such as roofing or concrete, may lack pieces and metres, so only
        // their presence is checked, by the names gathered here.
        if (n.hasSection()) {
            EXPECT_GT(n.pieces, 0u) << n.material;
            EXPECT_GT(n.runningMetres, 0.0) << n.material;
            EXPECT_GT(n.volume, 0.0) << n.material;
        }
    }
    for (const char* section : {"Строительная часть", "Перекрытия", "Столбы", "Стропила", "Кровля", "Фундамент"})
        EXPECT_EQ(sections.count(section), 1u) << section;
}

// 20,000 logs: every log counted once, and every total the sum of its rows.
TEST_F(HouseNorms, ALargeHouseIsCountedWhole)
{
    logic_model::House& large = model_testing::newHouseWithLogProfile();
    {
        // One undo step for all the walls: a step each would copy the house
        // thousands of times.
        logic_model::HouseUpdateGuard guard;
        model_testing::drawWalls(large, model_testing::boxesOfAboutLogs(20000));
    }
    project().clearHistory();
    const MaterialNorms norms = gather();
    // Counted after the marking pass, which refits the joints first.
    long long pieces = 0;
    // Log lengths are in millimetres, the norms in metres.
    double metres = 0.0;
    for (const logic_model::Wall* wall : large.getWalls())
        for (const logic_model::BeamsRow& course : wall->getRows())
            for (const logic_model::Beam& log : course.getBeamsConst()) {
                ++pieces;
                metres += log.getLength() * 0.001;
            }
    // Guards the test itself: with fewer logs the agreement below would say little about a large
    // house.
    ASSERT_GE(pieces, 20000);

    long long listed = 0;
    for (const MaterialNorm& n : norms.rows)
        if (n.section == "Строительная часть")
            listed += n.pieces;
    EXPECT_EQ(listed, pieces);
    // The tolerance is relative, because the same lengths are added in another order and grouping,
    // which changes the last digits of a floating-point sum.
    EXPECT_NEAR(sum(norms, &MaterialNorm::runningMetres, "Строительная часть"), metres, 1e-6 * metres);
    EXPECT_NEAR(norms.woodVolume, sum(norms, &MaterialNorm::volume), 1e-9 * norms.woodVolume);
    // This house is made of walls alone, so its section totals must account for the whole of it:
    // as many pieces as the rows list and the full wood volume.
    unsigned sectionPieces = 0;
    double sectionVolume = 0.0;
    for (const SectionTotal& total : norms.sections) {
        sectionPieces += total.pieces;
        sectionVolume += total.volume;
    }
    EXPECT_EQ(sectionPieces, listed);
    EXPECT_NEAR(sectionVolume, norms.woodVolume, 1e-9 * norms.woodVolume);
}

}  // namespace
