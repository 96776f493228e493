// Primitives written and read back through both archive formats, as report
// snapshots store them: a list of shared pointers to the base class.
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>
#include <boost/serialization/export.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "view2d/framework/primitive_registration.h"
#include "view2d/framework/primitives.h"


namespace {

using math::geometry2D::Point;
using namespace View2D;

enum class Format { Xml, Text };

// The list is saved through pointers to the base class, so the derived classes have to be
// registered with the archive library first; linkPrimitiveClasses() is called here for that
// reason.
std::string write(Format format, const PrimitiveList& list)
{
    View2D::linkPrimitiveClasses();
    std::ostringstream out;
    if (format == Format::Xml) {
        // The archive lives only in this block. Its destructor writes the closing XML tag, which
        // must be in the stream before str() copies the text out.
        boost::archive::xml_oarchive ar(out);
        ar << boost::serialization::make_nvp("primitives", list);
    } else {
        boost::archive::text_oarchive ar(out);
        ar << boost::serialization::make_nvp("primitives", list);
    }
    return out.str();
}

// Archive exceptions pass through to the caller, which the damaged picture test relies on.
// Registration is not repeated here, since each test calls write() before it reads.
PrimitiveList read(Format format, const std::string& text)
{
    PrimitiveList list;
    std::istringstream in(text);
    if (format == Format::Xml) {
        boost::archive::xml_iarchive ar(in);
        ar >> boost::serialization::make_nvp("primitives", list);
    } else {
        boost::archive::text_iarchive ar(in);
        ar >> boost::serialization::make_nvp("primitives", list);
    }
    return list;
}

// One of each kind, every field away from its default.
PrimitiveList everyKind()
{
    // The order matters: expectSameLists() fetches each kind by its position, from the point at 0
    // to the line at 7. A new kind belongs at the end, or the indices there must change too.
    PrimitiveList list;
    const Color colour(0.1, 0.2, 0.3, 0.4);

    // Whole coordinates, because Point2D floors its position and a fraction would be lost before
    // anything is stored.
    auto point = boost::make_shared<Point2D>(Point(1, 2), colour, 2.5);
    list.push_back(point);

    auto polyline = boost::make_shared<Polyline2D>(colour, 3.0, 0xFF00);
    polyline->addPoint(Point(0.5, 1.5));
    polyline->addPoint(Point(-2.25, 7));
    list.push_back(polyline);

    auto polygon = boost::make_shared<Polygon2D>(colour, true, 2.0, 0xCCCC);
    for (const Point& p : {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)})
        polygon->addPoint(p);
    polygon->setFillColor(Color(0.76, 0.62, 0.27, 0.3));
    // Done after the four points are in, so that there are triangle indices to store and compare.
    polygon->triangulate(true);
    list.push_back(polygon);

    // Built around the origin and moved afterwards: setCenter() shifts the points, while a centre
    // given to the constructor is only remembered.
    auto arc = boost::make_shared<Arc2D>(Point(), 25.0, 10.0, 100.0, 5.0);
    arc->setCenter(Point(3, 4));
    arc->setSector(true);
    arc->setFilled(true);
    list.push_back(arc);

    auto label = boost::make_shared<Label2D>();
    label->setPosition(Point(7, 8));
    // Letters outside ASCII and a line break inside the text have to survive both formats.
    label->setText("Стена 1\r\nΩ");
    label->setAngle(33.5);
    label->setHorizontalAlignment(1);
    label->setVerticalAlignment(0);
    label->setFlags(1, 2);
    label->setSecondColor(Color(0.9, 0.8, 0.7, 0.6));
    TextStyle style;
    style.face = "Times New Roman";
    style.height = 20;
    style.bold = 1;
    style.italic = 1;
    style.underline = 1;
    style.strikeOut = 1;
    label->setTextStyle(style);
    // getTextStyle() returns the height already scaled, so the 20 set above reads back as 20 *
    // 0.25 = 5. The comparison of styles therefore depends on the stored height and the stored
    // scale together.
    label->setScale(0.25);
    label->setFixedSize(true);
    list.push_back(label);

