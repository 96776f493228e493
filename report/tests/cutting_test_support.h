#pragma once
// Parts for the optimiser tests: wall logs lying in the courses of a real wall
// (the optimiser reads a log's course from its course), and free members of a
// given kind with a section of their own.
#include <iterator>
#include <list>
#include <memory>
#include <vector>

#include "model/core/profile.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"
#include "model/walls/wall.h"
#include "report/cutting/cutting_optimizer.h"

namespace cutting_test {

class Member : public logic_model::CommonBeam {
public:
    Member(int kind, double length, const logic_model::BeamProfile* section) : memberKind(kind), section(section)
    {
        setLength(length);
    }
    const logic_model::BeamProfile* getBeamProfile() const override { return section; }
    bool isEquivalentTo(const CommonBeam*) const override { return true; }
    logic_model::Profile* getLibraryProfile() const override { return nullptr; }
    int getKind() const override { return memberKind; }

private:
    int memberKind;
    const logic_model::BeamProfile* section;
};

// Courses 0..60 of a full-section wall, one log each.
class CourseWall {
public:
    explicit CourseWall(int wallType = 0, int lastCourse = 60)
        : wall(nullptr, logic_model::Wall::wallFrame({0, 0, 0}, {0, 0, 6000}, profile.getWidth()), 6000.0, &profile,
               wallType, 0, lastCourse)
    {
    }
    // The course's log, cut to the length.
    logic_model::CommonBeam* log(int course, double length)
    {
        logic_model::Beam& beam = std::next(wall.getRows().begin(), course)->getBeams().front();
        beam.setLength(length);
        return &beam;
    }

    logic_model::Profile profile;
    logic_model::Wall wall;
};

inline std::vector<double> lengths(const logic_model::report::CuttingPartList& parts)
{
    std::vector<double> result;
    for (const logic_model::CommonBeam* part : parts)
        result.push_back(part->getLength());
    return result;
}

}  // namespace cutting_test
