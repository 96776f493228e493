#pragma once
// A ready-made roof for a rectangular contour: from the four corners, its named
// parameters and an orientation flag it builds the roof's points and edges in
// the form Roof::setGeometry takes. Shapes work in model coordinates (plan in
// x-z, y up); the contour corners lie at y = 0, so a height is a y coordinate.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "geometry/values/point3d.h"
#include "geometry/skeleton/roof_edge.h"
#include "model/roof/roof_shape_param.h"

namespace logic_model {

// One piece of a subdivided length, as the dimension tools hand them over.
struct RoofSegment {
    double length = 0.0;
    int code = 0;
};

class RoofShape {
public:
    virtual ~RoofShape() = default;

    // Appends the roof's points and edges and returns true; false, with points
    // and edges as they were, when the parameters or the contour do not fit.
    // The contour may be reordered (and the single pitch raises corners in it).
    // alongLongestEdge chooses the edge the shape is laid along.
    virtual bool generate(bool alongLongestEdge) = 0;

    // Solves one missing piece of a subdivided total; shapes without
    // subdivided slopes answer length -1.
    virtual bool findMissingSegment(std::vector<RoofSegment> records, double& length, int& code,
                                    double total) const;

    ParameterMap& getParameters() { return parameters_; }
    const ParameterMap& getParameters() const { return parameters_; }
    // Replaces every parameter; the shape's own map is left as it is.
    void setParameters(const ParameterMap& parameters);

    void setContour(const std::vector<math::geometry3D::Point>& contour) { contour_ = contour; }
    const std::vector<math::geometry3D::Point>& getContour() const { return contour_; }

    std::vector<math::geometry3D::Point>& getPoints() { return points_; }
    std::vector<RoofEdge>& getEdges() { return edges_; }

    std::string getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

protected:
    // An edge of the contour from point b to point a (b precedes a).
    struct ContourEdge {
        double length = 0.0;
        int a = -1;
        int b = -1;
    };

    explicit RoofShape(std::string name) : name_(std::move(name)) {}

    // The program folder followed by "/images/" and the file name.
    static std::string picturePath(const char* file);

    // Shapes are laid out on exactly four corners.
    bool hasFourCorners() const { return contour_.size() == 4; }
    // Reverses the contour in place when its plan runs clockwise.
    void makeContourCounterClockwise();
    // The longest or shortest of the first three contour edges (the closing
    // one is not considered). Lengths within 1e-5 count as equal and the first
    // of equal edges wins; in the shortest search an edge followed by one of
    // equal length (a square) gives way to that next edge, so that on a square
    // the two orientations choose perpendicular edges.
    ContourEdge findContourEdge(bool longest) const;

    int next(int i) const { return (i + 1) % static_cast<int>(contour_.size()); }
    int prev(int i) const
    {
        const int n = static_cast<int>(contour_.size());
        return (i + n - 1) % n;
    }
    const math::geometry3D::Point& corner(int i) const { return contour_[static_cast<std::size_t>(i)]; }

    // Appends the contour in order with afterA right after corner a and afterB
    // right after corner b; returns the index the first point of afterB got.
    // Index 1 tells that the chosen edge is the first contour edge.
    int appendContour(int a, const std::vector<math::geometry3D::Point>& afterA, int b,
                      const std::vector<math::geometry3D::Point>& afterB);
    void appendEdges(const std::vector<std::pair<int, int>>& edges);
    void appendEdge(int first, int second) { edges_.emplace_back(first, second); }

    std::vector<math::geometry3D::Point> contour_;

private:
    ParameterMap parameters_;
    std::string name_;
    std::vector<math::geometry3D::Point> points_;
    std::vector<RoofEdge> edges_;
};

// Plan length of the side from p to q (heights ignored).
double planDistance(const math::geometry3D::Point& p, const math::geometry3D::Point& q);

// True for a rectangle whose sides run along the model x and z axes: exactly
// four corners (a repeated closing point is skipped), and at each one side
// runs along x and the other along z, the other coordinate within 1e-5.
bool isRectangularContour(std::vector<math::geometry3D::Point> contour);

// One fresh shape of each kind, in the order the dialog lists them:
// single-pitch, hip, gable, half-hip, mansard.
void makeRoofShapeCatalogue(std::vector<std::shared_ptr<RoofShape>>& catalogue);

}  // namespace logic_model
