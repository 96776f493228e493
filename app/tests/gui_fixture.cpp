// The project the element-dialog drive starts from, and the check of what it
// saved. "make <file>": a house of four walls 6 × 9 m, courses 1 to 15, on
// the active wall profile "Бревно" (Б), a second wall profile "Брус" (Бр)
// and one window in the first wall. "editors <file>": the editors drive's
// house, the same without the window, with a slab, a joist and a column
// profile.
// "check <file>": the saved project has its first wall on "Брус", the others
// on "Бревно", its window and the drive's opening 1000 from the first wall's
// start ("Форма №2", slope height 300), a staircase of type 2, and a log of
// that wall with a slant end (exit 0); else a message and exit 1. "walls <file>": the file loads as a
// house of four walls. "count <file>": prints the number of walls of the
// file's house. "empty <file>": a house without walls on the wall profile of
// "make", ready for a box of walls. "view <file> <name>": the file holds a stored 3D view
// of that name. "gable <file> <width> <depth>": a house of four walls, width
// along plan x and depth along plan y (mm), 15 courses, a window in its
// front wall off the middle, under a gable roof over eaves of 400 mm.
#include <cmath>
#include <iostream>
#include <string>

#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/slab.h"
#include "model/core/stairs.h"
#include "model/core/update_guard.h"
#include "report/io/report_registration.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "model/walls/beam_profile.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/wall.h"
#include "model/testing/house_family.h"

