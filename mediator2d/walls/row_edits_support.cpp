/*
 * Finishes an edit of logs in two steps whose order matters: the wall editor is re-fitted first,
 * and only then are the walls read from its views and each passed once to the mediator's
 * splitWallAtGap.
 */
#include "mediator2d/walls/row_edits_support.h"

#include <list>

#include "mediator2d/editor_manager_services.h"
#include "mediator2d/walls/walls_mediator.h"
#include "mediator2d/walls/walls_support.h"

namespace View2D {
namespace wall_edits {

namespace {

constexpr int kWallEditorIndex = 1;

}  // namespace

void splitWallEditorWalls(WallsMediator& walls)
{
    model_editor::ViewList views;
    editorManager().getViewsOfKind(kWallEditorIndex, model_editor::kWallKind, views);
    std::list<logic_model::Wall*> shown;
    for (const auto& view : views) {
        if (view)
            shown.push_back(mediator_support::wallOfView(*view));
    }
    // Two views may show the same wall, so duplicates are dropped before the split.
    for (logic_model::Wall* wall : mediator_support::distinct(shown))
        walls.splitWallAtGap(wall);
}

void afterLogEdit(WallsMediator& walls)
{
    mediator_support::refreshWallEditor();
    splitWallEditorWalls(walls);
}

}  // namespace wall_edits
}  // namespace View2D
