#pragma once
// A level mark: the height of the second point over the first, drawn at the
// second point.
#include <boost/serialization/export.hpp>

#include "view2d/annotations/line_dimension.h"

namespace View2D {
namespace Service {

// Where a level mark stands against its point.
enum LevelMarkPosition : int {
    kMarkAboveLeft = 0,
    kMarkAboveRight = 1,
    kMarkBelowLeft = 2,
    kMarkBelowRight = 3,
};

class LevelDimension : public LineDimension {
public:
    explicit LevelDimension(bool userDefined);
    LevelDimension(const math::geometry2D::Point& first, const math::geometry2D::Point& second, int markPosition,
                   bool flag, bool userDefined);
    LevelDimension(const LevelDimension&) = default;
    LevelDimension& operator=(const LevelDimension&) = default;

    // second.y - first.y: negative below the first point.
    double getValue() const override;
    bool getFlag() const override { return flag_ != 0; }
    int getKind() const override { return kLevelDimension; }
    std::unique_ptr<Dimension> clone() const override;
    int getMarkPosition() const { return markPosition_; }

    // The text is recomputed whatever the version.
    void onAfterLoad(unsigned version);

private:
    int markPosition_ = kMarkAboveRight;
    unsigned char flag_ = 1;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("LineDimension", boost::serialization::base_object<LineDimension>(*this));
        ar& boost::serialization::make_nvp("markPosition", markPosition_);
        ar& boost::serialization::make_nvp("flag", flag_);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(LevelDimension)
};

}  // namespace Service
}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Service::LevelDimension, 2)
BOOST_CLASS_EXPORT_KEY(View2D::Service::LevelDimension)
TARVEL_SERVICE_OBJECT_LOADS_FROM_FLAG_CONSTRUCTOR(View2D::Service::LevelDimension)
