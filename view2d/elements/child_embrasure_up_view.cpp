/*
 * Draws an opening in its wall's plan frame and picks it there. updateGeometry turns the opening's
 * position and width and the wall's thickness into the outline rectangle, which drawing, picking
 * and the extent then read, so a moved opening shows only after another updateGeometry.
 * getPrimitives chooses the picture by kind and hands doors to appendDoor, which joins corners of
 * the outline with the quarter arcs prepared in the constructor. Picking takes its point or box
 * back through the inverse world transform before comparing it with the outline.
 */
#include "view2d/elements/child_embrasure_up_view.h"

#include <boost/make_shared.hpp>

#include "model/walls/embrasure.h"
#include "geometry/lines/lines2d.h"
#include "model/walls/wall.h"
#include "view2d/elements/box_picking.h"
#include "view2d/framework/line_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {

constexpr int kAxisStipple = 0xF08F;

boost::shared_ptr<Polygon2D> rectPolygon(const Rect& r, const Color& color, const Color& fill, double width)
{
    auto polygon = boost::make_shared<Polygon2D>(color, true, width, kSolidStipple);
    for (const Point& v : r.vertices)
        polygon->addPoint(v);
    polygon->setFillColor(fill);
    return polygon;
}

}  // namespace

ChildEmbrasureUpView::ChildEmbrasureUpView(logic_model::Embrasure* e, logic_model::Wall* w)
{
    // The default base constructor leaves both pointers null, so they are set here before
    // updateGeometry reads them. Without an opening the arcs get radius 0 and the outline stays
    // default-constructed.
    embrasure = e;
    wall = w;
    setKey(embrasure);
    const double radius = embrasure ? embrasure->getWidth() : 0.0;
    for (int i = 0; i < 4; ++i)
        swingArcs[i] = Arc2D(Point(), radius, 90.0 * i, 90.0 * (i + 1), 5.0);
    updateGeometry();
}

void ChildEmbrasureUpView::updateGeometry()
{
    if (!embrasure)
        return;
    // The base call adds the edges of the elevation rectangle as segments. It has to come before
    // clearSegments, which drops them so that only the plan edges remain.
    ChildEmbrasureView::updateGeometry();
    const double W = wall ? wall->getWidth() : 0.0;
    const double s = embrasure->getPosition().z();
    const double w = embrasure->getWidth();
    // The rectangle is centred on half the thickness: a wall 200 thick gives y = 100 and a span
    // from 0 to 200. Without a wall the thickness is 0 and the outline collapses to a line.
    outline = Rect(Vector(w, 0.0), Point(s, W / 2.0), W);
    clearSegments();
    for (int i = 0; i < 4; ++i)
        addSegment({outline.vertices[i], outline.vertices[(i + 1) % 4]});
}

