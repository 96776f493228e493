#pragma once
// One roof of the house: a graph of points joined by edges in the roof's own
// frame (x and y the plan, z the height), the surfaces derived from that
// graph, and the trusses, ridge beams and valley beams generated on it, which
// the roof owns.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/serialization/export.hpp>
#include <boost/serialization/unique_ptr.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/skeleton/roof_edge.h"
#include "geometry/values/vector3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/model_element.h"
#include "model/core/serialization_support.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof_point.h"
#include "model/roof/roof_surface.h"
#include "model/roof/truss.h"
#include "model/roof/truss_fill_report.h"

namespace logic_model {

class ProfileLibrary;
class House;
class TrussBearings;

class Roof : public ModelElement {
public:
    // The message shown when no roof can be built from a contour.
    static const char* const kNoRoofMessage;

    // Named "Не установлено", base height 0, no geometry; the frame takes roof
    // (x, y, z) to the parent's (y, z, x).
    explicit Roof(ModelElement* parent = nullptr);
    // Points, edges, surfaces, frame, base height and name; clones of the
    // trusses, then the valley beams, then the ridge beams, each owned by the copy.
    Roof(const Roof& other);
    Roof& operator=(const Roof& other);
    ~Roof() override;

    // --- ModelElement
    math::geometry3D::Affine localTransform() const override { return frame_; }
    // Makes the roof the parent of every truss, ridge beam and valley beam.
    void relinkChildren() override;

    void onAfterLoad(unsigned version);

    // --- Name, frame and levels
    std::string getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    void setFrame(const math::geometry3D::Affine& frame) { frame_ = frame; }
    double getBaseHeight() const { return baseHeight_; }
    void setBaseHeight(double h) { baseHeight_ = h; }
    // World height h as the roof's base height, and back.
    void setBaseLevel(double h);
    double getBaseLevel() const;

    // --- Conversions through the global transform
    math::geometry3D::Point worldToRoof(const math::geometry3D::Point& p) const;
    math::geometry3D::Point roofToWorld(const math::geometry3D::Point& p) const;
    // A vector standing for a position, taken from world to roof coordinates
    // (and back), measured from the respective origin.
    math::geometry3D::Vector worldPositionToRoof(const math::geometry3D::Vector& v) const;
    math::geometry3D::Vector roofPositionToWorld(const math::geometry3D::Vector& v) const;

    // --- Points, edges and surfaces (indices below the respective count)
    int getPointCount() const { return static_cast<int>(points_.size()); }
    const RoofPoint& getPoint(int i) const { return points_[i]; }
    math::geometry3D::Point getWorldPoint(int i) const;
    const std::vector<RoofPoint>& getPoints() const { return points_; }
    int getEdgeCount() const { return static_cast<int>(edges_.size()); }
    const RoofEdge& getEdge(int i) const { return edges_[i]; }
    const std::vector<RoofEdge>& getEdges() const { return edges_; }
    unsigned getSurfaceCount() const { return static_cast<unsigned>(surfaces_.size()); }
    const RoofSurface& getSurface(int i) const { return surfaces_[i]; }
    const std::vector<RoofSurface>& getSurfaces() const { return surfaces_; }

    // --- Ranges
    // Lowest and highest z of the points; the base height twice without points.
    void getHeightRange(double& lowest, double& highest) const;
    void getWorldHeightRange(double& lowest, double& highest) const;
    // Plan box of the points with the height range, lowest to highest; the zero
    // extent without points.
    math::Extent getExtent() const;

    // --- Geometry as a whole
    // Removes points, edges, surfaces and every child.
    void clear();
    // Clears, stores the points (z measured from the base height) and edges,
    // and derives the surfaces.
    void setGeometry(std::vector<math::geometry3D::Point> points, std::vector<RoofEdge> edges);
    // Raises the points and trusses by the world offset dh, the beams by dh
    // truncated to whole millimetres.
    void shiftHeight(double dh);

