// The stored annotation objects written and read back through both archive
// formats, as projects and report drawings store them, and the old class
// versions that kept their points in 3D.
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>
#include <boost/serialization/export.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/slab_level.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/vert_scale.h"

// The storing library registers these once it stores drawings; the test
// registers them for its own archives.
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::LineDimension)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::ThreePointsDimension)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::LevelDimension)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::AngleDimension)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::SlopeDirectionDimension)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::Axis)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::SlabLevel)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::VertScale)
BOOST_CLASS_EXPORT_IMPLEMENT(View2D::Service::TextLabel)

namespace {

using math::geometry2D::Point;
using P3 = math::geometry3D::Point;
using namespace View2D::Service;

// The round trip runs in both formats. The test of old class versions works on Xml, because its
// named elements and version attributes can be found and replaced in the written text.
enum class Format { Xml, Text };

// What a drawing stores: its dimensions through their base, the other kinds
// by their own pointers.
struct Drawing {
    // These are saved through base pointers, so the archive has to record the real class of the
    // object behind each one. Boost can do that for classes it knows, which is what the export
    // macros above provide. A further kind put in here needs its own export line, or writing it
    // throws.
    std::vector<boost::shared_ptr<Dimension>> dimensions;
    std::list<boost::shared_ptr<Axis>> axes;
    std::list<boost::shared_ptr<SlabLevel>> levels;
    std::list<boost::shared_ptr<VertScale>> scales;
    std::list<boost::shared_ptr<TextLabel>> labels;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        // One body serves both directions: & writes with an output archive and reads with an input
        // archive. The text format stores no element names, so the order of these five lines is
        // what pairs the lists up again on reading.
        ar& boost::serialization::make_nvp("dimensions", dimensions);
        ar& boost::serialization::make_nvp("axes", axes);
        ar& boost::serialization::make_nvp("levels", levels);
        ar& boost::serialization::make_nvp("scales", scales);
        // The name is also a search key: the old-version test hands "labels" to olderVersion to
        // find where the label class is first written. Renaming it here means changing it there.
        ar& boost::serialization::make_nvp("labels", labels);
    }
};

// The drawing goes in as a named pair because the XML archive needs an element name; the text
// archive accepts the pair and drops the name. Taking the drawing by const reference also suits
// Boost, which objects to saving tracked types through non-const references.
std::string write(Format format, const Drawing& drawing)
{
    std::ostringstream out;
    if (format == Format::Xml) {
        // The archive lives in this inner block on purpose. Its destructor writes the closing XML
        // tag, so it has to be gone before out.str() is taken below; otherwise the text would be
        // cut short and could not be read back.
        boost::archive::xml_oarchive ar(out);
        ar << boost::serialization::make_nvp("drawing", drawing);
    } else {
        boost::archive::text_oarchive ar(out);
        ar << boost::serialization::make_nvp("drawing", drawing);
    }
    return out.str();
}

// The format must be the one the text was written in, since the archive constructor reads a header
// first. Malformed text makes Boost throw, which ends the calling test as a failure.
Drawing read(Format format, const std::string& text)
{
    Drawing drawing;
    std::istringstream in(text);
    if (format == Format::Xml) {
        boost::archive::xml_iarchive ar(in);
        ar >> boost::serialization::make_nvp("drawing", drawing);
    } else {
        boost::archive::text_iarchive ar(in);
        ar >> boost::serialization::make_nvp("drawing", drawing);
    }
    return drawing;
}

