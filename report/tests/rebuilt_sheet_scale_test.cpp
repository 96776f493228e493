// A saved project's course plans carry their print scales through loading
// and F9: a scale the rebuilt drawing still fits at stays; one it has
// outgrown, one where its courses are lower than its marks or one off the
// standard row gives way to the scale chosen anew, so that the sheet stays
// inside its frame and legible.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project.h"
#include "model/io/model_stream.h"
#include "model/testing/report_house.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/framework/label_2d.h"

namespace {

using logic_model::report::Report;
using logic_model::report::ReportSheet;
using logic_model::report::ReportSnap;

class RebuiltSheetScale : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }
    void pressF9() { mediator().plan->runMarkPass([] { part().buildAllReports(); }); }

    static std::map<std::string, Report*> coursePlans()
    {
        std::map<std::string, Report*> plans;
        for (const auto& stored : *part().getReports())
            if (auto* drawing = dynamic_cast<ReportSnap*>(stored.get()))
                if (drawing->getTitle().rfind("План порядовки", 0) == 0)
                    plans[drawing->getTitle()] = drawing;
        return plans;
    }

    // Everything the page draws, texts as printed, lies inside its frame.
    static void expectInsideTheFrame(const ReportSheet& page, const std::string& title)
    {
        const math::Extent area = page.getDrawingArea();
        const auto& frame = page.getFrameParams();
        const double left = area.left - frame.offsetLeft, right = area.right + frame.offsetRight;
        const double top = area.bottom - frame.offsetTop;
        math::Extent drawn;
        bool first = true;
        for (const auto& item : page.getItems()) {
            math::Extent box = item->getExtent();
            if (item->getTypeId() == View2D::kLabel2D) {
                math::AlignRect printed;
                if (!logic_model::report::printedSheetBox(static_cast<const View2D::Label2D&>(*item), printed))
                    continue;
                box = math::Extent(printed.left, printed.bottom, printed.right, printed.top, 0, 0);
            }
            drawn = first ? box : drawn + box;
            first = false;
        }
        EXPECT_GE(drawn.left, left) << title;
        EXPECT_LE(drawn.right, right) << title;
        EXPECT_GE(drawn.bottom, top) << title;
        EXPECT_LE(drawn.top, area.top) << title;
    }
};

TEST_F(RebuiltSheetScale, ASavedScaleStaysWhileItFitsAndIsFittedAnewWhereItDoesNot)
{
    model_testing::newReportHouse();
    pressF9();
    std::map<std::string, double> fitted;
    for (const auto& [title, plan] : coursePlans())
        fitted[title] = plan->getPrintScale();
    ASSERT_EQ(fitted.size(), 5u);

    // As an earlier layout left them: one axis's plan a tenth too large,
    // one at 1:100, where its courses are lower than its marks, one at
    // 1:241, off the standard row and its courses lower still; the others
    // at the scale they were fitted at.
    const std::string outgrown = "План порядовки: ось 1";
    const std::string illegible = "План порядовки: ось 2";
    const std::string offTheRow = "План порядовки: ось 3";
    for (const auto& [title, plan] : coursePlans()) {
        double carried = fitted[title];
        if (title == outgrown)
            carried *= 1.1;
        else if (title == illegible)
            carried = 1.0;
        else if (title == offTheRow)
            carried = 100.0 / 241.0;
        plan->setPrintScale(carried);
    }
    std::ostringstream saved;
    ASSERT_TRUE(writeModel(saved, ArchiveType::Text, ModelType::Project));
    logic_model::ProjectSingleton::Instance().newProject();
    ASSERT_TRUE(part().getReports()->empty());
    ASSERT_TRUE(readModelText(saved.str(), ArchiveType::Text, ModelType::Project));
    ASSERT_EQ(coursePlans().size(), 5u);

    pressF9();
    const auto rebuilt = coursePlans();
    ASSERT_EQ(rebuilt.size(), 5u);
    for (const auto& [title, plan] : rebuilt) {
        EXPECT_DOUBLE_EQ(plan->getPrintScale(), fitted[title]) << title;
        ASSERT_FALSE(plan->getSheets().empty());
        for (const auto& page : plan->getSheets()) {
            EXPECT_EQ(page->getFrameParams().scaleText, Report::scaleText(fitted[title])) << title;
            expectInsideTheFrame(*page, title);
        }
    }
}

}  // namespace
