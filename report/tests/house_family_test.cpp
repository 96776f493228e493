// Every sheet of each house of the family (model/testing/house_family.h)
// after F9, and its cutting maps as parts and as bars, written to PDF, read
// back and held to the rules a workshop needs (sheet_checks.h); every truss
// held to what a workshop cuts (model/testing/truss_checks.h) and listed in
// the parts list at its members' lengths; the house
// itself is saved beside them (family_<house>.tvp). Each house is
// a test of its own, so CTest builds them side by side, each into files of
// its own name; each rule's findings go beside the PDFs
// (family_<house>_<rule>.txt). Houses of long and tall walls under high
// roofs (model/testing/house_family_continued.h) print drawings that go on
// over sheets.
//
// Eight houses drawn from the seeds 1 to 8 (some on plans with walls at any
// angle) join them, one to each Drawn test;
// TARVEL_HOUSE_FAMILY_COUNT=n draws n houses instead, from the seed
// TARVEL_HOUSE_FAMILY_SEED (1 unless set) on, shared out over the eight, for
// a long run (about a second a house):
//   TARVEL_HOUSE_FAMILY_COUNT=400 TARVEL_HOUSE_FAMILY_SEED=1000 ctest -R Drawn -j 8 --timeout 0
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <list>
#include <string>
#include <vector>

#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/roof/roof.h"
#include "model/testing/house_family.h"
#include "model/testing/house_family_continued.h"
#include "model/testing/truss_checks.h"
#include "report/tests/piece_lengths.h"
#include "report/tests/printed_house.h"

namespace model_testing {

// A house is named by its name in the test's messages.
void PrintTo(const HouseDescription& house, std::ostream* out) { *out << house.name; }

}  // namespace model_testing

