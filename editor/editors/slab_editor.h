#pragma once
// The slab plan (stand-in: no views yet).
#include "editor/editors/stand_in_editor.h"

namespace model_editor {

class SlabEditor : public StandInEditor {
public:
    SlabEditor();
};

}  // namespace model_editor
