// Ends and lengths of the roof beams the roof side panel works on: the first
// or last rafters of the selected trusses, or the selected valley and ridge
// beams.
#include <cmath>
#include <memory>

#include "geometry/values/numeric.h"
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/roof/roof_mediator.h"
#include "model/core/update_guard.h"
#include "model/roof/roof_beam.h"
#include "model/roof/roof_edge_beam.h"
#include "model/walls/column.h"
#include "model/roof/truss.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/common_beam.h"
#include "platform/surface/notify_user.h"
#include "view2d/framework/view.h"
#include "view2d/framework/view_kind.h"

namespace View2D {

namespace {

// A slope this close to plumb is treated as plumb: the projection of a
// vertical member is a point, so its length changes by the value itself.
constexpr double kPlumbTolerance = 0.00001;

// The cast is unchecked, so the view's kind is the only guarantee: call it only for views that
// were selected as valley or ridge beams.
logic_model::CommonBeam* beamOf(const model_editor::View& view)
{
    return const_cast<logic_model::CommonBeam*>(static_cast<const logic_model::CommonBeam*>(view.getModelElement()));
}

// Equally unchecked; only for views selected by the truss kind.
logic_model::Truss* trussOf(const model_editor::View& view)
{
    return const_cast<logic_model::Truss*>(static_cast<const logic_model::Truss*>(view.getModelElement()));
}

}  // namespace

// Turns a change measured on the horizontal projection into one along the beam; without
// inProjection the value is already along it. The sign of d is kept, so a negative value shortens
// in both cases.
double RoofMediator::lengthChangeAlong(const logic_model::CommonBeam& beam, double d, bool inProjection)
{
    if (!inProjection)
        return d;
    const math::geometry3D::Vector v = beam.getEndPoint() - beam.getStartPoint();
    const double length = v.length();
    // Start and end coincide, so there is no slope to work out and the division below by the
    // length would fail.
    if (length <= 0.0)
        return d;
    // The slope from the horizontal, 0 to 90 degrees; fabs makes a falling beam count like a
    // rising one. With a rise of 866 on a length of 1000, acos gives about 30 and the slope is
    // about 60.
    const double slope = 90.0 - std::acos(std::fabs(v.y) / length) * 180.0 / math::pi;
    if (std::fabs(slope - 90.0) < kPlumbTolerance)
        return d;
    // At 60 degrees the cosine is 0.5, so 100 in projection becomes 200 along the beam. Near plumb
    // the cosine goes to zero, hence the return above.
    return d / CosDeg(slope);
}

void RoofMediator::placeMarks(const math::geometry2D::Vector& direction,
                              const std::vector<math::geometry2D::Point>& points, int kind)
{
    // The kind decides which unchecked cast is used below, so any kind without a branch of its own
    // must be turned away here.
    if (kind != model_editor::kColumnKind && kind != model_editor::kTrussKind &&
        kind != model_editor::kEndaBeamKind && kind != model_editor::kRidgeBeamKind)
        return;
    model_editor::ViewList views;
    editorManager().getSelectedViews(kind, views);
    if (views.empty() || points.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    auto point = points.begin();
    for (const auto& view : views) {
        // Views and points are paired by position; with fewer points than views, the remaining
        // views keep their marks where they are.
        if (point == points.end())
            break;
        const void* element = view->getModelElement();
        if (kind == model_editor::kColumnKind)
            const_cast<logic_model::Column*>(static_cast<const logic_model::Column*>(element))
                ->setMarkPlacement(*point, direction);
        else if (kind == model_editor::kTrussKind)
            trussOf(*view)->setLabelPlacement(*point, direction);
        else if (auto* beam = dynamic_cast<logic_model::RoofEdgeBeam*>(beamOf(*view)))
            beam->setLabelPlacement(*point, direction);
        // Advanced even when the beam turned out not to be a roof edge beam, so later views still
        // meet their own points.
        ++point;
    }
}

// Gives one beam per selected view, or an empty list when the selection mixes kinds; callers take
// an empty list as nothing to do. ofTrusses may be null.
void RoofMediator::collectSelectedRoofBeams(bool last, std::vector<logic_model::CommonBeam*>& beams,
                                            bool* ofTrusses) const
{
    beams.clear();
    if (ofTrusses)
        *ofTrusses = false;
    model_editor::ViewList trusses;
    model_editor::ViewList valleys;
    model_editor::ViewList ridges;
    editorManager().getSelectedViews(model_editor::kTrussKind, trusses);
    editorManager().getSelectedViews(model_editor::kEndaBeamKind, valleys);
    editorManager().getSelectedViews(model_editor::kRidgeBeamKind, ridges);
    // Counts the kinds present, not the views: three trusses make 1 and pass, two trusses with one
    // ridge beam make 2 and yield nothing.
    const int kinds = (trusses.empty() ? 0 : 1) + (valleys.empty() ? 0 : 1) + (ridges.empty() ? 0 : 1);
    if (kinds != 1)
        return;
    for (const auto& view : trusses) {
        // A truss without beams is passed over, so the result can be shorter than the selection.
        const std::vector<logic_model::RoofBeam*> rafters = trussOf(*view)->getBeams();
        if (!rafters.empty())
            beams.push_back(last ? rafters.back() : rafters.front());
    }
    // At most one of these lists is filled at this point. The last flag plays no part, as a valley
    // or ridge beam carries both of its ends itself.
    for (const model_editor::ViewList* list : {&valleys, &ridges})
        for (const auto& view : *list)
            beams.push_back(beamOf(*view));
    if (ofTrusses)
        *ofTrusses = !trusses.empty();
}

// Opens no update guard of its own; editBeamEnds holds one around its calls.
void RoofMediator::applyBeamEnd(const std::vector<logic_model::CommonBeam*>& beams, int kind, int cutType,
                                double angle, bool atStart)
{
    if (beams.empty())
        return;
    // Stays null for any kind other than the slant one, and each beam is then given a null end.
    std::unique_ptr<logic_model::SlantBeamEnd> end;
    if (kind == logic_model::BeamEnd::kSlant) {
        end = std::make_unique<logic_model::SlantBeamEnd>();
        end->setCutType(cutType);
        const double height = beams.front()->getHeight();
        end->setHeight(height);
        // The cut's run along the beam: with a height of 200 and an angle of 30, 200 / tan 60 is
        // about 115. An angle of 0 gives practically no run.
        end->setWidth(height / tanDeg(90.0 - angle));
    }
    for (logic_model::CommonBeam* beam : beams) {
        // The setters take ownership, so each beam needs a clone of its own.
        std::unique_ptr<logic_model::BeamEnd> copy = end ? end->clone() : nullptr;
        if (atStart)
            beam->setStartEnd(std::move(copy));
        else
            beam->setFinishEnd(std::move(copy));
    }
}

void RoofMediator::editBeamEnds()
{
    std::vector<logic_model::CommonBeam*> first;
    std::vector<logic_model::CommonBeam*> last;
    // Start ends are edited on the first rafters and finish ends on the last ones, so a truss is
    // treated as one run from end to end. For valley or ridge beams both lists hold the same
    // beams.
    collectSelectedRoofBeams(false, first);
    collectSelectedRoofBeams(true, last);
    if (first.empty() || last.empty())
        return;
    RoofBeamEndsRequest request;
    request.startEditable = true;
    // An end can be edited only if all the beams agree on it, each being compared with the first;
    // one that differs locks that side and leaves the other open.
    for (const logic_model::CommonBeam* beam : first)
        request.startEditable = request.startEditable && logic_model::sameEnd(beam->getStartEnd(), first.front()->getStartEnd());
    request.finishEditable = true;
    for (const logic_model::CommonBeam* beam : last)
        request.finishEditable =
            request.finishEditable && logic_model::sameEnd(beam->getFinishEnd(), last.front()->getFinishEnd());
    if (!request.startEditable && !request.finishEditable) {
        NotifyUser::Message("Невозможно редактирование торцов", MessageType::Ok);
        return;
    }
    // Agreement makes the first beam's end stand for all on an editable side.
    request.startEnd = first.front()->getStartEnd();
    request.finishEnd = last.front()->getFinishEnd();
    // Cancelling leaves before the guard, so no update is opened for it.
    if (!mediatorDialogs().editRoofBeamEnds(request))
        return;
    {
        logic_model::HouseUpdateGuard guard;
        if (request.startEditable)
            applyBeamEnd(first, request.startKind, request.startCutType, request.startAngle, true);
        if (request.finishEditable)
            applyBeamEnd(last, request.finishKind, request.finishCutType, request.finishAngle, false);
    }
    numberTrusses();
}

void RoofMediator::changeBeamLengthAtStart(double d, bool inProjection)
{
    std::vector<logic_model::CommonBeam*> beams;
    bool ofTrusses = false;
    collectSelectedRoofBeams(false, beams, &ofTrusses);
    if (beams.empty())
        return;
    {
        logic_model::HouseUpdateGuard guard;
        for (logic_model::CommonBeam* beam : beams) {
            // Worked out per beam, because the same value differs by slope: 100 in projection is
            // 200 on a 60 degree rafter and about 141 on a 45 degree one.
            const double change = lengthChangeAlong(*beam, d, inProjection);
            if (std::fabs(change) < kPlumbTolerance)
                continue;
            beam->shiftStart(change);
            // Only trusses are re-anchored, and only after the shift, since the start that moved
            // belongs to their first member.
            if (ofTrusses) {
                if (auto* truss = dynamic_cast<logic_model::Truss*>(beam->getParent()))
                    truss->reanchorAtFirstMember();
            }
        }
    }
    // Numbering waits until the guard's block has closed.
    if (ofTrusses)
        numberTrusses();
}

// Works on the last rafters and moves their finish. There is no re-anchoring here, so the list is
// collected without asking whether it came from trusses.
void RoofMediator::changeBeamLengthAtEnd(double d, bool inProjection)
{
    std::vector<logic_model::CommonBeam*> beams;
    collectSelectedRoofBeams(true, beams);
    if (beams.empty())
        return;
    {
        logic_model::HouseUpdateGuard guard;
        for (logic_model::CommonBeam* beam : beams) {
            const double change = lengthChangeAlong(*beam, d, inProjection);
            if (std::fabs(change) >= kPlumbTolerance)
                beam->shiftFinish(change);
        }
    }
    numberTrusses();
}

}  // namespace View2D
