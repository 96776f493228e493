#pragma once
// The report sheets (stand-in: no views yet).
#include "editor/editors/stand_in_editor.h"

namespace model_editor {

class ReportEditor : public StandInEditor {
public:
    ReportEditor();
};

}  // namespace model_editor
