/*
 * Gives equal notches one shared mark in three steps: collect the notches of the walls, group them
 * by equality, then write a numbered mark into each. The items point at notches the logs own, so
 * the lists must not outlive those notches.
 */
#include "model/walls/notch_marks.h"

#include <algorithm>

#include "geometry/values/numeric.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/dish.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {
constexpr double kSameSize = 0.00001;
}

void collectNotches(const std::vector<Wall*>& walls, std::list<NotchMarkItem>& items)
{
    items.clear();
    for (Wall* wall : walls) {
        for (BeamsRow& course : wall->getRows()) {
            for (Beam& log : course.getBeams()) {
                const BeamProfile* section = log.getBeamProfile();
                // A log without a section still contributes its notches, with a default profile.
                for (const auto& notch : log.getDishes())
                    items.push_back(NotchMarkItem{notch.get(), section ? *section : BeamProfile()});
            }
        }
    }
}

bool isSameNotch(const Dish& a, const Dish& b)
{
    // Sizes and angle may differ within the tolerance, the rest must match exactly. Position and
    // the log's section are not compared, so notches in different places can share a mark.
    return math::isEqual(a.getAngle(), b.getAngle(), kSameSize) && math::isEqual(a.getDepth(), b.getDepth(), kSameSize) &&
           math::isEqual(a.getWidth(), b.getWidth(), kSameSize) && math::isEqual(a.getSize1(), b.getSize1(), kSameSize) &&
           math::isEqual(a.getSize2(), b.getSize2(), kSameSize) && a.getProfileConst() == b.getProfileConst() &&
           a.getFlag() == b.getFlag() && a.getKind() == b.getKind();
}

void groupNotches(const std::list<NotchMarkItem>& items, std::list<NotchGroup>& groups)
{
    for (const NotchMarkItem& item : items) {
        // An item is compared with the first notch of a group only, so small differences cannot
        // add up along a group. Groups already in the list are matched too.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const NotchGroup& g) {
            return !g.empty() && isSameNotch(*g.front().notch, *item.notch);
        });
        if (group != groups.end())
            group->push_back(item);
        else
            groups.push_back(NotchGroup{item});
    }
}

void markNotchGroups(std::list<NotchGroup>& groups)
{
    int n = 1;
    for (NotchGroup& group : groups) {
        // The number follows group order, so the third group's notches all receive Ч3.
        const std::string mark = "Ч" + std::to_string(n++);
        for (NotchMarkItem& item : group)
            item.notch->setMark(mark);
    }
}

}  // namespace logic_model
