/*
 * Compares the project settings group by group, looks up entries by checked index, and puts mark
 * templates into lower case. Project::isModified sets the current settings against the saved ones
 * through ProjectParams::operator==, which hands each group to that group's own comparison. A
 * field left out of its group's list can therefore change without the project counting as
 * modified. The foundation getters at the end read the project singleton.
 */
#include "model/core/project_params.h"

#include "model/core/project.h"

#include <tuple>

namespace logic_model {

bool ProjectParamsBasic::operator==(const ProjectParamsBasic& o) const {
    return std::tie(markTemplate, maxLogLength, horizontalAxisNumbering, halfLogPosition,
                    horizontalAxisOrder, verticalAxisOrder, barNotchType, markMode,
                    lengthMarkOrder, markSpecColumns) ==
           std::tie(o.markTemplate, o.maxLogLength, o.horizontalAxisNumbering, o.halfLogPosition,
                    o.horizontalAxisOrder, o.verticalAxisOrder, o.barNotchType, o.markMode,
                    o.lengthMarkOrder, o.markSpecColumns);
}

// Three answers: -1 when the kind has no flag, otherwise 0 or 1. Test for 1 rather than for truth,
// since -1 is true as well.
int ProjectParamsReports::reportFlag(ReportKind kind) const {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= reportFlagCount) {
        return -1;
    }
    return makeReport[index] != 0 ? 1 : 0;
}

// A kind without a flag is ignored, so reportFlag still gives -1 for it afterwards.
void ProjectParamsReports::setReportFlag(ReportKind kind, bool make) {
    const int index = static_cast<int>(kind);
    if (index >= 0 && index < reportFlagCount) {
        makeReport[index] = make ? 1 : 0;
    }
}

bool ProjectParamsReports::operator==(const ProjectParamsReports& o) const {
    return std::tie(makeReport, specRows, specMaskByAxes, specMaskGeneral, specMaskBySlabs,
                    specMaskByRoofs, specMaskByColumns, specMaskByRows, floorPlans, extraTexts,
                    notchMarking, partCountMarks, projectName, dimensionAnchor) ==
           std::tie(o.makeReport, o.specRows, o.specMaskByAxes, o.specMaskGeneral,
                    o.specMaskBySlabs, o.specMaskByRoofs, o.specMaskByColumns, o.specMaskByRows,
                    o.floorPlans, o.extraTexts, o.notchMarking, o.partCountMarks, o.projectName,
                    o.dimensionAnchor);
}

bool ProjectParamsNagel::operator==(const ProjectParamsNagel& o) const {
    return std::tie(step, distanceFromEnds, distanceFromNotches, minDistance, length, diameter) ==
           std::tie(o.step, o.distanceFromEnds, o.distanceFromNotches, o.minDistance, o.length,
                    o.diameter);
}

bool ProjectParamsBasement::operator==(const ProjectParamsBasement& o) const {
    return std::tie(boardHeight, boardWidth, foundationHeight, foundationLevel,
                    foundationThickness) == std::tie(o.boardHeight, o.boardWidth,
                                                     o.foundationHeight, o.foundationLevel,
                                                     o.foundationThickness);
}

namespace {
// The tuple holds references into p and copies nothing, so it must not outlive p. Listing the
// fields once keeps both sides of the comparison in the same order.
auto beamEndFields(const ProjectParamsBeamEnds& p) {
    return std::tie(p.slantWidth, p.slantHeight, p.straightCutWidth, p.straightCutHeight,
                    p.arcCutRadius, p.straightTenonWidth, p.straightTenonDepth,
                    p.straightSlotWidth, p.straightSlotDepth, p.trapezoidTenonDepth,
                    p.trapezoidTenonNeckWidth, p.trapezoidTenonBevelWidth, p.trapezoidSlotDepth,
                    p.trapezoidSlotNeckWidth, p.trapezoidSlotBevelWidth, p.flatCutWidth,
                    p.flatCutDepth, p.flatCutRadius);
}

auto optimizationFields(const ProjectParamsOptimization& p) {
    return std::tie(p.stockLengths, p.optimizationOption, p.sawCut, p.endTrim, p.enabled,
                    p.halfProfileStock, p.reportDimensions, p.stockSorting, p.reportFormat,
                    p.reportKind, p.optimiseColumns, p.optimiseWalls, p.optimiseRafters,
                    p.optimiseSlabs, p.optimiseRows, p.usefulRemainder, p.optimizationFlag1,
                    p.optimizationFlag2);
}
}  // namespace

