// Projects are written in the binary archive: a project holding a drawing
// (primitives, a dimension, a label) and a table goes to a file and back.
#include <gtest/gtest.h>

#include <filesystem>

#include <boost/make_shared.hpp>

#include "model/core/project.h"
#include "report/io/report_registration.h"
#include "report/snaps/report_snap.h"
#include "report/tables/report_table.h"
#include "report/tests/table_test_support.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace logic_model::report;

TEST(ReportProjectFile, ADrawingAndATableSurviveTheBinaryProjectFile)
{
    // The test works on the one shared project, so it starts from a new project here and leaves a
    // new one behind at the end.
    linkReportClasses();
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    // The test never deletes this pointer: addReport takes it below, and the collection keeps its
    // reports in smart pointers.
    auto* drawing = new ReportSnap();
    View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
    for (const auto& p : {math::geometry2D::Point(0, 0), math::geometry2D::Point(1000, 0),
                          math::geometry2D::Point(1000, 500)})
        outline.addPoint(p);
    drawing->getDrawSnap().addPrimitive(outline);
    // The first two points lie 500 apart along x, which is where the text "500" expected after
    // loading comes from.
    drawing->getDimensions().push_back(boost::make_shared<View2D::Service::ThreePointsDimension>(
        math::geometry2D::Point(0, 0), math::geometry2D::Point(500, 0), math::geometry2D::Point(250, 300), 0, true));
    auto label = boost::make_shared<View2D::Service::TextLabel>(true);
    label->setText("12.00 м.кв.");
    drawing->getTextLabels().push_back(label);
    drawing->layout(true);
    project.getReportsCollection()->addReport(drawing);
    project.getReportsCollection()->addReport(new ReportTable(table_test::columnOfRows(5, 1000, 1000)));

    const auto file = std::filesystem::temp_directory_path() / "tarvel_report_project_file_test.tvp";
    ASSERT_TRUE(project.save(file.string()));
    // A new project is started before loading, so that the two reports counted below come from the
    // file.
    project.newProject();
    ASSERT_TRUE(project.load(file.string()));
    std::filesystem::remove(file);
    ASSERT_EQ(project.getReportsCollection()->getReports()->size(), 2u);
    // The drawing was added first and must come back first: the cast gives null if a report of
    // another type is at the front.
    auto* loaded = dynamic_cast<ReportSnap*>(project.getReportsCollection()->getReports()->front().get());
    ASSERT_NE(loaded, nullptr);
    // The outline counts as one primitive, however many points it has.
    EXPECT_EQ(loaded->getDrawSnap().getPrimitives().size(), 1u);
    // This stops the test on a wrong count, because front() on an empty container is undefined.
    ASSERT_EQ(loaded->getDimensions().size(), 1u);
    EXPECT_EQ(loaded->getDimensions().front()->getText(), "500");
    EXPECT_EQ(loaded->getTextLabels().front()->getText(), "12.00 м.кв.");
    project.newProject();
}

}  // namespace
