#pragma once
// A rafter: a sloping member of a truss. Its section and library profile are
// those of its truss; outside a truss it has no section. Its guide line runs
// along the middle of its bottom face.
#include <vector>

#include <boost/serialization/export.hpp>

#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "model/walls/common_beam.h"

namespace logic_model {

class Truss;

class RoofBeam : public CommonBeam {
public:
    explicit RoofBeam(ModelElement* parent = nullptr);
    // Laid by a truss: both points raised by half the section's row height, the
    // rafter frame between them. The profile argument is not kept.
    RoofBeam(Truss* parent, Profile* profile, const math::geometry3D::Point& p1, const math::geometry3D::Point& p2);
    RoofBeam(const RoofBeam& other) = default;
    ~RoofBeam() override = default;

    // --- CommonBeam
    // The parent truss's section; null outside a truss.
    const BeamProfile* getBeamProfile() const override;
    math::geometry3D::Point getStartPoint() const override;
    math::geometry3D::Point getEndPoint() const override;
    // In an update bracket: the points taken into the parent's frame as the
    // ends of the guide line.
    void setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end) override;
    bool isEquivalentTo(const CommonBeam* other) const override;
    Profile* getLibraryProfile() const override;
    bool shearsSlantEnds() const override { return true; }
    int getKind() const override { return kRoofBeamKind; }
    std::unique_ptr<CommonBeam> clone() const override;

    void onAfterLoad(unsigned) {}

    // Side outline: first coordinate along the rafter, second up the section;
    // closed implicitly.
    std::vector<math::geometry2D::Point> getSideOutline() const;
    // Extent of the side outline (on the rafter's x = 0 face) in the parent's x and y.
    math::Extent getSideExtent() const;

    // Frame of a rafter from p1 to p2 with the section width w.
    static math::geometry3D::Affine rafterFrame(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2,
                                                double width);

private:
    const Truss* truss() const;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("CommonBeam", boost::serialization::base_object<CommonBeam>(*this));
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(RoofBeam)
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::RoofBeam, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::RoofBeam)
