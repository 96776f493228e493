/*
 * Checks the project settings as a plain value: their defaults, independent copies, reset,
 * bounds-checked access and the case rule for mark templates. Most tests work on a local
 * ProjectParams and compare it with a freshly built one, so a single equality covers all the
 * groups. The last two go through the shared project singleton, where setParams normalises the
 * template and the foundation getters read the current settings. They therefore call newProject
 * first to start from defaults.
 */
#include "model/core/project.h"
#include "model/core/project_params.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using logic_model::ProjectParams;

View3D::Snap3DParams namedView(const std::string& name) {
    View3D::Snap3DParams view;
    view.name = name;
    view.eye.set(1.0, 2.0, 3.0);
    return view;
}

// The machine group built alone has an empty template; it is the enclosing ProjectParams that
// fills it from the basic group. Code that builds the group separately does not get that value.
TEST(ProjectParams, FreshSettingsCarryTheMarkTemplateIntoTheMachineGroup) {
    const ProjectParams params;
    EXPECT_EQ(params.basic.markTemplate, "%a.%w-%i");
    EXPECT_EQ(params.machine.machineMarkTemplate, "%a.%w-%i");
    EXPECT_TRUE(logic_model::ProjectParamsMachine().machineMarkTemplate.empty());
}

TEST(ProjectParams, GroupDefaults) {
    const ProjectParams p;
    EXPECT_EQ(p.basic.maxLogLength, 6000.0);
    EXPECT_EQ(p.basic.markSpecColumns, 3);
    for (int i = 0; i < logic_model::ProjectParamsReports::reportFlagCount; ++i) {
        EXPECT_EQ(p.reports.reportFlag(static_cast<logic_model::ReportKind>(i)), 1) << i;
    }
    EXPECT_EQ(p.reports.specMaskGeneral, "%P%N%M%C%V");
    EXPECT_EQ(p.reports.notchMarking, 1);
    EXPECT_EQ(p.nagel.step, 1500.0);
    EXPECT_EQ(p.basement.foundationLevel, 500.0);
    EXPECT_EQ(p.beamEnds.flatCutWidth, 100.0);
    EXPECT_EQ(p.frame.frameType, 3);
    EXPECT_EQ(p.frame.scaleText, "1:100");
    EXPECT_EQ(p.sheet.getMarginLeft(), 2000.0);
    // Index 4 is the last stock length; 5 already answers null.
    EXPECT_EQ(*p.optimization.stockLength(4), "6000");
    EXPECT_EQ(p.optimization.reportFormat, "%1%2%3%4%5");
    EXPECT_EQ(p.optimization.usefulRemainder, 600.0);
    EXPECT_EQ(p.machine.machineOption, 1);
    EXPECT_EQ(p.machine.machineFlags[1], 1);
    EXPECT_EQ(p.machine.machineFlags[2], 0);
    EXPECT_EQ(p.views3d.imageFormat, 1);
}

TEST(ProjectParams, CopiesOwnTheirLists) {
    ProjectParams source;
    source.reports.floorPlans = {{0, 5}, {6, 12}};
    source.reports.extraTexts = {"a"};
    source.views3d.views = {namedView("Фасад"), namedView("Двор")};

    ProjectParams copy = source;
    // Each edit of the copy touches a different depth: an element's field, the list's length, a
    // nested name and a whole list. A copy sharing storage with the source would show up as a
    // lastRow of 99, a missing plan, a renamed view or an empty text list.
    copy.reports.floorPlans[0].lastRow = 99;
    copy.reports.floorPlans.pop_back();
    copy.views3d.views[1].name = "changed";
    copy.reports.extraTexts.clear();

    ASSERT_EQ(source.reports.floorPlans.size(), 2u);
    EXPECT_EQ(source.reports.floorPlans[0].lastRow, 5);
    EXPECT_EQ(source.views3d.views[1].name, "Двор");
    EXPECT_EQ(source.reports.extraTexts.size(), 1u);

    // Assignment to an existing object is a separate path from the copy construction above, so it
    // gets its own check.
    ProjectParams assigned;
    assigned = source;
    assigned.views3d.views.clear();
    EXPECT_EQ(source.views3d.views.size(), 2u);
}

TEST(ProjectParams, ResetBringsBackDefaultsAndTheMachineTemplate) {
    ProjectParams params;
    params.basic.markTemplate = "%r-%k";
    params.machine.machineMarkTemplate = "old";
    params.reports.floorPlans = {{1, 2}};
    params.sheet.setPaperFormat(logic_model::report::SheetParams::A3);
    params.resetToDefaults();
    EXPECT_EQ(params, ProjectParams());
    // The reset has to carry the template over again, as construction does; otherwise the machine
    // group would keep "old" or end up empty.
    EXPECT_EQ(params.machine.machineMarkTemplate, params.basic.markTemplate);
}

