#include "model/core/house.h"

#include <iterator>

#include "model/core/model_offset.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"

namespace logic_model {

House::House() : ModelElement(nullptr), impl(std::make_unique<Impl>())
{
    resetUpdateState();
    clearChangePending();
    relinkChildren();
}

House::House(const House& other) : ModelElement(nullptr)
{
    resetUpdateState();
    clearChangePending();
    copyFrom(other);
}

House& House::operator=(const House& other)
{
    SerializingScope serializing;
    if (&other != this)
        copyFrom(other);
    return *this;
}

House::~House() = default;

void House::copyFrom(const House& other)
{
    SerializingScope serializing;
    auto contents = std::make_unique<Impl>();
    *contents = *other.impl;
    impl = std::move(contents);
    // Active roof: placed at the index the other house has, once roofs exist.
    ModelElement::operator=(other);
    resetUpdateState();
    clearChangePending();
}

void House::relinkChildren()
{
    // Walls, slabs, columns, column groups, sill beams, roofs, each in list order,
    // then the basement: re-parented here as their kinds join the house.
    for (Column& column : impl->columns)
        column.setParent(this);
}

math::geometry3D::Affine House::getTransform() const { return impl->houseTransform; }

void House::setTransform(const math::geometry3D::Affine& transform)
{
    if (transform == impl->houseTransform)
        return;
    UpdateGuard guard(this);
    impl->houseTransform = transform;
}

void House::onBeforeLoad(unsigned) { g_serializing = 1; }

void House::onAfterLoad(unsigned)
{
    // The after-load repair (empty walls, axes, active roof, house transform, part
    // tables, stairs, trusses, column marks, elevations) runs here before the flag
    // is cleared, as the element kinds it touches join the house.
    g_serializing = 0;
}

void House::onBeforeSave(unsigned) const { g_serializing = 1; }

void House::onAfterSave(unsigned) const { g_serializing = 0; }

House::Impl::Impl() : houseTransform(modelOffsetTransform()), profileLibrary(std::make_unique<ProfileLibrary>()) {}

House::Impl::Impl(const Impl& other) : Impl() { *this = other; }

House::Impl& House::Impl::operator=(const Impl& other)
{
    // Order of the full assignment: basement, roofs (with the active roof's index),
    // walls, slabs, columns, column groups, then the values below, sill beams, the
    // axis names, stairs, the axes rebuilt from the walls, and last the profile
    // library with its users re-linked.
    houseTransform = other.houseTransform;
    dowelCount = other.dowelCount;
    axisNames2 = other.axisNames2;
    axisNames0 = other.axisNames0;
    axisNames1 = other.axisNames1;
    // The profile library takes copies of the other's profiles; the elements
    // re-register with them as their kinds join the house. The part tables
    // stay as they were: they are rebuilt on demand.
    if (&other != this && other.profileLibrary) {
        if (!profileLibrary)
            profileLibrary = std::make_unique<ProfileLibrary>();
        profileLibrary->assignFrom(*other.profileLibrary);
        profileLibrary->clearUsers();
    }
    // Columns: the copies take the profiles at the same positions of this
    // house's library.
    if (&other != this) {
        columns = other.columns;
        if (profileLibrary && other.profileLibrary) {
            for (Column& column : columns)
                column.relinkProfile(*profileLibrary, *other.profileLibrary);
        }
    }
    return *this;
}

House::Impl::~Impl() = default;

ProfileLibrary* House::getProfileLibrary() const { return impl->profileLibrary.get(); }

std::list<Column>& House::getColumns() { return impl->columns; }

int House::getColumnsCount() const { return static_cast<int>(impl->columns.size()); }

Column* House::getColumn(int index) const
{
    if (index < 0 || index >= getColumnsCount())
        return nullptr;
    return &*std::next(impl->columns.begin(), index);
}

int House::getColumnIndex(const Column* column) const
{
    int index = 0;
    for (const Column& c : impl->columns) {
        if (&c == column)
            return index;
        ++index;
    }
    return -1;
}

int House::getColumnPartNumber(const CommonBeam* column) const
{
    return getPartLengthNumber(column, impl->columnLengths);
}

int House::getSlabBeamPartNumber(const CommonBeam* beam) const
{
    return getPartLengthNumber(beam, impl->slabBeamLengths);
}

House* currentHouse() { return ProjectSingleton::Instance().getHouse(); }

}  // namespace logic_model
