#pragma once
// The print layout of a sheet (stand-in: no views yet): a grey background,
// no grid, no grid snap, no anchor.
#include "editor/editors/stand_in_editor.h"

namespace model_editor {

class PrintEditor : public StandInEditor {
public:
    PrintEditor();
    void update() override;
};

}  // namespace model_editor
