/*
 * Feeds the truss's name and label placement to MarkView, once at construction and again on every
 * updateGeometry call.
 */
#include "view2d/elements/marks/truss_mark_view.h"

#include "model/roof/truss.h"

namespace View2D {

TrussMarkView::TrussMarkView(logic_model::Truss* t) : truss(t)
{
    setKey(truss);
    updateGeometry();
}

void TrussMarkView::updateGeometry()
{
    if (truss)
        setLabel(truss->getName(), truss->getLabelPosition(), truss->getLabelDirection());
    else
        clearLabel();
}

}  // namespace View2D
