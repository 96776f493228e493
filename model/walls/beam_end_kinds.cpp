/*
 * Builds the end treatments: the constructors fill the common base with a kind code, a cut type
 * and any named sizes, and makeBeamEnd picks the class for a code. Default sizes are read from the
 * project settings at construction, so later changes there do not reach existing ends. The order
 * of each size list matters, because the classes' getters read by position.
 */
#include "model/walls/beam_end_kinds.h"

#include "model/core/project.h"

namespace logic_model {

namespace {
const ProjectParamsBeamEnds& defaults() { return getProjectParams().beamEnds; }
}  // namespace

DefaultBeamEnd::DefaultBeamEnd()
{
    setKind(kDefault);
    setCutType(kFromBelow);
}

// Each kind overrides clone; the inherited one would build an object of the base class and lose
// the kind's own type.
std::unique_ptr<BeamEnd> DefaultBeamEnd::clone() const { return std::unique_ptr<BeamEnd>(new DefaultBeamEnd(*this)); }

SlantBeamEnd::SlantBeamEnd() : SlantBeamEnd(kSlant, defaults().slantWidth, defaults().slantHeight) {}

SlantBeamEnd::SlantBeamEnd(int kind, double width, double height)
{
    setKind(kind);
    setCutType(kFromBelow);
    setParamList({{beam_end_names::kWidth, width}, {beam_end_names::kHeight, height}});
}

std::unique_ptr<BeamEnd> SlantBeamEnd::clone() const { return std::unique_ptr<BeamEnd>(new SlantBeamEnd(*this)); }

// Goes through the protected constructor, so the step's own kind and defaults are set at once and
// the slant defaults are not read.
StepBeamEnd::StepBeamEnd() : SlantBeamEnd(kStep, defaults().straightCutWidth, defaults().straightCutHeight) {}

std::unique_ptr<BeamEnd> StepBeamEnd::clone() const { return std::unique_ptr<BeamEnd>(new StepBeamEnd(*this)); }

ArcBeamEnd::ArcBeamEnd()
{
    setKind(kArc);
    setCutType(kFromBelow);
    setParamList({{beam_end_names::kRadius, defaults().arcCutRadius}});
}

std::unique_ptr<BeamEnd> ArcBeamEnd::clone() const { return std::unique_ptr<BeamEnd>(new ArcBeamEnd(*this)); }

RectBeamEnd::RectBeamEnd() : RectBeamEnd(kRectSlot) {}

RectBeamEnd::RectBeamEnd(int kind)
{
    // Any code but the tenon's gives a slot: 5 makes a tenon, 4 or 9 a slot.
    const bool tenon = kind == kRectTenon;
    setKind(tenon ? kRectTenon : kRectSlot);
    setCutType(kSymmetric);
    const ProjectParamsBeamEnds& d = defaults();
    setParamList({{beam_end_names::kWidth, tenon ? d.straightTenonWidth : d.straightSlotWidth},
                  {beam_end_names::kDepth, tenon ? d.straightTenonDepth : d.straightSlotDepth}});
}

std::unique_ptr<BeamEnd> RectBeamEnd::clone() const { return std::unique_ptr<BeamEnd>(new RectBeamEnd(*this)); }

MartinTailBeamEnd::MartinTailBeamEnd() : MartinTailBeamEnd(kDovetailSlot) {}

MartinTailBeamEnd::MartinTailBeamEnd(int kind)
{
    const bool tenon = kind == kDovetailTenon;
    setKind(tenon ? kDovetailTenon : kDovetailSlot);
    setCutType(kSymmetric);
    const ProjectParamsBeamEnds& d = defaults();
    // Depth comes first here, while the rectangular end has it second; getDepth in each class
    // relies on that place.
    setParamList({{beam_end_names::kDepth, tenon ? d.trapezoidTenonDepth : d.trapezoidSlotDepth},
                  {beam_end_names::kBevelWidth, tenon ? d.trapezoidTenonBevelWidth : d.trapezoidSlotBevelWidth},
                  {beam_end_names::kNeckWidth, tenon ? d.trapezoidTenonNeckWidth : d.trapezoidSlotNeckWidth}});
}

std::unique_ptr<BeamEnd> MartinTailBeamEnd::clone() const
{
    return std::unique_ptr<BeamEnd>(new MartinTailBeamEnd(*this));
}

std::unique_ptr<BeamEnd> makeBeamEnd(int kind)
{
    switch (kind) {
    case BeamEnd::kDefault:
        return std::make_unique<DefaultBeamEnd>();
    case BeamEnd::kSlant:
        return std::make_unique<SlantBeamEnd>();
    case BeamEnd::kStep:
        return std::make_unique<StepBeamEnd>();
    case BeamEnd::kArc:
        return std::make_unique<ArcBeamEnd>();
    // One class serves both codes, so the kind must be passed on; the default constructor would
    // make a slot of either.
    case BeamEnd::kRectSlot:
    case BeamEnd::kRectTenon:
        return std::make_unique<RectBeamEnd>(kind);
    case BeamEnd::kDovetailSlot:
    case BeamEnd::kDovetailTenon:
        return std::make_unique<MartinTailBeamEnd>(kind);
    // A plain end is the absence of an object, so callers must expect null.
    default:
        return nullptr;
    }
}

}  // namespace logic_model
