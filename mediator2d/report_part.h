#pragma once
// The report part of the mediator as the core sees it. The reports layer,
// above this one, supplies the full part (View2D::ReportMediator) through a
// factory installed before the mediator is created; without one the core
// makes this shell, which can only clear the project's reports.
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "view2d/annotations/dimension.h"
#include "view2d/annotations/text_label.h"

namespace View2D {

class Logic2DMediatorImpl;

class ReportPart {
public:
    explicit ReportPart(Logic2DMediatorImpl* owner) : mediator(owner) {}
    ReportPart(const ReportPart&) = delete;
    ReportPart& operator=(const ReportPart&) = delete;
    virtual ~ReportPart() = default;

    using DimensionList = std::vector<boost::shared_ptr<Service::Dimension>>;
    using TextLabelList = std::list<boost::shared_ptr<Service::TextLabel>>;

    // Every report of the project removed; none current.
    virtual void clearReports();
    // The dimensions and text labels of the current report when it is a
    // drawing, where the report editor's annotations go; null otherwise (and
    // always in the shell).
    virtual DimensionList* currentDrawingDimensions() { return nullptr; }
    virtual TextLabelList* currentDrawingTextLabels() { return nullptr; }

    Logic2DMediatorImpl* const mediator;
};

using ReportPartFactory = std::function<std::unique_ptr<ReportPart>(Logic2DMediatorImpl*)>;

// The maker of the report part of the next mediator; an empty one restores the
// shell.
void installReportPartFactory(ReportPartFactory factory);
std::unique_ptr<ReportPart> makeReportPart(Logic2DMediatorImpl* owner);

}  // namespace View2D
