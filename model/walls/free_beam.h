#pragma once
// A piece of a staircase: a member of its own section, not linked to the
// profile library, laid along the line between its guide points, sloping with
// it. The guide line is the section's centre.
#include <utility>

#include <boost/serialization/export.hpp>

#include "geometry/values/point3d.h"
#include "model/core/serialization_support.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"

namespace logic_model {

class FreeBeam : public CommonBeam {
public:
    // No parent, no length, the default section.
    FreeBeam() = default;
    FreeBeam(const FreeBeam& other) = default;
    FreeBeam& operator=(const FreeBeam& other) = default;
    ~FreeBeam() override;

    void setSection(BeamProfile s) { section = std::move(s); }

    // --- CommonBeam
    const BeamProfile* getBeamProfile() const override { return &section; }
    // Lays the beam from start to end, both in the parent's coordinates; no
    // update bracket (the staircase builds its pieces in one).
    void setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end) override;
    bool isEquivalentTo(const CommonBeam*) const override { return true; }
    Profile* getLibraryProfile() const override { return nullptr; }

private:
    BeamProfile section;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("CommonBeam", boost::serialization::base_object<CommonBeam>(*this));
        ar& boost::serialization::make_nvp("section", section);
    }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::FreeBeam, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::FreeBeam)
