#pragma once
// A sill beam of the foundation: a member of its own section, not linked to the
// profile library, lying level. Its guide line runs along the middle of its top
// face, so the section hangs below the line it is laid on.
#include <utility>

#include <boost/serialization/export.hpp>

#include "geometry/values/point3d.h"
#include "model/core/serialization_support.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"

namespace logic_model {

class SubstrateBeam : public CommonBeam {
public:
    // No parent, no length, the default section.
    SubstrateBeam() = default;
    SubstrateBeam(const SubstrateBeam& other) = default;
    SubstrateBeam& operator=(const SubstrateBeam& other) = default;
    ~SubstrateBeam() override;

    void setSection(BeamProfile s) { section = std::move(s); }

    // --- CommonBeam
    const BeamProfile* getBeamProfile() const override { return &section; }
    // The middle of the top face at both ends: (w/2, h, 0) and (w/2, h, length).
    math::geometry3D::Point getStartPoint() const override;
    math::geometry3D::Point getEndPoint() const override;
    // Lays the beam level from start, turned in plan towards end, both in the
    // parent's coordinates; no update bracket.
    void setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end) override;
    bool isEquivalentTo(const CommonBeam*) const override { return true; }
    Profile* getLibraryProfile() const override { return nullptr; }

    // Lays the beam from start in the direction of through, ending extension
    // beyond it (a negative extension ends it before). False, and the beam
    // stays, when through equals start: there is no direction to lay it in.
    bool placeAlong(const math::geometry3D::Point& start, const math::geometry3D::Point& through, double extension);

private:
    math::geometry3D::Point topPoint(double z) const;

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

BOOST_CLASS_VERSION(logic_model::SubstrateBeam, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::SubstrateBeam)
