// The report house's material norms written as a workbook and as CSV text,
// read back by the readers a supplier's spreadsheet stands for (openpyxl and
// Python's csv module), cell for cell.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project.h"
#include "model/testing/report_house.h"
#include "report/output/norms_csv.h"
#include "report/output/norms_file.h"
#include "report/output/norms_xlsx.h"
#include "report/output/tests/dxf_test_support.h"
#include "report/report_mediator.h"

namespace {

using namespace logic_model::report;
namespace fs = std::filesystem;

// What the reader saw: its facts by name and the rows' cells ("n:1.5",
// "t:Брус", "" for an empty cell).
struct ReadBack {
    std::map<std::string, std::string> facts;
    std::vector<std::vector<std::string>> rows;
    std::string output;
};

// Runs the norms_cells.py reader on the file and sorts its output line by line: a line led by
// "row" and a tab becomes a row of cells, another line is cut at its first space into a fact's
// name and value, and one without a space is dropped.
ReadBack readNorms(const fs::path& file)
{
    ReadBack read;
    read.output = output_test::readerOutput("norms_cells.py", file);
    std::istringstream lines(read.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("row\t", 0) == 0) {
            std::vector<std::string> cells;
            std::istringstream fields(line.substr(4));
            // std::getline yields an empty cell between two tabs but none after the last tab, so a
            // row that ends in empty cells comes back shorter than it was written; expectSameTable
            // pads it again.
            for (std::string cell; std::getline(fields, cell, '\t');)
                cells.push_back(cell);
            read.rows.push_back(cells);
        } else if (const auto space = line.find(' '); space != std::string::npos) {
            read.facts[line.substr(0, space)] = line.substr(space + 1);
        }
    }
    return read;
}

// The cell as read matches the sheet's: a number within half its last shown
// decimal (the exact value in a workbook), a text as written.
::testing::AssertionResult sameCell(const SheetCell& written, const std::string& read)
{
    if (written.isEmpty())
        return read.empty() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "read " << read;
    if (!written.isNumber())
        return read == "t:" + written.text ? ::testing::AssertionSuccess()
                                           : ::testing::AssertionFailure() << "read " << read << " for " << written.text;
    if (read.rfind("n:", 0) != 0)
        return ::testing::AssertionFailure() << "read " << read << " for " << written.number;
    const double value = std::stod(read.substr(2));
    // With 3 decimals the tolerance is 0.0005, so 12.3456 read back as 12.346 is off by 0.0004 and
    // passes. The added 1e-9 covers binary rounding when a value lies right on the half.
    const double tolerance = 0.5 * std::pow(10.0, -written.decimals) + 1e-9;
    return std::fabs(value - written.number) <= tolerance
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << "read " << value << " for " << written.number;
}

// The first row read is the header, so sheet row r is compared with read row r + 1. A failed
// ASSERT here leaves this function, not the test that called it.
void expectSameTable(const NormsSheet& sheet, const ReadBack& read)
{
    // Asserted before the indexing below: with a row missing, rows[0] or rows[r + 1] would reach
    // past the end.
    ASSERT_EQ(read.rows.size(), sheet.rows.size() + 1) << read.output;
    ASSERT_EQ(read.rows[0].size(), sheet.header.size());
    for (std::size_t c = 0; c < sheet.header.size(); ++c)
        EXPECT_EQ(read.rows[0][c], "t:" + sheet.header[c]);
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        std::vector<std::string> cells = read.rows[r + 1];
        // A row read as 9 cells against 11 written gets two empty strings, which match empty cells
        // of the sheet and keep cells[c] in range. Taking the larger size avoids cutting a longer
        // row.
        cells.resize(std::max(cells.size(), sheet.rows[r].size()));
        for (std::size_t c = 0; c < sheet.rows[r].size(); ++c)
            EXPECT_TRUE(sameCell(sheet.rows[r][c], cells[c])) << "row " << r + 2 << ", column " << c + 1;
    }
}

class NormsFiles : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        model_testing::newReportHouse();
        logic_model::getProjectParams().reports.projectName = "Дом; \"Изба\"";
        // The norms are collected inside the callback, while the mark pass runs, and kept in the
        // fixture. The sheet below is built from them, so it has to come after this call.
        mediator().plan->runMarkPass(
            [this] { norms = collectMaterialNorms(house().getAxes(), house().getSlabsCount()); });
        sheet = normsSheet(norms);
    }

    MaterialNorms norms;
    NormsSheet sheet;
};

TEST_F(NormsFiles, AWorkbookReadsBackCellForCell)
{
    // A house without norms would make the cell comparison pass with nothing compared.
    ASSERT_FALSE(norms.empty());
    const fs::path file = output_test::artifactsDir() / "norms_report_house.xlsx";
    // Clears the file of an earlier run, so what is read back can only come from this call; a file
    // that is not there is no error.
    fs::remove(file);
    std::error_code error;
    ASSERT_TRUE(writeNormsFile(sheet, "Нормы материалов: Дом", file, error)) << error.message();
    const ReadBack read = readNorms(file);
    EXPECT_EQ(read.facts.at("sheets"), kNormsSheetName) << read.output;
    EXPECT_EQ(read.facts.at("title"), "Нормы материалов: Дом");
    EXPECT_EQ(read.facts.at("freeze"), "A2") << "the header stays in sight";
    // Filtered over the materials, not their totals.
    EXPECT_EQ(read.facts.at("filter"), "A1:K" + std::to_string(norms.rows.size() + 1));
    EXPECT_EQ(read.facts.at("formats"), "0|0.000");
    expectSameTable(sheet, read);
}

