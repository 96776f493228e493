#include "model/walls/notch_request.h"

#include "model/walls/dish_dovetail.h"
#include "model/walls/dish_slab.h"

namespace logic_model {

std::unique_ptr<Dish> makeDish(const NotchRequest& r)
{
    switch (r.kind) {
    case Dish::kSlabSeat:
        return std::make_unique<DishSlab>(r.position, r.width, r.depth, r.profile, r.angle, r.kind, r.size1, r.size2,
                                          r.flag);
    case Dish::kDovetail:
        return std::make_unique<DishDovetail>(r.position, r.width, r.depth, r.profile, r.angle, r.kind, r.size1,
                                              r.size2, (r.flag & 0xFF) != 0, r.size3, r.size4, r.code);
    default:
        return std::make_unique<DishBeam>(r.position, r.width, r.depth, r.profile, r.angle, r.kind);
    }
}

}  // namespace logic_model
