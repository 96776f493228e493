#pragma once

#include "model/core/irr_scene_objects.h"
#include "model/core/report_frame_params.h"
#include "model/core/serialization_support.h"
#include "model/core/sheet_params.h"
#include "model/core/snap3d_params.h"

#include <boost/serialization/array.hpp>

#include <array>
#include <list>
#include <string>
#include <vector>

// The settings that belong to one project and are saved with it: plain records
// in named groups, each with the defaults of its constructor. Lengths are mm.
namespace logic_model {

// Page "Основные".
struct ProjectParamsBasic {
    // Template of a log's part mark: %r course, %l full length, %n wall section
    // between openings, %i part in the wall, %p part in the house, %a wall axis,
    // %w wall on the axis, %k part in the course along the axis. The project
    // keeps it in lower case (see lowerCaseMarkTemplate).
    std::string markTemplate = "%a.%w-%i";
    double maxLogLength = 6000.0;
    int horizontalAxisNumbering = 1;  // 0 letters, 1 numbers
    int halfLogPosition = 1;          // 0 on horizontal axes, 1 on vertical axes
    int horizontalAxisOrder = 0;      // 0 bottom up, 1 top down
    int verticalAxisOrder = 0;        // 0 left to right, 1 right to left
    int barNotchType = 0;             // 0 top and bottom, 1 bottom
    int markMode = 0;                 // 0 automatic, 1 manual
    int lengthMarkOrder = 0;          // 0 ascending, 1 descending
    int markSpecColumns = 3;          // columns of the by-marks parts table

    bool operator==(const ProjectParamsBasic& other) const;
    bool operator!=(const ProjectParamsBasic& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("markTemplate", markTemplate);
        ar& make_nvp("maxLogLength", maxLogLength);
        ar& make_nvp("horizontalAxisNumbering", horizontalAxisNumbering);
        ar& make_nvp("halfLogPosition", halfLogPosition);
        ar& make_nvp("horizontalAxisOrder", horizontalAxisOrder);
        ar& make_nvp("verticalAxisOrder", verticalAxisOrder);
        ar& make_nvp("barNotchType", barNotchType);
        ar& make_nvp("markMode", markMode);
        ar& make_nvp("lengthMarkOrder", lengthMarkOrder);
        ar& make_nvp("markSpecColumns", markSpecColumns);
    }
};

// One floor plan drawing: the 0-based range of log courses it shows.
struct StoreyBounds {
    int firstRow = 0;
    int lastRow = 0;

    bool operator==(const StoreyBounds& other) const {
        return firstRow == other.firstRow && lastRow == other.lastRow;
    }
    bool operator!=(const StoreyBounds& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        ar& boost::serialization::make_nvp("firstRow", firstRow);
        ar& boost::serialization::make_nvp("lastRow", lastRow);
    }
};

// The generated reports the user may switch off, by the index the project files
// store each one's flag under: the values never change.
enum class ReportKind : int {
    CoursePlans = 0,       // "План порядовки: ось …", each axis's course layout
    AxisPartLists = 1,     // "Спецификация: ось …", with the notch, log-end and flat-cut tables
    SummaryPartList = 2,   // "Сводная спецификация"
    FoundationPlan = 3,    // "План фундамента"
    AnchorBoardPlan = 4,   // "План закладной доски"
    SlabPlans = 5,         // a plan of each slab
    RoofPlans = 6,         // "План кровли" and "Схема стропил" of each roof, the combined roof plan
    SlabPartLists = 7,     // a part list of each slab
    RoofPartLists = 8,     // a part list of each roof
    ColumnPartList = 9,    // "Спецификация столбов"
    CoursePartLists = 10,  // "Спецификация: ряд …", by the course ranges of specRows
    FloorPlans = 11,       // "План этажа", by the floor plans' course ranges
    Pictures3D = 12,       // the 3D pictures
};

// Page "Генерация отчетов": which drawings and tables the report generation makes.
// Specification masks are column lists: %P position, %N name, %M mark, %H height,
// %W width, %L length, %C count, %V volume, %I sketch.
struct ProjectParamsReports {
    // One flag a ReportKind, at its value.
    static constexpr int reportFlagCount = 13;

