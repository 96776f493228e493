// The plan axes derived from the walls, and their names.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/house_axis_names.h"

namespace logic_model {

namespace {

using Lines = std::multimap<double, HouseAxis*>;

bool useIndex = true;

// Wider than any tolerance of an axis's line test: the index only narrows the
// axes down, the axis itself still decides whether it holds the wall.
constexpr double kNear = 0.001;

// The axes square to the plan by the coordinate their line keeps (kept up to
// date as walls move an axis's start), the oblique ones all tried.
class AxesByLine {
public:
    void add(HouseAxis& axis)
    {
        if (axis.getKind() == 0 || axis.getKind() == 1)
            byLine[axis.getKind()].emplace(lineOf(axis), &axis);
        else
            oblique.push_back(&axis);
    }

    // Every axis whose line may hold the wall from p to q.
    void near(const math::geometry3D::Point& q, std::vector<std::pair<int, Lines::iterator>>& square,
              std::vector<HouseAxis*>& others)
    {
        square.clear();
        for (int kind = 0; kind < 2; ++kind) {
            const double at = kind == 0 ? q.x() : q.z();
            Lines& lines = byLine[kind];
            for (auto it = lines.lower_bound(at - kNear); it != lines.end() && it->first <= at + kNear; ++it)
                square.emplace_back(kind, it);
        }
        others = oblique;
    }

    // The axis took a wall: its start, so its line, may have moved.
    void rekey(int kind, Lines::iterator it)
    {
        HouseAxis* axis = it->second;
        const double line = lineOf(*axis);
        if (line != it->first) {
            byLine[kind].erase(it);
            byLine[kind].emplace(line, axis);
        }
    }

private:
    static double lineOf(const HouseAxis& axis)
    {
        return axis.getKind() == 0 ? axis.getStartPoint().x() : axis.getStartPoint().z();
    }

    Lines byLine[2];
    std::vector<HouseAxis*> oblique;
};

}  // namespace

void House::Impl::rebuildAxes()
{
    dropAxisIndex();
    axes.clear();
    if (!useIndex) {
        for (Wall& wall : walls) {
            bool taken = false;
            for (HouseAxis& axis : axes)
                taken = axis.addWall(&wall) || taken;
            if (!taken)
                axes.emplace_back(&wall);
        }
        nameAxes();
        return;
    }
    // Each axis only ever sees the walls it holds, in the walls' order, so
    // trying just the axes near a wall's line leaves every axis as trying all.
    AxesByLine index;
    std::vector<std::pair<int, Lines::iterator>> square;
    std::vector<HouseAxis*> others;
    for (Wall& wall : walls) {
        index.near(wall.getEndPoint(), square, others);
        bool taken = false;
        for (auto& [kind, it] : square) {
            if (it->second->addWall(&wall)) {
                taken = true;
                index.rekey(kind, it);
            }
        }
        for (HouseAxis* axis : others)
            taken = axis->addWall(&wall) || taken;
        if (!taken)
            index.add(axes.emplace_back(&wall));
    }
    nameAxes();
}

void House::Impl::nameAxes()
{
    dropAxisIndex();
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
    dropAxisIndex();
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
    impl->dropAxisIndex();
    for (auto it = impl->axes.begin(); it != impl->axes.end(); ++it) {
        if (it->removeWall(wall)) {
            if (it->getWallsConst().empty())
                impl->axes.erase(it);
            return true;
        }
    }
    return false;
}

namespace {

template <class Pairs>
std::size_t firstHolding(const Pairs& byLine, double at, const std::vector<const HouseAxis*>& order,
                         const math::geometry3D::Point& p, const math::geometry3D::Point& q, std::size_t best)
{
    auto it = std::lower_bound(byLine.begin(), byLine.end(), std::make_pair(at - kNear, std::size_t{0}));
    for (; it != byLine.end() && it->first <= at + kNear; ++it) {
        if (it->second < best && order[it->second]->holdsSegment(p, q))
            best = it->second;
    }
    return best;
}

}  // namespace

void House::Impl::buildAxisIndex()
{
    auto index = std::make_unique<Impl::AxisIndex>();
    for (const HouseAxis& axis : axes) {
        const std::size_t at = index->order.size();
        index->order.push_back(&axis);
        if (axis.getKind() == 0)
            index->alongZ.emplace_back(axis.getStartPoint().x(), at);
        else if (axis.getKind() == 1)
            index->alongX.emplace_back(axis.getStartPoint().z(), at);
        else
            index->oblique.push_back(at);
    }
    std::sort(index->alongZ.begin(), index->alongZ.end());
    std::sort(index->alongX.begin(), index->alongX.end());
    axisIndex = std::move(index);
}

void House::useAxisLookupIndex(bool on) { useIndex = on; }

void House::openAxisLookup()
{
    // Built as the lookup opens rather than on the first question: what
    // asks meanwhile may ask from several threads at once, and only reads.
    if (++impl->axisLookups == 1 && useIndex)
        impl->buildAxisIndex();
}

void House::closeAxisLookup()
{
    if (impl->axisLookups > 0 && --impl->axisLookups == 0)
        impl->dropAxisIndex();
}

double House::distanceToWallNode(const Wall* wall) const
{
    const math::geometry3D::Point p = wall->getStartPoint();
    const math::geometry3D::Point q = wall->getEndPoint();
    const HouseAxis* holder = nullptr;
    // The index is read, never built here: the walls of several sheets ask
    // from several threads at once. Axes rebuilt while a lookup is open
    // have none, and are searched in order, as the index would find them.
    if (impl->axisLookups > 0 && useIndex && impl->axisIndex) {
        const Impl::AxisIndex& index = *impl->axisIndex;
        const std::size_t none = index.order.size();
        std::size_t best = firstHolding(index.alongZ, q.x(), index.order, p, q, none);
        best = firstHolding(index.alongX, q.z(), index.order, p, q, best);
        for (const std::size_t at : index.oblique) {
            if (at >= best)
                break;
            if (index.order[at]->holdsSegment(p, q))
                best = at;
        }
        if (best < none)
            holder = index.order[best];
    } else {
        for (const HouseAxis& axis : impl->axes) {
            if (axis.holdsSegment(p, q)) {
                holder = &axis;
                break;
            }
        }
    }
    if (!holder)
        return -1.0;
    math::geometry3D::Point a = holder->getStartPoint();
    math::geometry3D::Point w = p;
    a.setY(0.0);
    w.setY(0.0);
    return (w - a).length();
}

}  // namespace logic_model
