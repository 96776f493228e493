/*
 * Passes the column's label, mark point and mark direction to the base mark view; without a column
 * nothing is set.
 */
#include "view2d/elements/column_mark_view.h"

#include "model/walls/column.h"

namespace View2D {

ColumnMarkView::ColumnMarkView(logic_model::Column* c) : column(c)
{
    setKey(column);
    updateGeometry();
}

void ColumnMarkView::updateGeometry()
{
    if (column)
        setLabel(column->getLabel(), column->getMarkPoint(), column->getMarkDirection());
}

}  // namespace View2D
