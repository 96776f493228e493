#pragma once
// Marks of the notches: equal notches (same sizes, angle, crossing profile, flag
// and kind) share a mark "Ч" and a number, numbered by first appearance.
#include <list>
#include <vector>

#include "model/walls/beam_profile.h"

namespace logic_model {

class Dish;
class Wall;

struct NotchMarkItem {
    Dish* notch = nullptr;
    BeamProfile section;  // of the log that carries the notch
};

using NotchGroup = std::list<NotchMarkItem>;

// Walls, courses bottom first, logs in course order, notches in log order.
void collectNotches(const std::vector<Wall*>& walls, std::list<NotchMarkItem>& items);
bool isSameNotch(const Dish& a, const Dish& b);
void groupNotches(const std::list<NotchMarkItem>& items, std::list<NotchGroup>& groups);
void markNotchGroups(std::list<NotchGroup>& groups);

}  // namespace logic_model
