#pragma once
// A frozen picture: clones of the primitives a 2D editor showed when a report
// was made, and the segments the report editor snaps to. Drawing reports and
// table cells hold one.
#include <vector>

#include <boost/serialization/export.hpp>

#include "geometry/values/affine2d.h"
#include "geometry/values/extent.h"
#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/serialization_support.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/segments_representation.h"

namespace logic_model {
namespace report {

class DrawSnap : public model_editor::SegmentsRespresentation {
public:
    DrawSnap() : cursor(primitives.begin()) {}
    DrawSnap(const DrawSnap& other) : SegmentsRespresentation(other) { *this = other; }
    DrawSnap& operator=(const DrawSnap& other);
    ~DrawSnap() override = default;

    // Everything that enters is a clone.
    void addPrimitive(const View2D::BaseObject2D& primitive);
    void addPrimitives(const View2D::PrimitiveList& list);
    // Moves the list's primitives in: one that only the list holds is taken as
    // it is (a clone of it would be the same picture), one held elsewhere too
    // is cloned as addPrimitives does. The list is left empty.
    void takePrimitives(View2D::PrimitiveList&& list);
    void appendPrimitivesTo(View2D::PrimitiveList& out) const;
    void transform(const math::geometry2D::Affine& affine);
    void clear();
    const View2D::PrimitiveList& getPrimitives() const { return primitives; }
    bool isEmpty() const { return primitives.empty(); }

    // The read cursor of the views that walk the snapshot.
    void rewind() { cursor = primitives.begin(); }
    void advance()
    {
        if (cursor != primitives.end())
            ++cursor;
    }
    bool atEnd() const { return cursor == primitives.end(); }
    boost::shared_ptr<View2D::BaseObject2D> current() const { return atEnd() ? nullptr : *cursor; }

    const std::vector<model_editor::Segment>& getSegmentList() const { return storedSegments(); }

    // The union of the primitives' extents; an empty snapshot still measures
    // (-500, 0)-(12000, 7000), so that its report gets a scale.
    math::Extent getExtent() const;

    void onBeforeSave(unsigned version);
    void onAfterLoad(unsigned version);

private:
    View2D::PrimitiveList primitives;
    View2D::PrimitiveList::iterator cursor;
    // Only between onBeforeSave and onAfterLoad: the segments, two points each.
    std::vector<math::geometry3D::Point> storedPoints;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const
    {
        auto* self = const_cast<DrawSnap*>(this);
        self->onBeforeSave(version);
        ar& boost::serialization::make_nvp("primitives", self->primitives);
        ar& boost::serialization::make_nvp("points", self->storedPoints);
        self->storedPoints.clear();
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        ar& boost::serialization::make_nvp("primitives", primitives);
        ar& boost::serialization::make_nvp("points", storedPoints);
        onAfterLoad(version);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::report::DrawSnap, 4)
BOOST_CLASS_EXPORT_KEY(logic_model::report::DrawSnap)
