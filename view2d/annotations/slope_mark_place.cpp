#include "view2d/annotations/slope_mark_place.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"

namespace View2D {

using math::geometry2D::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;
// A mark's search: a grid of this many steps across the face's box, then
// steps of half as much round the best place, this many times.
constexpr int kGridSteps = 16;
constexpr int kRefinements = 6;
// Clearance given up for each unit a mark stands off the deepest point:
// among places that keep enough, the nearest wins.
constexpr double kPullToDeepest = 0.05;
// A small face that holds the whole mark only nearer its edges than the
// clearance still holds it, up to this share of the clearance off them
// (the ink of the edges and a line's gap from a text): a figure left to
// the sheet there would stand on the marks of the faces round it.
constexpr double kLeastOfTheClearance = 0.6;

double segmentDistance(const Point& a0, const Point& a1, const Point& b0, const Point& b1)
{
    if (math::geometry2D::segmentsCross(a0, a1, b0, b1) == 1)
        return 0.0;
    return std::min({math::geometry2D::distanceToSegment(a0, b0, b1), math::geometry2D::distanceToSegment(a1, b0, b1),
                     math::geometry2D::distanceToSegment(b0, a0, a1), math::geometry2D::distanceToSegment(b1, a0, a1)});
}

double cross(const Point& o, const Point& a, const Point& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull, counter-clockwise (Andrew's monotone chain).
std::vector<Point> hullOf(std::vector<Point> points)
{
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    if (points.size() < 3)
        return points;
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0)
            --k;
        hull[k++] = p;
    }
    const std::size_t lower = k + 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], *it) <= 0.0)
            --k;
        hull[k++] = *it;
    }
    hull.resize(k - 1);
    return hull;
}

// A figure beside the shaft keeps this many of its heights off the barbs.
constexpr double kBesideGapInFigures = 0.25;

struct Turn {
    double c = 1.0, s = 0.0;
    Point operator()(double x, double y, double size) const
    {
        return Point(size * (x * c - y * s), size * (x * s + y * c));
    }
};

Turn turnOf(const SlopeMarkRoom& room)
{
    const double a = room.direction * kPi / 180.0;
    return {std::cos(a), std::sin(a)};
}

// The middle of the figure's box standing beside the shaft, about the
// anchor: off the shaft's part behind the barbs, clear of them.
Point besideTheShaft(const SlopeMarkRoom& room, double size, SlopeFigureAt figure)
{
    const Turn turn = turnOf(room);
    const SlopeArrowShape& k = room.arrow;
    const Point along = turn(k.barbX / 2.0, 0.0, size);
    // Left of the way down the slope.
    Point normal = turn(0.0, 1.0, 1.0);
    if (figure == SlopeFigureAt::kRightOfTheShaft)
        normal = Point(-normal.x, -normal.y);
    const math::AlignRect& f = room.figure;
    const double reach = std::fabs(normal.x) * f.width() / 2.0 + std::fabs(normal.y) * f.height() / 2.0;
    const double off = k.barbY * size + kBesideGapInFigures * f.height() + reach;
    return Point(along.x + normal.x * off, along.y + normal.y * off);
}

// The mark about its anchor: the arrow at that size turned down the slope,
// the figure where it stands (none unless by its arrow), and the outline of
// both.
struct Mark {
    std::vector<Point> arrow, figure, hull;
};

Mark markOf(const SlopeMarkRoom& room, double size, SlopeFigureAt figure)
{
    const Turn turn = turnOf(room);
    const SlopeArrowShape& k = room.arrow;
    Mark mark;
    mark.arrow = {turn(0.0, 0.0, size), turn(k.tip, 0.0, size), turn(k.barbX, k.barbY, size),
                  turn(k.barbX, -k.barbY, size)};
    const math::AlignRect& f = room.figure;
    if (figure == SlopeFigureAt::kBehindTheTail) {
        const Point tail = turn(k.tail, 0.0, size);
        for (const Point& corner : {Point(f.left, f.bottom), Point(f.right, f.bottom), Point(f.right, f.top),
                                    Point(f.left, f.top)})
            mark.figure.emplace_back(tail.x + corner.x, tail.y + corner.y);
    } else if (figure == SlopeFigureAt::kLeftOfTheShaft || figure == SlopeFigureAt::kRightOfTheShaft) {
        const Point middle = besideTheShaft(room, size, figure);
        const double w = f.width() / 2.0, h = f.height() / 2.0;
        for (const Point& corner : {Point(-w, -h), Point(w, -h), Point(w, h), Point(-w, h)})
            mark.figure.emplace_back(middle.x + corner.x, middle.y + corner.y);
    }
    std::vector<Point> points = mark.arrow;
    points.insert(points.end(), mark.figure.begin(), mark.figure.end());
    mark.hull = hullOf(points);
    mark.arrow = hullOf(mark.arrow);
    return mark;
}

