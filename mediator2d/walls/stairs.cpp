// The floor-plan editor's stairs commands: the parameter dialog and mirroring.
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/stairs.h"
#include "model/core/update_guard.h"
#include "view2d/elements/stairs/stairs_plan_view.h"

namespace View2D {

namespace {

logic_model::Stairs* stairsOf(const model_editor::View& view)
{
    if (view.getKind() != model_editor::kStairsPlanKind)
        return nullptr;
    const auto* plan = dynamic_cast<const StairsPlanView*>(&view);
    return plan ? plan->getStairs() : nullptr;
}

// The dialog's values into the stairs, their derived values recomputed;
// false when the stairs refuse them.
bool writeInto(logic_model::Stairs& stairs, const StairsDialogRequest& request)
{
    stairs.extentZ = request.firstPlanSize;
    stairs.extentX = request.secondPlanSize;
    stairs.height = request.height;
    stairs.width = request.passageWidth;
    stairs.stairsType = request.type;
    stairs.stepThickness = request.stepThickness;
    stairs.nosing = request.goingAddition;
    stairs.stepCount = request.stepCount;
    stairs.landingStep = request.landingStep;
    stairs.railingSide = request.railingSide;
    stairs.railingHeight = request.railingHeight;
    stairs.balusterStep = request.balusterStep;
    if (stairs.isMirrored() != request.mirrored)
        stairs.toggleMirror();
    stairs.setPosition(stairs.getPosition(), request.level);
    return stairs.updateDerivedParams();
}

}  // namespace

void WallsMediator::editStairs(const model_editor::ViewList& views)
{
    if (views.empty() || !views.front())
        return;
    logic_model::Stairs* stairs = stairsOf(*views.front());
    if (!stairs)
        return;
    // The two sizes the stairs keep as fractions are offered whole.
    StairsDialogRequest request;
    request.firstPlanSize = stairs->extentZ;
    request.secondPlanSize = stairs->extentX;
    request.height = stairs->height;
    request.passageWidth = stairs->width;
    request.type = stairs->stairsType;
    request.stepThickness = static_cast<int>(stairs->stepThickness);
    request.goingAddition = static_cast<int>(stairs->nosing);
    request.stepCount = stairs->stepCount;
    request.landingStep = stairs->landingStep;
    request.level = stairs->getElevation();
    request.railingSide = stairs->railingSide;
    request.railingHeight = stairs->railingHeight;
    request.balusterStep = stairs->balusterStep;
    request.mirrored = stairs->isMirrored();
    if (!mediatorDialogs().editStairs(request))
        return;
    // Values the stairs refuse never reach them: a copy tries them first.
    logic_model::Stairs trial(*stairs);
    if (!writeInto(trial, request))
        return;
    {
        // The stairs' own setters bracket nothing: without this bracket the
        // next undo would revert the edit together with the step before it.
        logic_model::HouseUpdateGuard guard;
        writeInto(*stairs, request);
    }
    editorManager().updateCurrentEditor();
}

void WallsMediator::mirrorStairs(const model_editor::ViewList& views)
{
    bool any = false;
    for (const auto& view : views)
        any = any || (view && stairsOf(*view));
    if (!any)
        return;
    logic_model::HouseUpdateGuard guard;
    for (const auto& view : views)
        if (logic_model::Stairs* stairs = view ? stairsOf(*view) : nullptr)
            stairs->toggleMirror();
}

}  // namespace View2D
