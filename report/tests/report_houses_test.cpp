// The houses the report tests print whole hold what their sheets are to show,
// and their truss marks stand as the truss-mark tool leaves them: each at
// its own truss, clear of the others on the truss scheme.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "geometry/lines/lines2d.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/plan_point.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "model/testing/report_house.h"
#include "model/walls/embrasure.h"
#include "model/walls/wall.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"

namespace {

using logic_model::House;
using math::geometry2D::distanceToSegment;
using math::geometry2D::Point;
namespace fs = std::filesystem;

struct Counts {
    double width = 0.0, length = 0.0;  // plan y and plan x of the walls' extent
    int walls = 0, doors = 0, windows = 0, roofs = 0, slabs = 0, columns = 0, stairs = 0;
};

Counts countsOf(House& house)
{
    Counts c;
    double minX = 1e300, maxX = -1e300, minZ = 1e300, maxZ = -1e300;
    for (const logic_model::Wall* wall : house.getWalls()) {
        ++c.walls;
        for (const auto& p : {wall->getStartPoint(), wall->getEndPoint()}) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minZ = std::min(minZ, p.z());
            maxZ = std::max(maxZ, p.z());
        }
        for (const logic_model::Embrasure& opening : wall->getEmbrasures())
            ++(opening.getKind() == logic_model::Embrasure::kDoor ? c.doors : c.windows);
    }
    c.width = maxX - minX;
    c.length = maxZ - minZ;
    c.roofs = house.getRoofsCount();
    for (int i = 0; i < house.getSlabsCount(); ++i)
        c.slabs += house.getSlab(i)->getCoverBeamsCount() > 0 ? 1 : 0;
    c.columns = static_cast<int>(house.getColumns().size());
    c.stairs = static_cast<int>(house.getStairsList().size());
    return c;
}

// Every truss of every roof has its mark on its own axis, the marks of the
// trusses of one direction on one guide line across them (on two where a
// hip end's jacks stand either side of the ridge, or at either end of the
// roof: guidesPerDirection), no two at one point.
void expectTrussMarksAtTheirTrusses(const House& house, std::size_t guidesPerDirection = 1)
{
    for (int r = 0; r < house.getRoofsCount(); ++r) {
        const std::vector<logic_model::Truss*> trusses = house.getRoof(r)->getTrusses();
        ASSERT_GE(trusses.size(), 3u) << "roof " << r;
        std::set<std::pair<long, long>> points;
        // Per direction (its plan angle in whole degrees, as a line): the guides.
        std::map<long, std::set<long>> guides;
        for (const logic_model::Truss* truss : trusses) {
            ASSERT_TRUE(truss->isLabelPlaced());
            const Point at = truss->getLabelPosition();
            const Point a = logic_model::toPlanPoint(truss->getStartPoint());
            const Point b = logic_model::toPlanPoint(truss->getEndPoint());
            const bool acrossX = std::fabs(b.y - a.y) >= std::fabs(b.x - a.x);
            const long direction = (std::lround(std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI) + 360) % 180;
            EXPECT_LT(distanceToSegment(at, logic_model::toPlanPoint(truss->getStartPoint()),
                                        logic_model::toPlanPoint(truss->getEndPoint())),
                      1.0)
                << "roof " << r << ", truss " << truss->getName();
            points.insert({std::lround(at.x), std::lround(at.y)});
            guides[direction].insert(std::lround(acrossX ? at.y : at.x));
        }
        EXPECT_EQ(points.size(), trusses.size()) << "roof " << r;
        for (const auto& [direction, guide] : guides)
            EXPECT_LE(guide.size(), guidesPerDirection) << "roof " << r << ", trusses at " << direction << " degrees";
    }
}

class ReportHouses : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }
    static std::vector<std::string> titles()
    {
        std::vector<std::string> out;
        for (const auto& report : *part().getReports())
            out.push_back(report->getTitle());
        return out;
    }
    static int titled(const std::string& start)
    {
        const auto all = titles();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; }));
    }
};