// Every kind, every field away from its default.
Drawing everyKind()
{
    // The tests address the dimensions by their place in this function: 0 line, 1 three points, 2
    // level, 3 angle, 4 slope. Inserting one in the middle shifts the indexes given to nth.
    Drawing d;
    auto line = boost::make_shared<LineDimension>(Point(1, 2), Point(301, 402), true);
    line->setMode(3);
    line->setOffsetPoint(Point(7, 8));
    line->setFlipped(true);
    d.dimensions.push_back(line);
    // The third point lies to the right of the box from (0, 0) to (1000, 500), so the height is
    // measured and the text is "500". The old-version test moves it above the box to get "1000"
    // instead.
    auto three = boost::make_shared<ThreePointsDimension>(Point(0, 0), Point(1000, 500), Point(1500, 250),
                                                          kOrthogonalValue, false);
    three->setAux(4);
    d.dimensions.push_back(three);
    d.dimensions.push_back(boost::make_shared<LevelDimension>(Point(0, 2500), Point(0, 0), kMarkBelowRight, false, true));
    // The value is the distance from the second point to the fourth: (600, 800) from the origin
    // gives 1000.
    d.dimensions.push_back(
        boost::make_shared<AngleDimension>(Point(1000, 0), Point(0, 0), Point(0, 1000), Point(600, 800), true));
    // The y coordinate is the height here: the face rises 1000 over a run of 1000 along x, which
    // gives the text "45.0".
    d.dimensions.push_back(boost::make_shared<SlopeDirectionDimension>(
        std::vector<P3>{P3(0, 0, 0), P3(0, 0, 1000), P3(1000, 1000, 1000), P3(1000, 1000, 0)}, false));

    auto axis = boost::make_shared<Axis>(true);
    axis->setName("А");
    axis->setPosition(Point(10, 20));
    axis->setAngle(45);
    axis->setIndex(3);
    // A new axis has side 2, and index and angle -1, so 0, 3 and 45 show that the values came out
    // of the archive and not from the constructor.
    axis->setSide(0);
    axis->setStart(Point(-5, -6));
    axis->setEnd(Point(50, 60));
    axis->setAuxPoint(Point(9, 9));
    axis->setSegment(Point(1, 1), Point(2, 2));
    d.axes.push_back(axis);
    d.levels.push_back(boost::make_shared<SlabLevel>(2800, 100, 6000, true, true));
    auto scale = boost::make_shared<VertScale>(false);
    scale->set(2800, 30, -40, 200);
    d.scales.push_back(scale);
    auto label = boost::make_shared<TextLabel>(true);
    // The text mixes non-ASCII letters with a line break, both of which have to come back
    // unchanged from either format.
    label->setText("Брус 6000\r\n№ 3");
    label->setPosition(Point(4700, 2400));
    label->setAngle(90);
    label->setHorizontalAlignment(0);
    label->setVerticalAlignment(1);
    // These four parts are sums of powers of two, so they are exact in binary and the comparison
    // after reading is not disturbed by rounding.
    label->setColor(View2D::Color(0.5, 0.25, 0.125, 0.75));
    d.labels.push_back(label);
    return d;
}

template <class T>
const T& nth(const Drawing& d, std::size_t i)
{
    // The reference cast throws std::bad_cast if the object came back as another class, and at()
    // throws on a bad index, so a lost type fails the test at once. The result points into the
    // drawing, which must outlive it.
    return dynamic_cast<const T&>(*d.dimensions.at(i));
}

