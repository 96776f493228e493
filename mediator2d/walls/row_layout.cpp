// The row layout sheet ("План порядовки") of one axis: the annotations laid
// over the elevation of its walls.
#include <algorithm>
#include <cmath>
#include <list>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines3d.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/label_beam_syncro.h"
#include "view2d/annotations/text_label.h"

namespace View2D {

namespace {

using math::geometry2D::Point;
using Point3 = math::geometry3D::Point;
using AxisPtr = boost::shared_ptr<Service::Axis>;

constexpr double kTolerance = 0.00001;
// Level marks stand beyond the wall end; successive openings of the last band
// alternate between one and two such steps so that their texts stay apart.
constexpr double kMarkStep = 600.0;
// A mark's text stands 100 mm over its level and prints about 1.3 mm high:
// at the scales course plans print at (up to 1:150), a mark closer than this
// (0.3 m) over another at the same step sets its text on the other's arrow.
constexpr double kMarkClash = 300.0;
// Bubbles hang below the sheet's base line.
constexpr double kBubbleTop = -200.0;
constexpr double kBubbleBottom = -500.0;
constexpr double kScaleX = -500.0;
constexpr double kSlabLineReach = 500.0;
constexpr double kAxisPoint = -1.0;

// Of a last-band mark's own step and the other one, the first at which no
// mark already standing (x, height) is nearer in height than the clash
// distance; its own where both are taken.
double clearMarkX(double own, double other, double height, const std::vector<Point>& standing)
{
    const auto clear = [&](double x) {
        return std::none_of(standing.begin(), standing.end(), [&](const Point& mark) {
            return std::fabs(mark.x - x) < kTolerance && std::fabs(mark.y - height) < kMarkClash;
        });
    };
    return clear(own) || !clear(other) ? own : other;
}

// Whether a mark of that height already stands at that x.
bool marksStandAt(double x, double height, const std::vector<Point>& standing)
{
    return std::any_of(standing.begin(), standing.end(), [&](const Point& mark) {
        return std::fabs(mark.x - x) < kTolerance && std::fabs(mark.y - height) < kTolerance;
    });
}

struct OpeningRecord {
    double x = 0.0;
    int bottom = 0;
    int band = 0;
    double width = 0.0;
    int height = 0;
};

double distance(const Point3& a, const Point3& b) { return (b - a).length(); }

bool rangesMeet(double lo1, double hi1, double lo2, double hi2)
{
    return (lo1 >= lo2 && lo1 <= hi2) || (hi1 >= lo2 && hi1 <= hi2) || (lo1 <= lo2 && hi1 >= lo2) ||
           (lo1 <= hi2 && hi1 >= hi2);
}

}  // namespace

void WallsMediator::collectCrossingAxes(const logic_model::HouseAxis& axis, std::vector<double>& positions,
                                        std::vector<std::string>& names) const
{
    positions.clear();
    names.clear();
    const Point3 a = axis.getStartPoint(), b = axis.getEndPoint();
    const double length = distance(a, b);
    std::vector<std::pair<double, std::string>> found;
    for (const logic_model::HouseAxis& other : logic_model::currentHouse()->getAxes()) {
        if (other.getKind() == axis.getKind() && axis.getKind() != 2)
            continue;
        double t = 0.0, u = 0.0;
        Point3 p;
        const int result =
            math::geometry3D::intersectSegments(a, b, other.getStartPoint(), other.getEndPoint(), &t, &u, &p);
        if (result == 1) {
            found.emplace_back(t * length, other.getName());
        } else if (result == 0) {
            const double along = t * length;
            for (const logic_model::Wall* wall : axis.getWallsConst()) {
                if (distance(a, wall->getStartPoint()) < along && distance(a, wall->getEndPoint()) > along) {
                    const double nearer =
                        std::min(distance(p, other.getStartPoint()), distance(p, other.getEndPoint()));
                    if (nearer < const_cast<logic_model::Wall*>(wall)->getProfile()->getWidth() / 2.0)
                        found.emplace_back(along, other.getName());
                    break;
                }
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& f : found) {
        positions.push_back(f.first);
        names.push_back(f.second);
    }
}

void WallsMediator::makeRowLayoutViews(const logic_model::HouseAxis& axis, model_editor::EditorViewSet& set)
{
    AnnotationsMediator& notes = *mediator->annotations;
    logic_model::House& house = *logic_model::currentHouse();
    std::vector<double> crossings;
    std::vector<std::string> crossingNames;
    collectCrossingAxes(axis, crossings, crossingNames);
    double greatestHeight = 0.0;
    double rowHeight = 0.0;
    std::vector<double> markedHeights;
    // Where the axis's walls meet end to end, both see the crossing there:
    // its bubble is drawn once.
    std::vector<double> bubbled;

    for (logic_model::Wall* wall : axis.getWallsConst()) {
        greatestHeight = std::max(greatestHeight, wall->getHeight());
        rowHeight = wall->getProfile()->getRowHeight();
        const double base = wall->getStartPoint().y();
        const double S = wall->getAxisOffset();
        const double E = S + wall->getLength();
        int tier = 1;
        bool stagger = false;
        // The opening marks placed on this wall: their x and height.
        std::vector<Point> standingMarks;

        std::vector<OpeningRecord> openings;
        for (const logic_model::Embrasure& opening : wall->getEmbrasures()) {
            OpeningRecord r;
            r.x = S + opening.getOffset();
            r.bottom = static_cast<int>(opening.getPlacement().level);
            r.width = opening.getWidth();
            r.height = static_cast<int>(opening.getHeight());
            openings.push_back(r);
        }

        // Axes of the wall: the crossings on it, framed by plain ones at its ends.
        std::list<AxisPtr> axes;
        bool atStart = false, atEnd = false;
        for (size_t i = 0; i < crossings.size(); ++i) {
            const double p = crossings[i];
            if (std::trunc(p) < std::trunc(S) || std::trunc(p) > std::trunc(E))
                continue;
            auto a = boost::make_shared<Service::Axis>(false);
            a->setPosition(Point(p, 0));
            a->setName(crossingNames[i]);
            a->setSegment(Point(p, kBubbleTop), Point(p, kBubbleBottom));
            axes.push_back(a);
            atStart |= std::fabs(p - S) <= kTolerance;
            atEnd |= std::round(p) == std::round(E);
        }
        if (!atEnd) {
            auto a = boost::make_shared<Service::Axis>(false);
            a->setPosition(Point(E, 0));
            axes.push_back(a);
        }
        if (!atStart) {
            auto a = boost::make_shared<Service::Axis>(false);
            a->setPosition(Point(S, 0));
            axes.push_front(a);
        }
        if (axes.size() < 2)
            axes.clear();
        for (const AxisPtr& a : axes) {
            const double x = a->getPosition().x;
            if (std::any_of(bubbled.begin(), bubbled.end(), [x](double b) { return std::round(b) == std::round(x); }))
                continue;
            bubbled.push_back(x);
            notes.addAxis(a, false, set);
        }

        // Bands of openings whose heights meet, highest first.
        std::stable_sort(openings.begin(), openings.end(),
                         [](const OpeningRecord& l, const OpeningRecord& r) { return l.bottom > r.bottom; });
        if (!openings.empty()) {
            int band = 1;
            double low = openings.front().bottom, high = openings.front().bottom + openings.front().height;
            for (OpeningRecord& r : openings) {
                const double top = r.bottom + r.height;
                if (!rangesMeet(r.bottom, top, low, high)) {
                    ++band;
                    low = r.bottom;
                    high = top;
                }
                r.band = band;
                high = std::max(high, top);
                low = std::min(low, static_cast<double>(r.bottom));
            }

            std::vector<Point3> points;
            auto emit = [&](bool finalBand) {
                Point previous(points.empty() ? 0.0 : points.front().x(), 0.0);
                for (const Point3& q : points) {
                    if (q.y() != kAxisPoint) {
                        bool mark = true;
                        if (finalBand) {
                            for (double h : markedHeights)
                                mark &= std::fabs(h - q.y()) > kTolerance;
                            if (mark)
                                markedHeights.push_back(q.y());
                        }
                        double markX = E + kMarkStep + (finalBand ? q.z() : 0.0);
                        if (mark && finalBand)
                            markX = clearMarkX(markX, E + 2.0 * kMarkStep - q.z(), q.y(), standingMarks);
                        // Openings of an upper band at one level (two windows
                        // side by side) share their mark: a second one at the
                        // same place would print on the first.
                        if (mark && !finalBand)
                            mark = !marksStandAt(markX, q.y(), standingMarks);
                        if (mark) {
                            notes.addLevelDimension(Point(markX, base), Point(markX, base + q.y()), 1, true, set);
                            standingMarks.emplace_back(markX, q.y());
                        }
                    }
                    if (q.x() != previous.x)
                        notes.addTierDimension(Point(q.x(), 0), Point(previous.x, 0), tier, set);
                    previous = Point(q.x(), 0);
                }
            };
            int currentBand = openings.front().band;
            markedHeights.clear();
            for (const OpeningRecord& r : openings) {
                if (r.band != currentBand) {
                    emit(false);
                    ++tier;
                    points.clear();
                    currentBand = r.band;
                }
                const double z = stagger ? kMarkStep : 0.0;
                stagger = !stagger;
                points.emplace_back(r.x, r.bottom, z);
                points.emplace_back(r.x + r.width, r.bottom + r.height, z);
                double right = axes.empty() ? E : axes.back()->getPosition().x;
                for (const AxisPtr& a : axes)
                    if (a->getPosition().x > r.x + r.width) {
                        right = a->getPosition().x;
                        break;
                    }
                if (right == 0.0)
                    right = E;
                double left = axes.empty() ? S : axes.front()->getPosition().x;
                for (auto it = axes.rbegin(); it != axes.rend(); ++it)
                    if ((*it)->getPosition().x < r.x) {
                        left = (*it)->getPosition().x;
                        break;
                    }
                points.emplace_back(left, kAxisPoint, 0.0);
                points.emplace_back(right, kAxisPoint, 0.0);
                std::stable_sort(points.begin(), points.end(),
                                 [](const Point3& l, const Point3& r) { return l.x() < r.x(); });
            }
            emit(true);
            tier = openings.back().band + 1;
        }

        // Slab levels beside the wall start, a level once: slabs side by side
        // at one height (rooms of one floor) would print the same figure
        // on top of one another.
        std::vector<double> slabTops;
        for (logic_model::Slab& slab : house.getSlabs()) {
            const double top = std::round(slab.getTop());
            if (std::find(slabTops.begin(), slabTops.end(), top) != slabTops.end())
                continue;
            slabTops.push_back(top);
            notes.addLevelDimension(Point(S, base), Point(S - kMarkStep, base + slab.getTop()), 0, true, set);
        }

        // The chain of the wall's axes.
        if (axes.size() > 1) {
            const int index = axes.size() == 2 ? tier + 1 : tier + 2;
            const AxisPtr* before = nullptr;
            for (const AxisPtr& a : axes) {
                a->setIndex(index);
                if (before)
                    notes.addTierDimension(a->getPosition(), (*before)->getPosition(), tier, set);
                before = &a;
            }
            if (axes.size() > 2) {
                ++tier;
                notes.addTierDimension(Point(E, 0), Point(S, 0), tier, set);
            }
        }

        // A label on every log, kept in step with it.
        for (logic_model::BeamsRow& row : wall->getRows()) {
            for (logic_model::Beam& log : row.getBeams()) {
                auto label = boost::make_shared<Service::TextLabel>(false);
                auto synchro = boost::make_shared<Service::LabelBeamSyncro>(&log, wall, label);
                notes.addTextLabel(label, set);
                notes.addLabelSynchro(synchro, set);
            }
        }
    }

    notes.addVertScale(greatestHeight, kScaleX, 0.0, rowHeight, set);

    const SlabMediator& slabs = *mediator->slab;
    for (int i = 0; i < house.getSlabsCount(); ++i) {
        const double upper = slabs.computeLevelTo(i);
        const double lower = slabs.computeLevelFrom(i);
        for (logic_model::Wall* wall : axis.getWallsConst()) {
            const double S = wall->getAxisOffset();
            const double E = S + wall->getLength();
            notes.addSlabLevel(upper, S - kSlabLineReach, E + kSlabLineReach, wall->getHeight() > upper, true, set);
            notes.addSlabLevel(lower, S - kSlabLineReach, E + kSlabLineReach, wall->getHeight() > lower, false, set);
        }
    }
}

}  // namespace View2D