    auto grid = boost::make_shared<Grid2D>();
    grid->setPosition(Point(-3, -4));
    grid->setSteps(12.5, 7.5);
    grid->setMajorPeriod(4);
    grid->setMajorColor(Color(0, 0, 1, 1));
    grid->setRect(math::AlignRect(-100, -50, 100, 50));
    list.push_back(grid);

    PixelBuffer pixels;
    pixels.resize(2, 3, 4);
    // Two rows of three pixels with four bytes each make 24 bytes. The largest value is 23 * 11 =
    // 253, so no value wraps and no two bytes are equal; a shifted or swapped byte would show.
    for (std::size_t i = 0; i < pixels.getByteSize(); ++i)
        pixels.getData()[i] = static_cast<unsigned char>(i * 11);
    auto image = boost::make_shared<Image2D>(Point(5, 6), pixels);
    // Needed because a new image has a size of zero, whatever its pixel buffer holds.
    image->setSize(30, 20);
    list.push_back(image);

    auto line = boost::make_shared<Line2D>(colour, 1.5, 0xF08F);
    line->setPoints(Point(1, 1), Point(2, 3));
    list.push_back(line);
    return list;
}

// The index must be below the list's size, as the walk does not check it. An element of another
// kind makes the reference cast throw std::bad_cast, which fails the test instead of reading the
// wrong type. The result refers into the list and must not outlive it.
template <class T>
const T& nth(const PrimitiveList& list, std::size_t i)
{
    auto it = list.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(i));
    return dynamic_cast<const T&>(**it);
}

// Uses EXPECT, so that one differing element does not hide differences in the later ones.
void expectSameBase(const BaseObject2D& a, const BaseObject2D& b)
{
    EXPECT_EQ(a.getTypeId(), b.getTypeId());
    EXPECT_EQ(a.getColor(), b.getColor());
    EXPECT_EQ(a.getLineWidth(), b.getLineWidth());
}

