#pragma once
// Stand-ins shared by the timber-member tests: a member that owns its section,
// and a course that gives its logs a section and records the cuts asked of it.
#include <utility>
#include <vector>

#include "model/core/model_element.h"
#include "model/core/profile.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"
#include "model/walls/log_course.h"

namespace timber_test {

// A rectangular section of the given sizes, row height = full height.
inline logic_model::BeamProfile barSection(double width, double height)
{
    return logic_model::BeamProfile(width, height, height, 0.0, "Брус", "Бр");
}

// A member with a section of its own, like a cover or free beam.
class SectionedMember : public logic_model::CommonBeam {
public:
    explicit SectionedMember(const logic_model::BeamProfile& s, logic_model::ModelElement* parent = nullptr)
        : CommonBeam(parent), section(s)
    {
        resetUpdateState();
    }
    const logic_model::BeamProfile* getBeamProfile() const override { return &section; }
    bool isEquivalentTo(const CommonBeam*) const override { return true; }
    logic_model::Profile* getLibraryProfile() const override { return nullptr; }

    logic_model::BeamProfile section;
};

// A course: the library profile's section for its half part, and a record of
// the cuts.
class FakeCourse : public logic_model::ModelElement, public logic_model::LogCourse {
public:
    explicit FakeCourse(logic_model::Profile* p, int m = logic_model::Profile::kFullSection) : profile(p), mode(m)
    {
        resetUpdateState();
    }
    const logic_model::BeamProfile* getLogSection() const override
    {
        return profile ? profile->getBeamProfile(mode) : nullptr;
    }
    logic_model::Profile* getLogLibraryProfile() const override { return profile; }
    void cutGap(logic_model::CommonBeam* log, double offset, double width) override
    {
        cuts.push_back({log, {offset, width}});
    }

    logic_model::Profile* profile;
    int mode;
    std::vector<std::pair<logic_model::CommonBeam*, std::pair<double, double>>> cuts;
};

}  // namespace timber_test