void ChildEmbrasureUpView::getPrimitives(PrimitiveList& out) const
{
    if (!embrasure)
        return;
    // Highlighting wins over selection, and a disabled view stays black in either state.
    Color color = Color::black();
    if (isEnabled() && isHighlighted())
        color = getHighlightColor();
    else if (isEnabled() && isSelected())
        color = getSelectedColor();
    const Rect& R = outline;
    // Built once for the three kinds below; a kind that reaches the default case adds nothing, the
    // axis included. Each case appends it after the white fill, so painting in list order does not
    // cover it.
    auto axis = boost::make_shared<Line2D>(color, 1.0, kAxisStipple);
    axis->setPoints(math::geometry2D::midpoint(R.vertices[2], R.vertices[3]),
                    math::geometry2D::midpoint(R.vertices[0], R.vertices[1]));
    const Color white(1.0, 1.0, 1.0, 1.0);
    switch (embrasure->getKind()) {
    case logic_model::Embrasure::kWindow: {
        out.push_back(rectPolygon(R, color, white, 2.0));
        // Vertices 0 and 1 lie across the wall, so insetting by 0.4 from both faces leaves a pane
        // a fifth of the thickness: for 200, 80 is cut from each side and 40 remains.
        const Vector across = (R.vertices[1] - R.vertices[0]) * 0.4;
        const Rect pane(R.vertices[0] + across, R.vertices[1] - across, R.vertices[2] - across,
                        R.vertices[3] + across);
        out.push_back(rectPolygon(pane, color,
                                  Color(static_cast<double>(0.7f), static_cast<double>(0.7f), 1.0,
                                        static_cast<double>(0.3f)),
                                  1.0));
        out.push_back(axis);
        break;
    }
    case logic_model::Embrasure::kDoor:
        out.push_back(rectPolygon(R, white, white, 2.0));
        {
            // The white polygon covers the wall, border included, and this line draws the visible
            // frame over it. Five points are added, the last being vertex 0 again, because a
            // polyline has to be closed by hand.
            auto frame = boost::make_shared<Polyline2D>(color, 2.0, kSolidStipple);
            for (int i = 0; i <= 4; ++i)
                frame->addPoint(R.vertices[i % 4]);
            out.push_back(frame);
        }
        out.push_back(axis);
        appendDoor(out, color);
        break;
    case logic_model::Embrasure::kEmptyOpening:
        out.push_back(rectPolygon(R, color, white, 2.0));
        out.push_back(axis);
        break;
    default:
        break;
    }
}

void ChildEmbrasureUpView::appendDoor(PrimitiveList& out, const Color& color) const
{
    const int orientation = embrasure->getOrientation();
    auto leaf = boost::make_shared<Line2D>(color, 1.0, kSolidStipple);
    // Such an orientation has no row in the table below, so the method leaves before indexing it,
    // adding a leaf without end points and no arc.
    if (orientation < 0 || orientation > 3) {
        out.push_back(leaf);
        return;
    }
    // Hinge corner, the arc that swings away from the wall, the other corner
    // of the hinge's face, and the side of the wall the leaf opens to.
    struct Swing {
        int hinge;
        int arc;
        int other;
        double side;
    };
    // The row is picked by orientation. For orientation 0 and a width of 900, the hinge is vertex
    // 3, the face edge to vertex 0 is 900 long, and the leaf runs from the hinge by (0, 900);
    // orientation 1 hinges at vertex 2 and runs by (0, -900).
    static const Swing swings[4] = {{3, 0, 0, 1.0}, {2, 3, 1, -1.0}, {0, 1, 3, 1.0}, {1, 2, 2, -1.0}};
    const Swing& swing = swings[orientation];
    const Point hinge = outline.vertices[swing.hinge];
    // The face edge turned by a right angle away from the wall.
    const Vector away(0.0, swing.side * (outline.vertices[swing.other] - hinge).length());
    // The sector is a copy, so its centre, colour and flag are set without touching the shared
    // arc, which stays centred on the origin.
    auto sector = boost::make_shared<Arc2D>(swingArcs[swing.arc]);
    sector->setCenter(hinge);
    sector->setSector(true);
    sector->setColor(color);
    out.push_back(sector);
    leaf->setPoints(hinge, hinge + away);
    out.push_back(leaf);
}

bool ChildEmbrasureUpView::hitTest(const Point& p) const
{
    return outline.contains(getWorldTransform().inverse().apply(p));
}

math::Extent ChildEmbrasureUpView::getExtent() const
{
    const math::Extent local = outline.getExtent();
    const math::geometry2D::Affine world = getWorldTransform();
    const Point a = world.apply(Point(local.left, local.bottom));
    const Point b = world.apply(Point(local.right, local.top));
    return math::Extent(a.x, a.y, b.x, b.y, 0.0, 0.0);
}

bool ChildEmbrasureUpView::hitTestRect(const math::Extent& e) const
{
    const math::geometry2D::Affine toLocal = getWorldTransform().inverse();
    return boxCatchesRect(outline, toLocal.apply(Point(e.right, e.top)), toLocal.apply(Point(e.left, e.bottom)));
}

}  // namespace View2D
