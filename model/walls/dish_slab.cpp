/*
 * Copies, assigns and compares a Dish that carries two extra sizes and a flag, leaving the common
 * part to Dish each time.
 */
#include "model/walls/dish_slab.h"

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"

namespace logic_model {

DishSlab::DishSlab(double position, double width, double depth, Profile* profile, double angle, int kind, double s1,
                   double s2, int f)
    : Dish(position, width, depth, profile, angle, kind), size1(s1), size2(s2), flag(f)
{
}

// The copy keeps the flag as 0 or 1: a source holding 5 gives 1. The two flags still match in
// equals, which reads getFlag and not the stored number.
DishSlab::DishSlab(const DishSlab& other)
    : Dish(other), size1(other.getSize1()), size2(other.getSize2()), flag(other.getFlag() ? 1 : 0)
{
}

DishSlab::~DishSlab() = default;

std::unique_ptr<Dish> DishSlab::clone() const { return std::make_unique<DishSlab>(*this); }

void DishSlab::assign(const DishSlab& other)
{
    Dish::assign(other);
    size1 = other.getSize1();
    size2 = other.getSize2();
    flag = other.getFlag() ? 1 : 0;
}

bool DishSlab::equals(const DishSlab& other) const
{
    return Dish::equals(other) && math::isEqual(size1, other.size1, math::kPointTolerance) &&
           math::isEqual(size2, other.size2, math::kPointTolerance) && getFlag() == other.getFlag();
}

}  // namespace logic_model
