#pragma once
// Small helpers the walls part's operations share: the wall editor's refresh,
// the model elements behind selected views, the walls of an axis, and lists of
// pointers without repeats (a pointer met twice would be worked on twice, or
// after it was freed).
#include <algorithm>
#include <list>
#include <vector>

#include "geometry/values/point3d.h"
#include "model/core/editor_services.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Beam;
class Embrasure;
class HouseAxis;
class Wall;
}  // namespace logic_model

namespace View2D {

class WallsMediator;

namespace mediator_support {

// The current editor is the wall editor.
inline bool isWallEditorCurrent() { return logic_model::currentEditorKind() == logic_model::WallEditor; }

// When the wall editor is current, it re-fits the walls of its axis.
void refreshWallEditor();

// The wall of a wall view (plan, elevation or side view); null for another view.
logic_model::Wall* wallOfView(const model_editor::View& view);
// The log of a log view of the wall editor; null for another view.
logic_model::Beam* logOfView(const model_editor::View& view);
// The opening of an opening view; null for another view.
logic_model::Embrasure* embrasureOfView(const model_editor::View& view);

// A copy of the wall list of the axis holding the segment, in the axis's
// order; empty when no axis holds it.
std::vector<logic_model::Wall*> axisWalls(const WallsMediator& walls, const math::geometry3D::Point& a,
                                          const math::geometry3D::Point& b);

// Whether the current house holds the wall.
bool houseHoldsWall(const logic_model::Wall* wall);

// The list without null pointers and without repeats, first occurrences kept in order.
template <class T>
std::vector<T*> distinct(const std::list<T*>& items)
{
    std::vector<T*> out;
    out.reserve(items.size());
    for (T* item : items)
        if (item && std::find(out.begin(), out.end(), item) == out.end())
            out.push_back(item);
    return out;
}

template <class T>
std::vector<T*> distinct(const std::vector<T*>& items)
{
    return distinct(std::list<T*>(items.begin(), items.end()));
}

}  // namespace mediator_support
}  // namespace View2D
