#pragma once
// A 5 x 4 m box of four log walls of ten courses (every log shorter than
// 6000, the first course a half one), with the full report part installed.
#include <iterator>
#include <string>
#include <vector>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "report/report_mediator.h"
#include "report/tables/report_table.h"

namespace report_test {

class BoxHouse : public mediator_test::MediatorFixture {
protected:
    using Point3 = math::geometry3D::Point;

    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        addWallProfile();
        drawWall(Point3(0, 0, 0), Point3(0, 0, 5000));
        drawWall(Point3(0, 0, 5000), Point3(4000, 0, 5000));
        drawWall(Point3(4000, 0, 5000), Point3(4000, 0, 0));
        drawWall(Point3(4000, 0, 0), Point3(0, 0, 0));
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }
    static logic_model::ProjectParams& params() { return logic_model::getProjectParams(); }
    // The output with every part marked, as the program's commands run it.
    template <class Output>
    static void marked(Output output)
    {
        mediator().plan->runMarkPass(output);
    }
    static std::vector<std::string> titles()
    {
        std::vector<std::string> out;
        for (const auto& report : *part().getReports())
            out.push_back(report->getTitle());
        return out;
    }
    static logic_model::report::Report* reportAt(std::size_t index)
    {
        auto it = part().getReports()->begin();
        std::advance(it, static_cast<long>(index));
        return dynamic_cast<logic_model::report::Report*>(it->get());
    }
    static const logic_model::report::ReportTable& tableAt(std::size_t index)
    {
        return dynamic_cast<const logic_model::report::ReportTable&>(*reportAt(index));
    }
    static long logCount()
    {
        long count = 0;
        for (auto* wall : house().getWalls())
            for (auto& course : wall->getRows())
                count += static_cast<long>(course.getBeams().size());
        return count;
    }
};

}  // namespace report_test
