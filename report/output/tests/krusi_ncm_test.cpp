/*
 * Checks the text of a machine job from its smallest pieces up to a whole job. Header, stock and
 * part sections are compared line by line, then the milling lines for notches in both operation
 * modes and the search for a fitting notch record. Further tests cover the rules for extra
 * operations, the kind codes, and the grouping of parts by section, length and mark, whose result
 * writeJob turns into numbered sections. The notch library is shared state, so the tests that fill
 * it create it anew before and after.
 */
#include <gtest/gtest.h>

#include <locale>
#include <sstream>

#include "model/walls/dish_params_object.h"
#include "report/output/cp1251.h"
#include "report/output/ncm/krusi_ncm.h"
#include "report/output/ncm/ncm_sections.h"
#include "report/output/tests/ncm_test_support.h"

namespace {

using namespace logic_model;
using namespace logic_model::ncm;
using ncm_test::crlfLines;
using ncm_test::LogFactory;

// Splits the text into lines and fails the calling test if a line ends in anything but CR LF, so
// callers compare only the content.
std::vector<std::string> linesOf(const std::ostringstream& out)
{
    bool clean = false;
    std::vector<std::string> lines = crlfLines(out.str(), &clean);
    EXPECT_TRUE(clean) << "CR LF only";
    return lines;
}

TEST(NcmSections, HeaderAndStockLineByLine)
{
    std::ostringstream header;
    writeHeader("Дом", "Инфо", header);
    EXPECT_EQ(linesOf(header),
              (std::vector<std::string>{"[Format0]", "Auftrag=" + report::utf8ToCp1251("Дом"),
                                        "AuftrInfo=" + report::utf8ToCp1251("Инфо"), "Bearbeiter=", "LieferTermin=",
                                        "OptStat=1", "BuchStat=0", "NCFile=", "MindRestlange=0.0",
                                        "maxAbfalllange=0.0", "verwRestlange=0.0", "Sageblattstarke=7.0", ""}));

    std::ostringstream stock;
    // The height is passed before the width, while the Text line prints width, height and length:
    // 200 and 150 become 150.0x200.0x6000.
    writeStock(1, 200, 150, 6000, stock);
    EXPECT_EQ(linesOf(stock),
              (std::vector<std::string>{"[Stange]", "StgStatus=0", "StgNummer=1", "Text=150.0x200.0x6000",
                                        "Prioritat=1", "Typennummer=", "StgSollstuck=1", "StgIststuck=0",
                                        "Vorhstuck=1000", "StgBreite=150", "StgHohe=200", "StgLange=6000", "Teile=",
                                        ""}));
}

// A locale with a decimal comma must not reach the file.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(NcmSections, NumbersKeepAPointInAnyLocale)
{
    std::ostringstream stock;
    // The locale takes ownership of the facet and deletes it with its last copy, so the bare new
    // needs no matching delete.
    stock.imbue(std::locale(std::locale::classic(), new CommaPoint));
    // 100.25 is exact in binary, so one decimal is a real tie and goes to the even digit 2. The
    // 152.5 fits one decimal and stays as it is.
    writeStock(2, 152.5, 100.25, 6000, stock);  // a tie rounds down: 100.2
    std::string text = stock.str();
    EXPECT_NE(text.find("StgHohe=152.5\r\n"), std::string::npos);
    EXPECT_NE(text.find("Text=100.2x152.5x6000\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(','), std::string::npos);
}

TEST(KrusiPart, WholeLogSectionRoundingAndOperatorMark)
{
    LogFactory factory;
    Beam& log = factory.log(5999.5, "1.A-3");
    std::ostringstream out;
    // The 7 and the 2 come back as Nummer and Sollstuck. The length 5999.5 is written as 5999: an
    // exact half goes down, while the 5999.6 below goes up to 6000.
    Krusi_NCM(1).writePart(log, 7, 2, out, true, 0, 0);
    EXPECT_EQ(linesOf(out), (std::vector<std::string>{"[Format]", "Status=0_0:0", "Nummer=7", "Text= 1.A-3",
                                                      "Baugruppe=", "Bauuntergruppe=", "Bemerkung=", "Material=",
                                                      "Sollstuck=2", "Iststuck=0",
                                                      "Bearb=formatbo B=200 H=150 Rohl=5999 Ansch=0 Stal=0"}));

    std::ostringstream longer;
    Krusi_NCM(1).writePart(factory.log(5999.6, "1.A-3"), 1, 1, longer, true, 0, 0);
    EXPECT_NE(longer.str().find(" Rohl=6000 "), std::string::npos);

    // The same bowled log is written twice. With the flag true its mark gains " (!!!)", with false
    // the mark stays plain, so the flag alone decides whether the operator is warned.
    Beam& bowled = factory.log(5999.5, "1.A-3");
    ASSERT_TRUE(bowled.addDish(LogFactory::bowl(50, 120)));
    std::ostringstream flagged;
    Krusi_NCM(1).writePart(bowled, 1, 1, flagged, true, 0, 0);
    EXPECT_NE(flagged.str().find("Text= 1.A-3 (!!!)\r\n"), std::string::npos);
    std::ostringstream unchecked;
    Krusi_NCM(1).writePart(bowled, 1, 1, unchecked, false, 0, 0);
    EXPECT_NE(unchecked.str().find("Text= 1.A-3\r\n"), std::string::npos);
}

// Gives each notch test an empty library, so a lookup finds only what the test itself has put
// there.
class KrusiNotch : public ::testing::Test {
protected:
    void SetUp() override { DishParamsSingleton::create(); }
    void TearDown() override { DishParamsSingleton::create(); }

    // Only the section varies between records. The p values differ, apart from p1 and p5, so a
    // swapped field shows up in the expected lines.
    static std::shared_ptr<ncm::NCM_DishParams> record(double width, double height)
    {
        auto r = std::make_shared<ncm::NCM_DishParams>();
        r->profileWidth = width;
        r->profileHeight = height;
        r->p1 = 40;
        r->p2 = 20;
        r->p3 = 100;
        r->p4 = 30;
        r->p5 = 40;
        r->p6 = 25;
        return r;
    }

    LogFactory factory;
};

TEST_F(KrusiNotch, MillingLineHalfLapsAndMissingRecord)
{
    Beam& log = factory.log(6000, "1.A-3");
    ASSERT_TRUE(log.addDish(LogFactory::bowl(500, 150)));
    const Dish& notch = *log.getDishes().front();
    // Width 150 equals the bowl's width and height 200 equals the log's, so this record fits and
    // the library is not needed.
    auto given = record(150, 200);

    std::ostringstream milling;
    // Mode 1 puts the whole notch in one line, with p1 to p6 appearing in order as Br1, Ti13,
    // Br24, Ti2, Br3 and Ti4.
    EXPECT_TRUE(Krusi_NCM(1).writeNotchOperation(log, notch, given.get(), milling));
    EXPECT_EQ(milling.str(), "Bearb=schalefr Ba=1 Anfp=500 Br1=40 Ti13=20 Br24=100 Ti2=30 Br3=40 Ti4=25 Pa=1\r\n");

    std::ostringstream laps;
    // Mode 2 replaces the single line with four laps, one for each Ba side. Their depths 20, 30,
    // 20 and 25 are p2, p4, p2 and p6. The start 450 equals 500 - 100 / 2, and 510 equals 500 +
    // 100 / 2 - 40.
    EXPECT_TRUE(Krusi_NCM(2).writeNotchOperation(log, notch, given.get(), laps));
    EXPECT_EQ(linesOf(laps), (std::vector<std::string>{
                                 "Bearb=ausblatt Ba=1 Anfp=450 BlLa=40 Ti=20 W1=90,0 W2=90,0 W3=90,0",
                                 "Bearb=ausblatt Ba=2 Anfp=450 BlLa=100 Ti=30 W1=90,0 W2=90,0 W3=90,0",
                                 "Bearb=ausblatt Ba=3 Anfp=510 BlLa=40 Ti=20 W1=90,0 W2=90,0 W3=90,0",
                                 "Bearb=ausblatt Ba=4 Anfp=510 BlLa=100 Ti=25 W1=90,0 W2=90,0 W3=90,0"}));

    // A notch narrower than the log: the given record does not fit, the
    // library has none of that width and the log's full height.
    Beam& other = factory.log(6000, "2");
    ASSERT_TRUE(other.addDish(LogFactory::bowl(500, 120)));
    std::ostringstream none;
    EXPECT_FALSE(Krusi_NCM(1).writeNotchOperation(other, *other.getDishes().front(), given.get(), none));
    EXPECT_FALSE(Krusi_NCM(2).writeNotchOperation(other, *other.getDishes().front(), given.get(), none));
    // A notch with no fitting record returns false and leaves the stream untouched, so a job never
    // holds half an operation.
    EXPECT_TRUE(none.str().empty());

    // Both records have the bowl's width of 120, but only the second has the log's full height of
    // 200. With no record given, the lookup must pass over the first and find it.
    DishParamsSingleton::Instance().setParams({record(120, 180), record(120, 200)});
    EXPECT_TRUE(Krusi_NCM(1).writeNotchOperation(other, *other.getDishes().front(), nullptr, none));
}

TEST(KrusiRules, HalfBowlsBowlsAndKindCodes)
{
    LogFactory whole;
    // The factory's section names and these variable names run opposite ways; the kind codes
    // checked below show which half each one yields.
    LogFactory upper(Profile::kLowerHalfSection);  // half part 3
    LogFactory lower(Profile::kUpperHalfSection);  // half part 1

    Beam& wholeLog = whole.log(3000, "a");
    // A half bowl on a whole log counts as an extra operation under the second flag; the third
    // flag alone does not find it.
    ASSERT_TRUE(wholeLog.addDish(LogFactory::bowl(1500, 150, Dish::kLowerHalfBowl)));
    EXPECT_TRUE(Krusi_NCM::hasExtraOperations(wholeLog, false, true, false));
    EXPECT_FALSE(Krusi_NCM::hasExtraOperations(wholeLog, false, false, true));

    Beam& halfInside = upper.log(3000, "b");
    // On a half log the same kind of bowl is no extra operation while it lies inside the length,
    // even with all three flags set.
    ASSERT_TRUE(halfInside.addDish(LogFactory::bowl(1500, 150, Dish::kUpperHalfBowl)));
    EXPECT_FALSE(Krusi_NCM::hasExtraOperations(halfInside, true, true, true));
    Beam& halfOutside = upper.log(3000, "c");
    // A bowl 150 wide at 2950 runs past the log's end at 3000, and that makes it an extra
    // operation.
    ASSERT_TRUE(halfOutside.addDish(LogFactory::bowl(2950, 150, Dish::kUpperHalfBowl)));
    EXPECT_TRUE(Krusi_NCM::hasExtraOperations(halfOutside, false, true, false));

    EXPECT_EQ(partKindCode(wholeLog), "ЦБ");
    EXPECT_EQ(partKindCode(halfInside), "ВПБ");
    EXPECT_EQ(partKindCode(lower.log(100, "d")), "НПБ");

    // A member that is not a log has no kind code and no extra operations, whatever the flags say.
    timber_test::SectionedMember member(ncm_test::barSection());
    EXPECT_EQ(partKindCode(member), "");
    EXPECT_FALSE(Krusi_NCM::hasExtraOperations(member, true, true, true));
}

TEST(MachineGroups, LengthsWithinToleranceSectionsAndMarks)
{
    LogFactory bars;
    LogFactory sameAbbreviation(Profile::kLowerHalfSection);
    // The first three lengths differ by a few millionths and must count as one length, while
    // 3000.1 is a length of its own.
    PartList parts = {&bars.log(3000.000001, "A"), &bars.log(3000.000004, "B"), &bars.log(3000.0, "A"),
                      &bars.log(3000.1, "C"), &sameAbbreviation.log(3000.0, "D")};
    // The result nests sections, then lengths, then parts. With false the two profiles stay apart,
    // although their lengths agree.
    SectionGroups separate = groupForMachine(parts, false);
    ASSERT_EQ(separate.size(), 2u);
    ASSERT_EQ(separate[0].size(), 2u);
    EXPECT_EQ(separate[0][0], (PartList{parts[3]}));  // longest first
    // Inside one length the tiny differences still set the order: 3000.000004, then 3000.000001,
    // then 3000.0.
    EXPECT_EQ(separate[0][1], (PartList{parts[1], parts[0], parts[2]}));

    // With true the half log joins the first section's 3000 group and stands last there.
    SectionGroups merged = groupForMachine(parts, true);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0][1].back(), parts[4]);

    // Marks keep the order in which they first appear, so B stays ahead of A, and the two A parts
    // fall into one list.
    std::vector<PartList> byMark = collectByMark(PartList{parts[1], parts[0], parts[2], parts[4]});
    ASSERT_EQ(byMark.size(), 3u);
    EXPECT_EQ(byMark[0], (PartList{parts[1]}));
    EXPECT_EQ(byMark[1], (PartList{parts[0], parts[2]}));
    // The overload for nested lists gathers marks across the inner lists: A occurs in both, B in
    // one, which makes two groups.
    EXPECT_EQ(collectByMark(std::vector<PartList>{{parts[0]}, {parts[2], parts[1]}}).size(), 2u);
    EXPECT_TRUE(groupForMachine({}, false).empty());
}

TEST(KrusiJob, NumberedSectionsNotchLinesAndMarksWithoutParameters)
{
    DishParamsSingleton::create();
    auto r = std::make_shared<ncm::NCM_DishParams>();
    r->profileWidth = 150;
    r->profileHeight = 200;
    r->p1 = r->p2 = r->p3 = r->p4 = r->p5 = r->p6 = 10;
    DishParamsSingleton::Instance().setParams({r});

    LogFactory bars;
    Beam& a1 = bars.log(4000, "1.A-1");
    Beam& a2 = bars.log(4000, "1.A-1");
    Beam& b = bars.log(3000, "1.B-1");
    ASSERT_TRUE(a1.addDish(LogFactory::bowl(1000, 150)));
    ASSERT_TRUE(b.addDish(LogFactory::bowl(1000, 90)));  // no record of this width
    JobInfo info{"Дом", "Проект", 6000};
    std::ostringstream out;
    // The parts are given shortest first; grouping puts the 4000 logs ahead of the 3000 one. The
    // two equal marks become one section with Sollstuck=2, hence two part sections from three
    // logs.
    JobReport report = Krusi_NCM(1).writeJob(groupForMachine({&b, &a1, &a2}, false), info, out);
    EXPECT_EQ(report.partSections, 2);
    // A bowl without a record does not stop the job. Its mark is reported to the caller, and its
    // part section is still written.
    EXPECT_EQ(report.marksWithoutNotchParams, (std::vector<std::string>{"1.B-1"}));

    std::vector<std::string> lines = linesOf(out);
    // Counts whole-line matches, so "Nummer=1" does not also match "StgNummer=1".
    auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
    EXPECT_EQ(lines[0], "[Format0]");
    EXPECT_EQ(count("[Stange]"), 1);
    EXPECT_EQ(count("StgNummer=1"), 1);
    EXPECT_EQ(count("Nummer=1"), 1);
    EXPECT_EQ(count("Nummer=2"), 1);
    EXPECT_EQ(count("Sollstuck=2"), 1);
    EXPECT_EQ(count("Bearb=schalefr Ba=1 Anfp=1000 Br1=10 Ti13=10 Br24=10 Ti2=10 Br3=10 Ti4=10 Pa=1"), 1);
    auto first = std::find(lines.begin(), lines.end(), "Text= 1.A-1");
    auto milling = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Bearb=schalefr", 0) == 0; });
    // From the Text line it is seven steps to the formatbo line, past Baugruppe, Bauuntergruppe,
    // Bemerkung, Material, Sollstuck and Iststuck, and the milling line is the eighth.
    EXPECT_EQ(milling - first, 8);  // the notch line follows its part section
    DishParamsSingleton::create();
}

}  // namespace
