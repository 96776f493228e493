/*
 * Turns plan edits of the foundation into changes of the current house's basement, builds the
 * views that show it and reckons its volume. Plan points become model points on the way in, and an
 * edit opens one update bracket around its steps. Adding, copying or deleting a band and setting
 * its ledges are done first and judged afterwards: the foundation is asked whether its contours
 * still hold, and a bad change is taken back before the bracket closes. Moves and turns share one
 * path that carries the selection by an affine transform. The basement is fetched from the current
 * house in each call and not kept.
 */
#include "mediator2d/foundation/basement_mediator.h"

#include <boost/make_shared.hpp>

#include "geometry/polygons/contour_nesting.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/values/affine3d.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/plan_moves.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/basement.h"
#include "model/core/basement_band.h"
#include "model/core/basement_plate.h"
#include "model/core/house.h"
#include "model/core/project_params.h"
#include "model/core/update_guard.h"
#include "model/walls/substrate_beam.h"
#include "platform/surface/notify_user.h"
#include "view2d/elements/foundation/band_view.h"
#include "view2d/elements/foundation/basement_plate_view.h"
#include "view2d/elements/foundation/basement_view.h"
#include "view2d/elements/foundation/substrate_beam_view.h"

namespace View2D {

namespace {

using math::geometry2D::Point;
using Point3 = math::geometry3D::Point;

logic_model::Basement& basement() { return logic_model::currentHouse()->getBasement(); }

// The corners follow the edge, (x1, y1), (x1, y2), (x2, y2), (x2, y1); swapping two neighbours
// would make the outline cross itself. The first corner is not repeated at the end.
std::vector<Point3> rectOutline(const BasementRect& r)
{
    return {Logic2DMediatorImpl::toModelPoint(Point(r.x1, r.y1)), Logic2DMediatorImpl::toModelPoint(Point(r.x1, r.y2)),
            Logic2DMediatorImpl::toModelPoint(Point(r.x2, r.y2)), Logic2DMediatorImpl::toModelPoint(Point(r.x2, r.y1))};
}

// Clears before it reads the points, so they must be a list of their own and not the plate's.
// transformedOutline returns such a list.
void setOutline(logic_model::BasementPlate& plate, const std::vector<Point3>& points)
{
    plate.clearPoints();
    for (const Point3& p : points)
        plate.addPoint(p);
}

// Starts from the plate's transformed points and applies m on top of them. The plate itself is not
// changed, which lets copySelection use the original as its source.
std::vector<Point3> transformedOutline(const logic_model::BasementPlate& plate, const math::geometry3D::Affine& m)
{
    std::vector<Point3> points;
    plate.getTransformedPoints(points);
    for (Point3& p : points)
        p = p * m;
    return points;
}

// Asked before a bracket is opened, so that an empty selection leaves no undo step.
bool emptySelection(const BasementMediator::BandList& bands, const BasementMediator::PlateList& plates,
                    const BasementMediator::BeamList& beams)
{
    return bands.empty() && plates.empty() && beams.empty();
}

// The selected bands, plates and sill beams carried by the transform, in one
// update bracket; nothing for an empty selection.
void transformSelection(const BasementMediator::BandList& bands, const BasementMediator::PlateList& plates,
                        const BasementMediator::BeamList& beams, const math::geometry3D::Affine& m)
{
    if (emptySelection(bands, plates, beams))
        return;
    logic_model::HouseUpdateGuard bracket;
    for (logic_model::BasementBand* band : bands)
        moveGuided(*band, m);
    for (logic_model::BasementPlate* plate : plates)
        setOutline(*plate, transformedOutline(*plate, m));
    for (logic_model::SubstrateBeam* beam : beams)
        moveGuided(*beam, m);
}

}  // namespace

// The caller must hold the bracket. The house may decline the band, as it does for two equal
// points, and the unchanged count is how that is noticed: there is then nothing to judge and
// nothing to report.
void BasementMediator::addBandUnbracketed(const Point& start, const Point& end)
{
    logic_model::House& house = *logic_model::currentHouse();
    const unsigned before = house.getBasement().getBandsCount();
    house.addBasementBand(Logic2DMediatorImpl::toModelPoint(start), Logic2DMediatorImpl::toModelPoint(end));
    logic_model::Basement& foundation = house.getBasement();
    if (foundation.getBandsCount() == before || foundation.hasValidContours())
        return;
    // Relies on the new band being the last one. It goes by index because the house's add call is
    // not asked for the band it made.
    foundation.removeBand(foundation.getBand(foundation.getBandsCount() - 1));
    NotifyUser::Message(kBadBandsMessage, MessageType::Ok);
}

void BasementMediator::addBand(const Point& start, const Point& end)
{
    logic_model::HouseUpdateGuard bracket;
    addBandUnbracketed(start, end);
}

// For {0, 6000, 0, 9000} the bands run (0,9000)-(0,0), (6000,9000)-(0,9000), (0,0)-(6000,0) and
// (6000,0)-(6000,9000). Each is judged against what stands at that moment, so one side can be
// dropped with its message while the others stay.
void BasementMediator::addBandRect(const BasementRect& r)
{
    logic_model::HouseUpdateGuard bracket;
    addBandUnbracketed(Point(r.x1, r.y2), Point(r.x1, r.y1));
    addBandUnbracketed(Point(r.x2, r.y2), Point(r.x1, r.y2));
    addBandUnbracketed(Point(r.x1, r.y1), Point(r.x2, r.y1));
    addBandUnbracketed(Point(r.x2, r.y1), Point(r.x2, r.y2));
}

// n points make n - 1 bands. A dropped band leaves a gap and the next one still starts at its own
// point. Fewer than two points return before the bracket, so no undo step appears.
void BasementMediator::addBandPolyline(const std::vector<Point>& points)
{
    if (points.size() < 2)
        return;
    logic_model::HouseUpdateGuard bracket;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        addBandUnbracketed(points[i], points[i + 1]);
}

void BasementMediator::addPlateRect(const BasementRect& rect)
{
    logic_model::HouseUpdateGuard bracket;
    basement().addPlate(rectOutline(rect));
}

void BasementMediator::addPlatePolygon(const std::vector<Point>& points)
{
    if (points.size() < 3)
        return;
    std::vector<Point3> outline;
    Logic2DMediatorImpl::toModelPoints(points.begin(), points.end(), outline);
    logic_model::HouseUpdateGuard bracket;
    basement().addPlate(outline);
}

// In the request side1 is the right width and side2 the left one, while setWidths takes the left
// first; hence the crossed order below. Answers of 300 and 100 become setWidths(100, 300).
void BasementMediator::editBandLedges(logic_model::BasementBand* band)
{
    if (!band)
        return;
    BandLedgesRequest request;
    request.side1 = band->getRightWidth();
    request.side2 = band->getLeftWidth();
    // The dialog runs before the bracket opens, so cancelling leaves no undo step and no update is
    // held open while the user decides.
    if (!mediatorDialogs().editBandLedges(request))
        return;
    logic_model::HouseUpdateGuard bracket;
    const double old1 = band->getRightWidth();
    const double old2 = band->getLeftWidth();
    band->setWidths(request.side2, request.side1);
    if (!basement().hasValidContours()) {
        band->setWidths(old2, old1);
        NotifyUser::Message(kBadLedgesMessage, MessageType::Ok);
    }
}

// Bands are taken one after another, each judged against the foundation its predecessors left, so
// the order of the list can decide which one is refused.
void BasementMediator::deleteBands(const BandList& bands)
{
    if (bands.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    logic_model::Basement& foundation = basement();
    for (logic_model::BasementBand* band : bands) {
        // Looks the band up by address. A pointer that is not in the foundation is skipped without
        // being dereferenced, and the index found is the place to put a refused band back.
        unsigned index = 0;
        while (index < foundation.getBandsCount() && foundation.getBand(index) != band)
            ++index;
        if (index == foundation.getBandsCount())
            continue;
        // The band as the user left it, ledges included, to put back in its
        // place should the foundation not stand without it.
        const logic_model::BasementBand kept(*band);
        // Validity can only be asked of the foundation without the band, so it is removed first. A
        // refused band comes back from the copy, and the caller's pointer should not be relied on
        // afterwards.
        foundation.removeBand(band);
        if (!foundation.hasValidContours()) {
            foundation.insertBand(index, kept);
            NotifyUser::Message(kCannotRemoveMessage, MessageType::Ok);
        }
    }
}

void BasementMediator::deletePlates(const PlateList& plates)
{
    if (plates.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    for (logic_model::BasementPlate* plate : plates)
        basement().removePlate(plate);
}

void BasementMediator::moveSelection(const BandList& bands, const PlateList& plates, const BeamList& beams,
                                     const math::geometry2D::Vector& shift)
{
    transformSelection(bands, plates, beams, planShift(shift));
}

void BasementMediator::copySelection(const BandList& bands, const PlateList& plates, const BeamList& beams,
                                     const math::geometry2D::Vector& shift)
{
    if (emptySelection(bands, plates, beams))
        return;
    logic_model::HouseUpdateGuard bracket;
    logic_model::House& house = *logic_model::currentHouse();
    logic_model::Basement& foundation = house.getBasement();
    const math::geometry3D::Affine m = planShift(shift);
    // The copy is shifted before it is added, so the foundation meets it only at its final place.
    // One that spoils the contours is taken off the end again, without a message.
    for (logic_model::BasementBand* band : bands) {
        logic_model::BasementBand copy(*band);
        moveGuided(copy, m);
        foundation.addBand(copy);
        if (!foundation.hasValidContours())
            foundation.removeBand(foundation.getBand(foundation.getBandsCount() - 1));
    }
    for (logic_model::BasementPlate* plate : plates) {
        logic_model::BasementPlate copy(*plate);
        setOutline(copy, transformedOutline(*plate, m));
        foundation.addPlate(copy);
    }
    // A sill beam is made anew from its shifted end points and its section, so nothing else of the
    // original is passed on. The profile pointer is dereferenced and must not be null.
    for (logic_model::SubstrateBeam* beam : beams) {
        const logic_model::BeamProfile section = *beam->getBeamProfile();
        house.addSubstrateBeam(beam->getStartPoint() * m, beam->getEndPoint() * m, section);
    }
}

void BasementMediator::rotateSelection(const BandList& bands, const PlateList& plates, const BeamList& beams,
                                       const Point& centre, double angle)
{
    transformSelection(bands, plates, beams, turnAbout(centre, angle));
}

// Appends to the list without clearing it. The view of the whole foundation needs a band or a
// plate; sill beams alone do not bring it.
void BasementMediator::makeViews(model_editor::ViewList& views, bool withoutSubstrateBeams)
{
    logic_model::Basement& foundation = basement();
    for (logic_model::BasementBand* band : foundation.getBands())
        views.push_back(boost::make_shared<BandView>(band));
    for (logic_model::BasementPlate* plate : foundation.getPlates())
        views.push_back(boost::make_shared<BasementPlateView>(plate));
    if (!withoutSubstrateBeams)
        makeSubstrateBeamViews(views);
    if (foundation.getBandsCount() > 0 || foundation.getPlatesCount() > 0)
        views.push_back(boost::make_shared<BasementView>(&foundation));
}

void BasementMediator::makeSubstrateBeamViews(model_editor::ViewList& views)
{
    // The loop variable must be a reference, since its address goes into the view; a copy would be
    // gone after the pass.
    for (logic_model::SubstrateBeam& beam : logic_model::currentHouse()->getSubstrateBeams())
        views.push_back(boost::make_shared<SubstrateBeamView>(&beam));
}

void BasementMediator::addAxisViews(model_editor::EditorViewSet& set, const std::optional<math::Extent>& drawing)
{
    mediator->walls->makeAxisViews(set, 0, drawing);
}

// Nesting joins the hole contours to the outlines around them, so one area per polygon already has
// its holes taken off. A ring of 400 mm strips on 6000 x 9000 gives 6400 x 9400 - 5600 x 8600 =
// 12,000,000 mm², which is then multiplied by the height. With no contours the sum stays 0.
double BasementMediator::getFoundationVolume() const
{
    logic_model::Basement::ContourList contours;
    logic_model::currentHouse()->getBasement().collectContours(contours);
    std::vector<std::vector<Point3>> polygons;
    math::geometry2D::nestContours(contours, polygons);
    double area = 0.0;
    for (const std::vector<Point3>& polygon : polygons)
        area += math::geometry3D::bridgedPolygonArea(polygon);
    return area * logic_model::getFoundationHeight();
}

}  // namespace View2D
