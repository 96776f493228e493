// How the house reacts to changes of its elements, and the repair after a load.
#include "model/core/house.h"
#include "model/core/mediator_services.h"
#include "model/core/model_offset.h"
#include "model/core/project.h"
#include "model/walls/beams_row.h"
#include "model/walls/common_beam.h"
#include "model/walls/house_axis_names.h"

namespace logic_model {

void House::onChildChanged(ModelElement* source)
{
    // Sill beams and columns are common beams too: the first match decides.
    if (auto* wall = dynamic_cast<Wall*>(source)) {
        onWallChanged(wall);
        return;
    }
    if (dynamic_cast<Slab*>(source))
        return;
    if (dynamic_cast<Basement*>(source) || dynamic_cast<CommonBeam*>(source) || dynamic_cast<Roof*>(source) ||
        dynamic_cast<Stairs*>(source) || source == this)
        updateElevations();
}

void House::onWallChanged(Wall* wall)
{
    impl->dropAxisIndex();
    bool held = false;
    for (auto it = impl->axes.begin(); it != impl->axes.end();) {
        if (it->addWall(wall))
            held = true;
        if (it->getWallsConst().empty())
            it = impl->axes.erase(it);
        else
            ++it;
    }
    if (held)
        return;
    HouseAxis axis(wall);
    if (getProjectParams().basic.markMode != 0)
        insertAxisName(axis.getKind(), countAxesBefore(impl->axes, axis.getKind(), axis));
    impl->axes.push_back(axis);
    impl->nameAxes();
}

void House::onAfterLoad(unsigned)
{
    // The archive names profiles by their place in the library: every element
    // links to the profile of this house's library before anything reads them.
    ProfileLibrary& library = *impl->profileLibrary;
    for (Wall& wall : impl->walls) {
        wall.resolveProfile(library);
        for (BeamsRow& course : wall.getRows())
            course.resolveProfileLinks(library);
    }
    for (Column& column : impl->columns)
        column.resolveProfileLink(library);
    for (Slab& slab : impl->slabs)
        slab.resolveProfileLinks(library);

    removeEmptyWalls();  // which rebuilds the axes too
    resetActiveRoof();
    impl->houseTransform = modelOffsetTransform();
    for (Slab& slab : impl->slabs) {
        if (slab.isAwaitingLoadName())
            slab.takeLoadName(*this);
    }
    groupSlabBeams();
    for (Stairs& stairs : impl->stairs)
        stairs.updateDerivedParams();
    // Truss numbering belongs to the roof part of the mediator.
    if (MediatorServices* mediator = mediatorServices(); mediator && !impl->roofs.empty())
        mediator->numberTrusses();
    markColumns();
    updateElevations();
    g_serializing = 0;
}

}  // namespace logic_model