TEST_F(ReportHouses, TheLargeHouseHoldsWhatItsSheetsShow)
{
    House& house = model_testing::newLargeReportHouse();
    const Counts c = countsOf(house);
    EXPECT_GE(c.length, 18000.0);
    EXPECT_GE(c.width, 12000.0);
    EXPECT_EQ(c.walls, 8);  // four outer walls, three across and the middle one the roofs bear on
    EXPECT_GE(c.doors, 4);
    EXPECT_GE(c.windows, 8);
    EXPECT_EQ(c.roofs, 2);
    EXPECT_EQ(c.slabs, 3);
    EXPECT_GE(c.columns, 2);
    EXPECT_EQ(c.stairs, 1);
    for (int r = 0; r < house.getRoofsCount(); ++r)
        EXPECT_EQ(house.getRoof(r)->getSurfaceCount(), 4u) << "a hip roof has four slopes";
    expectTrussMarksAtTheirTrusses(house, 2);
    EXPECT_FALSE(logic_model::getProjectParams().reports.projectName.empty());

    mediator().plan->runMarkPass([] { part().buildAllReports(); });
    EXPECT_EQ(titled("План порядовки: ось"), 8);  // three long axes and five across
    EXPECT_EQ(titled("Схема стропил"), 2);
    EXPECT_EQ(titled("Перекрытие №"), 3);
}

TEST_F(ReportHouses, TheGableHouseHoldsWhatItsSheetsShow)
{
    House& house = model_testing::newGableReportHouse();
    const Counts c = countsOf(house);
    EXPECT_DOUBLE_EQ(c.length, 9000.0);
    EXPECT_DOUBLE_EQ(c.width, 6000.0);
    EXPECT_EQ(c.walls, 4);
    EXPECT_EQ(c.doors, 1);
    EXPECT_GE(c.windows, 2);
    EXPECT_EQ(c.roofs, 1);
    EXPECT_EQ(house.getRoof(0)->getSurfaceCount(), 2u) << "a gable roof has two slopes";
    EXPECT_EQ(c.slabs, 1);
    EXPECT_EQ(c.columns, 1);
    EXPECT_EQ(c.stairs, 1);
    expectTrussMarksAtTheirTrusses(house);
    EXPECT_TRUE(logic_model::getProjectParams().reports.projectName.empty());
}

// The report house's truss scheme shows its marks apart, each at its truss,
// as a user's sheet shows them.
TEST_F(ReportHouses, TheReportHouseTrussSchemePrintsEveryMarkApart)
{
    House& house = model_testing::newReportHouse();
    expectTrussMarksAtTheirTrusses(house, 2);
    mediator().plan->runMarkPass([] { part().buildAllReports(); });
    std::list<boost::shared_ptr<logic_model::report::Report>> scheme;
    for (const auto& stored : *part().getReports())
        if (stored->getTitle().rfind("Схема стропил", 0) == 0)
            scheme.push_back(boost::dynamic_pointer_cast<logic_model::report::Report>(stored));
    ASSERT_EQ(scheme.size(), 1u);
    fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/report_house_truss_scheme.pdf";
    ASSERT_TRUE(part().exportReportsToPdf(scheme, file));
    std::string error;
    const std::vector<printed_pdf::PrintedPage> pages = printed_pdf::readPrintedPages(file, error);
    ASSERT_EQ(pages.size(), 1u) << error;
    const sheet_checks::SheetOnPage sheet =
        sheet_checks::sheetOnPage(*scheme.front(), *scheme.front()->getSheets().front(), 1);
    EXPECT_TRUE(sheet_checks::findWordsOverWords(pages[0], sheet).empty())
        << sheet_checks::describe(sheet_checks::findWordsOverWords(pages[0], sheet), 20);
    // Each mark as often as trusses carry it: the row's trusses over the
    // ridge, its pairs of jacks in the hip ends and the jacks square to the
    // end walls (the axes 1 and 2 print their names too; the title block's
    // numbers are not marks).
    std::multiset<std::string> printed;
    for (const sheet_checks::PrintedWord& w : sheet_checks::wordsOf(pages[0]))
        if (!sheet.titleBlock.contains(sheet_checks::fontBounds(w), 0.5))
            printed.insert(w.text);
    std::map<std::string, std::size_t> marks;
    for (const logic_model::Truss* truss : house.getRoof(0)->getTrusses())
        ++marks[truss->getName()];
    EXPECT_GE(marks.size(), 3u);
    for (const auto& [mark, trusses] : marks)
        EXPECT_EQ(printed.count(mark), trusses + (mark == "1" || mark == "2" ? 1u : 0u)) << mark;
}

}  // namespace
