// What the specification builders read of the last marking pass.
#include "mediator2d/walls_mediator.h"

namespace View2D {

void WallsMediator::collectBeamEndRepresentatives(std::list<logic_model::BeamEnd*>& ends) const
{
    ends.clear();
    for (const logic_model::BeamEndGroup& group : beamEndGroups)
        if (!group.empty())
            ends.push_back(group.front());
}

}  // namespace View2D
