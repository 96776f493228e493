/*
 * Adds the socket's sizes, side and cut type to the plain notch. Copying and assigning let Dish
 * handle the shared fields and the profile registration first, then take over the socket's own
 * values.
 */
#include "model/walls/dish_dovetail.h"

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"

namespace logic_model {

DishDovetail::DishDovetail(double position, double width, double depth, Profile* profile, double angle, int kind,
                           double s1, double s2, bool f, double s3, double s4, int c)
    : Dish(position, width, depth, profile, angle, kind), size1(s1), size2(s2), flag(f), size3(s3), size4(s4), code(c)
{
}

DishDovetail::DishDovetail(const DishDovetail& other)
    : Dish(other),
      size1(other.getSize1()),
      size2(other.getSize2()),
      flag(other.getFlag()),
      size3(other.size3),
      size4(other.size4),
      code(other.code)
{
}

DishDovetail::~DishDovetail() = default;

std::unique_ptr<Dish> DishDovetail::clone() const { return std::make_unique<DishDovetail>(*this); }

// Not virtual: a call through a Dish reference runs Dish::assign and leaves the socket's own
// fields as they were.
void DishDovetail::assign(const DishDovetail& other)
{
    Dish::assign(other);
    size1 = other.getSize1();
    size2 = other.getSize2();
    flag = other.getFlag();
    size3 = other.size3;
    size4 = other.size4;
    code = other.code;
}

// Dish::equals has already compared size1 and size2 exactly, so the tolerance gives slack only to
// size3 and size4.
bool DishDovetail::equals(const DishDovetail& other) const
{
    return Dish::equals(other) && math::isEqual(size1, other.size1, math::kPointTolerance) &&
           math::isEqual(size2, other.size2, math::kPointTolerance) &&
           math::isEqual(size3, other.size3, math::kPointTolerance) &&
           math::isEqual(size4, other.size4, math::kPointTolerance) && code == other.code && flag == other.flag;
}

}  // namespace logic_model
