// The check of what the settings-dialog drive saved. "check <file>": the
// project loads with a maximum log length of 7500.5 and the part-mark
// template "%a.%k" and a roof of at least six points (exit 0); else a
// message and exit 1.
#include <cmath>
#include <iostream>
#include <string>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/roof/roof.h"

namespace {

int check(const std::string& path) {
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    if (!project.load(path)) {
        std::cerr << "cannot load " << path << "\n";
        return 1;
    }
    const logic_model::ProjectParamsBasic& basic = project.getParams().basic;
    if (std::fabs(basic.maxLogLength - 7500.5) > 1e-9) {
        std::cerr << "maximum log length " << basic.maxLogLength << ", not 7500.5\n";
        return 1;
    }
    if (basic.markTemplate != "%a.%k") {
        std::cerr << "mark template \"" << basic.markTemplate << "\", not \"%a.%k\"\n";
        return 1;
    }
    const logic_model::House& house = *project.getHouse();
    const logic_model::Roof* roof = house.getRoofsCount() > 0 ? house.getRoof(0) : nullptr;
    if (!roof || roof->getPoints().size() < 6) {
        std::cerr << "no roof of six points or more\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "check") {
        std::cerr << "usage: tarvel_gui_settings_fixture check <file>\n";
        return 2;
    }
    return check(argv[2]);
}
