#pragma once
// A door, window or empty opening of a log wall. It only keeps where it sits in
// the wall's elevation, its outline and its kind; the wall checks that it fits
// and cuts it through the courses. Its frame is the translation
// (0, level, offset) in the wall frame, in which its contour's points are given.
#include <boost/serialization/export.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "model/core/model_element.h"
#include "model/core/serialization_support.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/embrasure_placement.h"

namespace logic_model {

class Embrasure : public ModelElement {
public:
    // Kinds, in the order of the opening dialog's choices.
    enum Kind : int {
        kWindow = 0,   // "Окно"
        kDoor = 1,     // "Дверь"
        kEmptyOpening = 2,  // "Пустой проем"
    };

    // The default contour at offset 0, level 0; an empty opening, orientation 0.
    explicit Embrasure(ModelElement* parent = nullptr);
    Embrasure(const Embrasure& other);
    // No parent; a copy of the contour; orientation 0.
    Embrasure(const EmbrasurePlacement& placement, const EmbrasureContour& contour, int kind);
    Embrasure& operator=(const Embrasure& other);
    ~Embrasure() override;

    math::geometry3D::Affine localTransform() const override;

    EmbrasurePlacement getPlacement() const { return placement; }
    // Replaces the whole placement inside an update bracket.
    void setPlacement(const EmbrasurePlacement& p);
    // (0, level, offset) in the wall frame.
    math::geometry3D::Point getPosition() const;
    // offset := p.z, level := p.y; the level no longer counts courses.
    void setPosition(const math::geometry3D::Point& p);

    double getOffset() const { return placement.offset; }
    double getLevel() const { return placement.level; }
    double getFarEdge() const { return placement.offset + contour.getWidth(); }
    double getTop() const { return placement.level + contour.getHeight(); }

    int getKind() const { return kind; }
    // Stored without a change report.
    void setKind(int k) { kind = k; }
    int getOrientation() const { return orientation; }
    // Stored without a change report.
    void setOrientation(int o) { orientation = o; }
    // The next mirror position of a window's or door's plan symbol; no change
    // report: the calling command refreshes the views.
    void flipOrientation();

    EmbrasureContour& getContour() { return contour; }
    const EmbrasureContour& getContour() const { return contour; }
    const ContourPoints& getContourPoints() const { return contour.getPoints(); }
    double getWidth() const { return contour.getWidth(); }
    double getHeight() const { return contour.getHeight(); }
    // Replaces the contour. Unless keepOffset, the offset moves by the change of
    // width so that the far edge stays where it was.
    void setContour(const EmbrasureContour& c, bool keepOffset);

    // The contour takes the row height of the wall's section as its course
    // scale and is rebuilt; an outline that cannot be rebuilt keeps its points.
    // Nothing without a wall section.
    void refitToRowHeight();
    // Width of the wall's section (the opening's depth through the wall); 0
    // without a wall section.
    double getDepth() const;

private:
    EmbrasureContour contour;
    EmbrasurePlacement placement;
    int kind = kEmptyOpening;
    // Which of the four mirror positions the plan symbol takes (0-3).
    int orientation = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("contour", contour);
        ar& boost::serialization::make_nvp("placement", placement);
        ar& boost::serialization::make_nvp("kind", kind);
        ar& boost::serialization::make_nvp("orientation", orientation);
    }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::Embrasure, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::Embrasure)
