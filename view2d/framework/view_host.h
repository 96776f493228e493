#pragma once
// What a view asks of the editor it is attached to. The editors implement it
// (and keep a ViewStateMemory); tests fake it. Views reach the editor layer
// through nothing else.

namespace model_editor {

class View;

class ViewHost {
public:
    virtual ~ViewHost() = default;
    // Records the view's highlighted, hidden and selected flags under its
    // state key and kind; a record already present for them stays unchanged.
    virtual void recordViewState(View& view) = 0;
    // Gives the view back what was recorded for its key and kind: hidden,
    // highlighted and selected where recorded set; flags recorded clear are
    // left as they are.
    virtual void restoreViewState(View& view) = 0;
};

}  // namespace model_editor
