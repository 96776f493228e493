// The foundation, slabs with their floors and joist groups, and staircases
// written and read back through both archive formats.
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/core/basement.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/core/stairs.h"
#include "model/io/model_objects.h"

namespace {

using namespace logic_model;
using boost::serialization::make_nvp;
using math::geometry3D::Point;

// The inner scope destroys the archive before the text is taken: xml_oarchive writes its closing
// tags in the destructor, and without the scope the returned string would lack them.
template <class T>
std::string writeXml(const T& object)
{
    std::ostringstream out;
    {
        boost::archive::xml_oarchive ar(out);
        ar << make_nvp("object", object);
    }
    return out.str();
}

// The name given here has to match the one in writeXml, because Boost's XML reader compares tag
// names and throws when they differ.
template <class T>
void readXml(const std::string& text, T& object)
{
    std::istringstream in(text);
    boost::archive::xml_iarchive ar(in);
    ar >> make_nvp("object", object);
}

// Scoped like writeXml, so the archive has finished its output before the string is copied. The
// text format stores no names, so the object goes in without make_nvp.
template <class T>
std::string writeText(const T& object)
{
    std::ostringstream out;
    {
        boost::archive::text_oarchive ar(out);
        ar << object;
    }
    return out.str();
}

template <class T>
void readText(const std::string& text, T& object)
{
    std::istringstream in(text);
    boost::archive::text_iarchive ar(in);
    ar >> object;
}

// Both formats: the object read back from each.
template <class T>
void roundTrip(const T& source, T& fromXml, T& fromText)
{
    readXml(writeXml(source), fromXml);
    readText(writeText(source), fromText);
}

// Compares each coordinate with an absolute tolerance of 1e-9, so a difference in the last bits of
// a computed coordinate does not fail a test.
void expectPointNear(const Point& a, const Point& b)
{
    EXPECT_NEAR(a.x(), b.x(), 1e-9);
    EXPECT_NEAR(a.y(), b.y(), 1e-9);
    EXPECT_NEAR(a.z(), b.z(), 1e-9);
}

// The project is a singleton shared by the whole test program, and the slab test takes its house
// and profile library from it. Renewing it before and after each test keeps one test's state out
// of the next.
class FoundationSlabStairsArchive : public ::testing::Test {
protected:
    void SetUp() override
    {
        archive_detail::linkExportedClasses();
        ProjectSingleton::Instance().newProject();
    }
    void TearDown() override { ProjectSingleton::Instance().newProject(); }
};

TEST_F(FoundationSlabStairsArchive, BasementWithBandsAndPlates)
{
    Basement source;
    source.setTransform(math::geometry3D::translation(0, -700, 0));
    source.addBand(Point(0, 0, 0), Point(6000, 0, 0));
    source.addBand(Point(6000, 0, 0), Point(6000, 0, 4000));
    // Only the second band gets its own widths and height. The first keeps its defaults, so bands
    // that came back swapped or with lost settings would differ from the source.
    source.getBand(1)->setWidths(100, 300);
    source.getBand(1)->setHeight(800);
    source.addPlate({Point(1000, 0, 1000), Point(2000, 0, 1000), Point(2000, 0, 2000)});
    source.getPlate(0)->setThickness(250);

    Basement fromXml, fromText;
    roundTrip(source, fromXml, fromText);
    for (const Basement* back : {&fromXml, &fromText}) {
        EXPECT_TRUE(back->localTransform() == source.localTransform());
        ASSERT_EQ(back->getBandsCount(), 2u);
        ASSERT_EQ(back->getPlatesCount(), 1u);
        for (unsigned i = 0; i < 2; ++i) {
            const BasementBand* a = source.getBand(i);
            const BasementBand* b = back->getBand(i);
            // The parent must be the basement that was read into. A link still leading to the
            // source, or to a temporary, would fail here although the numbers agree.
            EXPECT_EQ(b->getParent(), back);
            expectPointNear(b->getStartPoint(), a->getStartPoint());
            expectPointNear(b->getEndPoint(), a->getEndPoint());
            EXPECT_DOUBLE_EQ(b->getWidth(), a->getWidth());
            EXPECT_DOUBLE_EQ(b->getHeight(), a->getHeight());
            EXPECT_DOUBLE_EQ(b->getOffset(), a->getOffset());
            EXPECT_DOUBLE_EQ(b->getLength(), a->getLength());
        }
        const BasementPlate* plate = back->getPlate(0);
        EXPECT_EQ(plate->getParent(), back);
        EXPECT_DOUBLE_EQ(plate->getThickness(), 250);
        ASSERT_EQ(plate->getPointCount(), 3);
        // The last corner is compared in global coordinates, so the plate's own points and the
        // basement's shift of -700 both have to be right.
        expectPointNear(plate->getGlobalPoint(2), source.getPlate(0)->getGlobalPoint(2));
    }
}

TEST_F(FoundationSlabStairsArchive, SlabWithJoistsFloorsAndGroups)
{
    House& house = *ProjectSingleton::Instance().getHouse();
    // Kept as a pointer because the check after loading asks for this very profile object, not for
    // an equal one.
    Profile* builtIn = house.getProfileLibrary()->getDefaultProfile(Profile::kFloorBeams);
    Slab source(nullptr, 2800, "Перекрытие 1 этажа", 4);
    source.setLevelMode(false);
    source.setLowerLevel(2600);
    source.setUpperLevel(3000);
    source.setElevationOffset(-50);
    // Three beams at z = 0, 600 and 1200; the different positions make a change of order visible.
    for (int i = 0; i < 3; ++i)
        source.addCoverBeam(Point(0, 2650, 600.0 * i), Point(5000, 2650, 600.0 * i), builtIn);
    Floor floor;
    floor.setOutline({Point(0, 2800, 0), Point(5000, 2800, 0), Point(5000, 2800, 1200)});
    floor.setThickness(45);
    ASSERT_TRUE(source.addFloor(floor));
    // The group names beams 0 and 2 and leaves out 1, so an index list rebuilt as a plain run
    // would not pass. The other arguments are checked one by one after loading: slab index 2, the
    // extent, the orientation flag, the text and the position.
    source.addBeamsGroup(2, {0, 2}, math::Extent(-10, -20, 5010, 20, 0, 1200), false, "БП1", Point(2500, 0, 600));
    source.getBeamsGroup(0)->setNumber(1);

    Slab fromXml, fromText;
    roundTrip(source, fromXml, fromText);
    for (Slab* back : {&fromXml, &fromText}) {
        // Done before the beams' profiles are looked at: the links are resolved against the
        // library of the live house, and the comparison with builtIn below relies on that.
        back->resolveProfileLinks(*house.getProfileLibrary());
        EXPECT_EQ(back->getName(), "Перекрытие 1 этажа");
        EXPECT_EQ(back->getNumber(), 4);
        EXPECT_DOUBLE_EQ(back->getLevel(), 2800);
        EXPECT_FALSE(back->getLevelMode());
        EXPECT_DOUBLE_EQ(back->getLowerLevel(), 2600);
        EXPECT_DOUBLE_EQ(back->getUpperLevel(), 3000);
        // Row 3 of the matrix holds the translation and column 1 is y, so the elevation offset of
        // -50 appears in this element.
        EXPECT_DOUBLE_EQ(back->getElevationTransform().m[3][1], -50);
        EXPECT_FALSE(back->isAwaitingLoadName());

        ASSERT_EQ(back->getCoverBeamsCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(back->getCoverBeam(i)->getParent(), back);
            EXPECT_EQ(back->getCoverBeam(i)->getLibraryProfile(), builtIn);
            expectPointNear(back->getCoverBeam(i)->getStartPoint(), source.getCoverBeam(i)->getStartPoint());
            expectPointNear(back->getCoverBeam(i)->getEndPoint(), source.getCoverBeam(i)->getEndPoint());
        }

        ASSERT_EQ(back->getFloorsCount(), 1);
        EXPECT_DOUBLE_EQ(back->getFloor(0)->getThickness(), 45);
        ASSERT_EQ(back->getFloor(0)->getOutlineRef().size(), 3u);
        expectPointNear(back->getFloor(0)->getOutlineRef()[2], Point(5000, 2800, 1200));

        ASSERT_EQ(back->getBeamsGroupsCount(), 1);
        const SlabBeamsGroup& g = *back->getBeamsGroup(0);
        EXPECT_EQ(g.getParent(), back);
        // Both sides are turned into vectors, so the comparison does not depend on the container
        // the group uses for its indices.
        EXPECT_EQ(std::vector<int>(g.getBeamIndices()->begin(), g.getBeamIndices()->end()), (std::vector<int>{0, 2}));
        EXPECT_EQ(g.getText(), "БП1");
        EXPECT_EQ(g.getNumber(), 1);
        EXPECT_EQ(g.getSlabIndex(), 2);
        EXPECT_FALSE(g.getOrientation());
        EXPECT_TRUE(g.getExtent() == math::Extent(-10, -20, 5010, 20, 0, 1200));
        expectPointNear(g.getPosition(), Point(2500, 0, 600));
    }
}

// Writes one floor, then edits the XML into a file that claims version 0 and carries a different
// saved thickness. Reading both texts shows that the version number alone decides which set of
// fields the floor takes.
TEST_F(FoundationSlabStairsArchive, FloorOfVersionZeroTakesItsSavedFields)
{
    Floor source;
    source.setOutline({Point(0, 100, 0), Point(1000, 100, 0), Point(1000, 100, 1000)});
    source.setThickness(45);
    std::string text = writeXml(source);

    // The same fields read as a file of version 0: the saved ones count.
    const std::string current = "version=\"1\"";
    // The closing quote is part of the search text, so the version="1.0" of the XML declaration is
    // not matched. The replacement has the same length.
    const auto at = text.find(current);
    ASSERT_NE(at, std::string::npos);
    std::string old = text;
    old.replace(at, current.size(), "version=\"0\"");
    const std::string open = "<savedThickness>";
    const auto valueAt = old.find(open);
    ASSERT_NE(valueAt, std::string::npos);
    const auto valueEnd = old.find("</savedThickness>", valueAt);
    ASSERT_NE(valueEnd, std::string::npos);
    // Only the characters between the two tags are replaced. Since 80 was never set on the source,
    // a thickness of 80 after loading can only come from this field.
    old.replace(valueAt + open.size(), valueEnd - valueAt - open.size(), "80");

    Floor kept, repaired;
    readXml(text, kept);
    readXml(old, repaired);
    EXPECT_DOUBLE_EQ(kept.getThickness(), 45);
    EXPECT_EQ(kept.getOutlineRef().size(), 3u);
    EXPECT_DOUBLE_EQ(repaired.getThickness(), 80);
    // The source had three outline points, and the current version keeps them in kept. For version
    // 0 the saved outline counts instead, and nothing was put into it here.
    EXPECT_TRUE(repaired.getOutlineRef().empty());
}

TEST_F(FoundationSlabStairsArchive, StairsKeepParametersAndPlacementAndDeriveTheRest)
{
    Stairs source;
    source.stairsType = Stairs::QuarterTurn;
    source.extentZ = 3000;
    source.extentX = 3000;
    source.height = 2500;
    source.width = 1000;
    source.stepThickness = 50;
    source.stepCount = 12;
    source.landingStep = 4;
    source.railingSide = Stairs::FirstSide;
    source.railingHeight = 900;
    source.balusterStep = 150;
    // Called once the parameters are in place, because it works from them; a parameter changed
    // afterwards would leave the derived values behind.
    source.updateDerivedParams();
    source.setPosition(math::geometry2D::Point(1200, 3400), 150);
    source.rotate(90);
    source.toggleMirror();
    // Builds the source's geometry so that its tread, baluster and piece counts can serve as the
    // reference further down.
    source.rebuild();

    Stairs fromXml, fromText;
    roundTrip(source, fromXml, fromText);
    for (Stairs* back : {&fromXml, &fromText}) {
        EXPECT_EQ(back->stairsType, Stairs::QuarterTurn);
        // The test entered 3000 above, yet 2142 is expected: this extent follows from the other
        // parameters and does not stay as entered.
        EXPECT_EQ(back->extentX, 2142);
        EXPECT_EQ(back->railingSide, Stairs::FirstSide);
        EXPECT_EQ(back->railingHeight, 900);
        EXPECT_EQ(back->balusterStep, 150);
        // The 150 is the second argument of setPosition, apart from the plan point (1200, 3400).
        EXPECT_EQ(back->getElevation(), 150);
        EXPECT_EQ(back->getRotation(), 90);
        EXPECT_TRUE(back->isMirrored());
        EXPECT_DOUBLE_EQ(back->getStepGoing(), source.getStepGoing());
        EXPECT_DOUBLE_EQ(back->getFlightAngle(), source.getFlightAngle());
        EXPECT_TRUE(back->getModelTransform() == source.getModelTransform());
        EXPECT_TRUE(back->getPlanTransform() == source.getPlanTransform());
        // Geometry is not stored; it is built again on demand.
        EXPECT_TRUE(back->getTreadOutlines().empty());
        EXPECT_TRUE(back->getPieces().empty());
        // Has to succeed before the counts are compared, as the lists were empty until now. Only
        // the numbers of outlines, balusters and pieces are compared, not their shapes.
        ASSERT_TRUE(back->rebuild());
        EXPECT_EQ(back->getTreadOutlines().size(), source.getTreadOutlines().size());
        EXPECT_EQ(back->getFirstSideBalusters().size(), source.getFirstSideBalusters().size());
        EXPECT_EQ(back->getPieces().size(), source.getPieces().size());
    }
}

}  // namespace
