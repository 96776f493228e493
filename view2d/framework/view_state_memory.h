#pragma once
// The editor's memory of view states across rebuilds. Views are thrown away
// and built anew after every model change; their selected, highlighted and
// hidden flags survive here. A state belongs to a state key (what the view
// shows) together with its index and the view kind, so two views of one
// element (a column in plan and its mark, two edges of a roof) keep states
// of their own.
#include <cstddef>
#include <map>

#include "view2d/framework/view.h"

namespace model_editor {

class ViewStateMemory {
public:
    // A record already present for the view's key and kind stays unchanged.
    void record(const View& view);
    // Sets hidden, highlighted and selected where the record has them set;
    // nothing when there is no record.
    void restore(View& view) const;
    void clear() { states_.clear(); }
    std::size_t size() const { return states_.size(); }

private:
    struct State {
        bool highlighted = false;
        bool hidden = false;
        bool selected = false;
    };
    std::map<View::StateKey, State> states_;
};

}  // namespace model_editor