// The project files store each kind's flag at the kind's value.
TEST(ProjectParams, ReportKindsKeepTheIndicesTheFilesStore) {
    using logic_model::ReportKind;
    // The numbers are written out instead of being cast from the enum, so reordering or inserting
    // a kind fails here before it shifts the flags of stored projects.
    const std::pair<ReportKind, int> stored[] = {
        {ReportKind::CoursePlans, 0},     {ReportKind::AxisPartLists, 1},   {ReportKind::SummaryPartList, 2},
        {ReportKind::FoundationPlan, 3},  {ReportKind::AnchorBoardPlan, 4}, {ReportKind::SlabPlans, 5},
        {ReportKind::RoofPlans, 6},       {ReportKind::SlabPartLists, 7},   {ReportKind::RoofPartLists, 8},
        {ReportKind::ColumnPartList, 9},  {ReportKind::CoursePartLists, 10}, {ReportKind::FloorPlans, 11},
        {ReportKind::Pictures3D, 12},
    };
    for (const auto& [kind, index] : stored) {
        // A fresh object for each kind leaves exactly one flag at 0. For SlabPlans that is index
        // 5, with the other twelve still 1.
        logic_model::ProjectParamsReports reports;
        reports.setReportFlag(kind, false);
        for (int i = 0; i < logic_model::ProjectParamsReports::reportFlagCount; ++i)
            EXPECT_EQ(reports.makeReport[static_cast<std::size_t>(i)], i == index ? 0 : 1) << index;
    }
}

TEST(ProjectParams, OutOfRangeAccessorsAnswerNothing) {
    logic_model::ProjectParamsReports reports;
    EXPECT_EQ(reports.reportFlag(static_cast<logic_model::ReportKind>(-1)), -1);
    EXPECT_EQ(reports.reportFlag(static_cast<logic_model::ReportKind>(13)), -1);
    // Setting a flag for kind 13 or -1 changes nothing, while 12, the last valid kind, is still
    // written below.
    reports.setReportFlag(static_cast<logic_model::ReportKind>(13), false);
    reports.setReportFlag(static_cast<logic_model::ReportKind>(-1), false);
    EXPECT_EQ(reports, logic_model::ProjectParamsReports());
    reports.setReportFlag(logic_model::ReportKind::Pictures3D, false);
    EXPECT_EQ(reports.reportFlag(logic_model::ReportKind::Pictures3D), 0);

    const logic_model::ProjectParamsOptimization optimization;
    EXPECT_EQ(optimization.stockLength(-1), nullptr);
    EXPECT_EQ(optimization.stockLength(5), nullptr);

    // Here the bound is the current length of the list: index 0 is null until a view is added,
    // then index 1 is the first one outside.
    logic_model::ProjectParams3dViews views;
    EXPECT_EQ(views.view(0), nullptr);
    views.views.push_back(namedView("a"));
    ASSERT_NE(views.view(0), nullptr);
    EXPECT_EQ(views.view(0)->name, "a");
    EXPECT_EQ(views.view(1), nullptr);
    EXPECT_EQ(views.view(-1), nullptr);
}

TEST(MarkTemplate, OnlyPlaceholderLettersAreLowerCased) {
    // A percent sign and the byte after it are taken together. In "100%%A" the two signs form the
    // pair, so the A that follows is plain text and keeps its case.
    const struct {
        const char* given;
        const char* stored;
    } cases[] = {
        {"%A.%W-%I", "%a.%w-%i"},
        {"%a.%w-%i", "%a.%w-%i"},
        {"Дом-%R/%K", "Дом-%r/%k"},        // UTF-8 text kept byte for byte
        {"Log%L", "Log%l"},                 // text outside placeholders kept
        {"%Д%P", "%Д%p"},                   // a non-ASCII byte after '%' is no placeholder
        {"100%%A", "100%%A"},               // "%%" is one pair
        {"%", "%"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(logic_model::lowerCaseMarkTemplate(c.given), c.stored) << c.given;
    }
}

TEST(ProjectParams, ProjectStoresTheMarkTemplateInLowerCase) {
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    ProjectParams params = project.getParams();
    params.basic.markTemplate = "%A.%W-%I";
    project.setParams(params);
    EXPECT_EQ(project.getParams().basic.markTemplate, "%a.%w-%i");
    // The singleton outlives the test, so the changed template is cleared before other tests read
    // it.
    project.newProject();
}

TEST(ProjectParams, NewProjectFoundationValues) {
    logic_model::ProjectSingleton::Instance().newProject();
    EXPECT_EQ(logic_model::getFoundationLevel(), 500.0);
    EXPECT_EQ(logic_model::getFoundationHeight(), 1000.0);
    EXPECT_EQ(logic_model::getFoundationThickness(), 400.0);
    EXPECT_EQ(logic_model::ProjectSingleton::Instance().getParams(), ProjectParams());
}

}  // namespace
