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

#include "view2d/framework/primitive_registration.h"
#include "view2d/framework/primitives.h"

BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Point2D)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Polyline2D)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Polygon2D)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Arc2D)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Label2D)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Grid2D)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Image2D)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Line2D)

namespace View2D {

void linkPrimitiveClasses() {}

}  // namespace View2D
