#pragma once
// Short ways to ask report drawings about their pieces: labels by text,
// lines by their ends, and notches put on logs of a test wall.
#include <string>

#include <gtest/gtest.h>

#include "model/walls/beam.h"
#include "model/walls/notch_request.h"
#include "view2d/elements/tests/element_test_support.h"

namespace report_test {

using element_test::ofType;
using math::geometry2D::Point;

// The first label with the text; null without one.
inline boost::shared_ptr<View2D::Label2D> labelWithText(const View2D::PrimitiveList& list, const std::string& text)
{
    for (const auto& label : ofType<View2D::Label2D>(list, View2D::kLabel2D))
        if (label->getText() == text)
            return label;
    return nullptr;
}

// Whether a line joins the two points (in either direction).
inline bool hasLine(const View2D::PrimitiveList& list, const Point& a, const Point& b)
{
    for (const auto& line : ofType<View2D::Line2D>(list, View2D::kLine2D))
        if ((line->getStart() == a && line->getEnd() == b) || (line->getStart() == b && line->getEnd() == a))
            return true;
    return false;
}

// Whether a polyline (of exactly that type) runs through exactly these points.
inline bool hasPolyline(const View2D::PrimitiveList& list, const std::vector<Point>& points)
{
    for (const auto& polyline : ofType<View2D::Polyline2D>(list, View2D::kPolyline2D)) {
        const auto& own = polyline->getPoints();
        if (own.size() != points.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < own.size() && same; ++i)
            same = own[i] == points[i];
        if (same)
            return true;
    }
    return false;
}

// Some label with the text anchored exactly at (x, y).
inline void expectLabelAt(const View2D::PrimitiveList& list, const std::string& text, double x, double y)
{
    std::string seen;
    for (const auto& label : ofType<View2D::Label2D>(list, View2D::kLabel2D)) {
        if (label->getText() != text)
            continue;
        if (label->getPosition().x == x && label->getPosition().y == y)
            return;
        seen += " (" + std::to_string(label->getPosition().x) + ", " + std::to_string(label->getPosition().y) + ")";
    }
    ADD_FAILURE() << "no label " << text << " at (" << x << ", " << y << "); seen at" << seen;
}

// A notch of the kind crossing the log at the position.
inline logic_model::NotchRequest notchAt(double position, logic_model::Profile& crossing, int kind,
                                         double width = 200.0, double depth = 50.0)
{
    logic_model::NotchRequest request;
    request.position = position;
    request.width = width;
    request.depth = depth;
    request.profile = &crossing;
    request.kind = kind;
    return request;
}

}  // namespace report_test