bool ProjectParamsBeamEnds::operator==(const ProjectParamsBeamEnds& o) const {
    return beamEndFields(*this) == beamEndFields(o);
}

// The pointer leads into this object: it shows later changes of the entry and must not be kept
// beyond the object's life.
const std::string* ProjectParamsOptimization::stockLength(int index) const {
    return index >= 0 && index < stockLengthCount ? &stockLengths[index] : nullptr;
}

bool ProjectParamsOptimization::operator==(const ProjectParamsOptimization& o) const {
    return optimizationFields(*this) == optimizationFields(o);
}

bool ProjectParamsMachine::operator==(const ProjectParamsMachine& o) const {
    return std::tie(machineType, machineOption, machineFlags, machineMarkTemplate) ==
           std::tie(o.machineType, o.machineOption, o.machineFlags, o.machineMarkTemplate);
}

const View3D::Snap3DParams* ProjectParams3dViews::view(int index) const {
    // Negative values are turned away before the cast to unsigned. With views empty, even index 0
    // gives null.
    if (index < 0 || static_cast<std::size_t>(index) >= views.size()) {
        return nullptr;
    }
    return &views[static_cast<std::size_t>(index)];
}

bool ProjectParams3dViews::operator==(const ProjectParams3dViews& o) const {
    return std::tie(views, savedViews, viewOptions, imageFormat, reserved3d) ==
           std::tie(o.views, o.savedViews, o.viewOptions, o.imageFormat, o.reserved3d);
}

// Copied once, at construction: a later change of basic.markTemplate does not reach the machine's
// template, and Project::setParams puts only the basic one into lower case.
ProjectParams::ProjectParams() { machine.machineMarkTemplate = basic.markTemplate; }

// Assigning a fresh object runs the constructor again, so the machine's template is also set back
// to the default basic one.
void ProjectParams::resetToDefaults() { *this = ProjectParams(); }

bool ProjectParams::operator==(const ProjectParams& o) const {
    return std::tie(basic, reports, nagel, basement, beamEnds, frame, sheet, optimization, machine,
                    views3d) == std::tie(o.basic, o.reports, o.nagel, o.basement, o.beamEnds,
                                         o.frame, o.sheet, o.optimization, o.machine, o.views3d);
}

// Changes just the letter right after a '%'; other text keeps its case. "%N-%%A" becomes "%n-%%A":
// N follows a placeholder sign, while A follows a complete "%%" pair.
std::string lowerCaseMarkTemplate(const std::string& markTemplate) {
    std::string result = markTemplate;
    // Written as i + 1 < size because size() - 1 would wrap round on an empty string. A lone '%'
    // at the end has no letter and stays as it is.
    for (std::size_t i = 0; i + 1 < result.size(); ++i) {
        if (result[i] != '%') {
            continue;
        }
        char& letter = result[i + 1];
        // The plain range test depends on no locale and leaves bytes outside A..Z alone, those of
        // Cyrillic letters included.
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
        ++i;  // "%%" is one pair, so the second '%' starts no placeholder
    }
    return result;
}

// Read afresh at each call, so a change of the settings shows at once. A call before start-up
// creates the project and gets its defaults.
double getFoundationHeight() { return ProjectSingleton::Instance().getParams().basement.foundationHeight; }

double getFoundationLevel() { return ProjectSingleton::Instance().getParams().basement.foundationLevel; }

double getFoundationThickness() {
    return ProjectSingleton::Instance().getParams().basement.foundationThickness;
}

}  // namespace logic_model