TEST_F(NormsFiles, CsvTextReadsBackCellForCell)
{
    const fs::path file = output_test::artifactsDir() / "norms_report_house.csv";
    fs::remove(file);
    std::error_code error;
    ASSERT_TRUE(writeNormsFile(sheet, "", file, error)) << error.message();
    const ReadBack read = readNorms(file);
    EXPECT_EQ(read.facts.at("bom"), "True") << read.output;
    EXPECT_EQ(read.facts.at("crlf"), "True");
    expectSameTable(sheet, read);
}

// Adds up the volumes in the eleventh column as the reader saw them and compares the sum with the
// sheet's own wood total. The totals per section may come out lower than that total, since a
// material without a section is in none of them.
TEST_F(NormsFiles, TheWoodTotalIsTheSumOfItsRowsAsRead)
{
    const fs::path file = output_test::artifactsDir() / "norms_report_house_totals.xlsx";
    std::error_code error;
    ASSERT_TRUE(writeNormsFile(sheet, "", file, error));
    const ReadBack read = readNorms(file);
    ASSERT_EQ(read.rows.size(), sheet.rows.size() + 1);
    double materials = 0.0, sections = 0.0, total = 0.0;
    for (std::size_t r = 1; r < read.rows.size(); ++r) {
        const std::vector<std::string>& row = read.rows[r];
        // A short row lost its trailing empty cells in readNorms, so it has no volume, just like a
        // row whose eleventh cell is empty.
        if (row.size() < 11 || row[10].empty())
            continue;
        const double volume = std::stod(row[10].substr(2));
        // The two kinds of total are kept out of the sum, or wood would be counted twice; the
        // foundation is left out because it is not wood.
        if (row[1] == "t:Итого по сечениям")
            sections += volume;
        else if (row[1] == "t:Всего древесины")
            total = volume;
        else if (row[1] != "t:Фундамент")
            materials += volume;
    }
    EXPECT_GT(total, 0.0);
    EXPECT_NEAR(materials, total, 1e-9);
    EXPECT_LE(sections, total + 1e-9) << "floor boards have no section";
}

// The last extension counts, in either case of letters: "нормы.csv.xlsx" is a workbook although it
// also contains ".csv". A name without an extension gives a workbook too.
TEST(NormsFormat, TheNameDecides)
{
    const std::pair<const char*, NormsFormat> cases[] = {
        {"/tmp/нормы.csv", NormsFormat::Csv},   {"/tmp/нормы.CSV", NormsFormat::Csv},
        {"/tmp/нормы.xlsx", NormsFormat::Xlsx}, {"/tmp/нормы", NormsFormat::Xlsx},
        {"/tmp/нормы.csv.xlsx", NormsFormat::Xlsx},
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(normsFormatOf(name), format) << name;
}

// A semicolon, a double quote or a line break puts the field in quotes, with inner quotes doubled.
// Spaces and an empty text leave it bare.
TEST(NormsCsv, FieldsThatWouldSplitAreQuoted)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Брус 150x150", "Брус 150x150"},
        {"Дом; баня", "\"Дом; баня\""},
        {"Бревно \"сосна\"", "\"Бревно \"\"сосна\"\"\""},
        {"две\r\nстроки", "\"две\r\nстроки\""},
        {"", ""},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(csvField(text), field) << text;
}

TEST(NormsCsv, NumbersTakeADecimalCommaAndNoNegativeZero)
{
    NormsSheet sheet;
    sheet.header = {"a", "b", "c"};
    // At 3 decimals 12.3456 rounds to 12,346, and -0.0001 rounds to zero, which must print without
    // its minus sign. The second row has no cells and still gets the header's two separators.
    sheet.rows = {{{{}, 12.3456, 3, false}, {{}, -0.0001, 3, false}, {"x", 0.0, -1, false}}, {}};
    // The byte order mark is a literal of its own because the "a" after it would otherwise be read
    // as one more hex digit of the escape.
    EXPECT_EQ(normsCsv(sheet), "\xEF\xBB\xBF" "a;b;c\r\n12,346;0,000;x\r\n;;\r\n");
}

// A folder that takes no file: the system's reason comes back, nothing is
// left behind, and a file of that name that was there stays as it was.
TEST(NormsFile, AFileThatCannotBeWrittenTellsWhyAndLeavesNothing)
{
    NormsSheet sheet;
    sheet.header = {"Материал"};
    const fs::path folder = output_test::artifactsDir() / "norms_is_a_folder.xlsx";
    fs::create_directories(folder);
    // Three ways to fail: /proc takes no new files, the target name belongs to a folder, and the
    // parent folder does not exist.
    for (const fs::path& file : {fs::path("/proc/norms.xlsx"), fs::path("/proc/norms.csv"), folder,
                                 output_test::artifactsDir() / "no such folder" / "norms.xlsx"}) {
        std::error_code error;
        EXPECT_FALSE(writeNormsFile(sheet, "", file, error)) << file;
        EXPECT_TRUE(error) << file;
    }
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove(folder);
}

}  // namespace