std::vector<Point> movedBy(const std::vector<Point>& points, const Point& at)
{
    std::vector<Point> moved;
    moved.reserve(points.size());
    for (const Point& p : points)
        moved.emplace_back(p.x + at.x, p.y + at.y);
    return moved;
}

// How far apart two outlines stand; none when one reaches into the other.
double outlinesApart(const std::vector<Point>& a, const std::vector<Point>& b)
{
    if (a.empty() || b.empty())
        return std::numeric_limits<double>::infinity();
    if ((b.size() >= 3 && math::geometry2D::windingTest(a.front(), b) != math::geometry2D::kOutside) ||
        (a.size() >= 3 && math::geometry2D::windingTest(b.front(), a) != math::geometry2D::kOutside))
        return 0.0;
    double least = std::numeric_limits<double>::infinity();
    const std::size_t n = a.size(), m = b.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j)
            least = std::min(least, segmentDistance(a[i], a[(i + 1) % n], b[j], b[(j + 1) % m]));
    return least;
}

// The box the points span.
struct Span {
    double left = std::numeric_limits<double>::infinity(), right = -left, bottom = left, top = -left;
    void join(const Span& o)
    {
        left = std::min(left, o.left);
        right = std::max(right, o.right);
        bottom = std::min(bottom, o.bottom);
        top = std::max(top, o.top);
    }
    double gap(const Span& o) const
    {
        return std::max({left - o.right, o.left - right, bottom - o.top, o.bottom - top});
    }
};

Span spanOf(const std::vector<Point>& points)
{
    Span span;
    for (const Point& p : points) {
        span.left = std::min(span.left, p.x);
        span.right = std::max(span.right, p.x);
        span.bottom = std::min(span.bottom, p.y);
        span.top = std::max(span.top, p.y);
    }
    return span;
}

// How far the mark at that place stands beyond what it keeps off the marks
// round it; negative where it comes closer.
double roomAmongOthers(const SlopeMarkRoom& room, const Mark& mark, const Point& at)
{
    double least = std::numeric_limits<double>::infinity();
    if (room.around.empty())
        return least;
    const std::vector<Point> arrow = movedBy(mark.arrow, at), figure = movedBy(mark.figure, at);
    const Span own = spanOf(movedBy(mark.hull, at));
    for (const SlopeMarkRoom::Taken& other : room.around) {
        // A mark further off than the most any part keeps needs no closer
        // look.
        Span theirs = spanOf(other.arrow);
        theirs.join(spanOf(other.figure));
        if (own.gap(theirs) > std::max(room.figuresApart, room.strokesApart))
            continue;
        least = std::min({least, outlinesApart(arrow, other.arrow) - room.strokesApart,
                          outlinesApart(arrow, other.figure) - room.strokesApart,
                          outlinesApart(figure, other.arrow) - room.strokesApart,
                          outlinesApart(figure, other.figure) - room.figuresApart});
    }
    return least;
}

double clearanceOf(const std::vector<Point>& face, const std::vector<Point>& mark, const Point& at)
{
    const std::vector<Point> placed = movedBy(mark, at);
    double least = std::numeric_limits<double>::infinity();
    const std::size_t n = face.size(), m = placed.size();
    for (const Point& p : placed)
        if (math::geometry2D::windingTest(p, face) != math::geometry2D::kInside) {
            // How far out, as a negative clearance, so that a search finds
            // its way in.
            double out = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < n; ++i)
                out = std::min(out, math::geometry2D::distanceToSegment(p, face[i], face[(i + 1) % n]));
            least = std::min(least, -out);
        }
    if (least < 0.0)
        return least;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j)
            least = std::min(least, segmentDistance(face[i], face[(i + 1) % n], placed[j], placed[(j + 1) % m]));
    return least;
}