    // --- Children
    std::vector<Truss*> getTrusses() const;
    std::vector<RidgeBeam*> getRidgeBeams() const;
    std::vector<EndaBeam*> getEndaBeams() const;
    int getRidgeBeamCount() const { return static_cast<int>(ridgeBeams_.size()); }
    int getEndaBeamCount() const { return static_cast<int>(endaBeams_.size()); }
    void removeTruss(const Truss* truss);
    bool removeRidgeBeam(const RidgeBeam* beam);
    bool removeEndaBeam(const EndaBeam* beam);
    // Deletes the ridge and valley beams; the trusses stay.
    void removeAllBeams();
    // Ownership passes to the roof, which becomes the parent.
    void appendTruss(std::unique_ptr<Truss> truss);
    void appendRidgeBeam(std::unique_ptr<RidgeBeam> beam);
    void appendEndaBeam(std::unique_ptr<EndaBeam> beam);
    void updateTrusses();
    // Every child takes the profile at the position in newLibrary that
    // oldLibrary gives for its current one.
    void relinkProfiles(const ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary);
    // After a load: every child links to the profile of library at the place
    // its archive named.
    void resolveProfileLinks(const ProfileLibrary& library);
    // Row height of the first truss's section, else of the first valley beam's;
    // 0 with neither.
    double getRafterProfileSize() const;

    // --- Ridge and valley beams
    // The active profile of the given kind in the library of the house that
    // owns the roof; null without one.
    Profile* activeProfile(int kind) const;
    void addEndaBeam(int edgeIndex);
    void addRidgeBeam(math::geometry3D::Point p, math::geometry3D::Point q);
    // One ridge beam per run of selected edges continuing each other in a line.
    void addRidgeBeams(std::vector<int> edgeIndices);
    void extendRidgeRun(math::geometry3D::Point& a, math::geometry3D::Point& b, const std::vector<int>& selection,
                        std::vector<bool>& used) const;

    // --- Surfaces and slopes
    // False (out untouched) for an empty edge vector.
    bool deriveSurfaces(const std::vector<RoofEdge>& edges, std::vector<RoofSurface>& out) const;
    void setSurfaces(const std::vector<RoofSurface>& surfaces);
    void rebuildSurfaces();
    void getSurfacePointIndices(int s, std::vector<int>& out) const;
    void getSurfacePoints(int s, std::vector<math::geometry3D::Point>& out) const;
    void getSurfaceWorldOutline(int s, std::vector<math::geometry3D::Point>& out) const;
    bool isSurfacePlanar(int s) const;
    double getSurfaceSlope(int s) const;
    double getSurfaceLocalHeightAt(int s, const math::geometry2D::Point& p) const;
    double getSurfaceHeightAt(int s, const math::geometry3D::Point& world) const;
    void getSurfacePlane(int s, math::geometry3D::Vector& normal, double& d) const;
    void setSurfaceSlope(const math::geometry3D::Point& p0, const math::geometry3D::Vector& v, double angle, int s);
    void setSurfaceSlopeAtEdge(const math::geometry3D::Point& p, const math::geometry3D::Point& q, double angle,
                               int s);
    // The surface count when no surface holds both points.
    int findSurfaceWithPoints(int a, int b) const;
    void getSurfacesAtPoint(int a, std::vector<int>& out) const;
    void getNeighbourSurfaces(int s, std::vector<int>& out) const;
    void getSharedEdgesWithNeighbours(int s, std::vector<int>& surfacesOut,
                                      std::vector<std::vector<int>>& positionsOut) const;

    // --- Editing the graph (plan matching within 1.0)
    // The point count when no point matches.
    int findPoint(const math::geometry3D::Point& p) const;
    int findWorldPoint(const math::geometry3D::Point& world) const;
    bool isPointFree(const math::geometry3D::Point& p) const;
    // The matching point, a new point at the base height, or the point count
    // when p lies inside an edge.
    int addPoint(const math::geometry3D::Point& p);
    bool isEdgeAbsent(const RoofEdge& e) const;
    bool isEdgeAbsent(int a, int b) const { return isEdgeAbsent(RoofEdge(a, b)); }
    bool isSegmentFree(const math::geometry3D::Point& p, const math::geometry3D::Point& q) const;
    bool canAddEdge(const RoofEdge& e, std::vector<RoofSurface>& out) const;
    bool addEdge(int a, int b);
    bool removeEdge(int i);
    void getEdgesAtPoint(int a, std::vector<int>& out) const;
    void renumberEdgesAfterPointRemoval(int a);
    void setPointHeight(int i, double z);
    void setPointWorldHeight(int i, double h);

    // --- Contours, point removal and moves
    bool addContour(const std::vector<math::geometry3D::Point>& world);
    // Edges added before a refused segment stay; the result is then false.
    bool insertContour(const std::vector<math::geometry3D::Point>& points);
    bool attachContourEnds(const std::vector<math::geometry3D::Point>& points);
    bool splitEdgeAtPoint(const math::geometry3D::Point& p);
    bool removePoint(int i);
    void removeEdgesAtPoint(int i);
    bool canMovePoint(int i, const math::geometry3D::Point& p);
    void movePoint(int i, const math::geometry3D::Point& p);
    void placePoint(int i, bool onSurface, math::geometry3D::Point p, int s);
    void placeWorldPoint(int i, bool onSurface, const math::geometry3D::Point& world);

