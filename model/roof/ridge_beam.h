#pragma once
// A ridge beam: runs under a ridge line of the roof, its guide line the top
// centre of its section.
#include <boost/serialization/export.hpp>

#include "model/roof/roof_edge_beam.h"

namespace logic_model {

class RidgeBeam : public RoofEdgeBeam {
public:
    explicit RidgeBeam(ModelElement* parent = nullptr);
    RidgeBeam(const RidgeBeam& other);
    ~RidgeBeam() override;

    math::geometry3D::Point getStartPoint() const override;
    math::geometry3D::Point getEndPoint() const override;
    // In an update bracket: from the point with the larger world x (the smaller
    // world z when the beam runs more along world z), in the roof's coordinates.
    void setGuidePoints(const math::geometry3D::Point& l, const math::geometry3D::Point& r) override;
    bool isEquivalentTo(const CommonBeam* other) const override;
    int getKind() const override { return kRidgeBeamKind; }
    std::unique_ptr<CommonBeam> clone() const override;

    // Move the start (end) point by d in the direction from start to end.
    void shiftStartAlongAxis(double d);
    void shiftEndAlongAxis(double d);

    void onAfterLoad(unsigned) { leaveProfileAfterLoad(); }

protected:
    void moveLink(Profile* next) override;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("RoofEdgeBeam", boost::serialization::base_object<RoofEdgeBeam>(*this));
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(RidgeBeam)
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::RidgeBeam, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::RidgeBeam)