    std::array<unsigned char, reportFlagCount> makeReport;
    std::string specRows = "100";  // course numbers separated by commas
    std::string specMaskByAxes = "%P%M%I%C%V";
    std::string specMaskGeneral = "%P%N%M%C%V";
    std::string specMaskBySlabs = "%P%M%H%W%L%C";
    std::string specMaskByRoofs = "%P%M%H%W%L%C%V";
    std::string specMaskByColumns = "%P%M%H%W%L%C";
    std::string specMaskByRows = "%P%M%I%C%V";
    std::vector<StoreyBounds> floorPlans;
    std::vector<std::string> extraTexts;
    int notchMarking = 1;  // 0 none, 1 all, 2 oblique only
    unsigned char partCountMarks = 0;
    std::string projectName;
    int dimensionAnchor = 0;  // 0 to the part's start, 1 to its end

    ProjectParamsReports() { makeReport.fill(1); }

    // The kind's flag as 0 or 1; -1 for a value outside 0..reportFlagCount-1.
    int reportFlag(ReportKind kind) const;
    bool makes(ReportKind kind) const { return reportFlag(kind) == 1; }
    // Does nothing for a value outside 0..reportFlagCount-1.
    void setReportFlag(ReportKind kind, bool make);

    bool operator==(const ProjectParamsReports& other) const;
    bool operator!=(const ProjectParamsReports& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("makeReport", makeReport);
        ar& make_nvp("specRows", specRows);
        ar& make_nvp("specMaskByAxes", specMaskByAxes);
        ar& make_nvp("specMaskGeneral", specMaskGeneral);
        ar& make_nvp("specMaskBySlabs", specMaskBySlabs);
        ar& make_nvp("specMaskByRoofs", specMaskByRoofs);
        ar& make_nvp("specMaskByColumns", specMaskByColumns);
        ar& make_nvp("specMaskByRows", specMaskByRows);
        ar& make_nvp("floorPlans", floorPlans);
        ar& make_nvp("extraTexts", extraTexts);
        ar& make_nvp("notchMarking", notchMarking);
        ar& make_nvp("partCountMarks", partCountMarks);
        ar& make_nvp("projectName", projectName);
        ar& make_nvp("dimensionAnchor", dimensionAnchor);
    }
};

// Page "Нагели": the wooden dowels joining the courses.
struct ProjectParamsNagel {
    double step = 1500.0;
    double distanceFromEnds = 250.0;
    double distanceFromNotches = 1000.0;
    double minDistance = 750.0;
    double length = 50.0;
    double diameter = 30.0;

    bool operator==(const ProjectParamsNagel& other) const;
    bool operator!=(const ProjectParamsNagel& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("step", step);
        ar& make_nvp("distanceFromEnds", distanceFromEnds);
        ar& make_nvp("distanceFromNotches", distanceFromNotches);
        ar& make_nvp("minDistance", minDistance);
        ar& make_nvp("length", length);
        ar& make_nvp("diameter", diameter);
    }
};

// Page "Фундамент"; the board is the anchor board laid on the foundation.
struct ProjectParamsBasement {
    double boardHeight = 30.0;
    double boardWidth = 220.0;
    double foundationHeight = 1000.0;
    double foundationLevel = 500.0;
    double foundationThickness = 400.0;

    bool operator==(const ProjectParamsBasement& other) const;
    bool operator!=(const ProjectParamsBasement& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("boardHeight", boardHeight);
        ar& make_nvp("boardWidth", boardWidth);
        ar& make_nvp("foundationHeight", foundationHeight);
        ar& make_nvp("foundationLevel", foundationLevel);
        ar& make_nvp("foundationThickness", foundationThickness);
    }
};

// Page "Параметры торцов": default sizes of the beam-end treatments.
struct ProjectParamsBeamEnds {
    double slantWidth = 50.0;  // "Скос"
    double slantHeight = 30.0;
    double straightCutWidth = 50.0;  // "Прямой вырез"
    double straightCutHeight = 30.0;
    double arcCutRadius = 50.0;  // "Вырез по дуге"
    double straightTenonWidth = 30.0;  // "Прямой шип"
    double straightTenonDepth = 50.0;
    double straightSlotWidth = 30.0;  // "Прямой паз"
    double straightSlotDepth = 50.0;
    double trapezoidTenonDepth = 60.0;  // "Трапеция шип"
    double trapezoidTenonNeckWidth = 40.0;
    double trapezoidTenonBevelWidth = 20.0;
    double trapezoidSlotDepth = 60.0;  // "Трапеция паз"
    double trapezoidSlotNeckWidth = 40.0;
    double trapezoidSlotBevelWidth = 20.0;
    double flatCutWidth = 100.0;  // "Лыска"
    double flatCutDepth = 25.0;
    double flatCutRadius = 25.0;

