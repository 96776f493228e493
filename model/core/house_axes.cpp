// The plan axes derived from the walls, and their names.
#include <algorithm>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/house_axis_names.h"

namespace logic_model {

void House::Impl::rebuildAxes()
{
    axes.clear();
    for (Wall& wall : walls) {
        // No axis lists the wall yet, so an axis takes it exactly when it holds
        // the wall's segment. The ends are found once here rather than once an
        // axis: a load of a large house rebuilds hundreds of axes.
        const math::geometry3D::Point start = wall.getStartPoint();
        const math::geometry3D::Point end = wall.getEndPoint();
        bool taken = false;
        for (HouseAxis& axis : axes)
            taken = (axis.holdsSegment(start, end) && axis.addWall(&wall)) || taken;
        if (!taken)
            axes.emplace_back(&wall);
    }
    nameAxes();
}

void House::Impl::nameAxes()
{
    const ProjectParamsBasic& params = getProjectParams().basic;
    const bool automatic = params.markMode == 0;
    if (automatic)
        clearAxisNames();
    const bool letters0 = params.horizontalAxisNumbering == 0;
    const bool letters1 = !letters0;
    const bool ascending0 = params.horizontalAxisOrder == 0;
    const bool ascending1 = params.verticalAxisOrder == 0;
    axes.sort(compareAxes);
    int counts[3] = {0, 0, 0};
    for (const HouseAxis& axis : axes) {
        if (axis.getKind() >= 0 && axis.getKind() < 3)
            ++counts[axis.getKind()];
    }
    int running[3] = {0, 0, 0};
    for (HouseAxis& axis : axes) {
        const int kind = axis.getKind();
        if (kind < 0 || kind > 2)
            continue;
        const int r = ++running[kind];
        std::vector<std::string>& stored = *axisNamesOf(kind);
        std::string name;
        if (automatic) {
            if (kind == 0)
                name = writeAxisLabel(letters0, ascending0, r, counts[0]);
            else if (kind == 1)
                name = writeAxisLabel(letters1, ascending1, r, counts[1]);
            else
                name = axisLetterName(static_cast<unsigned int>(r)) + "*";
            stored.push_back(name);
        } else {
            name = writeStoredAxisName(static_cast<unsigned int>(r), stored);
            // A kind-0 axis without a stored name gets a "?" slot, so the names
            // stay one per axis; a stored "?" keeps its slot.
            if (kind == 0 && stored.size() < static_cast<std::size_t>(r))
                stored.push_back("?");
        }
        axis.nameWalls(name);
    }
}

void House::Impl::collectAxisNames()
{
    axes.sort(compareAxes);
    clearAxisNames();
    for (const HouseAxis& axis : axes) {
        if (std::vector<std::string>* names = axisNamesOf(axis.getKind()))
            names->push_back(axis.getName());
    }
}

void House::Impl::clearAxisNames()
{
    axisNames0.clear();
    axisNames1.clear();
    axisNames2.clear();
}

void House::rebuildAxes() { impl->rebuildAxes(); }

void House::refreshAxisNames() { impl->collectAxisNames(); }

void House::insertAxisName(int kind, int position)
{
    std::vector<std::string>* names = impl->axisNamesOf(kind);
    if (!names)
        return;
    const int at = std::clamp(position, 0, static_cast<int>(names->size()));
    names->insert(names->begin() + at, "?");
}

void House::eraseAxisName(int kind, unsigned position)
{
    std::vector<std::string>* names = impl->axisNamesOf(kind);
    if (names && position < names->size())
        names->erase(names->begin() + position);
}

std::string House::getAxisName(int kind, int index) const
{
    const std::vector<std::string>* names = impl->axisNamesOf(kind);
    if (!names || index < 0 || index >= static_cast<int>(names->size()))
        return std::string();
    return (*names)[static_cast<std::size_t>(index)];
}

std::vector<std::string> House::getAxisNames(int kind) const
{
    const std::vector<std::string>* names = impl->axisNamesOf(kind);
    return names ? *names : std::vector<std::string>();
}

bool House::detachWallFromAxes(const Wall* wall)
{
    for (auto it = impl->axes.begin(); it != impl->axes.end(); ++it) {
        if (it->removeWall(wall)) {
            if (it->getWallsConst().empty())
                impl->axes.erase(it);
            return true;
        }
    }
    return false;
}

double House::distanceToWallNode(const Wall* wall) const
{
    for (const HouseAxis& axis : impl->axes) {
        if (!axis.holdsWall(wall))
            continue;
        math::geometry3D::Point a = axis.getStartPoint();
        math::geometry3D::Point w = wall->getStartPoint();
        a.setY(0.0);
        w.setY(0.0);
        return (w - a).length();
    }
    return -1.0;
}

}  // namespace logic_model
