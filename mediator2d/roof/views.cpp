// The roof editor's plan and the rafter scheme of the roof sheets.
#include <boost/make_shared.hpp>

#include "mediator2d/roof/roof_mediator.h"
#include "model/core/house.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "view2d/elements/marks/beam_mark_view.h"
#include "view2d/elements/marks/truss_mark_view.h"
#include "view2d/elements/roof/enda_beam_view.h"
#include "view2d/elements/roof/ridge_beam_view.h"
#include "view2d/elements/roof/roof_edge_view.h"
#include "view2d/elements/roof/roof_point_view.h"
#include "view2d/elements/roof/roof_surface_view.h"
#include "view2d/elements/roof/truss_up_view.h"
#include "view2d/framework/view_kind.h"

namespace View2D {

namespace {

// Appends a view for each point of the roof, then one for each edge, addressed by index within
// that roof. With enabled false every view is disabled before it joins the list, which is how the
// plan shows the roofs not being edited.
void addPointsAndEdges(logic_model::Roof* roof, model_editor::ViewList& views, bool enabled)
{
    auto add = [&](boost::shared_ptr<model_editor::View> view) {
        if (!enabled)
            view->disable();
        views.push_back(std::move(view));
    };
    for (int i = 0; i < roof->getPointCount(); ++i)
        add(boost::make_shared<RoofPointView>(roof, i));
    for (int i = 0; i < roof->getEdgeCount(); ++i)
        add(boost::make_shared<RoofEdgeView>(roof, i));
}

// A placed mark goes just before its element, so the element is drawn over it
// and picked first.
void addTrusses(logic_model::Roof* roof, model_editor::ViewList& views)
{
    // The list grows by one or two views a truss, so a position in it is no truss index: three
    // trusses with only the second mark placed give truss, mark, truss, truss.
    for (logic_model::Truss* truss : roof->getTrusses()) {
        if (truss->isLabelPlaced())
            views.push_back(boost::make_shared<TrussMarkView>(truss));
        views.push_back(boost::make_shared<TrussUpView>(truss));
    }
}

// Valley beams go in before ridge beams, each mark ahead of its own beam. One mark view class
// serves both, so the kind passed must match the list being walked.
void addEdgeBeams(logic_model::Roof* roof, model_editor::ViewList& views)
{
    for (logic_model::EndaBeam* beam : roof->getEndaBeams()) {
        if (beam->isLabelPlaced())
            views.push_back(boost::make_shared<BeamMarkView>(beam, model_editor::kEndaBeamKind));
        views.push_back(boost::make_shared<EndaBeamView>(beam));
    }
    for (logic_model::RidgeBeam* beam : roof->getRidgeBeams()) {
        if (beam->isLabelPlaced())
            views.push_back(boost::make_shared<BeamMarkView>(beam, model_editor::kRidgeBeamKind));
        views.push_back(boost::make_shared<RidgeBeamView>(beam));
    }
}

}  // namespace

void RoofMediator::makeRoofPlanViews(int index, model_editor::ViewList& views) const
{
    logic_model::House* house = logic_model::currentHouse();
    if (isValidRoofIndex(index)) {
        logic_model::Roof* roof = house->getRoof(index);
        addPointsAndEdges(roof, views, true);
        addTrusses(roof, views);
        // Surfaces come after the trusses and before the beams; since later views are drawn over
        // earlier ones, moving this loop changes what covers what.
        for (int i = 0; i < static_cast<int>(roof->getSurfaceCount()); ++i)
            views.push_back(boost::make_shared<RoofSurffaceView>(roof, i));
        addEdgeBeams(roof, views);
    }
    // Runs for an invalid index too: with index -1 and three roofs, no r equals it, so all three
    // are added disabled.
    for (int r = 0; r < getRoofCount(); ++r) {
        if (r != index)
            addPointsAndEdges(house->getRoof(r), views, false);
    }
}

void RoofMediator::makeRoofBeamsPlanViews(int index, model_editor::ViewList& views) const
{
    // Must come before getRoof; on an invalid index the caller's list stays as it was.
    if (!isValidRoofIndex(index))
        return;
    logic_model::Roof* roof = logic_model::currentHouse()->getRoof(index);
    addTrusses(roof, views);
    addEdgeBeams(roof, views);
}

}  // namespace View2D