TEST(AnnotationArchive, EveryFieldOfEveryKindRoundTrips)
{
    const Drawing source = everyKind();
    for (Format format : {Format::Xml, Format::Text}) {
        SCOPED_TRACE(format == Format::Xml ? "xml" : "text");
        const Drawing back = read(format, write(format, source));
        // This has to stop the test on failure, because the loop below indexes back.dimensions up
        // to 4.
        ASSERT_EQ(5u, back.dimensions.size());
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(source.dimensions[i]->getKind(), back.dimensions[i]->getKind());
            EXPECT_EQ(source.dimensions[i]->getText(), back.dimensions[i]->getText());
            EXPECT_EQ(source.dimensions[i]->isUserDefined(), back.dimensions[i]->isUserDefined());
        }
        const auto& line = nth<LineDimension>(back, 0);
        EXPECT_EQ(Point(1, 2), line.getFirstPoint());
        EXPECT_EQ(Point(301, 402), line.getSecondPoint());
        EXPECT_EQ(3, line.getMode());
        EXPECT_EQ(Point(7, 8), line.getOffsetPoint());
        EXPECT_TRUE(line.isFlipped());
        const auto& three = nth<ThreePointsDimension>(back, 1);
        EXPECT_EQ(Point(1500, 250), three.getThirdPoint());
        EXPECT_EQ(4, three.getAux());
        EXPECT_EQ("500", three.getText());
        const auto& level = nth<LevelDimension>(back, 2);
        EXPECT_EQ(kMarkBelowRight, level.getMarkPosition());
        EXPECT_FALSE(level.getFlag());
        // The level's value is the second height less the first: 0 - 2500 = -2500.
        EXPECT_EQ("-2500", level.getText());
        EXPECT_EQ(Point(600, 800), nth<AngleDimension>(back, 3).getFourthPoint());
        EXPECT_EQ(4u, nth<SlopeDirectionDimension>(back, 4).getPoints().size());
        EXPECT_EQ("45.0", back.dimensions[4]->getText());

        const Axis& axis = *back.axes.front();
        EXPECT_EQ("А", axis.getName());
        EXPECT_EQ(Point(10, 20), axis.getPosition());
        EXPECT_EQ(45.0, axis.getAngle());
        EXPECT_EQ(3, axis.getIndex());
        EXPECT_EQ(0, axis.getSide());
        EXPECT_EQ(Point(-5, -6), axis.getStart());
        EXPECT_EQ(Point(50, 60), axis.getEnd());
        EXPECT_EQ(Point(9, 9), axis.getAuxPoint());
        EXPECT_TRUE(axis.hasSegment());
        EXPECT_EQ(Point(2, 2), axis.getSegmentEnd());
        EXPECT_TRUE(axis.isUserDefined());

        const SlabLevel& slab = *back.levels.front();
        EXPECT_EQ(2800.0, slab.getLevel());
        EXPECT_EQ(100.0, slab.getStartX());
        EXPECT_EQ(6000.0, slab.getEndX());
        EXPECT_TRUE(slab.isBounded());
        EXPECT_TRUE(slab.isUpper());

        const VertScale& scale = *back.scales.front();
        EXPECT_EQ(2800.0, scale.getHeight());
        EXPECT_EQ(30.0, scale.getX());
        EXPECT_EQ(-40.0, scale.getBaseY());
        EXPECT_EQ(200.0, scale.getRowHeight());

        const TextLabel& label = *back.labels.front();
        const TextLabel& labelSource = *source.labels.front();
        // Text, colour and style are compared with the source object, which avoids repeating the
        // literals from everyKind.
        EXPECT_EQ(labelSource.getText(), label.getText());
        EXPECT_EQ(Point(4700, 2400), label.getPosition());
        EXPECT_EQ(90.0, label.getAngle());
        EXPECT_EQ(0, label.getHorizontalAlignment());
        EXPECT_EQ(1, label.getVerticalAlignment());
        EXPECT_EQ(labelSource.getColor(), label.getColor());
        EXPECT_EQ(labelSource.getTextStyle(), label.getTextStyle());
    }
}

