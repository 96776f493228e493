#include "model/walls/notch_request.h"

#include <algorithm>
#include <utility>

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

void insertByPosition(std::vector<std::unique_ptr<Dish>>& notches, std::unique_ptr<Dish> notch)
{
    const auto byPosition = [](const std::unique_ptr<Dish>& x, const std::unique_ptr<Dish>& y) {
        return x->getPosition() < y->getPosition();
    };
    // A list kept in order takes the notch in its place; one edited out of
    // order (a notch moved by hand) is sorted whole, as it always was.
    if (std::is_sorted(notches.begin(), notches.end(), byPosition)) {
        const auto after = std::upper_bound(notches.begin(), notches.end(), notch, byPosition);
        notches.insert(after, std::move(notch));
        return;
    }
    notches.push_back(std::move(notch));
    std::stable_sort(notches.begin(), notches.end(), byPosition);
}

}  // namespace logic_model
