// Adding and removing the house's elements other than walls.
#include <algorithm>
#include <iterator>

#include "model/core/house.h"
#include "model/core/list_positions.h"
#include "model/core/update_guard.h"
#include "platform/surface/notify_user.h"

namespace logic_model {

namespace {

// Works on its own copy of the point, so the caller's height is untouched. Flattening first makes
// the later comparisons purely plan comparisons.
math::geometry3D::Point onGround(math::geometry3D::Point p)
{
    p.setY(0.0);
    return p;
}

}  // namespace

void House::addBasementBand(math::geometry3D::Point a, math::geometry3D::Point b)
{
    UpdateGuard guard(this);
    a = onGround(a);
    b = onGround(b);
    // The ends are compared after flattening: (1, 0, 2) and (1, 3, 2) become the same point, so no
    // zero-length band is added.
    if (a != b)
        impl->basement.addBand(a, b);
}

void House::addSubstrateBeam(math::geometry3D::Point a, math::geometry3D::Point b, const BeamProfile& section)
{
    a = onGround(a);
    b = onGround(b);
    if (a == b)
        return;
    SubstrateBeam& beam = impl->substrateBeams.emplace_back();
    beam.setSection(section);
    beam.setGuidePoints(a, b);
    beam.setParent(this);
}

void House::removeSubstrateBeamAt(int index)
{
    UpdateGuard guard(this);
    eraseAt(impl->substrateBeams, index);
}

void House::removeSubstrateBeam(const SubstrateBeam* beam)
{
    UpdateGuard guard(this);
    eraseByAddress(impl->substrateBeams, beam);
}

void House::clearSubstrateBeams()
{
    UpdateGuard guard(this);
    impl->substrateBeams.clear();
}

int House::addSlab(double level, const std::string& name)
{
    UpdateGuard guard(this);
    // The new number is one above the largest in use, not the count plus one: with slabs 1, 2, 3
    // and slab 2 removed, the next is 4, while the count would give 3 a second time. An empty
    // house starts at 1.
    int largest = 0;
    for (const Slab& slab : impl->slabs)
        largest = std::max(largest, slab.getNumber());
    // A second slab at a level is a slab of its own (a ceiling over another
    // part of the storey): the caller edits the one just added, never an
    // older one that happens to share its level.
    impl->slabs.emplace_back(this, level, name, largest + 1);
    return getSlabsCount() - 1;
}

void House::removeSlab(int index)
{
    UpdateGuard guard(this);
    eraseAt(impl->slabs, index);
}

void House::removeAllSlabs()
{
    UpdateGuard guard(this);
    impl->slabs.clear();
}

void House::addRoof(const std::string& name, double baseLevel)
{
    Roof& roof = impl->roofs.emplace_back(this);
    roof.setParent(this);
    roof.setName(name);
    roof.setBaseLevel(baseLevel);
    impl->activeRoof = getRoofsCount() - 1;
}

void House::removeRoof(int index)
{
    UpdateGuard guard(this);
    // The active roof is chosen again only if a roof was really erased; an index that matches
    // nothing leaves the choice as it was.
    if (eraseAt(impl->roofs, index))
        resetActiveRoof();
}

void House::removeActiveRoof()
{
    UpdateGuard guard(this);
    if (hasNoActiveRoof())
        return;
    const int index = impl->activeRoof;
    eraseAt(impl->roofs, index);
    setActiveRoofIndex(index);  // the roof after it, none when it was the last
}

void House::addStairs(const Stairs& stairs) { impl->stairs.push_back(stairs); }

void House::removeStairs(const Stairs* stairs) { eraseByAddress(impl->stairs, stairs); }

void House::removeStairsAt(unsigned index)
{
    // The range check comes before the cast, so a huge unsigned value is refused instead of
    // turning into a negative index.
    if (index < impl->stairs.size())
        eraseAt(impl->stairs, static_cast<int>(index));
}

void House::addColumn(const math::geometry3D::Point& base, double height)
{
    // Refused before the bracket opens, so a refusal leaves no undo step.
    Profile* profile = impl->profileLibrary->getActiveProfile(Profile::kColumns);
    if (!profile) {
        NotifyUser::Message("Выберете активный профиль столба", MessageType::Ok);
        return;
    }
    UpdateGuard guard(this);
    impl->columns.emplace_back(this, profile, height, base);
    markColumns();
}

void House::addColumnCopy(const Column& column)
{
    Column& copy = impl->columns.emplace_back(column);
    copy.setParent(this);
    markColumns();
}

void House::removeColumnAt(int index)
{
    if (eraseAt(impl->columns, index)) {
        // The groups name their columns by index: the ones after it move down.
        for (ColumnsGroup& group : impl->columnsGroups) {
            // The removed index leaves the group before the others shift. For a group of 1, 3, 4
            // losing column 3, this gives 1, 4 and then 1, 3; shifting first would make the old 4
            // look like the column being removed.
            group.removeColumn(index);
            group.onColumnRemoved(index);
        }
    }
    markColumns();
}

void House::removeColumn(const Column* column)
{
    // The index is looked up while the pointer is still valid; after the removal it must not be
    // used.
    const int index = getColumnIndex(column);
    if (index >= 0)
        removeColumnAt(index);
    else
        markColumns();
}

void House::removeAllColumns()
{
    UpdateGuard guard(this);
    // Going through removeColumnAt keeps the groups' indices in step with the list at every pass.
    // The groups themselves go only afterwards, and the last marking then sees neither columns nor
    // groups.
    while (!impl->columns.empty())
        removeColumnAt(0);
    impl->columnsGroups.clear();
    markColumns();
}

void House::addColumnsGroup(const std::list<Column*>& members, const math::Extent& extent,
                            const math::geometry3D::Point& anchor, int value, const std::string& name)
{
    UpdateGuard guard(this);
    std::list<int> indices;
    // Pointers become positions in this house's list. Columns not found there are skipped, so the
    // group can end up smaller than the list passed in, even empty.
    for (const Column* column : members) {
        const int index = getColumnIndex(column);
        if (index >= 0)
            indices.push_back(index);
    }
    impl->columnsGroups.emplace_back(this, indices, extent, value != 0, name, anchor);
}

void House::removeColumnsGroup(const ColumnsGroup* group) { eraseByAddress(impl->columnsGroups, group); }

}  // namespace logic_model
