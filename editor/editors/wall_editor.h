#pragma once
// The course layout of one wall axis (stand-in: no views yet). It takes its
// axis from the walls picked last in the editor it is switched from.
#include "editor/editors/stand_in_editor.h"

namespace model_editor {

class WallEditor : public StandInEditor {
public:
    WallEditor();
    // The first wall view of the picks becomes the shown axis's wall; without
    // one the axis stays.
    void takeAxisFrom(const ViewList& picks);
    // The model element of the wall whose axis is shown; null before any.
    const void* getAxisWall() const { return axisWall_; }

private:
    const void* axisWall_ = nullptr;
};

}  // namespace model_editor
