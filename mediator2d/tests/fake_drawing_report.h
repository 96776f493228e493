#pragma once
// A stand-in for the reports layer's drawing report and report part: the
// report editor's annotations go into the current report of the project
// when it is a FakeDrawing. Installed for the whole test program before its
// mediator is made; other tests see it answer no drawing, as the shell does.
#include <memory>

#include <boost/make_shared.hpp>

#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/report_part.h"
#include "model/core/project.h"
#include "model/core/report_root.h"
#include "model/core/reports_collection.h"
#include "view2d/annotations/text_label.h"

namespace mediator_test {

// A drawing report as the reports layer keeps one: its own dimensions and
// labels, deep-copied with the report so that undo snapshots hold their own.
class FakeDrawing : public logic_model::report::ReportRoot {
public:
    FakeDrawing() = default;
    FakeDrawing(const FakeDrawing& other) : ReportRoot(other)
    {
        for (const auto& d : other.dimensions)
            dimensions.push_back(boost::shared_ptr<View2D::Service::Dimension>(d->clone().release()));
        for (const auto& l : other.labels)
            labels.push_back(boost::make_shared<View2D::Service::TextLabel>(*l));
    }
    std::unique_ptr<ReportRoot> clone() const override { return std::make_unique<FakeDrawing>(*this); }

    View2D::ReportPart::DimensionList dimensions;
    View2D::ReportPart::TextLabelList labels;
};

class FakeTable : public logic_model::report::ReportRoot {
public:
    std::unique_ptr<ReportRoot> clone() const override { return std::make_unique<FakeTable>(*this); }
};

// The report part of the reports layer as far as the annotations see it: the
// lists of the project's current report when it is a drawing.
class FakeDrawingPart : public View2D::ReportPart {
public:
    using View2D::ReportPart::ReportPart;
    DimensionList* currentDrawingDimensions() override
    {
        FakeDrawing* drawing = current();
        return drawing ? &drawing->dimensions : nullptr;
    }
    TextLabelList* currentDrawingTextLabels() override
    {
        FakeDrawing* drawing = current();
        return drawing ? &drawing->labels : nullptr;
    }

private:
    static FakeDrawing* current()
    {
        return dynamic_cast<FakeDrawing*>(
            logic_model::ProjectSingleton::Instance().getReportsCollection()->getActiveReport());
    }
};

// The mediator of a test program is made after main starts, so it takes
// this part.
inline const bool g_fakeDrawingPartInstalled = [] {
    View2D::installReportPartFactory(
        [](View2D::Logic2DMediatorImpl* owner) { return std::make_unique<FakeDrawingPart>(owner); });
    return true;
}();

}  // namespace mediator_test
