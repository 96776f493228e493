// Houses whose drawings a workshop reads only at a legible scale, printed
// after F9 and read back: a 40 × 12 m house whose course plans and plans run
// past one sheet, a 60 m one whose plan does, and a block of 40 courses with
// a wing of 2. Every sheet keeps the rules of the family (printed_house.h),
// plans stand at 1:200 or larger, course plans at the scale their courses
// stand as tall as the marks' capitals, and a drawing too long for one sheet
// goes on over the next ones, each marked at its cuts. The sheets stay in
// build/test-artifacts/long_<house>_sheets.pdf.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/testing/house_family.h"
#include "model/testing/house_family_plans.h"
#include "report/sheet_layout/standard_scales.h"
#include "report/tests/printed_house.h"

namespace model_testing {
// Defined with the family test, in the same test program.
void PrintTo(const HouseDescription& house, std::ostream* out);
}  // namespace model_testing

namespace {

using model_testing::BlockSide;
using model_testing::FamilyOpening;
using model_testing::HouseDescription;
using model_testing::PlanRect;
using model_testing::WingedPlan;
using printed_house::PrintedHouse;
using printed_house::ProjectSession;

FamilyOpening windowOf(double width) { return {0, 0.0, 900.0, width, 1200.0, 0}; }

// A block `length` along plan x, its long walls with windows, under a gable
// roof with trusses `step` apart when `trussStep` is given.
HouseDescription block(const std::string& name, double length, double depth, int lastCourse, double trussStep)
{
    const WingedPlan plan{{0, 0, length, depth}, lastCourse, {}};
    HouseDescription d;
    d.name = name;
    d.walls = model_testing::wallsOf(plan);
    for (const BlockSide side : {BlockSide::kSouth, BlockSide::kNorth}) {
        const auto along = model_testing::openingsAlong(d.walls, model_testing::blockWall(side),
                                                        static_cast<int>(length / 4000.0), windowOf(1200.0));
        d.openings.insert(d.openings.end(), along.begin(), along.end());
    }
    if (trussStep > 0.0) {
        model_testing::FamilyRoof roof;
        roof.kind = model_testing::RoofKind::kGable;
        roof.outline = model_testing::outlineOf(plan.block);
        roof.onCourse = lastCourse;
        roof.trusses = {model_testing::rowOver(plan.block, trussStep,
                                               model_testing::trussesFitting(length, trussStep, 1000.0))};
        d.roofs.push_back(roof);
    }
    d.names = {"Дом " + name, "Иванов А.В.", "Петров П.П.", ""};
    d.floorPlans = {{0, lastCourse}};
    return d;
}

std::vector<HouseDescription> longHouses()
{
    HouseDescription tall = block("Courses40Wing2", 8000, 6000, 39, 0.0);
    const WingedPlan plan{{0, 0, 8000, 6000}, 39, {{BlockSide::kSouth, 2000.0, 4000.0, 3000.0, 1}}};
    tall.walls = model_testing::wallsOf(plan);
    tall.openings.clear();
    return {block("Long40x12", 40000, 12000, 14, 2000.0), block("Long60x8", 60000, 8000, 12, 0.0), tall};
}

struct Printed {
    PrintedHouse house;
    std::vector<std::string> refused;
};

Printed print(const HouseDescription& description)
{
    Printed out;
    ProjectSession session;
    out.refused = model_testing::buildFamilyHouse(description).refused;
    session.buildAllReports();
    session.print(session.reports(), "long_" + description.name + "_sheets", out.house);
    return out;
}

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

class LongHouses : public ::testing::TestWithParam<HouseDescription> {};

TEST_P(LongHouses, PrintLegiblyOverAsManySheetsAsTheyNeed)
{
    const Printed printed = print(GetParam());
    ASSERT_TRUE(printed.refused.empty());
    const PrintedHouse& house = printed.house;
    ASSERT_TRUE(house.error.empty()) << house.error;
    for (const printed_house::SheetRule& rule : printed_house::sheetRules()) {
        const auto found = printed_house::findingsOf(house, rule.check);
        printed_house::writeFindings(found, "long_" + GetParam().name + "_" + rule.name);
        EXPECT_TRUE(found.empty()) << rule.name << ": " << sheet_checks::describe(found, 20);
    }
    int coursePlanSheets = 0, continued = 0;
    for (const sheet_checks::SheetOnPage& sheet : house.sheets) {
        const double scale = 100.0 / std::stod(sheet.scaleText.substr(sheet.scaleText.find(':') + 1));
        if (startsWith(sheet.title, "План этажа") || startsWith(sheet.title, "План фундамента")) {
            EXPECT_GE(scale, 0.5 - 1e-9) << sheet.name() << " at " << sheet.scaleText;
        }
        if (startsWith(sheet.title, "План порядовки")) {
            // The marks of 2.5 mm capitals clear of each other course by
            // course: 1:50 at the least for the usual courses, larger for
            // thinner logs or where the drawing is short enough.
            EXPECT_GE(scale, 2.0 - 1e-9) << sheet.name() << " at " << sheet.scaleText;
            ++coursePlanSheets;
        }
        continued += sheet.pieces > 1 ? 1 : 0;
    }
    EXPECT_GT(coursePlanSheets, 0);
    if (GetParam().name != "Courses40Wing2") {
        EXPECT_GT(continued, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Houses, LongHouses, ::testing::ValuesIn(longHouses()),
                         [](const ::testing::TestParamInfo<HouseDescription>& info) { return info.param.name; });

}  // namespace