// Replaces the first occurrence of from after the marker.
std::string replacedAfter(std::string text, const std::string& marker, const std::string& from, const std::string& to)
{
    // The inner search gives the place to start from. If the marker is missing it yields npos, the
    // outer search then finds nothing either, and the text comes back unchanged.
    const std::size_t at = text.find(from, text.find(marker));
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Gives the first element <name> after the marker the value.
std::string withElement(std::string xml, const std::string& marker, const std::string& name, const std::string& value)
{
    // The element is taken by position, not by nesting: the first <name> after the marker counts.
    // For the marker "<storedFirst" and the name x that is the x of that point. A missing marker
    // or tag leaves the XML as it was.
    const std::size_t open = xml.find("<" + name + ">", xml.find(marker));
    const std::size_t close = xml.find("</" + name + ">", open);
    if (open == std::string::npos || close == std::string::npos)
        return xml;
    // Skips the opening tag, that is the name and its two brackets: for x the content starts 3
    // characters after open. Whatever lies between the tags is replaced, whatever its length.
    const std::size_t from = open + name.size() + 2;
    xml.replace(from, close - from, value);
    return xml;
}

// The archive of the drawing with the class written at an older version and
// the named 3D points of its first object set to (x, y). The class name is
// where the archive first writes the class (its name or its element).
std::string olderVersion(const std::string& xml, const std::string& className, int version,
                         const std::vector<std::pair<std::string, Point>>& stored)
{
    // Cutting the text here keeps the later searches off earlier objects. The three-points and the
    // angle dimension both have a storedThird, so an uncut search for the angle's would hit the
    // other one. A class name that does not occur makes substr throw.
    const std::size_t at = xml.find(className);
    std::string head = xml.substr(0, at);
    // Boost writes a class version once, with the first object of the class, and reading applies
    // it to the rest. One replaced attribute therefore ages the whole class, while base classes
    // keep their own version. The search expects the current version to be 2.
    std::string tail = replacedAfter(xml.substr(at), className, "version=\"2\"",
                                     "version=\"" + std::to_string(version) + "\"");
    for (const auto& s : stored) {
        tail = withElement(tail, "<" + s.first, "x", std::to_string(s.second.x));
        tail = withElement(tail, "<" + s.first, "y", std::to_string(s.second.y));
    }
    // Catches a run in which no replacement took hold; such a text would be read as a plain
    // current archive and prove nothing about old versions.
    EXPECT_NE(head + tail, xml);
    return head + tail;
}

TEST(AnnotationArchive, OldVersionsTakeTheirPointsFrom3D)
{
    // One current archive serves as the base. Each case edits a fresh copy of it, so the cases do
    // not affect one another.
    const std::string xml = write(Format::Xml, everyKind());
    {
        // Line dimensions: version 0 both points, version 1 the offset point too.
        const Drawing v0 = read(Format::Xml, olderVersion(xml, "View2D::Service::LineDimension", 0,
                                                          {{"storedFirst", Point(5, 5)}, {"storedSecond", Point(5, 55)},
                                                           {"storedOffset", Point(9, 9)}}));
        const auto& line0 = nth<LineDimension>(v0, 0);
        EXPECT_EQ(Point(5, 55), line0.getSecondPoint());
        // storedOffset was set to (9, 9) as well, yet (7, 8) from everyKind comes back: version 0
        // does not read the offset from there.
        EXPECT_EQ(Point(7, 8), line0.getOffsetPoint());
        // The text follows the points just loaded: from (5, 5) to (5, 55) is 50.
        EXPECT_EQ("50", line0.getText());
        const Drawing v1 = read(Format::Xml, olderVersion(xml, "View2D::Service::LineDimension", 1,
                                                          {{"storedOffset", Point(9, 9)}}));
        EXPECT_EQ(Point(9, 9), nth<LineDimension>(v1, 0).getOffsetPoint());
        // The first point in everyKind is (1, 2). Version 1 takes it from the 3D point, which this
        // case leaves unedited and which is written as zero.
        EXPECT_EQ(Point(0, 0), nth<LineDimension>(v1, 0).getFirstPoint());
    }
    {
        const Drawing v0 = read(Format::Xml, olderVersion(xml, "View2D::Service::ThreePointsDimension", 0,
                                                          {{"storedThird", Point(500, 900)}}));
        const auto& three = nth<ThreePointsDimension>(v0, 1);
        EXPECT_EQ(Point(500, 900), three.getThirdPoint());
        // The second point belongs to the line dimension's part, whose version stays at 2, so it
        // keeps its 2D value while the third point comes from 3D.
        EXPECT_EQ(Point(1000, 500), three.getSecondPoint());
        // (500, 900) lies above the box, so the width 1000 is now measured instead of the height
        // 500.
        EXPECT_EQ("1000", three.getText());
        const Drawing v1 = read(Format::Xml, olderVersion(xml, "View2D::Service::ThreePointsDimension", 1,
                                                          {{"storedThird", Point(500, 900)}}));
        // From version 1 on the third point is read from its 2D field, so the edited 3D value has
        // no effect.
        EXPECT_EQ(Point(1500, 250), nth<ThreePointsDimension>(v1, 1).getThirdPoint());
    }
    {
        const Drawing v0 = read(Format::Xml, olderVersion(xml, "View2D::Service::AngleDimension", 0,
                                                          {{"storedFirst", Point(1, 0)}, {"storedSecond", Point(0, 0)},
                                                           {"storedThird", Point(0, 1)}, {"storedFourth", Point(3, 4)}}));
        const auto& angle = nth<AngleDimension>(v0, 3);
        EXPECT_EQ(Point(1, 0), angle.getFirstPoint());
        EXPECT_EQ(Point(0, 1), angle.getThirdPoint());
        // The radius from (0, 0) to (3, 4) is 5.
        EXPECT_EQ("5", angle.getText());
        const Drawing v1 = read(Format::Xml, olderVersion(xml, "View2D::Service::AngleDimension", 1,
                                                          {{"storedFourth", Point(3, 4)}}));
        EXPECT_EQ(Point(600, 800), nth<AngleDimension>(v1, 3).getFourthPoint());
    }
    // Version 1 must take the position from the 3D point; version 2 must ignore that point even
    // when it holds something else, hence the 11 written into it.
    for (int version : {1, 2}) {
        // The label is the only object of its class: its class info comes with it.
        const std::string text =
            version == 2 ? withElement(xml, "<storedPosition", "x", "11")
                         : olderVersion(xml, "labels", 1, {{"storedPosition", Point(11, 12)}});
        const Drawing back = read(Format::Xml, text);
        EXPECT_EQ(version == 1 ? Point(11, 12) : Point(4700, 2400), back.labels.front()->getPosition()) << version;
    }
}

}  // namespace