    // --- Automatic roof
    void createAutoRoof(const std::vector<math::geometry3D::Point>& contour, double angle);
    void buildFromContour(const std::vector<math::geometry2D::Point>& contour, double angle);

    // ===== Truss fills, overhangs and covering outlines (begin) =====
    // The message shown when an overhang would leave a surface out of plane.
    static const char* const kNoOverhangMessage;

    // One truss per run of points of each cut section of sections (roof
    // coordinates): points several surfaces share become joints, a gap ends a
    // run. A run shorter than the rafters are high makes no truss; one whose
    // apex would run a member past its cuts' reach is parted at the apex.
    // The trusses link the rafter profile of the owning house. others
    // (the same cuts over further surfaces) does not change the result.
    void createTrusses(std::vector<std::vector<math::geometry3D::Point>> sections,
                       std::vector<std::vector<math::geometry3D::Point>> others);
    // Rows of trusses over the chosen surfaces between the plan points: cuts
    // perpendicular to the edge's line, cuts along the edge's line aimed at the
    // pivot, and half-lines around the pivot (step and offsets in degrees).
    // No chosen surface places nothing; one given point places one truss at
    // it, whatever the step and the offsets. A cut takes nothing of a sloped
    // surface it runs along (a rafter follows its face's fall, never its level
    // line): over a hip end a row's trusses are pairs of jacks up to the hips.
    // A row across an eave then frames from its own eave each chosen surface
    // its cuts ran along, or whose rafters bore on nothing (a hip end, the
    // slant of a bay). A fill keeps
    // only the trusses that bear at both ends (leaveOutTrussesWithoutBearing)
    // and reports where it left the others out and which chosen surfaces it
    // left without a rafter.
    TrussFillReport fillTrussesPerpendicular(int edge, std::vector<int> surfaces, double step,
                                             double offsetFromStart, double offsetFromEnd,
                                             std::vector<math::geometry2D::Point> points);
    TrussFillReport fillTrussesAlong(int edge, math::geometry2D::Point pivot, std::vector<int> surfaces, double step,
                                     double offsetFromStart, double offsetFromEnd,
                                     std::vector<math::geometry2D::Point> points);
    TrussFillReport fillTrussesRadial(math::geometry2D::Point pivot, std::vector<int> surfaces, double step,
                                      double offsetFromStart, double offsetFromEnd,
                                      std::vector<math::geometry2D::Point> points);
    // Removes the trusses from index `first` on that do not bear at both ends
    // on the walls and columns of the house the roof stands in, or on its
    // ridge, hip and valley lines (roof_truss_bearing.h); for each, in order,
    // the plan point (world plan coordinates) of an end that bears on nothing.
    // A roof standing in no house has nothing to judge by and keeps them all.
    // A lower end in a valley that stands, where no valley beam runs, bears
    // on the valley beam the fill places there (one for the valley's whole edge).
    std::vector<math::geometry2D::Point> leaveOutTrussesWithoutBearing(std::size_t first);
    // Whether the surface's line of steepest slope lies in the vertical plane
    // along d (the position does not matter).
    bool isSurfaceAcrossCut(int s, const math::geometry3D::Vector& d, const math::geometry3D::Point& position) const;

    // Pushes an edge of the outer boundary outward in the plan by length; the
    // surfaces grow down to it. A result out of plane is undone with a message.
    void addOverhang(int edge, double length);
    // Moves point (an end of edge) so that the edge moves out by shift, and
    // goes on along the boundary; true when the walk came back to stop.
    bool extendOverhangFromPoint(int edge, int point, math::geometry2D::Point reference, double shift, int stop);

