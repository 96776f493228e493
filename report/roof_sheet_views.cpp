/*
 * Fills the caller's lists for a roof sheet by asking the mediator's roof and walls parts, keeping
 * only enabled views of the roof plan and bounding the underlay by the roof's extent.
 */
#include "report/roof_sheet_views.h"

#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof_mediator.h"
#include "mediator2d/walls_mediator.h"
#include "model/core/house.h"
#include "model/roof/roof.h"

namespace View2D {

void roofOutlineViews(Logic2DMediatorImpl& mediator, int roofIndex, model_editor::ViewList& views,
                      model_editor::EditorViewSet&)
{
    // Gathered apart, so that the filter does not touch views already in the caller's list.
    model_editor::ViewList all;
    mediator.roof->makeRoofPlanViews(roofIndex, all);
    // The other roofs come greyed (disabled) in the editor's plan: the sheet
    // shows its own roof only.
    for (const auto& view : all)
        if (view->isEnabled())
            views.push_back(view);
}

void roofAxes(Logic2DMediatorImpl& mediator, int, model_editor::EditorViewSet& annotations)
{
    mediator.walls->makeAxisViews(annotations, 0);
}

void roofUnderlayViews(Logic2DMediatorImpl& mediator, int roofIndex, model_editor::ViewList& views)
{
    logic_model::House* house = logic_model::currentHouse();
    // Without a house, or with an index outside 0 to count - 1, the sheet simply gets no underlay.
    if (!house || roofIndex < 0 || roofIndex >= house->getRoofsCount())
        return;
    const math::Extent extent = house->getRoof(roofIndex)->getExtent();
    // One extent serves twice: its Z range picks the band, 3000 to 5500 for instance, and the box
    // itself bounds the plan.
    mediator.walls->makeWallViewsForLevel(views, extent.minZ(), extent.maxZ(), extent);
    mediator.walls->makeColumnViewsForLevel(views, extent.minZ(), extent.maxZ(), extent);
}

void trussSheetViews(Logic2DMediatorImpl&, logic_model::Truss*, model_editor::ViewList&, model_editor::EditorViewSet&)
{
}

}  // namespace View2D
