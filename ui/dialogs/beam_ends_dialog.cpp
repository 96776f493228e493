/*
 * Holds the working state behind three dialogs for beam ends. BeamEndsDlg clones the first beam's
 * ends; kind, direction and flat cut are edited on the clones, while sizes are edited in a
 * separate list that apply writes back before giving copies to the beams. A typed size is checked
 * through numberFields, whose entries point at the side's own text, so the check and the stored
 * number read the same string. The two smaller dialogs load texts from the project parameters and
 * write them back once their fields have passed. Call confirm before apply, which checks no text
 * itself.
 */
#include "ui/dialogs/beam_ends_dialog.h"

#include "geometry/values/number_text.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/common_beam.h"
#include "platform/surface/notify_user.h"
#include "ui/common/field_number.h"

namespace gui {

using logic_model::BeamEnd;

namespace {

const std::vector<std::string> kFromBelowAbove = {"Снизу", "Сверху"};
// Entry 0 here stands for BeamEnd::kLeft, so selections are shifted by kLeft; in the list above
// the entry is the cut type itself.
const std::vector<std::string> kLeftRightSymmetric = {"Слева", "Справа", "Симметричный"};

bool hasBelowAbove(int kind) {
    return kind == BeamEnd::kSlant || kind == BeamEnd::kStep || kind == BeamEnd::kArc;
}

bool hasLeftRight(int kind) {
    return kind == BeamEnd::kDovetailSlot || kind == BeamEnd::kDovetailTenon;
}

std::string wholeText(double value) {
    return View2D::Service::numberToString(value, 0);
}

logic_model::ProjectParams& projectParams() {
    return logic_model::ProjectSingleton::Instance().getParams();
}

constexpr double kLargestEndSize = 9999.0;

// The fields' numbers once every field took its text.
template <std::size_t N>
std::array<double, N> valuesOf(const std::vector<NumberField>& fields) {
    std::array<double, N> values{};
    // Both callers return before this point when a field is refused, so the 0.0 does not replace a
    // refused text.
    for (std::size_t i = 0; i < N && i < fields.size(); ++i)
        values[i] = fields[i].value().value_or(0.0);
    return values;
}

}  // namespace

NumberRange beamEndSize(bool whole) {
    return NumberRange(1, kLargestEndSize, whole);
}

NumberRange beamEndRadius(bool whole) {
    return NumberRange(0, kLargestEndSize, whole);
}

const char* const BeamEndsDlg::kTitle = "Параметры торцов";

// The order is fixed by the end kinds: selectKind hands the index to makeBeamEnd and kindSelection
// returns getKind as an index.
const std::vector<std::string>& BeamEndsDlg::kindTexts() {
    static const std::vector<std::string> texts = {"Без подрезки", "Скос",         "Прямой вырез", "Вырез по дуге",
                                                   "Прямой паз",   "Прямой шип",   "Трапеция паз", "Трапеция шип"};
    return texts;
}

const std::vector<std::string>& BeamEndsDlg::flatCutSideTexts() {
    static const std::vector<std::string> texts = {"Спереди", "Сзади", "С двух сторон"};
    return texts;
}

BeamEndsDlg::BeamEndsDlg() = default;
BeamEndsDlg::~BeamEndsDlg() = default;

// With several beams only the first one's ends are loaded, and apply offers them to the others
// too, even on a side the user left alone. An empty list or a missing end leaves that side's
// working end null.
void BeamEndsDlg::initDialog() {
    const logic_model::CommonBeam* first = beams.empty() ? nullptr : beams.front();
    const BeamEnd* start = first ? first->getStartEnd() : nullptr;
    const BeamEnd* finish = first ? first->getFinishEnd() : nullptr;
    sides_[Left].end = start ? start->clone() : nullptr;
    sides_[Right].end = finish ? finish->clone() : nullptr;
    refresh(Left);
    refresh(Right);
}

int BeamEndsDlg::kindSelection(Side side) const {
    const BeamEnd* end = sides_[side].end.get();
    return end ? end->getKind() : 0;
}

bool BeamEndsDlg::selectKind(Side side, int entry) {
    if (entry < 0 || entry >= static_cast<int>(kindTexts().size()))
        return true;
    // Has to come before the replacement, because refresh overwrites valueText and a refused text
    // would be lost.
    if (!leaveValue(side))
        return false;
    // Choosing the kind already set builds a new end as well, so sizes edited earlier on this side
    // are dropped.
    sides_[side].end = entry == 0 ? nullptr : logic_model::makeBeamEnd(entry);
    refresh(side);
    return true;
}

// Derives all the side shows from its working end. Sizes, selection and text are set before
// rebuildLines, which checks that text through numberFields.
void BeamEndsDlg::refresh(Side side) {
    SideState& state = sides_[side];
    state.params = state.end ? state.end->getParams() : std::vector<logic_model::BeamEndParam>();
    state.paramSelection = state.params.empty() ? -1 : 0;
    state.valueText = state.params.empty() ? std::string() : wholeText(state.params.front().value);
    rebuildLines(side);
    // Cut types count from 1 and list entries from 0, so type 3 is entry 2. flatCutChecked is true
    // only with an end, which makes the dereference valid.
    state.flatCutSide = flatCutChecked(side) ? state.end->getFlatCut().getType() - 1 : 0;
}

void BeamEndsDlg::rebuildLines(Side side) {
    SideState& state = sides_[side];
    // The selected size keeps the last number its edit took; while the edit
    // holds text it does not take, the line shows no number rather than one
    // the user no longer sees typed.
    const bool typedTaken = numberFields()[side].value().has_value();
    state.lines.clear();
    for (std::size_t i = 0; i < state.params.size(); ++i) {
        const auto& param = state.params[i];
        if (static_cast<int>(i) == state.paramSelection && !typedTaken)
            state.lines.push_back(param.name + " =");
        else
            state.lines.push_back(param.name + " = " + wholeText(param.value));
    }
}

bool BeamEndsDlg::selectParam(Side side, int line) {
    SideState& state = sides_[side];
    if (line < 0 || line >= static_cast<int>(state.params.size()))
        return true;
    // Checked while the old line is still selected; below, the typed text gives way to the new
    // line's number.
    if (!leaveValue(side))
        return false;
    state.paramSelection = line;
    state.valueText = wholeText(state.params[line].value);
    rebuildLines(side);
    return true;
}

void BeamEndsDlg::setValueText(Side side, const std::string& text) {
    SideState& state = sides_[side];
    // Stored first, since the field made by numberFields reads this string through a pointer.
    state.valueText = text;
    // Without a selected size the text is kept but changes no number and no line.
    if (state.paramSelection < 0 || state.paramSelection >= static_cast<int>(state.params.size()))
        return;
    // The size keeps its value until the field holds one it can have.
    if (const std::optional<double> typed = numberFields()[side].value())
        state.params[state.paramSelection].value = *typed;
    rebuildLines(side);
}

// A side with no selected size has a disabled field and passes. Unlike leaveValue this leaves
// refusedField() as it was.
bool BeamEndsDlg::valueTaken(Side side) {
    const NumberField field = numberFields()[side];
    return !field.enabled || field.refusal(*field.text).empty();
}

bool BeamEndsDlg::leaveValue(Side side) {
    // The list holds one field, so a refusal's index says nothing about the side; the side is
    // recorded separately. Success does not reset refused_, so refusedField() counts only after a
    // false result.
    if (refuseBadNumbers({numberFields()[side]}) < 0)
        return true;
    refused_ = side;
    return false;
}

// One field per side in the order of sides_, disabled where no size is selected, so that an index
// in the list equals the Side. The fields point into sides_ and must not outlive the dialog.
std::vector<NumberField> BeamEndsDlg::numberFields() {
    std::vector<NumberField> fields;
    for (SideState& state : sides_) {
        const bool selected = state.paramSelection >= 0 && state.paramSelection < static_cast<int>(state.params.size());
        fields.emplace_back("Значение параметра:", beamEndSize(), &state.valueText, selected);
    }
    return fields;
}

bool BeamEndsDlg::confirm() {
    // Both sides are always in the list, so the refused index can be kept as the side; -1 means
    // neither was refused.
    refused_ = refuseBadNumbers(numberFields());
    return refused_ < 0;
}

std::vector<std::string> BeamEndsDlg::cutTypeTexts(Side side) const {
    const int kind = kindSelection(side);
    if (!sides_[side].end)
        return {};
    if (hasBelowAbove(kind))
        return kFromBelowAbove;
    if (hasLeftRight(kind))
        return kLeftRightSymmetric;
    return {};
}

int BeamEndsDlg::cutTypeSelection(Side side) const {
    const BeamEnd* end = sides_[side].end.get();
    if (!end)
        return -1;
    if (hasBelowAbove(end->getKind()))
        return end->getCutType();
    // The three types are taken to be consecutive from kLeft: kLeft + 2 gives entry 2, the
    // symmetric one.
    if (hasLeftRight(end->getKind()))
        return end->getCutType() - BeamEnd::kLeft;
    return -1;
}

void BeamEndsDlg::selectCutType(Side side, int entry) {
    BeamEnd* end = sides_[side].end.get();
    // A side without an end or without a direction has no texts, so the count is 0 and every entry
    // is ignored.
    const int count = static_cast<int>(cutTypeTexts(side).size());
    if (!end || entry < 0 || entry >= count)
        return;
    end->setCutType(hasLeftRight(end->getKind()) ? entry + BeamEnd::kLeft : entry);
}

bool BeamEndsDlg::flatCutChecked(Side side) const {
    const BeamEnd* end = sides_[side].end.get();
    return end && end->getFlatCut().getType() != logic_model::FlatCut::kNone;
}

int BeamEndsDlg::flatCutSideSelection(Side side) const {
    return sides_[side].flatCutSide;
}

// Switching on starts again from the front cut with default sizes, also when the side already had
// another cut.
void BeamEndsDlg::setFlatCut(Side side, bool on) {
    SideState& state = sides_[side];
    state.flatCutSide = 0;
    if (on) {
        // A plain end is made only to carry the cut.
        if (!state.end)
            state.end = std::make_unique<logic_model::DefaultBeamEnd>();
        state.end->getFlatCut().setType(logic_model::FlatCut::kFront);
        state.end->getFlatCut().loadDefaults();
        return;
    }
    if (!state.end)
        return;
    // A shaped end stays and loses only its cut. A plain end goes altogether, which leaves the
    // side null, as with no treatment chosen.
    if (state.end->getKind() != BeamEnd::kDefault)
        state.end->getFlatCut().setType(logic_model::FlatCut::kNone);
    else
        state.end.reset();
}

void BeamEndsDlg::selectFlatCutSide(Side side, int entry) {
    SideState& state = sides_[side];
    if (!flatCutChecked(side) || entry < 0 || entry >= static_cast<int>(flatCutSideTexts().size()))
        return;
    state.flatCutSide = entry;
    // The reverse of the shift in refresh: entry 2 is stored as type 3.
    state.end->getFlatCut().setType(entry + 1);
}

void BeamEndsDlg::editFlatCutParams(Side side, const std::function<void()>& runFlatCutDialog) {
    if (!flatCutChecked(side))
        return;
    // The callback has to return only after its dialog has closed, because the sizes are reloaded
    // right after it. It must not remove this side's end, which is used again without a check.
    if (runFlatCutDialog)
        runFlatCutDialog();
    sides_[side].end->getFlatCut().loadDefaults();
}

int BeamEndsDlg::apply() {
    int keptOld = 0;
    {
        // The inner block ends the guard's life before the message below is shown.
        logic_model::HouseUpdateGuard guard;
        for (SideState& state : sides_) {
            // Typed sizes have lived only in params until now; they must enter the working ends
            // before these are cloned for the beams.
            if (state.end)
                state.end->setParamList(state.params);
        }
        const BeamEnd* left = sides_[Left].end.get();
        const BeamEnd* right = sides_[Right].end.get();
        for (logic_model::CommonBeam* beam : beams) {
            if (!beam)
                continue;
            bool kept = false;
            // A null working end is put to canApplyEnd too, and if accepted it clears the beam's
            // end. Each beam gets its own clone, as the working end stays with the dialog.
            if (beam->canApplyEnd(left))
                beam->setStartEnd(left ? left->clone() : nullptr);
            else
                kept = true;
            if (beam->canApplyEnd(right))
                beam->setFinishEnd(right ? right->clone() : nullptr);
            else
                kept = true;
            // Counts beams, not sides: a beam that refuses both ends adds 1.
            keptOld += kept ? 1 : 0;
        }
    }
    if (keptOld > 0) {
        NotifyUser::Message("Количество бревен с прежними торцами: " + std::to_string(keptOld) +
                                " (новый торец им не подходит).",
                            MessageType::Ok);
    }
    return keptOld;
}

const char* const FlatCutParamsDlg::kTitle = "Параметры лыски";
const std::array<const char*, 3> FlatCutParamsDlg::kLabels = {"Ширина лыски:", "Глубина лыски:",
                                                              "Радиус закругления:"};

void FlatCutParamsDlg::initDialog() {
    const auto& ends = projectParams().beamEnds;
    // The order must match Field, kLabels and the ranges in numberFields, since all are paired by
    // index.
    texts = {wholeText(ends.flatCutWidth), wholeText(ends.flatCutDepth), wholeText(ends.flatCutRadius)};
}

std::vector<NumberField> FlatCutParamsDlg::numberFields() {
    return arrayNumberFields(texts, kLabels, std::array<NumberRange, 3>{beamEndSize(), beamEndSize(), beamEndRadius()});
}

int FlatCutParamsDlg::confirm() {
    // The same list is checked and then read, so the numbers written are those that passed.
    const std::vector<NumberField> fields = numberFields();
    const int refused = refuseBadNumbers(fields);
    if (refused >= 0)
        return refused;
    const std::array<double, 3> values = valuesOf<3>(fields);
    // A full copy is changed and handed to setParams, so the other settings keep their values and
    // the change does not bypass setParams through the reference.
    logic_model::ProjectParams params = projectParams();
    params.beamEnds.flatCutWidth = values[Width];
    params.beamEnds.flatCutDepth = values[Depth];
    params.beamEnds.flatCutRadius = values[Radius];
    logic_model::ProjectSingleton::Instance().setParams(params);
    return -1;
}

const char* const SlotEndParamsDlg::kTitle = "Параметры паза";
const std::array<const char*, 2> SlotEndParamsDlg::kLabels = {"Ширина паза:", "Глубина паза:"};

void SlotEndParamsDlg::initDialog() {
    const auto& ends = projectParams().beamEnds;
    // Width before depth, as in Field and kLabels; confirm picks the numbers by these indexes.
    texts = {wholeText(ends.straightSlotWidth), wholeText(ends.straightSlotDepth)};
}

std::vector<NumberField> SlotEndParamsDlg::numberFields() {
    return arrayNumberFields(texts, kLabels, std::array<NumberRange, 2>{beamEndSize(), beamEndSize()});
}

int SlotEndParamsDlg::confirm() {
    const std::vector<NumberField> fields = numberFields();
    // Returns before the parameters are copied, so one refused field keeps both sizes unwritten.
    const int refused = refuseBadNumbers(fields);
    if (refused >= 0)
        return refused;
    const std::array<double, 2> values = valuesOf<2>(fields);
    logic_model::ProjectParams params = projectParams();
    params.beamEnds.straightSlotWidth = values[Width];
    params.beamEnds.straightSlotDepth = values[Depth];
    logic_model::ProjectSingleton::Instance().setParams(params);
    return -1;
}

}  // namespace gui