    bool operator==(const ProjectParamsBeamEnds& other) const;
    bool operator!=(const ProjectParamsBeamEnds& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("slantWidth", slantWidth);
        ar& make_nvp("slantHeight", slantHeight);
        ar& make_nvp("straightCutWidth", straightCutWidth);
        ar& make_nvp("straightCutHeight", straightCutHeight);
        ar& make_nvp("arcCutRadius", arcCutRadius);
        ar& make_nvp("straightTenonWidth", straightTenonWidth);
        ar& make_nvp("straightTenonDepth", straightTenonDepth);
        ar& make_nvp("straightSlotWidth", straightSlotWidth);
        ar& make_nvp("straightSlotDepth", straightSlotDepth);
        ar& make_nvp("trapezoidTenonDepth", trapezoidTenonDepth);
        ar& make_nvp("trapezoidTenonNeckWidth", trapezoidTenonNeckWidth);
        ar& make_nvp("trapezoidTenonBevelWidth", trapezoidTenonBevelWidth);
        ar& make_nvp("trapezoidSlotDepth", trapezoidSlotDepth);
        ar& make_nvp("trapezoidSlotNeckWidth", trapezoidSlotNeckWidth);
        ar& make_nvp("trapezoidSlotBevelWidth", trapezoidSlotBevelWidth);
        ar& make_nvp("flatCutWidth", flatCutWidth);
        ar& make_nvp("flatCutDepth", flatCutDepth);
        ar& make_nvp("flatCutRadius", flatCutRadius);
    }
};

// The log-cutting optimisation page.
struct ProjectParamsOptimization {
    static constexpr int stockLengthCount = 5;

    std::array<std::string, stockLengthCount> stockLengths;  // available stock lengths
    int optimizationOption = 0;
    double sawCut = 5.0;  // kerf
    double endTrim = 0.0;  // trimming allowance per stock log
    int enabled = 0;
    int halfProfileStock = 1;  // 0 from whole logs, 1 from half-profile stock
    int reportDimensions = 0;  // 0 from the part's start, 1 from the stock's start, 2 axial
    int stockSorting = 0;      // 0 by length, 1 by courses, 2 by remainders
    // %1 sketch, %2 mark, %3 length, %4 waste, %5 remainders.
    std::string reportFormat = "%1%2%3%4%5";
    int reportKind = 1;  // 0 parts, 1 stock logs
    unsigned char optimiseColumns = 0;
    unsigned char optimiseWalls = 0;
    unsigned char optimiseRafters = 0;
    unsigned char optimiseSlabs = 0;
    std::string optimiseRows = "50";
    double usefulRemainder = 600.0;  // shortest remainder kept as stock
    unsigned char optimizationFlag1 = 0;
    unsigned char optimizationFlag2 = 0;

    ProjectParamsOptimization() { stockLengths.fill("6000"); }

    // Stock length `index`; null outside 0..stockLengthCount-1.
    const std::string* stockLength(int index) const;

    bool operator==(const ProjectParamsOptimization& other) const;
    bool operator!=(const ProjectParamsOptimization& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("stockLengths", stockLengths);
        ar& make_nvp("optimizationOption", optimizationOption);
        ar& make_nvp("sawCut", sawCut);
        ar& make_nvp("endTrim", endTrim);
        ar& make_nvp("enabled", enabled);
        ar& make_nvp("halfProfileStock", halfProfileStock);
        ar& make_nvp("reportDimensions", reportDimensions);
        ar& make_nvp("stockSorting", stockSorting);
        ar& make_nvp("reportFormat", reportFormat);
        ar& make_nvp("reportKind", reportKind);
        ar& make_nvp("optimiseColumns", optimiseColumns);
        ar& make_nvp("optimiseWalls", optimiseWalls);
        ar& make_nvp("optimiseRafters", optimiseRafters);
        ar& make_nvp("optimiseSlabs", optimiseSlabs);
        ar& make_nvp("optimiseRows", optimiseRows);
        ar& make_nvp("usefulRemainder", usefulRemainder);
        ar& make_nvp("optimizationFlag1", optimizationFlag1);
        ar& make_nvp("optimizationFlag2", optimizationFlag2);
    }
};

// The CNC machine page.
struct ProjectParamsMachine {
    static constexpr int machineFlagCount = 6;

