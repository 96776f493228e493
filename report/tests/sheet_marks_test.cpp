// Marks a placed sheet keeps readable where they cannot go far: a member's
// mark on a truss sheet, level or sloped, slides along its member off a
// dimension's extension line that ends in it, stands beside a member too
// short for it rather than on its neighbour's mark, and where rafters fence
// it in on both sides the dimension's lines open behind it as the drawing's
// own lines do.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "geometry/values/align_rect.h"
#include "report/pages/report_sheet.h"
#include "report/snaps/report_snap.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polyline_2d.h"
#include "view2d/framework/text/letter_metrics.h"

namespace {

using namespace logic_model::report;
using math::geometry2D::Point;
using math::geometry2D::Vector;
namespace Service = View2D::Service;

using Stroke = std::pair<Point, Point>;

// Every stroke a sheet prints, as segments in sheet units.
std::vector<Stroke> strokesOf(const ReportSheet& sheet)
{
    std::vector<Stroke> strokes;
    for (const auto& item : sheet.getItems()) {
        const int type = item->getTypeId();
        if (type == View2D::kLine2D) {
            const auto& line = static_cast<const View2D::Line2D&>(*item);
            strokes.emplace_back(line.getStart(), line.getEnd());
        } else if (type == View2D::kPolyline2D || type == View2D::kPolygon2D || type == View2D::kArc2D) {
            const auto& points = static_cast<const View2D::Polyline2D&>(*item).getPoints();
            for (std::size_t i = 1; i < points.size(); ++i)
                strokes.emplace_back(points[i - 1], points[i]);
            if (type == View2D::kPolygon2D && points.size() > 2)
                strokes.emplace_back(points.back(), points.front());
        }
    }
    return strokes;
}

std::vector<const View2D::Label2D*> labelsOf(const ReportSheet& sheet, const std::string& text)
{
    std::vector<const View2D::Label2D*> labels;
    for (const auto& item : sheet.getItems())
        if (item->getTypeId() == View2D::kLabel2D && static_cast<const View2D::Label2D&>(*item).getText() == text)
            labels.push_back(static_cast<const View2D::Label2D*>(item.get()));
    return labels;
}

// The strokes that run through the letters' ink, named; a stroke grazing
// the ink's edge within the font's spare room (0.01 mm) is none.
std::vector<std::string> strokesThrough(const View2D::Label2D& label, const std::vector<Stroke>& strokes)
{
    Text::LetterMetrics letters;
    TextFrame frame;
    std::vector<std::string> found;
    if (!printedLetterFrame(label, letters, frame)) {
        found.push_back("no letters");
        return found;
    }
    double from = 0.0, to = 0.0;
    for (const auto& [a, b] : strokes)
        if (frame.clip(a, b, kStrokeGrazingText, from, to))
            found.push_back(std::to_string(a.x) + "," + std::to_string(a.y) + " - " + std::to_string(b.x) + "," +
                            std::to_string(b.y));
    return found;
}

bool lettersOverlap(const View2D::Label2D& a, const View2D::Label2D& b)
{
    Text::LetterMetrics letters;
    TextFrame first, second;
    return printedLetterFrame(a, letters, first) && printedLetterFrame(b, letters, second) &&
           first.overlaps(second);
}

View2D::Line2D lineOf(const Point& a, const Point& b)
{
    View2D::Line2D line(View2D::Color::black(), 1.0, View2D::kSolidStipple);
    line.setPoints(a, b);
    return line;
}

// A rafter's mark as its view sets it: centred on the member, reading along
// it, flagged as running along its member.
View2D::Label2D memberMark(const std::string& text, const Point& at, double degrees)
{
    View2D::Label2D label;
    label.setText(text);
    label.setPosition(at);
    label.setAngle(degrees);
    label.setHorizontalAlignment(1);
    label.setVerticalAlignment(1);
    label.setFlags(0, View2D::Label2D::kRunsAlongItsMember);
    return label;
}

// The mark's printed size in the drawing's own units, before any placement.
math::AlignRect sizeOf(const View2D::Label2D& label)
{
    math::AlignRect box;
    EXPECT_TRUE(printedSheetBox(label, box));
    return box;
}

// A member as the truss sheet draws it: its two long edges, `half` either
// side of its middle line, from `from` to `to` along `along`.
void addMember(ReportSnap& report, const Point& middle, const Vector& along, double from, double to, double half)
{
    const Vector across(-along.y, along.x);
    for (const double side : {-1.0, 1.0})
        report.getDrawSnap().addPrimitive(
            lineOf(middle + along * from + across * (side * half), middle + along * to + across * (side * half)));
}

struct MemberCase {
    const char* name;
    double degrees;  // the member's slope
    bool fenced;     // rafters cross the member close beside the mark
};

void PrintTo(const MemberCase& c, std::ostream* out) { *out << c.name; }

class MemberMark : public ::testing::TestWithParam<MemberCase> {};

// A rafter's length is measured from its end inside the member: the
// dimension's extension line runs from there through the mark.
TEST_P(MemberMark, KeepsClearOfADimensionsExtensionLineEndingInIt)
{
    const MemberCase& c = GetParam();
    const double a = c.degrees * M_PI / 180.0;
    const Vector along(std::cos(a), std::sin(a));
    const Vector across(-along.y, along.x);
    const Point middle(0, 0);
    View2D::Label2D mark = memberMark("СН6", middle, c.degrees);
    const math::AlignRect size = sizeOf(mark);
    const double w = size.width(), h = size.height();
    ReportSnap report;
    addMember(report, middle, along, -6.0 * w, 6.0 * w, 1.2 * h);
    report.getDrawSnap().addPrimitive(mark);
    if (c.fenced)
        for (const double side : {-1.0, 1.0}) {
            const Point foot = middle + along * (side * (0.5 * w + 0.15 * h));
            report.getDrawSnap().addPrimitive(lineOf(foot - across * (3.0 * h) + along * (side * 1.5 * h),
                                                     foot + across * (3.0 * h) - along * (side * 1.5 * h)));
        }
    // The neighbouring rafter rises from a point within the mark's letters;
    // its length's dimension stands above it.
    const Point end = middle + along * (0.15 * w);
    const double r = (a + M_PI / 6.0);
    const Point far = end + Vector(std::cos(r), std::sin(r)) * (10.0 * w);
    const Vector up(-std::sin(r), std::cos(r));
    report.getDimensions().push_back(boost::make_shared<Service::ThreePointsDimension>(
        end, far, end + (far - end) * 0.5 + up * (4.0 * h), Service::kAlignedValue, false));
    report.layout(true);
    ASSERT_FALSE(report.getSheets().empty());
    const ReportSheet& sheet = *report.getSheets().front();
    const auto marks = labelsOf(sheet, "СН6");
    ASSERT_EQ(marks.size(), 1u);
    const auto through = strokesThrough(*marks.front(), strokesOf(sheet));
    EXPECT_TRUE(through.empty()) << through.size() << " strokes through the mark, the first " << through.front();
}

INSTANTIATE_TEST_SUITE_P(
    LevelOrSloped, MemberMark,
    ::testing::Values(MemberCase{"Level", 0.0, false}, MemberCase{"LevelFenced", 0.0, true},
                      MemberCase{"Sloped", 30.0, false}, MemberCase{"SlopedFenced", 30.0, true},
                      MemberCase{"SlopedDown", -35.0, false}),
    [](const ::testing::TestParamInfo<MemberCase>& info) { return std::string(info.param.name); });

// Two short pieces meeting at a truss's apex, each shorter than its mark and
// narrower than its letters: the marks print apart, and no line runs
// through either.
TEST(MemberMarks, OfPiecesShorterThanTheirMarksPrintApart)
{
    const View2D::Label2D probe = memberMark("СН1", Point(0, 0), 0.0);
    const double w = sizeOf(probe).width(), h = sizeOf(probe).height();
    ReportSnap report;
    // Two rafters falling away from the apex, and the two pieces between them.
    for (const double side : {-1.0, 1.0})
        for (const double edge : {0.0, 0.6 * h})
            report.getDrawSnap().addPrimitive(lineOf(Point(side * (0.6 * w + edge), -0.3 * h),
                                                     Point(side * (0.6 * w + edge + 8.0 * h), -0.3 * h - 8.0 * h)));
    addMember(report, Point(-0.3 * w, 0), Vector(1, 0), -0.3 * w, 0.3 * w, 0.3 * h);
    addMember(report, Point(0.3 * w, 0), Vector(1, 0), -0.3 * w, 0.3 * w, 0.3 * h);
    report.getDrawSnap().addPrimitive(memberMark("СН1", Point(-0.3 * w, 0), 0.0));
    report.getDrawSnap().addPrimitive(memberMark("СН2", Point(0.3 * w, 0), 0.0));
    report.layout(true);
    ASSERT_FALSE(report.getSheets().empty());
    const ReportSheet& sheet = *report.getSheets().front();
    const auto first = labelsOf(sheet, "СН1"), second = labelsOf(sheet, "СН2");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(lettersOverlap(*first.front(), *second.front()));
    const std::vector<Stroke> strokes = strokesOf(sheet);
    for (const auto* mark : {first.front(), second.front()}) {
        const auto through = strokesThrough(*mark, strokes);
        EXPECT_TRUE(through.empty()) << mark->getText() << ": " << through.size() << " strokes, the first "
                                     << through.front();
    }
}

}  // namespace
