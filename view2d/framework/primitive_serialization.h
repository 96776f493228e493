/*
 * Gives Boost.Serialization the fields of a colour, a text style and a rectangle. One function
 * serves both directions, since operator& writes to an output archive and reads from an input
 * archive. The order of the lines is therefore part of the stored format, and so are the names in
 * XML archives.
 */
#pragma once
// Field lists of the small value types that primitives carry, for the archives.
#include "geometry/values/align_rect.h"
#include "model/core/geometry_serialization.h"
#include "model/core/serialization_support.h"
#include "view2d/framework/color.h"
#include "view2d/framework/text_style.h"

namespace boost {
namespace serialization {

template <class Archive>
void serialize(Archive& ar, View2D::Color& c, const unsigned int /*version*/)
{
    ar& make_nvp("red", c.red);
    ar& make_nvp("green", c.green);
    ar& make_nvp("blue", c.blue);
    ar& make_nvp("alpha", c.alpha);
}

template <class Archive>
void serialize(Archive& ar, TextStyle& s, const unsigned int /*version*/)
{
    ar& make_nvp("face", s.face);
    ar& make_nvp("height", s.height);
    ar& make_nvp("bold", s.bold);
    ar& make_nvp("italic", s.italic);
    ar& make_nvp("underline", s.underline);
    ar& make_nvp("strikeOut", s.strikeOut);
}

template <class Archive>
void serialize(Archive& ar, math::AlignRect& r, const unsigned int /*version*/)
{
    ar& make_nvp("left", r.left);
    ar& make_nvp("right", r.right);
    ar& make_nvp("top", r.top);
    ar& make_nvp("bottom", r.bottom);
}

}  // namespace serialization
}  // namespace boost

// Colours and rectangles are stored without a class version or object tracking, which keeps them
// small; a later field could not be told apart by version.
BOOST_CLASS_IMPLEMENTATION(View2D::Color, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(View2D::Color, boost::serialization::track_never)
BOOST_CLASS_IMPLEMENTATION(math::AlignRect, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(math::AlignRect, boost::serialization::track_never)
