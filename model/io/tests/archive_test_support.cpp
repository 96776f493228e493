/*
 * Builds the state the archive tests start from and takes down what they leave behind. Project
 * state lives in one singleton, so the project builders, the check for a new project and the shell
 * all act on the same object, and one test's project stays until the next reset. The byte helpers
 * move whole files through strings without changing them. The shell puts itself in place of the
 * program's services for as long as it lives.
 */
#include "archive_test_support.h"

#include "model/core/profile_library.h"
#include "model/walls/column.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <random>

namespace archive_test {

// Two draws from the random device go into the name, so that runs at the same time do not share a
// folder.
ScratchFolder::ScratchFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("tarvel-archive-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

// The overload with an error code keeps a failed removal from throwing out of a destructor; the
// folder then simply stays.
ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

logic_model::ProjectParams changedParams() {
    logic_model::ProjectParams p;
    p.basic.markTemplate = "Бр-%a.%w-%i";
    p.basic.maxLogLength = 7250.5;
    p.basic.markMode = 1;
    p.reports.setReportFlag(logic_model::ReportKind::AnchorBoardPlan, false);
    p.reports.specRows = "1,2,3";
    p.reports.floorPlans = {{0, 7}, {8, 15}};
    // Markup characters and quotes need escaping in XML, and the empty entry shows whether a list
    // keeps elements without text.
    p.reports.extraTexts = {"Примечание <1> & \"2\"", ""};
    p.reports.partCountMarks = 1;
    p.reports.projectName = "Дом у озера";
    // One third has no exact decimal or binary form, so it compares equal after a text format only
    // if enough digits were written.
    p.nagel.diameter = 1.0 / 3.0;
    p.basement.foundationLevel = -120.25;
    p.beamEnds.flatCutRadius = 12.5;
    p.frame.drawingName = "План~первого этажа";
    p.frame.applyToAllReports = true;
    p.sheet.setPaperFormat(logic_model::report::SheetParams::Custom);
    p.sheet.setCustomPaperSize(25000, 18000);
    p.sheet.setOrientation(logic_model::report::SheetParams::Landscape);
    p.optimization.stockLengths[2] = "4500";
    p.optimization.optimizationFlag2 = 255;
    p.optimization.sawCut = 4.2;
    p.machine.machineType = 1;
    p.machine.machineFlags[5] = 1;
    p.machine.machineMarkTemplate = "%p";
    View3D::Snap3DParams view;
    view.name = "Вид с юга";
    view.eye.set(1e5 + 0.125, 1700, -3.5e4);
    view.up.set(0, 1, 0);
    view.projectionType = 1;
    view.orthoWidth = 12000;
    view.visibility.set(9, false);
    p.views3d.views = {view, View3D::Snap3DParams()};
    p.views3d.viewOptions[1] = 3;
    p.views3d.reserved3d[9] = -7;
    irr3D::SnapParams stored;
    stored.name = "С крыльца";
    stored.eye.set(-5000, 5000, -5000);
    stored.lightRotation.set(50, 45, 0);
    stored.objects.surroundings = false;
    p.views3d.savedViews = {stored, irr3D::SnapParams()};
    return p;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string gzipBytes(const std::string& bytes) {
    // compressBound allows for the short zlib wrapper; the extra 64 bytes leave room for the
    // longer gzip header and trailer, because the single deflate call must finish in this buffer.
    uLongf size = compressBound(static_cast<uLong>(bytes.size())) + 64;
    std::string out(size, '\0');
    z_stream zs{};
    // Window bits of 15 + 16 make zlib write a gzip wrapper around the largest window.
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

logic_model::Project& projectWithChangedParams() {
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    // Set after newProject, which puts the default settings back.
    project.getParams() = changedParams();
    return project;
}

logic_model::Project& projectWithColumns() {
    logic_model::Project& project = projectWithChangedParams();
    logic_model::House& house = *project.getHouse();
    std::vector<logic_model::Profile*> profiles;
    for (int kind : {logic_model::Profile::kColumns, logic_model::Profile::kWalls, logic_model::Profile::kColumns}) {
        logic_model::Profile source;
        source.setKind(kind);
        profiles.push_back(house.getProfileLibrary()->addProfile(source));
    }
    for (int i = 0; i < 4; ++i) {
        logic_model::Column& column = house.getColumns().emplace_back();
        // The index wraps over three profiles: columns 0 to 3 take profiles 0, 1, 2, 0.
        column.linkProfile(profiles[static_cast<std::size_t>(i) % profiles.size()]);
        column.setGuidePoints(math::geometry3D::Point(1000.0 * i, 0, 0), math::geometry3D::Point(1000.0 * i, 2700, 0));
        column.rotate(90 * i);
    }
    return project;
}

bool projectIsNew() {
    const logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    return project.getParams() == logic_model::ProjectParams() &&
           project.getReportsCollection()->getReports()->empty() && !project.canUndo() &&
           !project.canRedo();
}

RecordingShell::RecordingShell() {
    // The services keep pointing at this object, so it has to outlive every use of them.
    logic_model::installMediatorServices(this);
    logic_model::installMainWindowServices(this);
}

// Installs null and not the earlier services, so two shells must not overlap: the first one
// destroyed would leave the other uninstalled.
RecordingShell::~RecordingShell() {
    logic_model::installMediatorServices(nullptr);
    logic_model::installMainWindowServices(nullptr);
}

void RecordingShell::newProject() {
    ++newProjects;
    logic_model::ProjectSingleton::Instance().newProject();
    title = "Без имени";
    projectPath.clear();
}

}  // namespace archive_test
