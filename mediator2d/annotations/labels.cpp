/*
 * Refreshes the synchronised labels of an annotation set from the current house. Before each
 * update the wall, and the course or log within it, is looked up in the house by address, because
 * the synchroniser holds plain pointers that may outlive their elements.
 */
#include <algorithm>

#include "mediator2d/annotations/annotations_mediator.h"
#include "model/core/house.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"
#include "view2d/annotations/label_beam_syncro.h"
#include "view2d/annotations/label_row_syncro.h"

namespace View2D {

namespace {

// Compares pointers only, so a wall that has already been freed is never dereferenced.
bool wallInHouse(const logic_model::House& house, const logic_model::Wall* wall)
{
    const auto& walls = house.getWallsConst();
    return std::find(walls.begin(), walls.end(), wall) != walls.end();
}

bool courseInWall(const logic_model::Wall& wall, const logic_model::BeamsRow* course)
{
    // The row must be bound by reference: a copy would have another address and never match.
    for (const logic_model::BeamsRow& row : wall.getRows())
        if (&row == course)
            return true;
    return false;
}

bool logInWall(const logic_model::Wall& wall, const logic_model::CommonBeam* log)
{
    for (const logic_model::BeamsRow& row : wall.getRows())
        for (const logic_model::Beam& beam : row.getBeamsConst())
            if (static_cast<const logic_model::CommonBeam*>(&beam) == log)
                return true;
    return false;
}

// Whether the elements a synchroniser reads are still in the house.
bool attached(const logic_model::House& house, const Service::LabelSynchro& synchro)
{
    // The order matters: getWall may be dereferenced only after wallInHouse has found it.
    if (const auto* log = dynamic_cast<const Service::LabelBeamSyncro*>(&synchro))
        return wallInHouse(house, log->getWall()) && logInWall(*log->getWall(), log->getBeam());
    if (const auto* row = dynamic_cast<const Service::LabelRowSyncro*>(&synchro))
        return wallInHouse(house, row->getWall()) && courseInWall(*row->getWall(), row->getCourse());
    // Other synchroniser kinds are updated without a check.
    return true;
}

}  // namespace

void AnnotationsMediator::updateLabelSynchros(model_editor::EditorViewSet& set) const
{
    const logic_model::House* house = logic_model::currentHouse();
    // With no current house the labels keep their present texts.
    if (!house)
        return;
    for (const auto& synchro : set.labelSynchros)
        if (synchro && attached(*house, *synchro))
            synchro->update();
}

}  // namespace View2D