namespace {

using model_testing::HouseDescription;
using printed_house::PrintedHouse;
using printed_house::ProjectSession;

// What a house printed, what its build could not do as described, where
// its fills left trusses out, and what is wrong with its trusses.
struct FamilyPrint {
    PrintedHouse printed;
    std::vector<std::string> refused;
    std::vector<std::string> leftOut;
    std::vector<std::string> bareFaces;
    std::vector<std::string> trussFaults;
    std::vector<std::string> lengthFaults;
};

// Every face a fill picked holds a rafter, or the fill named it as left bare.
std::vector<std::string> unframedFaces(const logic_model::House& house, const model_testing::FamilyBuild& build)
{
    std::vector<std::string> faults;
    for (const model_testing::PickedFace& face : build.picked) {
        if (face.named || face.roof >= house.getRoofsCount())
            continue;
        if (!model_testing::surfacesWithoutMembers(*house.getRoof(face.roof), {face.surface}).empty())
            faults.push_back("face " + std::to_string(face.surface + 1) + " of roof " + std::to_string(face.roof + 1) +
                             " holds no rafter, and no fill named it");
    }
    return faults;
}

// The rafters' parts-list rows of every roof hold the members' lengths,
// as many of each as there are.
std::vector<std::string> specificationFaults(const logic_model::House& house)
{
    std::vector<std::string> faults;
    for (int r = 0; r < house.getRoofsCount(); ++r) {
        std::list<View2D::RoofBeamTableRow> rows;
        View2D::Logic2DMediatorImpl::Instance()->roof->fillTrussesTable(r, rows);
        std::vector<long> listed;
        for (const View2D::RoofBeamTableRow& row : rows)
            listed.insert(listed.end(), static_cast<std::size_t>(row.count), std::lround(row.length));
        std::vector<long> built;
        for (const logic_model::Truss* truss : house.getRoof(r)->getTrusses())
            for (const logic_model::RoofBeam* member : truss->getBeams())
                built.push_back(std::lround(member->getLength()));
        std::sort(listed.begin(), listed.end());
        std::sort(built.begin(), built.end());
        if (listed != built)
            faults.push_back("the rafters of roof " + std::to_string(r + 1) + " are listed with other lengths: " +
                             std::to_string(listed.size()) + " rows for " + std::to_string(built.size()) +
                             " members");
    }
    return faults;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// The house built and its sheets made with F9; a house the designer changes
// is saved, opened, rebuilt with F9, changed and rebuilt again. Its sheets go
// into family_<name>_sheets.pdf, its cutting maps as parts into
// family_<name>_parts.pdf and as bars into family_<name>_bars.pdf.
FamilyPrint printHouse(const HouseDescription& house)
{
    FamilyPrint out;
    ProjectSession session;
    const model_testing::FamilyBuild build = model_testing::buildFamilyHouse(house);
    append(out.refused, build.refused);
    out.leftOut = build.leftOut;
    out.bareFaces = build.bareFaces;
    append(out.trussFaults, unframedFaces(*logic_model::currentHouse(), build));
    session.buildAllReports();
    if (house.change) {
        session.saveAndLoad();
        session.buildAllReports();
        append(out.refused, model_testing::changeFamilyHouse(*logic_model::currentHouse(), *house.change, house));
        session.buildAllReports();
    }
    append(out.trussFaults, model_testing::trussFaults(*logic_model::currentHouse()));
    append(out.trussFaults, specificationFaults(*logic_model::currentHouse()));
    const std::string stem = "family_" + house.name;
    // The house as a project file beside its pages, to open in the program
    // where a page shows a fault.
    std::filesystem::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    if (!logic_model::ProjectSingleton::Instance().save(std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + stem + ".tvp"))
        out.printed.error += "the house could not be saved as " + stem + ".tvp. ";
    session.print(session.reports(), stem + "_sheets", out.printed);
    session.print(session.buildCuttingMaps(0), stem + "_parts", out.printed);
    session.print(session.buildCuttingMaps(1), stem + "_bars", out.printed);
    out.lengthFaults = piece_lengths::lengthFaults(*logic_model::currentHouse(), out.printed);
    return out;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& t : texts)
        all += (all.empty() ? "" : ", ") + t;
    return all;
}

// Each drawing the house names as shortened prints on one sheet: its two
// ends, a break line at each side of the gap between them, and no note
// naming another sheet.
void expectShortened(const HouseDescription& house, const PrintedHouse& printed)
{
    for (const std::string& title : house.shortenedDrawings) {
        int sheets = 0;
        for (std::size_t i = 0; i < printed.sheets.size() && i < printed.pages.size(); ++i) {
            if (printed.sheets[i].title != title)
                continue;
            ++sheets;
            const printed_pdf::PrintedPage& page = printed.pages[i];
            EXPECT_EQ(std::count_if(page.paths.begin(), page.paths.end(), sheet_checks::isBreakLine), 2)
                << printed.sheets[i].name();
            for (const sheet_checks::PrintedWord& word : sheet_checks::wordsOf(page))
                EXPECT_NE(word.text, "см.") << printed.sheets[i].name() << " names another sheet";
        }
        EXPECT_EQ(sheets, 1) << house.name << ": " << title;
    }
}

// Every rule on every page of the house, each rule's findings written to
// family_<house>_<rule>.txt; the drawings it names as shortened printed so.
void expectTheRulesKept(const HouseDescription& house, const PrintedHouse& printed)
{
    ASSERT_TRUE(printed.error.empty()) << printed.error;
    ASSERT_FALSE(printed.pages.empty());
    for (const printed_house::SheetRule& rule : printed_house::sheetRules()) {
        const std::vector<sheet_checks::Finding> found = printed_house::findingsOf(printed, rule.check);
        const std::string list = printed_house::writeFindings(found, "family_" + house.name + "_" + rule.name);
        const bool known = std::find(house.sheetRulesBroken.begin(), house.sheetRulesBroken.end(), rule.name) !=
                           house.sheetRulesBroken.end();
        if (known) {
            EXPECT_FALSE(found.empty()) << house.name << " now keeps " << rule.name << ": it is known broken no more";
            std::cout << house.name << ", " << rule.name << " (known broken by a sheet's layout): " << found.size()
                      << " findings\n"
                      << sheet_checks::describe(found, 5) << "\n";
            continue;
        }
        EXPECT_TRUE(found.empty()) << house.name << ", " << rule.name << ": " << found.size() << " findings\n"
                                   << sheet_checks::describe(found, 20) << "\n(all in " << list << ")";
    }
    expectShortened(house, printed);
}

bool printsWord(const PrintedHouse& printed, const std::string& text)
{
    for (const printed_pdf::PrintedPage& page : printed.pages)
        for (const printed_pdf::Word& word : page.words)
            if (word.text == text)
                return true;
    return false;
}

bool printsSheetTitled(const PrintedHouse& printed, const std::string& start)
{
    for (const sheet_checks::SheetOnPage& sheet : printed.sheets)
        if (sheet.title.rfind(start, 0) == 0)
            return true;
    return false;
}

struct HouseName {
    std::string operator()(const ::testing::TestParamInfo<HouseDescription>& info) const { return info.param.name; }
};

// --- The family: each house is built as described and prints clean.

class HouseFamily : public ::testing::TestWithParam<HouseDescription> {};

// Every truss as a workshop cuts it: each member its piece of the roof plus
// its cuts, no two overlapping, bearing at both ends, listed at its length,
// none lying along a face of the roof; every face a fill picked framed or
// named by it.
void expectSoundTrusses(const FamilyPrint& house)
{
    EXPECT_TRUE(house.trussFaults.empty()) << house.trussFaults.size() << " truss faults:\n"
                                           << joined(house.trussFaults);
}

// Every mark reads one length, its solid's along its axis, on every document
// that shows it.
void expectOneLengthPerPiece(const FamilyPrint& house)
{
    EXPECT_TRUE(house.lengthFaults.empty()) << house.lengthFaults.size() << " length faults:\n"
                                            << joined(house.lengthFaults);
}

TEST_P(HouseFamily, EverySheetAndCuttingMapKeepsTheRules)
{
    const FamilyPrint house = printHouse(GetParam());
    EXPECT_TRUE(house.refused.empty()) << "not built as described: " << joined(house.refused);
    EXPECT_EQ(house.leftOut.size(), static_cast<std::size_t>(GetParam().trussesLeftOut))
        << "trusses left out for bearing on nothing: " << joined(house.leftOut);
    EXPECT_EQ(house.bareFaces.size(), static_cast<std::size_t>(GetParam().facesLeftBare))
        << "faces the fills named as left bare: " << joined(house.bareFaces);
    expectSoundTrusses(house);
    expectOneLengthPerPiece(house);
    // A remainder, a level or an offset that rounds to zero reads "0".
    EXPECT_FALSE(printsWord(house.printed, "-0"));
    expectTheRulesKept(GetParam(), house.printed);
}

INSTANTIATE_TEST_SUITE_P(Family, HouseFamily, ::testing::ValuesIn(model_testing::houseFamily()), HouseName());

INSTANTIATE_TEST_SUITE_P(SlantedFamily, HouseFamily, ::testing::ValuesIn(model_testing::slantedHouseFamily()),
                         HouseName());

INSTANTIATE_TEST_SUITE_P(RoofMarkFamily, HouseFamily, ::testing::ValuesIn(model_testing::roofMarkHouseFamily()),
                         HouseName());
INSTANTIATE_TEST_SUITE_P(FramedRoofs, HouseFamily, ::testing::ValuesIn(model_testing::framedRoofFamily()),
                         HouseName());

// --- Odd input: the sheets still come, and keep the rules; the fills leave
// out and name what the house leaves them no bearing or room for.

class BadInputHouse : public ::testing::TestWithParam<HouseDescription> {};

TEST_P(BadInputHouse, PrintsItsSheetsKeepingTheRules)
{
    const HouseDescription& description = GetParam();
    const FamilyPrint house = printHouse(description);
    EXPECT_TRUE(house.refused.empty()) << "not built as described: " << joined(house.refused);
    EXPECT_EQ(house.leftOut.size(), static_cast<std::size_t>(description.trussesLeftOut))
        << "trusses left out for bearing on nothing: " << joined(house.leftOut);
    EXPECT_EQ(house.bareFaces.size(), static_cast<std::size_t>(description.facesLeftBare))
        << "faces the fills named as left bare: " << joined(house.bareFaces);
    expectSoundTrusses(house);
    expectOneLengthPerPiece(house);
    expectTheRulesKept(description, house.printed);
    EXPECT_TRUE(printsSheetTitled(house.printed, "План порядовки"));
    // A profile named in any signs prints its name as typed.
    if (!description.profile.name.empty()) {
        EXPECT_TRUE(printsWord(house.printed, description.profile.name)) << description.profile.name;
    }
    if (!description.roofs.empty()) {
        EXPECT_TRUE(printsSheetTitled(house.printed, "План кровли"));
        EXPECT_EQ(printsSheetTitled(house.printed, "Стропильная пара"), !description.roofs.front().trusses.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(BadInput, BadInputHouse, ::testing::ValuesIn(model_testing::badInputHouses()),
                         HouseName());

INSTANTIATE_TEST_SUITE_P(LongAndTall, BadInputHouse, ::testing::ValuesIn(model_testing::longAndTallBadInputHouses()),
                         HouseName());

// --- Walls long and tall under high roofs: their drawings go on over
// sheets, every sheet with a piece of its drawing.

class ContinuedDrawingHouse : public ::testing::TestWithParam<HouseDescription> {};

TEST_P(ContinuedDrawingHouse, EverySheetOfAContinuedDrawingKeepsTheRules)
{
    const FamilyPrint house = printHouse(GetParam());
    EXPECT_TRUE(house.refused.empty()) << "not built as described: " << joined(house.refused);
    expectSoundTrusses(house);
    expectOneLengthPerPiece(house);
    expectTheRulesKept(GetParam(), house.printed);
    const auto continued = std::count_if(house.printed.sheets.begin(), house.printed.sheets.end(),
                                         [](const sheet_checks::SheetOnPage& s) { return s.pieces > 1; });
    EXPECT_GT(continued, 0) << "no drawing goes on over sheets";
}

INSTANTIATE_TEST_SUITE_P(ContinuedFamily, ContinuedDrawingHouse,
                         ::testing::ValuesIn(model_testing::continuedDrawingHouses()), HouseName());

INSTANTIATE_TEST_SUITE_P(BadRoofMarks, BadInputHouse, ::testing::ValuesIn(model_testing::badRoofMarkHouses()),
                         HouseName());

INSTANTIATE_TEST_SUITE_P(BadFraming, BadInputHouse, ::testing::ValuesIn(model_testing::badFramingHouses()),
                         HouseName());

// --- Houses drawn from seeds, for a long run.

constexpr int kDrawnSlots = 8;

long environmentNumber(const char* name, long otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : otherwise;
}

class DrawnHouses : public ::testing::TestWithParam<int> {};

TEST_P(DrawnHouses, EverySheetAndCuttingMapKeepsTheRules)
{
    const long count = environmentNumber("TARVEL_HOUSE_FAMILY_COUNT", kDrawnSlots);
    const long seed = environmentNumber("TARVEL_HOUSE_FAMILY_SEED", 1);
    if (GetParam() >= count)
        GTEST_SKIP() << "TARVEL_HOUSE_FAMILY_COUNT draws no house for this test";
    for (long i = GetParam(); i < count; i += kDrawnSlots) {
        const HouseDescription description = model_testing::drawnHouse(static_cast<std::uint64_t>(seed + i));
        SCOPED_TRACE(description.name);
        const FamilyPrint house = printHouse(description);
        if (!house.refused.empty())
            std::cout << description.name << " not built as described: " << joined(house.refused) << "\n";
        if (!house.leftOut.empty())
            std::cout << description.name << " trusses left out for bearing on nothing: " << joined(house.leftOut)
                      << "\n";
        if (!house.bareFaces.empty())
            std::cout << description.name << " faces named as left bare: " << joined(house.bareFaces) << "\n";
        expectSoundTrusses(house);
        expectOneLengthPerPiece(house);
        expectTheRulesKept(description, house.printed);
    }
}

INSTANTIATE_TEST_SUITE_P(Drawn, DrawnHouses, ::testing::Range(0, kDrawnSlots));

}  // namespace
