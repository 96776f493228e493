/*
 * Copies a view's three flags into a map under its state key and later sets them again on
 * whichever view has an equal key, so the two need not be the same object.
 */
#include "view2d/framework/view_state_memory.h"

#include "view2d/framework/view.h"

namespace model_editor {

void ViewStateMemory::record(const View& view)
{
    State state;
    state.highlighted = view.isHighlighted();
    state.hidden = view.isHidden();
    state.selected = view.isSelected();
    states_.emplace(view.getStateKey(), state);
}

void ViewStateMemory::restore(View& view) const
{
    const auto found = states_.find(view.getStateKey());
    if (found == states_.end())
        return;
    if (found->second.hidden)
        view.hide();
    if (found->second.highlighted)
        view.setHighlighted();
    if (found->second.selected)
        view.select();
}

}  // namespace model_editor