    int machineType = 0;  // 0 none, 1 "KRUESI CMi"
    int machineOption = 1;
    std::array<unsigned char, machineFlagCount> machineFlags{{1, 1, 0, 0, 0, 0}};
    // Left empty here; ProjectParams copies the basic mark template into it.
    std::string machineMarkTemplate;

    bool operator==(const ProjectParamsMachine& other) const;
    bool operator!=(const ProjectParamsMachine& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("machineType", machineType);
        ar& make_nvp("machineOption", machineOption);
        ar& make_nvp("machineFlags", machineFlags);
        ar& make_nvp("machineMarkTemplate", machineMarkTemplate);
    }
};

// Page "3D визуализация".
struct ProjectParams3dViews {
    std::vector<View3D::Snap3DParams> views;  // the named 3D views of the report pictures
    // The views the user stored in the interactive 3D mode, in storing order.
    std::list<irr3D::SnapParams> savedViews;
    // The second is the antialiasing level: 0 off, 1..4 for 2, 4, 8, 16 samples.
    std::array<int, 3> viewOptions{{0, 0, 0}};
    // 0 A4 1754x1240, 1 A3 2480x1754, 2 A2 3508x2480, 3 A1 4967x3508 pixels.
    int imageFormat = 1;
    // 0-6 the interactive view's material choices, 7-9 its custom colours
    // (see view3d_choices.h).
    std::array<int, 10> reserved3d{};

    // View `index`; null outside the list.
    const View3D::Snap3DParams* view(int index) const;

    bool operator==(const ProjectParams3dViews& other) const;
    bool operator!=(const ProjectParams3dViews& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int version) {
        using boost::serialization::make_nvp;
        ar& make_nvp("views", views);
        ar& make_nvp("viewOptions", viewOptions);
        ar& make_nvp("imageFormat", imageFormat);
        ar& make_nvp("reserved3d", reserved3d);
        // Files of version 0 have no stored interactive views.
        if (version >= 1)
            ar& make_nvp("savedViews", savedViews);
        else if (Archive::is_loading::value)
            savedViews.clear();
    }
};

// All settings of one project. Copies are deep: the dialogs edit a copy and hand
// it back through the project's setParams.
struct ProjectParams {
    ProjectParamsBasic basic;
    ProjectParamsReports reports;
    ProjectParamsNagel nagel;
    ProjectParamsBasement basement;
    ProjectParamsBeamEnds beamEnds;
    report::ReportFrameParams frame;  // default drawing frame of new reports
    report::SheetParams sheet;        // default sheet of new reports
    ProjectParamsOptimization optimization;
    ProjectParamsMachine machine;
    ProjectParams3dViews views3d;

    ProjectParams();

    // Every group back to a freshly constructed one; the machine mark template
    // follows the basic one again.
    void resetToDefaults();

    bool operator==(const ProjectParams& other) const;
    bool operator!=(const ProjectParams& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("basic", basic);
        ar& make_nvp("reports", reports);
        ar& make_nvp("nagel", nagel);
        ar& make_nvp("basement", basement);
        ar& make_nvp("beamEnds", beamEnds);
        ar& make_nvp("frame", frame);
        ar& make_nvp("sheet", sheet);
        ar& make_nvp("optimization", optimization);
        ar& make_nvp("machine", machine);
        ar& make_nvp("views3d", views3d);
    }
};

// The mark template as the project stores it: the letter of every %-placeholder
// in lower case ("%A.%W-%I" -> "%a.%w-%i"). Other text, UTF-8 included, is kept
// byte for byte, so a Cyrillic prefix survives.
std::string lowerCaseMarkTemplate(const std::string& markTemplate);

// Foundation values of the current project's settings.
double getFoundationHeight();
double getFoundationLevel();
double getFoundationThickness();

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::ProjectParamsBasic, 0)
BOOST_CLASS_VERSION(logic_model::StoreyBounds, 0)
BOOST_CLASS_VERSION(logic_model::ProjectParamsReports, 0)
BOOST_CLASS_VERSION(logic_model::ProjectParamsNagel, 0)
BOOST_CLASS_VERSION(logic_model::ProjectParamsBasement, 0)
BOOST_CLASS_VERSION(logic_model::ProjectParamsBeamEnds, 0)
BOOST_CLASS_VERSION(logic_model::ProjectParamsOptimization, 0)
BOOST_CLASS_VERSION(logic_model::ProjectParamsMachine, 0)
BOOST_CLASS_VERSION(logic_model::ProjectParams3dViews, 1)
BOOST_CLASS_VERSION(logic_model::ProjectParams, 0)