struct Best {
    Point at;
    double clearance = -std::numeric_limits<double>::infinity();
    double score = -std::numeric_limits<double>::infinity();
};

// The place of the most clearance, up to enough, and then the nearest to
// the deepest point.
Best bestPlace(const SlopeMarkRoom& room, const Mark& mark)
{
    Best best;
    const auto consider = [&](const Point& at) {
        // Coming closer to the marks round it than they keep counts as
        // standing out of the face by as much.
        const double among = roomAmongOthers(room, mark, at);
        const double own = clearanceOf(room.face, mark.hull, at);
        const double clearance = among < 0.0 ? std::min(own, among) : own;
        const double score = std::min(clearance, room.enough) - kPullToDeepest * (at - room.deepest).length();
        if (score > best.score) {
            best.at = at;
            best.clearance = clearance;
            best.score = score;
        }
    };
    consider(room.deepest);
    if (best.clearance >= room.enough)
        return best;
    double left = room.face.front().x, right = left, bottom = room.face.front().y, top = bottom;
    for (const Point& p : room.face) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    // The mark's anchor stands off its middle: the grid covers the face's
    // box moved back by as much.
    double mx = 0.0, my = 0.0;
    for (const Point& p : mark.hull) {
        mx += p.x;
        my += p.y;
    }
    mx /= static_cast<double>(mark.hull.size());
    my /= static_cast<double>(mark.hull.size());
    const double dx = (right - left) / kGridSteps, dy = (top - bottom) / kGridSteps;
    for (int i = 0; i <= kGridSteps; ++i)
        for (int j = 0; j <= kGridSteps; ++j)
            consider(Point(left + i * dx - mx, bottom + j * dy - my));
    double sx = dx / 2.0, sy = dy / 2.0;
    for (int r = 0; r < kRefinements; ++r, sx /= 2.0, sy /= 2.0) {
        const Point centre = best.at;
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (i != 0 || j != 0)
                    consider(Point(centre.x + i * sx, centre.y + j * sy));
    }
    return best;
}

}  // namespace

double slopeMarkClearance(const SlopeMarkRoom& room, const Point& anchor, double size, SlopeFigureAt figure)
{
    if (room.face.size() < 3)
        return -std::numeric_limits<double>::infinity();
    return clearanceOf(room.face, markOf(room, size, figure).hull, anchor);
}

SlopeMarkPlace placeSlopeMark(const SlopeMarkRoom& room)
{
    SlopeMarkPlace place;
    place.anchor = room.deepest;
    if (room.face.size() < 3)
        return place;
    const auto accept = [&](const Best& best, double size, SlopeFigureAt figure) {
        place.anchor = best.at;
        place.size = size;
        place.figure = figure;
        if (figure == SlopeFigureAt::kLeftOfTheShaft || figure == SlopeFigureAt::kRightOfTheShaft) {
            const Point middle = besideTheShaft(room, size, figure);
            place.figureMiddle = Point(best.at.x + middle.x, best.at.y + middle.y);
        }
        place.inside = true;
        place.fits = true;
        return place;
    };
    // Beside the shaft, the figure takes the side below it first (left of a
    // plumb arrow), so that the marks of a sheet read alike.
    const Point left = turnOf(room)(0.0, 1.0, 1.0);
    const bool leftFirst = left.y < -1e-9 || (std::fabs(left.y) <= 1e-9 && left.x < 0.0);
    const SlopeFigureAt first = leftFirst ? SlopeFigureAt::kLeftOfTheShaft : SlopeFigureAt::kRightOfTheShaft;
    const SlopeFigureAt second = leftFirst ? SlopeFigureAt::kRightOfTheShaft : SlopeFigureAt::kLeftOfTheShaft;
    if (room.withFigure)
        for (const double wanted : {room.enough, room.clearance, room.clearance * kLeastOfTheClearance})
            for (const double size : kSlopeArrowSizes)
                for (const SlopeFigureAt figure : {SlopeFigureAt::kBehindTheTail, first, second}) {
                    const Best best = bestPlace(room, markOf(room, size, figure));
                    if (best.clearance >= wanted) {
                        accept(best, size, figure);
                        place.inside = wanted >= room.clearance;
                        return place;
                    }
                }
    Best last;
    for (const double wanted : {room.clearance, room.clearance * kLeastOfTheClearance})
        for (const double size : kLoneSlopeArrowSizes) {
            last = bestPlace(room, markOf(room, size, SlopeFigureAt::kLeftToTheSheet));
            if (last.clearance >= wanted) {
                accept(last, size, SlopeFigureAt::kLeftToTheSheet);
                place.inside = wanted >= room.clearance;
                return place;
            }
        }
    // No room for even a share of the clearance: the smallest arrow as deep
    // as it goes, still within the face where it fits at all.
    place.size = kLoneSlopeArrowSizes[std::size(kLoneSlopeArrowSizes) - 1];
    if (last.clearance > 0.0)
        place.anchor = last.at;
    return place;
}

