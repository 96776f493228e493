/*
 * Keeps joists of a slab together under one mark label by storing their positions in the slab's
 * list, not pointers. A joist given by pointer is turned into an index by the slab, and the first
 * index later leads back through the slab to the profile whose abbreviation begins the label. The
 * label is a stored string that changes in the members does not refresh, so setNumber has to run
 * after the list is filled or altered.
 */
#include "model/core/slab_beams_group.h"

#include <algorithm>
#include <utility>

#include "geometry/values/number_text.h"
#include "model/core/profile.h"
#include "model/core/slab.h"

namespace logic_model {

SlabBeamsGroup::SlabBeamsGroup() : ModelElement(nullptr)
{
    resetUpdateState();
    clearChangePending();
}

SlabBeamsGroup::SlabBeamsGroup(ModelElement* parent, std::list<int> indices, const math::Extent& frame,
                               bool orient, std::string label, const math::geometry3D::Point& labelPoint)
    : ModelElement(nullptr),
      position(labelPoint),
      beamIndices(std::move(indices)),
      text(std::move(label)),
      extent(frame),
      orientation(orient)
{
    resetUpdateState();
    clearChangePending();
    setParent(parent);
}

SlabBeamsGroup::SlabBeamsGroup(const SlabBeamsGroup& other)
    : ModelElement(nullptr),
      position(other.position),
      beamIndices(other.beamIndices),
      text(other.text),
      number(other.number),
      slabIndex(other.slabIndex),
      extent(other.extent),
      orientation(other.orientation)
{
    resetUpdateState();
    clearChangePending();
    setParent(other.getParent());
}

SlabBeamsGroup& SlabBeamsGroup::operator=(const SlabBeamsGroup& other)
{
    if (&other == this)
        return *this;
    ModelElement::operator=(other);
    position = other.position;
    beamIndices = other.beamIndices;
    text = other.text;
    number = other.number;
    slabIndex = other.slabIndex;
    extent = other.extent;
    orientation = other.orientation;
    return *this;
}

SlabBeamsGroup::~SlabBeamsGroup() = default;

// Duplicates are not filtered: an index added twice needs two removals.
bool SlabBeamsGroup::addBeamIndex(int index)
{
    if (index < 0)
        return false;
    beamIndices.push_back(index);
    return true;
}

const Slab* SlabBeamsGroup::findSlab() const
{
    if (const auto* slab = dynamic_cast<const Slab*>(getParent()))
        return slab;
    return nullptr;
}

bool SlabBeamsGroup::addBeam(const CoverBeam* beam)
{
    if (slabIndex < 0)
        return false;
    const Slab* slab = findSlab();
    // addBeamIndex refuses a negative index, so a joist the slab does not hold leaves the list
    // unchanged.
    return slab && addBeamIndex(slab->indexOfCoverBeam(beam));
}

bool SlabBeamsGroup::removeBeamIndex(int index)
{
    const auto it = std::find(beamIndices.begin(), beamIndices.end(), index);
    if (it == beamIndices.end())
        return false;
    beamIndices.erase(it);
    return true;
}

// Follows the removal of one joist from the slab: members 2, 5, 7 with index 5 become 2, 5, 6. The
// equal index stays, so removeBeamIndex must drop it first, or it would name the joist that moved
// into its place.
void SlabBeamsGroup::shiftIndicesAbove(int index)
{
    for (int& i : beamIndices)
        if (i > index)
            --i;
}

void SlabBeamsGroup::setNumber(int n)
{
    number = n;
    text = getPrefix() + View2D::Service::numberToString(n, 0);
}

std::string SlabBeamsGroup::getPrefix() const
{
    // front() on an empty list is undefined, so this test has to precede the lookup below.
    if (beamIndices.empty())
        return "";
    const Slab* slab = findSlab();
    const CoverBeam* first = slab ? slab->getCoverBeam(beamIndices.front()) : nullptr;
    const Profile* profile = first ? first->getLibraryProfile() : nullptr;
    return profile ? profile->getBeamProfile(Profile::kFullSection)->abbreviation : "";
}

void SlabBeamsGroup::setExtent(double x1, double y1, double x2, double y2, double z1, double z2)
{
    extent.set(x1, y1, x2, y2, z1, z2);
}

}  // namespace logic_model
