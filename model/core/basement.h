#pragma once
// The foundation of a house: strip foundations (bands) and foundation slabs
// (plates), both held by value. The house embeds one basement and moves it up
// and down with setTransform; a change of any band or plate reaches the house
// as a change of the basement.
#include <list>
#include <vector>

#include <boost/serialization/export.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "geometry/polyhedra/polyhedron.h"
#include "model/core/basement_band.h"
#include "model/core/basement_plate.h"
#include "model/core/geometry_serialization.h"
#include "model/core/model_element.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class Basement : public ModelElement {
public:
    // A closed plan outline: points (u, v, 0) of the plan (model z, model x).
    using Contour = std::vector<math::geometry3D::Point>;
    // Outlines that belong together: those of one connected set of bands, or
    // the one outline of a plate.
    using ContourGroup = std::vector<Contour>;
    using ContourList = std::vector<ContourGroup>;

    explicit Basement(ModelElement* parent = nullptr);
    // The source's parent and copies of its elements; the transform is not
    // copied (the house sets it).
    Basement(const Basement& other);
    // Copies of the elements, the transform and the source's parent.
    Basement& operator=(const Basement& other);
    ~Basement() override;

    math::geometry3D::Affine localTransform() const override { return transform; }
    // Whatever child changed, the house hears of the basement.
    void onChildChanged(ModelElement* source) override;
    void relinkChildren() override;

    // No bracket, no report: only the house's elevation update sets it.
    void setTransform(const math::geometry3D::Affine& t) { transform = t; }

    unsigned getBandsCount() const { return static_cast<unsigned>(bands.size()); }
    unsigned getPlatesCount() const { return static_cast<unsigned>(plates.size()); }
    // 0-based; null outside the list.
    BasementBand* getBand(unsigned index);
    const BasementBand* getBand(unsigned index) const;
    BasementPlate* getPlate(unsigned index);
    const BasementPlate* getPlate(unsigned index) const;
    std::vector<BasementBand*> getBands();
    std::vector<BasementPlate*> getPlates();

    // Each in an update bracket on the basement.
    // A new band between two points of the basement's own frame.
    void addBand(const math::geometry3D::Point& start, const math::geometry3D::Point& end);
    void addBand(const BasementBand& band);
    // A copy of the band at that place of the band list (at the end beyond it).
    void insertBand(unsigned index, const BasementBand& band);
    // A new plate through the points (basement frame); the first becomes its origin.
    void addPlate(const std::vector<math::geometry3D::Point>& points);
    void addPlate(const BasementPlate& plate);
    // An element of another basement changes nothing.
    void removeBand(const BasementBand* band);
    void removePlate(const BasementPlate* plate);
    void clear();

    // Plan outlines: one group per connected set of bands (inner and outer
    // edges of their rings), then one group per plate, clockwise. Appends.
    void collectBandContours(ContourList& contours) const;
    void collectPlateContours(ContourList& contours) const;
    void collectContours(ContourList& contours) const;
    // No outline crosses itself (true for an empty basement).
    bool hasValidContours() const;
    // Every outline with the outlines inside it joined to it, extruded from
    // the foundation's bottom to its top (project settings).
    std::vector<math::geometry3D::Polyhedron> buildGeometry3D() const;

private:
    math::geometry3D::Affine transform;
    std::list<BasementBand> bands;
    std::list<BasementPlate> plates;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("transform", transform);
        ar& boost::serialization::make_nvp("bands", bands);
        ar& boost::serialization::make_nvp("plates", plates);
    }
    // The elements read are attached to the basement.
    void onAfterLoad(unsigned) { relinkChildren(); }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Basement)
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::Basement, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::Basement)
