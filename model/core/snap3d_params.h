#pragma once

#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/kind_visibility.h"
#include "model/core/serialization_support.h"

#include <string>

namespace View3D {

// A named camera setting of the off-screen 3D scene: the project keeps a list of
// them as its named views, and every 3D picture of a report holds one.
struct Snap3DParams {
    enum ProjectionType { Perspective = 0, Orthographic = 1 };

    math::geometry3D::Point eye;     // camera position, world mm
    math::geometry3D::Point target;  // a point on the line of sight
    math::geometry3D::Vector up;
    std::string name;  // becomes the camera name and the report title
    int projectionType = Perspective;
    double orthoWidth = 0.0;
    double orthoHeight = 0.0;
    double fovy = 55.0;  // degrees
    double aspect = 0.75;
    double nearPlane = 100.0;
    double farPlane = 100000.0;
    int code = 4;  // every producer writes 4; it only takes part in equality
    KindVisibility visibility;

    Snap3DParams() : eye(0.0, 0.0, 0.0), target(0.0, 0.0, 0.0), up(0.0, 0.0, 0.0) {}

    // Points within the point tolerance, the up vector within the vector
    // tolerance, and only the projection values the projection type uses.
    bool operator==(const Snap3DParams& other) const;
    bool operator!=(const Snap3DParams& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("eye", eye);
        ar& make_nvp("target", target);
        ar& make_nvp("up", up);
        ar& make_nvp("name", name);
        ar& make_nvp("projectionType", projectionType);
        ar& make_nvp("orthoWidth", orthoWidth);
        ar& make_nvp("orthoHeight", orthoHeight);
        ar& make_nvp("fovy", fovy);
        ar& make_nvp("aspect", aspect);
        ar& make_nvp("near", nearPlane);
        ar& make_nvp("far", farPlane);
        ar& make_nvp("code", code);
        ar& make_nvp("visibility", visibility);
    }
};

}  // namespace View3D

BOOST_CLASS_VERSION(View3D::Snap3DParams, 0)
