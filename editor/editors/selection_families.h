#pragma once
// The plan, wall and foundation editors act on a selection family by family:
// walls, openings, logs, columns, bands... Each family is a list the mediator
// takes whole. A family without elements is passed over, so it costs no undo
// step; a Delete that takes several families can be one undo step.
#include <functional>
#include <initializer_list>
#include <optional>

#include "model/core/house.h"
#include "model/core/update_guard.h"

namespace model_editor {

// One family of picked elements and what the operation does with it. The list
// is held by reference: it lives in the caller's selection.
class FamilyStep {
public:
    template <class List, class Apply>
    FamilyStep(const List& family, Apply apply)
        : empty_(family.empty()), apply_([&family, apply] { apply(family); })
    {
    }
    bool empty() const { return empty_; }
    void apply() const { apply_(); }

private:
    bool empty_;
    std::function<void()> apply_;
};

enum class UndoSteps {
    // Each family changes in the mediator's own bracket: a step each.
    OnePerFamily,
    // Two or more families that hold elements change in one update bracket of
    // the house; a single family keeps its own, so a refusal leaves no step.
    OneForAll,
};

// Applies the steps of the families that hold elements, in the order given.
inline void applyToFamilies(std::initializer_list<FamilyStep> steps, UndoSteps undo = UndoSteps::OnePerFamily)
{
    int holding = 0;
    for (const FamilyStep& step : steps)
        holding += step.empty() ? 0 : 1;
    std::optional<logic_model::HouseUpdateGuard> bracket;
    if (undo == UndoSteps::OneForAll && holding > 1 && logic_model::currentHouse())
        bracket.emplace();
    for (const FamilyStep& step : steps)
        if (!step.empty())
            step.apply();
}

}  // namespace model_editor