namespace {

logic_model::Project& project() {
    return logic_model::ProjectSingleton::Instance();
}

int make(const std::string& path) {
    project().newProject();
    logic_model::House& house = *project().getHouse();
    house.getProfileLibrary()->addProfile(logic_model::Profile());
    logic_model::Profile bar;
    bar.setSection(logic_model::BeamProfile(150, 200, 170, 10, "Брус", "Бр"));
    house.getProfileLibrary()->addProfile(bar);
    using Point = math::geometry3D::Point;
    const Point corners[] = {Point(0, 0, 0), Point(9000, 0, 0), Point(9000, 0, 6000), Point(0, 0, 6000)};
    {
        logic_model::HouseUpdateGuard guard;
        for (int i = 0; i < 4; ++i)
            house.createWall(corners[i], corners[(i + 1) % 4], 0, 14);
    }
    logic_model::Wall* first = house.getWall(0);
    if (!first) {
        std::cerr << "no wall\n";
        return 1;
    }
    logic_model::EmbrasureContour contour;
    contour.setScale(first->getSection().getRowHeight());
    auto params = contour.getParams();
    params[0].value = 1200.0;
    params[1].value = 900.0;
    contour.setParams(params);
    logic_model::EmbrasurePlacement placement;
    placement.offset = 3000.0;
    placement.level = 680.0;
    if (!first->addEmbrasure(placement, contour, logic_model::Embrasure::kWindow)) {
        std::cerr << "the window does not fit\n";
        return 1;
    }
    return project().save(path) ? 0 : 1;
}

int makeEmpty(const std::string& path) {
    project().newProject();
    project().getHouse()->getProfileLibrary()->addProfile(logic_model::Profile());
    return project().save(path) ? 0 : 1;
}

// The editors drive's start: the same house without openings, a slab over
// it showing the walls' height, active joist and column profiles, no bands,
// joists or columns.
int makeEditors(const std::string& path) {
    project().newProject();
    logic_model::House& house = *project().getHouse();
    house.getProfileLibrary()->addProfile(logic_model::Profile());
    logic_model::Profile joist;
    joist.setKind(logic_model::Profile::kFloorBeams);
    joist.setSection(logic_model::BeamProfile(100, 200, 200, 0, "Балка перекрытий", "БП"));
    house.getProfileLibrary()->addProfile(joist);
    logic_model::Profile post;
    post.setKind(logic_model::Profile::kColumns);
    house.getProfileLibrary()->addProfile(post);
    using Point = math::geometry3D::Point;
    const Point corners[] = {Point(0, 0, 0), Point(9000, 0, 0), Point(9000, 0, 6000), Point(0, 0, 6000)};
    logic_model::HouseUpdateGuard guard;
    for (int i = 0; i < 4; ++i)
        house.createWall(corners[i], corners[(i + 1) % 4], 0, 14);
    const int index = house.addSlab(2550, "Перекрытие");
    logic_model::Slab* slab = house.getSlab(index);
    if (!slab) {
        std::cerr << "no slab\n";
        return 1;
    }
    slab->setLevelMode(false);
    slab->setLowerLevel(100);
    slab->setUpperLevel(2600);
    return project().save(path) ? 0 : 1;
}

int check(const std::string& path) {
    if (!project().load(path)) {
        std::cerr << "cannot load " << path << "\n";
        return 1;
    }
    const auto& walls = project().getHouse()->getWalls();
    int index = 0;
    int openings = 0;
    for (const logic_model::Wall* wall : walls) {
        const std::string prefix = wall->getSection().abbreviation;
        const std::string expected = index == 0 ? "Бр" : "Б";
        if (prefix != expected) {
            std::cerr << "wall " << index << " is on \"" << prefix << "\", not \"" << expected << "\"\n";
            return 1;
        }
        openings += wall->getEmbrasureCount();
        ++index;
    }
    if (index != 4 || openings != 2) {
        std::cerr << index << " walls, " << openings << " openings\n";
        return 1;
    }
    const logic_model::Wall& first = *walls.front();
    const logic_model::Embrasure* drives = nullptr;
    for (const logic_model::Embrasure& opening : first.getEmbrasures()) {
        if (std::fabs(opening.getOffset() - 1000.0) < 0.5)
            drives = &opening;
    }
    if (!drives) {
        std::cerr << "no opening 1000 from the first wall's start\n";
        return 1;
    }
    // "Форма №2" with the slope height typed last, 300; "1e3" typed before
    // it was refused, so neither its first key (1) nor anything else.
    const auto& sizes = drives->getContour().getParams();
    if (drives->getContour().getKind() != 1 || sizes.size() < 3 || std::fabs(sizes[2].value - 300.0) > 0.5) {
        std::cerr << "the drive's opening is not \"Форма №2\" with a slope height of 300\n";
        return 1;
    }
    bool quarterTurn = false;
    for (const logic_model::Stairs& stairs : project().getHouse()->getStairsList())
        quarterTurn = quarterTurn || stairs.stairsType == logic_model::Stairs::QuarterTurn;
    if (!quarterTurn) {
        std::cerr << "no staircase of type 2\n";
        return 1;
    }
    bool slant = false;
    for (const logic_model::BeamsRow& row : first.getRows())
        for (const logic_model::Beam& log : row.getBeamsConst())
            slant = slant || log.getStartEndKind() == logic_model::BeamEnd::kSlant ||
                    log.getFinishEndKind() == logic_model::BeamEnd::kSlant;
    if (!slant) {
        std::cerr << "no log of the first wall has a slant end\n";
        return 1;
    }
    return 0;
}

// A project that loads and holds the four walls of "make".
int checkFourWalls(const std::string& path) {
    if (!project().load(path)) {
        std::cerr << "cannot load " << path << "\n";
        return 1;
    }
    const int walls = project().getHouse()->getWallsCount();
    if (walls != 4) {
        std::cerr << walls << " walls, not 4\n";
        return 1;
    }
    return 0;
}

int printWallCount(const std::string& path) {
    if (!project().load(path)) {
        std::cerr << "cannot load " << path << "\n";
        return 1;
    }
    std::cout << project().getHouse()->getWallsCount() << "\n";
    return 0;
}

// A project whose stored 3D views include one of that name.
int checkStoredView(const std::string& path, const std::string& name) {
    if (!project().load(path)) {
        std::cerr << "cannot load " << path << "\n";
        return 1;
    }
    std::string names;
    for (const irr3D::SnapParams& view : project().getParams().views3d.savedViews) {
        if (view.name == name)
            return 0;
        names += " \"" + view.name + "\"";
    }
    std::cerr << "no stored 3D view \"" << name << "\"; stored:" << names << "\n";
    return 1;
}

int makeGable(const std::string& path, double width, double depth) {
    using model_testing::PlanPoint;
    model_testing::HouseDescription house;
    house.name = "Gable";
    const PlanPoint corners[] = {PlanPoint(0, 0), PlanPoint(width, 0), PlanPoint(width, depth), PlanPoint(0, depth)};
    for (int i = 0; i < 4; ++i)
        house.walls.push_back({corners[i], corners[(i + 1) % 4], 14});
    model_testing::FamilyOpening window;
    window.offset = width / 4.0;
    house.openings.push_back(window);
    model_testing::FamilyRoof roof;
    roof.kind = model_testing::RoofKind::kGable;
    const double eaves = 400.0;
    roof.outline = {PlanPoint(-eaves, -eaves), PlanPoint(width + eaves, -eaves), PlanPoint(width + eaves, depth + eaves),
                    PlanPoint(-eaves, depth + eaves)};
    house.roofs.push_back(roof);
    const model_testing::FamilyBuild built = model_testing::buildFamilyHouse(house);
    for (const std::string& refused : built.refused)
        std::cerr << "refused: " << refused << "\n";
    if (!built.refused.empty() || project().getHouse()->getRoofsCount() != 1)
        return 1;
    return project().save(path) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Saved projects may hold reports (the document drive builds them).
    logic_model::report::linkReportClasses();
    if (argc == 4 && std::string(argv[1]) == "view")
        return checkStoredView(argv[2], argv[3]);
    if (argc == 5 && std::string(argv[1]) == "gable")
        return makeGable(argv[2], std::stod(argv[3]), std::stod(argv[4]));
    if (argc != 3) {
        std::cerr << "usage: tarvel_gui_fixture make|editors|empty|check|walls|count <file> | view <file> <name> | gable <file> <width> <depth>\n";
        return 2;
    }
    const std::string command = argv[1];
    if (command == "make")
        return make(argv[2]);
    if (command == "editors")
        return makeEditors(argv[2]);
    if (command == "empty")
        return makeEmpty(argv[2]);
    if (command == "check")
        return check(argv[2]);
    if (command == "walls")
        return checkFourWalls(argv[2]);
    if (command == "count")
        return printWallCount(argv[2]);
    std::cerr << "unknown command " << command << "\n";
    return 2;
}
