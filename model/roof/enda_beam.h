#pragma once
// A valley beam: runs along a valley or hip line of the roof, its guide line
// the bottom centre of its section.
#include <boost/serialization/export.hpp>

#include "model/roof/roof_edge_beam.h"

namespace logic_model {

class EndaBeam : public RoofEdgeBeam {
public:
    explicit EndaBeam(ModelElement* parent = nullptr);
    EndaBeam(const EndaBeam& other);
    ~EndaBeam() override;

    math::geometry3D::Point getStartPoint() const override;
    math::geometry3D::Point getEndPoint() const override;
    // In an update bracket: from the point with the smaller world x (z when the
    // beam runs more along world z), in the roof's coordinates.
    void setGuidePoints(const math::geometry3D::Point& l, const math::geometry3D::Point& r) override;
    bool isEquivalentTo(const CommonBeam* other) const override;
    bool shearsSlantEnds() const override { return true; }
    int getKind() const override { return kEndaBeamKind; }
    std::unique_ptr<CommonBeam> clone() const override;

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
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(EndaBeam)
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::EndaBeam, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::EndaBeam)
