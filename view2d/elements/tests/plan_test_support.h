#pragma once
// Shared pieces of the plan view tests: an editor that only keeps view
// states, a view's primitives as a list, and tolerant colour checks.
#include <gtest/gtest.h>

#include "view2d/framework/color.h"
#include "view2d/framework/view.h"
#include "view2d/framework/view_host.h"
#include "view2d/framework/view_state_memory.h"

namespace plan_test {

class MemoryHost : public model_editor::ViewHost {
public:
    void recordViewState(model_editor::View& v) override { memory.record(v); }
    void restoreViewState(model_editor::View& v) override { memory.restore(v); }
    model_editor::ViewStateMemory memory;
};

inline View2D::PrimitiveList primitivesOf(const model_editor::View& view)
{
    View2D::PrimitiveList list;
    view.getPrimitives(list);
    return list;
}

inline View2D::PrimitiveList reportPrimitivesOf(const model_editor::View& view)
{
    View2D::PrimitiveList list;
    view.getReportPrimitives(list);
    return list;
}

// The box from two corners, z 0.
inline math::Extent box(double left, double bottom, double right, double top)
{
    return math::Extent(left, bottom, right, top, 0.0, 0.0);
}

inline View2D::Color grey07()
{
    const double g = static_cast<double>(0.7f);
    return View2D::Color(g, g, g, 1.0);
}

}  // namespace plan_test
