/*
 * Keeps a list of column indices together with the mark that names them. The list changes through
 * the add and remove calls, while the mark is composed in setNumber, which looks up the first
 * member in the parent house. A change to the members leaves the name as it was until setNumber
 * runs again.
 */
#include "model/walls/columns_group.h"

#include <string>
#include <utility>

#include "geometry/values/number_text.h"
#include "model/core/house.h"
#include "model/walls/column.h"

namespace logic_model {

ColumnsGroup::ColumnsGroup() : ModelElement(nullptr)
{
    resetUpdateState();
    clearChangePending();
}

ColumnsGroup::ColumnsGroup(ModelElement* parent, std::list<int> memberList, const math::Extent& frame,
                           bool drawLeaders, std::string text, const math::geometry3D::Point& label)
    : ModelElement(nullptr),
      labelPoint(label),
      members(std::move(memberList)),
      name(std::move(text)),
      extent(frame),
      leaders(drawLeaders)
{
    // The base starts without a parent and setParent comes last, so that it meets a fully filled
    // group. The number stays -1 until setNumber.
    resetUpdateState();
    clearChangePending();
    setParent(parent);
}

ColumnsGroup::ColumnsGroup(const ColumnsGroup& other)
    : ModelElement(other),
      labelPoint(other.labelPoint),
      members(other.members),
      name(other.name),
      number(other.number),
      extent(other.extent),
      leaders(other.leaders)
{
}

ColumnsGroup& ColumnsGroup::operator=(const ColumnsGroup& other)
{
    if (&other == this)
        return *this;
    ModelElement::operator=(other);
    labelPoint = other.labelPoint;
    members = other.members;
    name = other.name;
    number = other.number;
    extent = other.extent;
    leaders = other.leaders;
    return *this;
}

ColumnsGroup::~ColumnsGroup() = default;

void ColumnsGroup::setNumber(int n)
{
    number = n;
    std::string prefix;
    // The emptiness test guards front(), which is undefined on an empty list. Without a house,
    // column or profile the prefix stays empty.
    const House* house = members.empty() ? nullptr : dynamic_cast<const House*>(getParent());
    const Column* first = house ? house->getColumn(members.front()) : nullptr;
    if (const Profile* profile = first ? first->getLibraryProfile() : nullptr)
        prefix = profile->getBeamProfile(Profile::kFullSection)->abbreviation;
    name = prefix + View2D::Service::numberToString(n, 0);
}

void ColumnsGroup::setExtent(double x1, double y1, double x2, double y2, double z1, double z2)
{
    extent.set(x1, y1, x2, y2, z1, z2);
}

bool ColumnsGroup::addColumn(int index)
{
    if (index < 0)
        return false;
    // An index added twice is stored twice.
    members.push_back(index);
    return true;
}

bool ColumnsGroup::addColumn(const Column* column)
{
    const House* house = dynamic_cast<const House*>(getParent());
    return house && addColumn(house->getColumnIndex(column));
}

void ColumnsGroup::removeColumn(int index) { members.remove(index); }

void ColumnsGroup::onColumnRemoved(int index)
{
    // Call removeColumn(index) first: when column 5 goes, {5, 6} becomes {6} and then {5}. In the
    // reverse order it becomes {5, 5} and both entries are dropped.
    for (int& member : members) {
        if (member > index)
            --member;
    }
}

}  // namespace logic_model
