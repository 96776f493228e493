#pragma once
// Wall logs for the job-file tests: a course of a 150 wide bar of row height
// 180 and overlap 20 (full height 200), whole or halved.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/core/profile.h"
#include "model/walls/beam.h"
#include "model/walls/beam_profile.h"
#include "model/walls/tests/timber_test_support.h"

namespace ncm_test {

inline logic_model::BeamProfile barSection(const std::string& abbreviation = "Б")
{
    return logic_model::BeamProfile(150.0, 200.0, 180.0, 0.0, "Брус 150x200", abbreviation);
}

// Profiles before courses before logs, so each outlives its users.
struct LogFactory {
    explicit LogFactory(int mode = logic_model::Profile::kFullSection, const std::string& abbreviation = "Б")
        : course(&profile, mode)
    {
        profile.setSection(barSection(abbreviation));
    }

    logic_model::Beam& log(double length, const std::string& mark)
    {
        logs.push_back(std::make_unique<logic_model::Beam>(&course, length, math::geometry3D::Point(0, 0, 0)));
        logs.back()->setLabel(mark);
        return *logs.back();
    }

    static logic_model::NotchRequest bowl(double position, double width, int kind = logic_model::Dish::kBowl)
    {
        logic_model::NotchRequest r;
        r.position = position;
        r.width = width;
        r.depth = 40.0;
        r.kind = kind;
        return r;
    }

    logic_model::Profile profile;
    timber_test::FakeCourse course;
    std::vector<std::unique_ptr<logic_model::Beam>> logs;
};

// The lines of a CR LF text; false in `clean` when a bare LF or CR appears.
inline std::vector<std::string> crlfLines(const std::string& text, bool* clean = nullptr)
{
    std::vector<std::string> lines;
    bool ok = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            ok = false;
            break;
        }
        std::string line = text.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos)
            ok = false;
        lines.push_back(line);
        start = end + 2;
    }
    if (clean)
        *clean = ok;
    return lines;
}

}  // namespace ncm_test
