// The course plans of the report house and of a larger house, read from their
// laid-out pages with the texts measured as the PDF prints them: no line of
// the drawing or of the annotations prints its ink over the letters of a
// log's label or a column's mark, no slab level line and no axis line runs
// through any text (a dimension figure, a level mark, a label).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "geometry/lines/segment_box_clip.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "model/testing/generated_plan_elements.h"
#include "model/testing/report_house.h"
#include "model/walls/embrasure_placement.h"
#include "model/walls/tests/wall_test_support.h"
#include "model/walls/wall.h"
#include "report/output/line_widths.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/annotations/text_label.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/text/letter_metrics.h"

namespace {

using logic_model::report::ReportSheet;
using logic_model::report::ReportSnap;
using math::AlignRect;
using math::geometry2D::Point;

// A stroke may pass this far inside a text's box (0.01 mm, and a hair for
// the rounding of where a broken line ends): the font's spare room, not a
// letter.
constexpr double kGrazing = 1.001;

struct PrintedText {
    std::string text;
    AlignRect box;
};

template <class F>
void forEachStroke(const View2D::BaseObject2D& primitive, F&& f)
{
    const int type = primitive.getTypeId();
    if (type == View2D::kLine2D) {
        const auto& line = static_cast<const View2D::Line2D&>(primitive);
        f(line.getStart(), line.getEnd());
    } else if (type == View2D::kPolyline2D || type == View2D::kPolygon2D || type == View2D::kArc2D) {
        const auto& points = static_cast<const View2D::Polyline2D&>(primitive).getPoints();
        for (std::size_t i = 1; i < points.size(); ++i)
            f(points[i - 1], points[i]);
        if (type == View2D::kPolygon2D && points.size() > 2)
            f(points.back(), points.front());
    }
}

// Whether the segment, its ink reaching `ink` either side, enters the box
// deeper than a graze.
bool strikes(const Point& a, const Point& b, const AlignRect& box, double ink = 0.0)
{
    const double in = kGrazing - ink;
    const AlignRect inner(box.left + in, box.bottom + in, box.right - in, box.top - in);
    double t0 = 0.0, t1 = 0.0;
    return math::clipSegmentToBox(a, b, inner, t0, t1);
}

// Half the width a stroke prints at, in sheet units.
double halfInk(const View2D::BaseObject2D& stroke)
{
    return 10.0 * report_output::printedLineWidth(stroke.getLineWidth()) / 2.0;
}

std::string describe(const Point& a, const Point& b)
{
    return "(" + std::to_string(a.x) + ", " + std::to_string(a.y) + ")-(" + std::to_string(b.x) + ", " +
           std::to_string(b.y) + ")";
}

// An 18 x 12 m house with walls across every 6 m, logs cut at 6 m (so that
// joints stand at the crossings and between them), windows and doors, a
// ground slab below the walls' foot (its level lines cross the dimension
// chains under the courses), two slabs above and columns.
void newLargeHouse()
{
    logic_model::House& house = model_testing::newHouseWithLogProfile();
    {
        logic_model::HouseUpdateGuard guard;
        model_testing::drawWalls(house, model_testing::CrossingWalls{4, 3, 6000.0, 14});
    }
    {
        logic_model::HouseUpdateGuard guard;
        const auto walls = house.getWalls();
        // Kind 0 a window, 1 a door.
        const auto add = [&](int wall, double offset, double level, double width, double height, int kind) {
            walls[wall]->addEmbrasure(logic_model::EmbrasurePlacement{offset, level, false},
                                      wall_test::rectangle(width, height), kind);
        };
        add(0, 1930, 900, 1200, 1200, 0);
        add(0, 8000, 900, 900, 1200, 0);
        add(4, 2510, 0, 900, 2000, 1);
        add(5, 7000, 0, 900, 2000, 1);
        add(6, 13000, 900, 1500, 1200, 0);
    }
    model_testing::cutLogsInto(house, 6000);
    {
        logic_model::HouseUpdateGuard guard;
        model_testing::addSlabs(house, model_testing::JoistedSlabs{1, 8, 12000, -100});
        model_testing::addSlabs(house, model_testing::JoistedSlabs{2, 8, 12000, 1300});
        for (int i = 0; i < house.getSlabsCount(); ++i)
            house.getSlab(i)->setName("Перекрытие №" + std::to_string(i + 1));
        model_testing::placeColumns(house, model_testing::ColumnGrid{4, 2, 3000, 2500, 1});
    }
}

class CoursePlanTexts : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
    }

    // F9 on the house the builder makes, then every course plan's page
    // checked; the plans are kept in the PDF file for a person to look at.
    void checkCoursePlans(const std::function<void()>& build, const std::string& house, const std::string& file)
    {
        build();
        mediator().plan->runMarkPass([] { View2D::reportMediator()->buildAllReports(); });
        std::list<boost::shared_ptr<logic_model::report::Report>> plans;
        for (const auto& stored : *View2D::reportMediator()->getReports()) {
            auto drawing = boost::dynamic_pointer_cast<ReportSnap>(stored);
            if (!drawing || drawing->getTitle().rfind("План порядовки", 0) != 0)
                continue;
            plans.push_back(drawing);
            // A plan continued over several sheets shows its labels, axes
            // and slab lines somewhere among them, each sheet clear.
            Shown shown;
            for (const auto& page : drawing->getSheets())
                checkPage(*drawing, *page, house + ", " + drawing->getTitle(), shown);
            EXPECT_GT(shown.labels, 0) << house << ", " << drawing->getTitle();
            EXPECT_GT(shown.axisLines, 0) << house << ", " << drawing->getTitle();
            EXPECT_GT(shown.slabLines, 0) << house << ", " << drawing->getTitle();
        }
        EXPECT_GT(plans.size(), 2u) << house;
        std::filesystem::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
        EXPECT_TRUE(View2D::reportMediator()->exportReportsToPdf(
            plans, std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + file));
    }

    struct Shown {
        int labels = 0, axisLines = 0, slabLines = 0;
    };

    void checkPage(ReportSnap& drawing, const ReportSheet& page, const std::string& where, Shown& shown)
    {
        // The logs' labels and the drawing's own texts (a column's mark).
        std::set<std::string> logLabels;
        for (const auto& label : drawing.getTextLabels())
            if (!label->isUserDefined())
                logLabels.insert(label->getText());
        for (const auto& primitive : drawing.getDrawSnap().getPrimitives())
            if (primitive->getTypeId() == View2D::kLabel2D)
                logLabels.insert(static_cast<const View2D::Label2D&>(*primitive).getText());
        std::vector<PrintedText> texts, labels;
        std::vector<Point> bubbles;
        Text::LetterMetrics letters;
        for (const auto& item : page.getItems()) {
            if (item->getTypeId() == View2D::kArc2D)
                bubbles.push_back(static_cast<const View2D::Arc2D&>(*item).getExtent().center());
            if (item->getTypeId() != View2D::kLabel2D)
                continue;
            const auto& label = static_cast<const View2D::Label2D&>(*item);
            AlignRect box, inked;
            if (!logic_model::report::printedSheetBox(label, box))
                continue;
            texts.push_back({label.getText(), box});
            if (logLabels.count(label.getText()) && logic_model::report::printedLetterBox(label, letters, inked))
                labels.push_back({label.getText(), inked});
        }
        shown.labels += static_cast<int>(labels.size());
        // The axes' lines stand at their bubbles' x.
        std::vector<double> axisXs;
        for (const Point& c : bubbles)
            for (const PrintedText& t : texts)
                if (std::fabs(t.box.center().x - c.x) < 15.0 && std::fabs(t.box.center().y - c.y) < 25.0)
                    axisXs.push_back(c.x);

        int slabLines = 0, axisLines = 0;
        for (const auto& item : page.getItems()) {
            const bool dashedLine = item->getTypeId() == View2D::kLine2D &&
                                    static_cast<const View2D::Line2D&>(*item).getStipple() == 0xFF00;
            forEachStroke(*item, [&](const Point& a, const Point& b) {
                for (const PrintedText& t : labels)
                    EXPECT_FALSE(strikes(a, b, t.box, halfInk(*item)))
                        << where << ": a line " << describe(a, b) << " runs through the label \"" << t.text << "\"";
                const bool slabLine = dashedLine && a.y == b.y;
                const bool axisLine = item->getTypeId() == View2D::kLine2D && a.x == b.x &&
                                      std::any_of(axisXs.begin(), axisXs.end(),
                                                  [&](double x) { return std::fabs(x - a.x) < 0.5; });
                slabLines += slabLine ? 1 : 0;
                axisLines += axisLine ? 1 : 0;
                if (!slabLine && !axisLine)
                    return;
                for (const PrintedText& t : texts)
                    EXPECT_FALSE(strikes(a, b, t.box)) << where << ": the " << (slabLine ? "slab" : "axis")
                                                       << " line " << describe(a, b) << " runs through \"" << t.text
                                                       << "\"";
            });
        }
        shown.slabLines += slabLines;
        shown.axisLines += axisLines;
    }
};

TEST_F(CoursePlanTexts, TheReportHousesLinesKeepOffItsTexts)
{
    checkCoursePlans([] { model_testing::newReportHouse(); }, "report house", "course_plans_report_house.pdf");
}

TEST_F(CoursePlanTexts, ALargerHousesLinesKeepOffItsTexts)
{
    checkCoursePlans(newLargeHouse, "18 x 12 house", "course_plans_18x12.pdf");
}

}  // namespace