    // World polygons of the covering: every surface lifted by thickness at
    // right angles to it, neighbours trimmed to the lines where they meet.
    void getRaisedSurfaceOutlines(double thickness, std::vector<std::vector<math::geometry3D::Point>>& outlines) const;
    // One world polygon per surface, counter-clockwise seen from above, on top
    // of the rafters when the roof has trusses.
    void getSurfacePolygonsForReport(std::vector<std::vector<math::geometry3D::Point>>& polygons) const;
    // ===== Truss fills, overhangs and covering outlines (end) =====

private:
    // The chosen surfaces that hold no member of the trusses from index
    // `first` on: a member lies in a surface when its middle does.
    std::vector<int> surfacesWithoutMembers(const std::vector<int>& surfaces, std::size_t first) const;
    // Jacks `step` apart over the surface, square to its eave (its longest
    // level edge at its lowest height); false when it has none.
    bool frameFromOwnEave(int surface, double step);
    // The end of every fill: the trusses from index `first` on that bear on
    // nothing left out; for a row across an eave (frameBare), the chosen
    // surfaces left bare that its cuts ran along (crossedAlong) or whose
    // rafters bore on nothing framed from their own eaves; what stayed bare
    // named.
    // crossed: the chosen surfaces its cuts crossed in at least two points.
    // row, for a row square to a plan direction: where its cuts crossed
    // each chosen surface.
    struct RowCuts;
    TrussFillReport finishFill(std::size_t first, const std::vector<int>& surfaces, double step, bool frameBare,
                               const std::vector<int>& crossedAlong, const std::vector<int>& crossed,
                               const RowCuts* row = nullptr);
    // Members square to the row, a step apart and in line with it, over the
    // parts of the surfaces it crossed that run on past their eaves' ends
    // farther than a step and a half from its members there (a wing's faces
    // running on over the block to where its valleys meet); leaveOut takes
    // out those from an index on that bear on nothing. The surfaces whose
    // parts stayed bare, each with a point (roof coordinates) in such a part.
    std::vector<std::pair<int, math::geometry3D::Point>> frameBeyondRow(
        const RowCuts& row, const std::vector<int>& crossed, std::size_t first, double step,
        const std::function<std::vector<math::geometry2D::Point>(std::size_t)>& leaveOut);
    // The same with the bearings found once; the valleys whose beam the kept
    // trusses need are added to valleysToBeam.
    std::vector<math::geometry2D::Point> leaveOutTrussesWithoutBearing(std::size_t first,
                                                                       const TrussBearings& bearings,
                                                                       std::vector<int>& valleysToBeam);
    // A valley beam along each of the edges (each once), of the house's
    // active valley profile, else of the library's own.
    void placeValleyBeams(std::vector<int> valleys);
    // A valley beam of the profile (none for null) along the edge.
    void appendEndaBeam(int edgeIndex, Profile* profile);
    // The house the roof stands in; null for none.
    const House* owningHouse() const;
    // The radial fill's trusses, all kept.
    void placeTrussesRadially(const math::geometry2D::Point& pivot, const std::vector<int>& surfaces, double step,
                              double offsetFromStart, double offsetFromEnd,
                              const std::vector<math::geometry2D::Point>& points);
    // Splits edge index e at p (a new point at the base height), keeping the
    // edges' directions.
    void splitEdge(int e, const math::geometry3D::Point& p);
    // First edge on which p lies: its foot on the edge's line within tolerance
    // of p in the plan, and p projecting onto the segment; -1 for none.
    int findEdgeUnder(const math::geometry3D::Point& p, double tolerance) const;
    void copyGeometryFrom(const Roof& other);
    void deleteChildren();

    std::string name_;
    double baseHeight_ = 0.0;
    std::vector<RoofPoint> points_;
    std::vector<RoofEdge> edges_;
    std::vector<RoofSurface> surfaces_;
    math::geometry3D::Affine frame_;
    std::vector<std::unique_ptr<Truss>> trusses_;
    std::vector<std::unique_ptr<RidgeBeam>> ridgeBeams_;
    std::vector<std::unique_ptr<EndaBeam>> endaBeams_;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("name", name_);
        ar& boost::serialization::make_nvp("baseHeight", baseHeight_);
        ar& boost::serialization::make_nvp("points", points_);
        ar& boost::serialization::make_nvp("edges", edges_);
        ar& boost::serialization::make_nvp("surfaces", surfaces_);
        ar& boost::serialization::make_nvp("frame", frame_);
        ar& boost::serialization::make_nvp("trusses", trusses_);
        ar& boost::serialization::make_nvp("ridgeBeams", ridgeBeams_);
        ar& boost::serialization::make_nvp("endaBeams", endaBeams_);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Roof)
};

// An angle folded into 0..90: above 180 it becomes 360 minus it, then above 90
// 180 minus that.
double foldAngle(double angle);
// Whether some entry equals the value.
bool containsIndex(std::vector<int> values, int value);
// A run a-b of collinear points and a new piece c-d: a-b becomes the farthest
// pair of one old and one new end, the old end first; ties leave it as it is.
void mergeCollinearSpan(math::geometry3D::Point& a, math::geometry3D::Point& b, const math::geometry3D::Point& c,
                        const math::geometry3D::Point& d);

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::Roof, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::Roof)