SlopeMarkRoom::Taken slopeMarkTaken(const SlopeMarkRoom& room, const SlopeMarkPlace& place)
{
    const Mark mark = markOf(room, place.size, place.figure);
    SlopeMarkRoom::Taken taken{movedBy(mark.arrow, place.anchor), movedBy(mark.figure, place.anchor)};
    if (place.figure == SlopeFigureAt::kBeyondTheEave) {
        const double w = room.figure.width() / 2.0, h = room.figure.height() / 2.0;
        const Point& m = place.figureMiddle;
        taken.figure = {Point(m.x - w, m.y - h), Point(m.x + w, m.y - h), Point(m.x + w, m.y + h),
                        Point(m.x - w, m.y + h)};
    }
    return taken;
}

namespace {

double areaOf(const std::vector<Point>& face)
{
    double twice = 0.0;
    for (std::size_t i = 0, n = face.size(); i < n; ++i)
        twice += face[i].x * face[(i + 1) % n].y - face[(i + 1) % n].x * face[i].y;
    return std::fabs(twice) / 2.0;
}

math::AlignRect boxOf(const std::vector<Point>& points, double grown)
{
    double left = points.front().x, right = left, bottom = points.front().y, top = bottom;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return math::AlignRect(left - grown, bottom - grown, right + grown, top + grown);
}

bool meets(const math::AlignRect& box, const std::vector<Point>& points)
{
    if (points.empty())
        return false;
    const math::AlignRect other = boxOf(points, 0.0);
    return box.left <= other.right && other.left <= box.right && box.bottom <= other.top && other.bottom <= box.top;
}

// Faces sharing an edge or a corner (in model units).
constexpr double kTouching = 1.0;

bool touching(const SlopeMarkRoom& a, const SlopeMarkRoom& b)
{
    return a.face.size() >= 3 && b.face.size() >= 3 && outlinesApart(a.face, b.face) <= kTouching;
}

bool tellsOwnFigure(SlopeFigureAt at)
{
    return at == SlopeFigureAt::kBehindTheTail || at == SlopeFigureAt::kLeftOfTheShaft ||
           at == SlopeFigureAt::kRightOfTheShaft || at == SlopeFigureAt::kBeyondTheEave;
}

// How far past its arrow's tip a figure out of its face may stand, in its
// heights: beyond that it no longer reads as the arrow's.
constexpr double kFurthestBeyondTheTip = 6.0;
constexpr double kStepBeyondTheTip = 0.25;

// The figure's middle out of the roof, past the eave the face's arrow
// points to, clear of every face and mark of the plan; false where there
// is none so near.
bool beyondTheEave(const std::vector<SlopeMarkRoom>& rooms, std::size_t i, const SlopeMarkPlace& place,
                   const std::vector<SlopeMarkRoom::Taken>& taken, Point& middle)
{
    const SlopeMarkRoom& room = rooms[i];
    const double w = room.figure.width() / 2.0, h = room.figure.height() / 2.0;
    if (h <= 0.0)
        return false;
    const Point down = turnOf(room)(1.0, 0.0, 1.0);
    const double from = room.arrow.tip * place.size;
    const double to = from + kFurthestBeyondTheTip * 2.0 * h + w;
    for (double t = from; t <= to; t += kStepBeyondTheTip * 2.0 * h) {
        const Point m(place.anchor.x + down.x * t, place.anchor.y + down.y * t);
        const std::vector<Point> box{Point(m.x - w, m.y - h), Point(m.x + w, m.y - h), Point(m.x + w, m.y + h),
                                     Point(m.x - w, m.y + h)};
        const bool clear =
            std::none_of(rooms.begin(), rooms.end(),
                         [&](const SlopeMarkRoom& r) {
                             return r.face.size() >= 3 && outlinesApart(box, r.face) < room.strokesApart;
                         }) &&
            std::none_of(taken.begin(), taken.end(), [&](const SlopeMarkRoom::Taken& other) {
                return outlinesApart(box, other.arrow) < room.strokesApart ||
                       outlinesApart(box, other.figure) < room.figuresApart;
            });
        if (clear) {
            middle = m;
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<SlopeMarkPlace> placeSlopeMarks(const std::vector<SlopeMarkRoom>& rooms)
{
    const std::size_t n = rooms.size();
    std::vector<double> areas(n);
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        areas[i] = areaOf(rooms[i].face);
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return areas[a] < areas[b]; });
    std::vector<SlopeMarkPlace> places(n);
    std::vector<SlopeMarkRoom::Taken> taken;
    for (const std::size_t i : order) {
        SlopeMarkRoom room = rooms[i];
        // Only the marks near its face can stand in a mark's way.
        if (!room.face.empty()) {
            const math::AlignRect near = boxOf(room.face, 2.0 * room.figuresApart);
            for (const SlopeMarkRoom::Taken& other : taken)
                if (meets(near, other.arrow) || meets(near, other.figure))
                    room.around.push_back(other);
        }
        SlopeMarkPlace place = placeSlopeMark(room);
        // A face with no room for even an arrow among its neighbours' marks
        // still shows one as it would alone.
        if (!place.fits && room.around.size() > rooms[i].around.size())
            place = placeSlopeMark(rooms[i]);
        places[i] = place;
        taken.push_back(slopeMarkTaken(rooms[i], place));
    }
    // A figure without room is told by the faces touching its own, one
    // after another, that tell the same: by one that holds its figure, else
    // by the largest of them.
    std::vector<bool> seen(n, false);
    for (std::size_t start = 0; start < n; ++start) {
        if (seen[start] || !rooms[start].withFigure || rooms[start].text.empty())
            continue;
        std::vector<std::size_t> group{start};
        seen[start] = true;
        for (std::size_t k = 0; k < group.size(); ++k)
            for (std::size_t j = 0; j < n; ++j)
                if (!seen[j] && rooms[j].withFigure && rooms[j].text == rooms[start].text &&
                    touching(rooms[group[k]], rooms[j])) {
                    seen[j] = true;
                    group.push_back(j);
                }
        const bool told = std::any_of(group.begin(), group.end(),
                                      [&](std::size_t j) { return tellsOwnFigure(places[j].figure); });
        // The faces without room for their figures, the largest first:
        // the first with room past its eave keeps its figure there, else
        // the largest leaves its own to the sheet.
        std::vector<std::size_t> unroomed;
        for (const std::size_t j : group)
            if (places[j].figure == SlopeFigureAt::kLeftToTheSheet)
                unroomed.push_back(j);
        if (unroomed.empty())
            continue;
        std::stable_sort(unroomed.begin(), unroomed.end(),
                         [&](std::size_t a, std::size_t b) { return areas[a] > areas[b]; });
        std::size_t kept = told ? n : unroomed.front();
        if (!told)
            for (const std::size_t j : unroomed) {
                Point middle;
                if (beyondTheEave(rooms, j, places[j], taken, middle)) {
                    kept = j;
                    places[j].figure = SlopeFigureAt::kBeyondTheEave;
                    places[j].figureMiddle = middle;
                    taken.push_back(slopeMarkTaken(rooms[j], places[j]));
                    break;
                }
            }
        for (const std::size_t j : unroomed)
            if (j != kept)
                places[j].figure = SlopeFigureAt::kToldNextDoor;
    }
    return places;
}

}  // namespace View2D