// Fits only the list made by everyKind(): many expected values are its literals written out again,
// so the two change together. Literals also catch a setter that dropped its value, which comparing
// source and copy would miss.
void expectSameLists(const PrimitiveList& source, const PrimitiveList& back)
{
    // Has to stop here on a mismatch, because the loop below moves both iterators together and
    // nth() walks without a bound.
    ASSERT_EQ(back.size(), source.size());
    auto b = back.begin();
    for (auto s = source.begin(); s != source.end(); ++s, ++b)
        expectSameBase(**s, **b);

    EXPECT_EQ(nth<Point2D>(back, 0).getPosition(), Point(1, 2));

    const auto& polyline = nth<Polyline2D>(back, 1);
    EXPECT_EQ(polyline.getPoints(), nth<Polyline2D>(source, 1).getPoints());
    EXPECT_EQ(polyline.getStipple(), 0xFF00);

    const auto& polygon = nth<Polygon2D>(back, 2);
    EXPECT_EQ(polygon.getFillColor(), Color(0.76, 0.62, 0.27, 0.3));
    EXPECT_TRUE(polygon.isFilled());
    EXPECT_TRUE(polygon.isTriangulated());
    // Compared with the source and not with literals, so the test does not depend on how the
    // square is split.
    EXPECT_EQ(polygon.getTriangles(), nth<Polygon2D>(source, 2).getTriangles());
    EXPECT_EQ(polygon.getStipple(), 0xCCCC);

    const auto& arc = nth<Arc2D>(back, 3);
    EXPECT_EQ(arc.getPoints(), nth<Arc2D>(source, 3).getPoints());
    EXPECT_EQ(arc.getCenter(), Point(3, 4));
    EXPECT_EQ(arc.getRadius(), 25);
    EXPECT_EQ(arc.getStartAngle(), 10.0);
    EXPECT_EQ(arc.getEndAngle(), 100.0);
    EXPECT_EQ(arc.getStep(), 5);
    EXPECT_TRUE(arc.isSector());
    EXPECT_TRUE(arc.isFilled());

    const auto& label = nth<Label2D>(back, 4);
    const auto& labelSource = nth<Label2D>(source, 4);
    EXPECT_EQ(label.getText(), labelSource.getText());
    EXPECT_EQ(label.getAngle(), 33.5);
    EXPECT_EQ(label.getHorizontalAlignment(), 1);
    EXPECT_EQ(label.getVerticalAlignment(), 0);
    EXPECT_EQ(label.getFirstFlag(), 1);
    EXPECT_EQ(label.getSecondFlag(), 2);
    EXPECT_EQ(label.getSecondColor(), labelSource.getSecondColor());
    EXPECT_EQ(label.getTextStyle(), labelSource.getTextStyle());
    EXPECT_EQ(label.getScale(), 0.25);
    EXPECT_TRUE(label.isFixedSize());

    const auto& grid = nth<Grid2D>(back, 5);
    EXPECT_EQ(grid.getPosition(), Point(-3, -4));
    EXPECT_EQ(grid.getStepX(), 12.5);
    EXPECT_EQ(grid.getStepY(), 7.5);
    EXPECT_EQ(grid.getMajorPeriod(), 4);
    EXPECT_EQ(grid.getMajorColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(grid.getRect(), math::AlignRect(-100, -50, 100, 50));

    const auto& image = nth<Image2D>(back, 6);
    EXPECT_EQ(image.getPixels(), nth<Image2D>(source, 6).getPixels());
    EXPECT_EQ(image.getWidth(), 30.0);
    EXPECT_EQ(image.getHeight(), 20.0);

    const auto& line = nth<Line2D>(back, 7);
    EXPECT_EQ(line.getStart(), Point(1, 1));
    EXPECT_EQ(line.getEnd(), Point(2, 3));
    EXPECT_EQ(line.getStipple(), 0xF08F);
}

TEST(PrimitiveArchive, EveryFieldOfEveryKindRoundTrips)
{
    for (Format format : {Format::Xml, Format::Text}) {
        // The checks sit in a shared helper, so a failure there would not tell which format was
        // being read.
        SCOPED_TRACE(format == Format::Xml ? "xml" : "text");
        const PrimitiveList source = everyKind();
        expectSameLists(source, read(format, write(format, source)));
    }
}

// Replaces the first occurrence of from after the marker.
std::string replacedAfter(std::string text, const std::string& marker, const std::string& from, const std::string& to)
{
    // When the marker is missing, the inner search gives npos, the search from there finds nothing
    // and the text comes back unchanged. Callers compare the result with the original where that
    // would go unnoticed.
    const std::size_t at = text.find(from, text.find(marker));
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Gives the first element <name> after the marker the value.
std::string withElement(std::string xml, const std::string& marker, const std::string& name, const std::string& value)
{
    // Matches a bare tag only, without attributes. The marker may be just the start of a tag, such
    // as "<end3D", so that attributes after the name do not matter.
    const std::size_t open = xml.find("<" + name + ">", xml.find(marker));
    const std::size_t close = xml.find("</" + name + ">", open);
    if (open == std::string::npos || close == std::string::npos)
        return xml;
    // The 2 counts the angle brackets: for <step> the value starts 4 + 2 = 6 characters after the
    // tag begins.
    const std::size_t from = open + name.size() + 2;
    xml.replace(from, close - from, value);
    return xml;
}

TEST(PrimitiveArchive, VersionZeroLineTakesItsEndsFromThe3DPoints)
{
    PrimitiveList list;
    auto line = boost::make_shared<Line2D>();
    line->setPoints(Point(1, 1), Point(2, 2));
    list.push_back(line);
    // The stored 3D ends (0, 0, 0) stand for what a version-0 writer kept.
    std::string xml = write(Format::Xml, list);
    // The control: before any edit, the ends come from the 2D points.
    const PrimitiveList current = read(Format::Xml, xml);
    EXPECT_EQ(nth<Line2D>(current, 0).getEnd(), Point(2, 2));

    // The search starts at the class name, so the version changed is the line's own and not that
    // of another class stored earlier.
    xml = replacedAfter(xml, "View2D::Line2D", "version=\"1\"", "version=\"0\"");
    // Only the far end gets new numbers. The expected (0, 0) and (5, 6) differ from the 2D points
    // (1, 1) and (2, 2), so they can only come from the 3D ones.
    xml = withElement(xml, "<end3D", "x", "5");
    xml = withElement(xml, "<end3D", "y", "6");
    const PrimitiveList old = read(Format::Xml, xml);
    EXPECT_EQ(nth<Line2D>(old, 0).getStart(), Point(0, 0));
    EXPECT_EQ(nth<Line2D>(old, 0).getEnd(), Point(5, 6));
}

TEST(PrimitiveArchive, TriangleIndicesBeyondThePointsLoadUntriangulated)
{
    PrimitiveList list;
    auto polygon = boost::make_shared<Polygon2D>();
    for (const Point& p : {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)})
        polygon->addPoint(p);
    polygon->triangulate(true);
    list.push_back(polygon);
    const std::string xml = write(Format::Xml, list);
    // Puts a 7 in front of the first index, while four points allow only 0 to 3. The six indices
    // become seven, which is no longer a multiple of three.
    const std::string damaged = replacedAfter(xml, "<triangles", "<item>", "<item>7</item><item>");
    ASSERT_NE(damaged, xml);
    // Count plus one entry no longer agree: also replace the count.
    const PrimitiveList back = read(Format::Xml, replacedAfter(damaged, "<triangles", "<count>6</count>", "<count>7</count>"));
    // The damage costs only the triangulation: loading succeeds and the four points are kept.
    const auto& loaded = nth<Polygon2D>(back, 0);
    EXPECT_FALSE(loaded.isTriangulated());
    EXPECT_TRUE(loaded.getTriangles().empty());
    EXPECT_EQ(loaded.getPointCount(), 4u);
}

TEST(PrimitiveArchive, ArcWithADamagedStepLoadsWithTheDefaultStep)
{
    PrimitiveList list;
    list.push_back(boost::make_shared<Arc2D>());
    const std::string source = write(Format::Xml, list);
    const std::string xml = withElement(source, "<Polygon2D", "step", "-1");
    // Without this check the test would also pass on an undamaged arc, whose step is 30 anyway.
    ASSERT_NE(xml, source);
    const PrimitiveList back = read(Format::Xml, xml);
    // A copy, because nth() gives a const reference and the radius is changed below.
    Arc2D arc = nth<Arc2D>(back, 0);
    EXPECT_EQ(arc.getStep(), 30);
    arc.setRadius(5);  // a rebuild must end
    // From 30 to 390 degrees in steps of 30 there are 12 steps, hence 13 points with both ends
    // counted.
    EXPECT_EQ(arc.getPointCount(), 13u);
}

TEST(PrimitiveArchive, PictureClaimingAbsurdSizesFailsToLoad)
{
    PrimitiveList list;
    PixelBuffer pixels;
    pixels.resize(1, 1, 4);
    list.push_back(boost::make_shared<Image2D>(Point(), pixels));
    const std::string xml = write(Format::Xml, list);
    // One size is negative. The other still fits a 32-bit int, but with one pixel of four bytes
    // per row it asks for 8,000,000,000 bytes.
    for (const char* rows : {"-5", "2000000000"}) {
        const std::string damaged = withElement(xml, "<pixels", "rows", rows);
        ASSERT_NE(damaged, xml);
        // Any standard exception will do, since the test does not settle which layer refuses the
        // size.
        EXPECT_THROW(read(Format::Xml, damaged), std::exception) << rows;
    }
}

}  // namespace
