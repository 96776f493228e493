#pragma once
// What a roof sheet draws, gathered for the roof makers. The roof part of the
// mediator has no outline, underlay or truss-sheet views and the annotation
// part no roof axes yet: until they land, these stand in for them.
#include "mediator2d/editor_view_set.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Truss;
}

namespace View2D {

class Logic2DMediatorImpl;

// SEAM (RoofMediator::makeRoofOutlineViews): the roof editor's plan of the roof.
void roofOutlineViews(Logic2DMediatorImpl& mediator, int roofIndex, model_editor::ViewList& views,
                      model_editor::EditorViewSet& annotations);
// SEAM (AnnotationsMediator::addRoofAxes over the roof's extent): the axes of
// the foundation and roof plans.
void roofAxes(Logic2DMediatorImpl& mediator, int roofIndex, model_editor::EditorViewSet& annotations);
// The walls and columns within the roof's height band, clipped to its plan box.
void roofUnderlayViews(Logic2DMediatorImpl& mediator, int roofIndex, model_editor::ViewList& views);
// SEAM (RoofMediator::makeTrussSheetViews): nothing until the truss side
// drawing lands; the sheet is still made.
void trussSheetViews(Logic2DMediatorImpl& mediator, logic_model::Truss* truss, model_editor::ViewList& views,
                     model_editor::EditorViewSet& annotations);

}  // namespace View2D
