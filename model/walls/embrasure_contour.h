#pragma once
// The outline of an opening: a closed polygon in the opening's own elevation
// coordinates, built from the sizes of one of the parametric shapes or drawn
// freely. Points are (0, y, z): y up from the opening's bottom, z along the wall
// from its near edge; the first point is not repeated.
#include <memory>
#include <vector>

#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/serialization_support.h"
#include "model/walls/contour_param.h"
#include "model/walls/embrasure_contour_types.h"

namespace logic_model {

class EmbrasureContour {
public:
    using TypeList = std::vector<std::unique_ptr<EmbrasureContourType>>;

    // The rectangle shape with its two parameters at 0; no points, width,
    // height and scale 0.
    EmbrasureContour();
    EmbrasureContour(const EmbrasureContour&) = default;
    EmbrasureContour& operator=(const EmbrasureContour&) = default;
    ~EmbrasureContour() = default;

    // The program's shapes, created on first use; the index is the contour kind
    // and the last one is the free outline.
    static const TypeList& contourTypes();
    // The shape of a kind; null for a kind outside the list.
    static const EmbrasureContourType* contourType(int kind);

    const std::vector<contur_param>& getParams() const { return params; }
    int getParamCount() const { return static_cast<int>(params.size()); }
    const ContourPoints& getPoints() const { return points; }
    double getWidth() const { return width; }
    double getHeight() const { return height; }
    double getScale() const { return scale; }
    int getKind() const { return kind; }
    // Only stores the kind: the caller sets matching parameters and rebuilds.
    void setKind(int k) { kind = k; }

    // Builds the outline of the kind's shape from the parameters. False, and
    // nothing changes, when the parameters fail the shape's check or the kind
    // names no shape.
    bool rebuild();
    // The course scale, then rebuild's result.
    bool setScale(double s);
    // The new parameters when the outline builds from them; otherwise the old
    // ones stay with the old outline, and false.
    bool setParams(const std::vector<contur_param>& p);
    // Makes the contour a free outline of these points, unchecked.
    void setPoints(const ContourPoints& q);

private:
    void measure();

    std::vector<contur_param> params;
    ContourPoints points;
    double width = 0.0;   // extent of the points in z
    double height = 0.0;  // extent of the points in y
    double scale = 0.0;   // row height of the wall, for parameters counted in courses
    int kind = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("params", params);
        ar& boost::serialization::make_nvp("points", points);
        ar& boost::serialization::make_nvp("width", width);
        ar& boost::serialization::make_nvp("height", height);
        ar& boost::serialization::make_nvp("scale", scale);
        ar& boost::serialization::make_nvp("kind", kind);
    }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::EmbrasureContour, 0)
