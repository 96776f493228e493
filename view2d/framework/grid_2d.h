#pragma once
#include <cmath>

#include <boost/serialization/export.hpp>

#include "view2d/framework/point_2d.h"

namespace View2D {

// Grid lines filling a rectangle, placed from the anchor (the grid's origin)
// at whole steps; every line whose index is a multiple of the major period
// is drawn in the major colour.
class Grid2D : public Point2D {
public:
    Grid2D() = default;
    Grid2D(const Grid2D&) = default;
    Grid2D& operator=(const Grid2D&) = default;

    int getTypeId() const override { return kGrid2D; }
    // Its rectangle.
    math::Extent getExtent() const override;
    std::unique_ptr<BaseObject2D> clone() const override { return std::make_unique<Grid2D>(*this); }
    // Compares the rectangle's sides with the extent's: inside when all four
    // lie strictly within, partly when some do.
    int testExtent(const math::Extent& e) const override;

    void setSteps(double x, double y)
    {
        stepX_ = x;
        stepY_ = y;
    }
    double getStepX() const { return stepX_; }
    double getStepY() const { return stepY_; }
    // 0 means no major lines.
    void setMajorPeriod(unsigned short period) { majorPeriod_ = period; }
    unsigned short getMajorPeriod() const { return majorPeriod_; }
    void setMajorColor(const Color& color) { majorColor_ = color; }
    const Color& getMajorColor() const { return majorColor_; }
    void setRect(const math::AlignRect& rect) { rect_ = rect; }
    const math::AlignRect& getRect() const { return rect_; }

    // Minor lines closer than this (in the steps' units) are left out: drawn
    // a pixel or two apart they only grey the picture and cost the renderer
    // most of a frame. The major lines stay; zoomed out so far that they come
    // closer than this themselves, only every second, third... of them is
    // drawn, the fewest skipped that leave them this far apart. Not stored:
    // the view that makes the grid sets it for each frame.
    void setLeastMinorSpacing(double spacing) { leastMinorSpacing_ = spacing; }
    bool showsMinorLinesX() const { return std::fabs(stepX_) >= leastMinorSpacing_; }
    bool showsMinorLinesY() const { return std::fabs(stepY_) >= leastMinorSpacing_; }
    // Every how many steps a drawn major line comes: the period, or a
    // multiple of it; 0 when none is drawn.
    long long drawnMajorPeriodX() const { return drawnMajorPeriod(stepX_); }
    long long drawnMajorPeriodY() const { return drawnMajorPeriod(stepY_); }

    // Whether line index i (negative on the anchor's other side) is major.
    bool isMajorLine(long long i) const { return majorPeriod_ != 0 && i % majorPeriod_ == 0; }

private:
    long long drawnMajorPeriod(double step) const
    {
        if (majorPeriod_ == 0)
            return 0;
        const double spacing = std::fabs(step) * majorPeriod_;
        const double skip = spacing >= leastMinorSpacing_ ? 1.0 : std::ceil(leastMinorSpacing_ / spacing);
        // A step of (almost) nothing would skip past any window.
        if (!(skip <= 1e9))
            return 0;
        return static_cast<long long>(skip) * majorPeriod_;
    }

    double stepX_ = 10.0;
    double stepY_ = 10.0;
    unsigned short majorPeriod_ = 10;
    Color majorColor_;
    math::AlignRect rect_;
    double leastMinorSpacing_ = 0.0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("Point2D", boost::serialization::base_object<Point2D>(*this));
        ar& boost::serialization::make_nvp("stepX", stepX_);
        ar& boost::serialization::make_nvp("stepY", stepY_);
        ar& boost::serialization::make_nvp("majorPeriod", majorPeriod_);
        ar& boost::serialization::make_nvp("majorColor", majorColor_);
        ar& boost::serialization::make_nvp("rect", rect_);
    }
};

}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Grid2D, 0)
BOOST_CLASS_EXPORT_KEY(View2D::Grid2D)
