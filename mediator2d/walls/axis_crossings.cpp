// Axis crossings by axis index: the truss keeps plain numbers, since its
// drawing data is stored with the project and pointers would not survive.
#include <iterator>

#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/walls/house_axis.h"

namespace View2D {

void WallsMediator::findAxisCrossings(const Point3& a, const Point3& b, std::vector<double>& positions,
                                      std::vector<int>& axisIndices) const
{
    std::vector<const logic_model::HouseAxis*> axes;
    crossingAxesOfSegment(a, b, positions, axes);
    axisIndices.clear();
    const std::list<logic_model::HouseAxis>& all = logic_model::currentHouse()->getAxes();
    for (const logic_model::HouseAxis* axis : axes) {
        int index = 0;
        for (auto it = all.begin(); it != all.end() && &*it != axis; ++it)
            ++index;
        axisIndices.push_back(index);
    }
}

}  // namespace View2D
