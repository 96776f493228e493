/*
 * Pairs a notch with its log's section for the notch detail views, without copying either.
 */
#include "view2d/elements/report/dish_and_section.h"

#include "model/walls/beam.h"

namespace View2D {

DishAndSection DishAndSection::of(const logic_model::Dish& notch, const logic_model::Beam& log)
{
    return DishAndSection{&notch, log.getBeamProfile()};
}

}  // namespace View2D
