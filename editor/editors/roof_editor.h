#pragma once
// The roof plan (stand-in: no views yet).
#include "editor/editors/stand_in_editor.h"

namespace model_editor {

class RoofEditor : public StandInEditor {
public:
    RoofEditor();
    // The roof shown; -1 for none.
    void setCurrentRoof(int index) { currentRoof_ = index; }
    int getCurrentRoof() const { return currentRoof_; }

private:
    int currentRoof_ = -1;
};

}  // namespace model_editor
