#pragma once
// The foundation part: bands, plates and sill beams. Every change runs in one
// house update bracket, so one user action is one undo step; bands are kept
// valid (no outline crossing itself) after every change of theirs.
#include <list>
#include <optional>
#include <vector>

#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"
#include "mediator2d/editor_view_set.h"
#include "view2d/framework/view.h"

namespace logic_model {
class BasementBand;
class BasementPlate;
class SubstrateBeam;
}  // namespace logic_model

namespace View2D {

class Logic2DMediatorImpl;

// Two opposite plan corners: x1, x2, then y1, y2 (the tools order them).
struct BasementRect {
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
};

class BasementMediator {
public:
    using BandList = std::list<logic_model::BasementBand*>;
    using PlateList = std::list<logic_model::BasementPlate*>;
    using BeamList = std::list<logic_model::SubstrateBeam*>;

    static constexpr const char* kBadBandsMessage = "Неверная расстановка балок фундамента\nнекоторые балки удалены.";
    static constexpr const char* kBadLedgesMessage = "Установлены не верные параметры";
    static constexpr const char* kCannotRemoveMessage = "Невозможно удалить балку";

    explicit BasementMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    BasementMediator(const BasementMediator&) = delete;
    BasementMediator& operator=(const BasementMediator&) = delete;

    // Plan points; a tool's 3D point carries them in x and y.
    void addBand(const math::geometry2D::Point& start, const math::geometry2D::Point& end);
    // Four bands counter-clockwise around the rectangle.
    void addBandRect(const BasementRect& rect);
    // One band per consecutive pair; the polyline is not closed.
    void addBandPolyline(const std::vector<math::geometry2D::Point>& points);
    void addPlateRect(const BasementRect& rect);
    // Fewer than three points make no plate.
    void addPlatePolygon(const std::vector<math::geometry2D::Point>& points);
    // The ledge dialog; invalid ledges are put back with a message.
    void editBandLedges(logic_model::BasementBand* band);
    // A band whose removal would leave the foundation invalid stays, with a message.
    void deleteBands(const BandList& bands);
    void deletePlates(const PlateList& plates);
    void moveSelection(const BandList& bands, const PlateList& plates, const BeamList& beams,
                       const math::geometry2D::Vector& shift);
    void copySelection(const BandList& bands, const PlateList& plates, const BeamList& beams,
                       const math::geometry2D::Vector& shift);
    // Degrees about the plan centre.
    void rotateSelection(const BandList& bands, const PlateList& plates, const BeamList& beams,
                         const math::geometry2D::Point& centre, double angle);

    // Bands, plates, sill beams unless left out, then the whole foundation.
    void makeViews(model_editor::ViewList& views, bool withoutSubstrateBeams);
    void makeSubstrateBeamViews(model_editor::ViewList& views);
    // The axis grid in its foundation-plan variant, clear of the drawing's
    // extent when given (WallsMediator::makeAxisViews).
    void addAxisViews(model_editor::EditorViewSet& set, const std::optional<math::Extent>& drawing = std::nullopt);
    // Cubic millimetres: the outlines' area (holes subtracted) times the
    // project's foundation height.
    double getFoundationVolume() const;

    Logic2DMediatorImpl* const mediator;

private:
    void addBandUnbracketed(const math::geometry2D::Point& start, const math::geometry2D::Point& end);
};

}  // namespace View2D
