/*
 * Holds the bands and plates by value in two lists and keeps each element's parent pointer on this
 * basement. The pointer is set again after elements are copied, loaded or added, because a copy
 * may still name the basement it came from. Adding, inserting, removing and clearing run inside an
 * UpdateGuard, and a change in an element travels up through onChildChanged. A std::list never
 * moves its elements, so pointers from the getters outlive additions and end with their own
 * element.
 */
#include "model/core/basement.h"

#include <algorithm>
#include <iterator>

#include "model/core/list_positions.h"
#include "model/core/update_guard.h"

namespace logic_model {

using math::geometry3D::Point;

Basement::Basement(ModelElement* parent) : ModelElement(parent)
{
    resetUpdateState();
    clearChangePending();
    relinkChildren();
}

Basement::Basement(const Basement& other) : ModelElement(other), bands(other.bands), plates(other.plates)
{
    resetUpdateState();
    clearChangePending();
    relinkChildren();
}

Basement& Basement::operator=(const Basement& other)
{
    if (&other == this)
        return *this;
    // Both lists are replaced before the base assignment because that call re-links the elements
    // then in place; in the other order the new copies would miss it.
    bands = other.bands;
    plates = other.plates;
    transform = other.transform;
    ModelElement::operator=(other);  // takes the source's parent and re-links the elements
    return *this;
}

Basement::~Basement()
{
    plates.clear();
    bands.clear();
}

void Basement::onChildChanged(ModelElement*) { notifyParent(this); }

void Basement::relinkChildren()
{
    for (BasementBand& band : bands)
        band.setParent(this);
    for (BasementPlate& plate : plates)
        plate.setParent(this);
}

BasementBand* Basement::getBand(unsigned index) { return elementAt(bands, index); }
const BasementBand* Basement::getBand(unsigned index) const { return elementAt(bands, index); }
BasementPlate* Basement::getPlate(unsigned index) { return elementAt(plates, index); }
const BasementPlate* Basement::getPlate(unsigned index) const { return elementAt(plates, index); }

std::vector<BasementBand*> Basement::getBands()
{
    std::vector<BasementBand*> result;
    result.reserve(bands.size());
    for (BasementBand& band : bands)
        result.push_back(&band);
    return result;
}

std::vector<BasementPlate*> Basement::getPlates()
{
    std::vector<BasementPlate*> result;
    result.reserve(plates.size());
    for (BasementPlate& plate : plates)
        result.push_back(&plate);
    return result;
}

void Basement::addBand(const Point& start, const Point& end)
{
    UpdateGuard guard(this);
    bands.push_back(BasementBand(this));
    BasementBand& stored = bands.back();
    stored.setParent(this);
    // The band takes global points; these are in the basement's frame.
    const math::geometry3D::Affine toGlobal = globalTransform();
    // The parent must be set by now, since setGuidePoints undoes this conversion through it. With
    // the basement's global frame raised by 300, (0, 0, 0) goes out as (0, 300, 0) and is stored
    // as (0, 0, 0) again.
    stored.setGuidePoints(toGlobal.apply(start), toGlobal.apply(end));
}

void Basement::addBand(const BasementBand& band)
{
    UpdateGuard guard(this);
    bands.push_back(band);
    bands.back().setParent(this);
}

void Basement::insertBand(unsigned index, const BasementBand& band)
{
    UpdateGuard guard(this);
    auto place = bands.begin();
    // Capped because std::advance must not pass the end: index 7 with 3 bands moves 3 places, and
    // the copy is appended.
    std::advance(place, std::min<std::size_t>(index, bands.size()));
    bands.insert(place, band)->setParent(this);
}

void Basement::addPlate(const std::vector<Point>& points)
{
    UpdateGuard guard(this);
    plates.push_back(BasementPlate(this));
    BasementPlate& stored = plates.back();
    stored.setParent(this);
    for (const Point& p : points)
        stored.addPoint(p);
}

void Basement::addPlate(const BasementPlate& plate)
{
    UpdateGuard guard(this);
    plates.push_back(plate);
    plates.back().setParent(this);
}

// The match goes by address, so passing an equal copy of a band removes nothing.
void Basement::removeBand(const BasementBand* band)
{
    UpdateGuard guard(this);
    eraseByAddress(bands, band);
}

void Basement::removePlate(const BasementPlate* plate)
{
    UpdateGuard guard(this);
    eraseByAddress(plates, plate);
}

void Basement::clear()
{
    UpdateGuard guard(this);
    bands.clear();
    plates.clear();
}

}  // namespace logic_model
