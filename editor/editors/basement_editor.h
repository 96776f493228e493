#pragma once
// The foundation plan (stand-in: no views yet).
#include "editor/editors/stand_in_editor.h"

namespace model_editor {

class BasementEditor : public StandInEditor {
public:
    BasementEditor();
};

}  // namespace model_editor
