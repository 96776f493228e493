// Classes stored through a pointer to their base need their export registered
// for every archive class, so the archive headers come first: Boost's own
// (binary ones too: projects are written in binary) and the program's checked
// readers.
#include "platform/serialization/checked_iarchive.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/export.hpp>

#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/annotation_registration.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/line_dimension.h"
#include "view2d/annotations/slab_level.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/vert_scale.h"

BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::LineDimension)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::ThreePointsDimension)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::LevelDimension)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::AngleDimension)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::SlopeDirectionDimension)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::Axis)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::SlabLevel)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::VertScale)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::TextLabel)

namespace View2D {

void linkAnnotationClasses() {}

}  // namespace View2D
