#pragma once
// The mark pinned to a column in a floor plan (the picture of MarkView).
#include "view2d/elements/marks/mark_view.h"

namespace logic_model {
class Column;
}

namespace View2D {

class ColumnMarkView : public MarkView {
public:
    ColumnMarkView() = default;
    // Copies the column's label and its placement once. The state key is the
    // column, so the mark keeps a state apart from the column's plan view and
    // from other marks.
    explicit ColumnMarkView(logic_model::Column* column);

    void updateGeometry() override;
    int getKind() const override { return model_editor::kColumnMarkKind; }
    const void* getModelElement() const override { return column; }

private:
    logic_model::Column* column = nullptr;
};

}  // namespace View2D
