// Roofs with their trusses, rafters, valley and ridge beams written and read
// back through both archive formats; the members name their library profile
// by place and link again when the house resolves it.
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/unique_ptr.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/roof/roof.h"
#include "model/walls/beam_end.h"
#include "model/io/model_stream.h"

namespace {

using namespace logic_model;
using boost::serialization::make_nvp;
using math::geometry3D::Point;
using math::geometry3D::Vector;

// The library and the roof travel together because the roof's members point to profiles held by
// that library. Members are destroyed in reverse order, so the roof goes before the library it
// points into.
struct Stored {
    std::unique_ptr<ProfileLibrary> library;
    Roof roof;
};

// The & operator writes with an output archive and reads with an input one, so a single function
// serves both directions. That keeps the order, library and then roof, the same on both sides,
// which the sequential formats depend on.
template <class Archive>
void transfer(Archive& ar, Stored& s)
{
    ar& make_nvp("library", s.library);
    ar& make_nvp("roof", s.roof);
}

// Writes the source into a stream held in memory, reads the target from the same stream, then
// resolves the target's links against the library that was read with it. The target therefore
// never needs the source's library.
void copyThrough(ArchiveType::ArchiveTypeEnum type, Stored& source, Stored& target)
{
    std::stringstream stream;
    if (type == ArchiveType::Xml) {
        {
            // The inner scope destroys the writing archive before the reading one starts. An XML
            // archive writes its closing root tag in its destructor, so reading earlier would find
            // an unfinished document.
            boost::archive::xml_oarchive out(stream);
            transfer(out, source);
        }
        boost::archive::xml_iarchive in(stream);
        transfer(in, target);
    } else if (type == ArchiveType::Binary) {
        {
            boost::archive::binary_oarchive out(stream);
            transfer(out, source);
        }
        boost::archive::binary_iarchive in(stream);
        transfer(in, target);
    } else {
        {
            boost::archive::text_oarchive out(stream);
            transfer(out, source);
        }
        boost::archive::text_iarchive in(stream);
        transfer(in, target);
    }
    // What the house does after a load.
    target.roof.resolveProfileLinks(*target.library);
}

// The height is passed twice, as the second and third arguments of the section. The tests look for
// these numbers later: rafters of 50 by 150 must give a row height of 150, and valley beams of 100
// by 200 a width of 100.
Profile profileOf(int kind, double width, double height)
{
    Profile p;
    p.setKind(kind);
    p.setSection(BeamProfile(width, height, height, 0.0, "Брус", "Бр"));
    return p;
}

// The profiles go in first and in a fixed order, because the tests fetch them back by place: 0 for
// rafters, 1 for valley beams, 2 for ridge beams. A profile added between them would shift those
// places.
void filled(Stored& s)
{
    s.library = std::make_unique<ProfileLibrary>();
    Profile* rafters = s.library->addProfile(profileOf(Profile::kRafters, 50, 150));
    Profile* valleys = s.library->addProfile(profileOf(Profile::kValleyBeams, 100, 200));
    Profile* ridges = s.library->addProfile(profileOf(Profile::kRidgeBeams, 150, 150));
    s.roof.setName("Крыша дома");
    s.roof.setBaseHeight(2700);
    // The contour has only four corners, so the points at places 4 and 5, used below as guide
    // points, exist only after this call has added them. It must run before the valley and ridge
    // beams are placed.
    s.roof.buildFromContour({{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}}, 30);
    auto truss = std::make_unique<Truss>();
    truss->setProfile(rafters);
    // The apex follows from the pitch of 30 degrees: half the span of 6000 is 3000, times tan 30
    // is about 1732, and added to the base height of 2700 gives 4432.
    truss->setGeometry({Point(0, 3000, 2700), Point(3000, 3000, 4432), Point(6000, 3000, 2700)}, Vector(),
                       Vector());
    truss->setName("Ф1");
    truss->setLabelPlacement({10, 20}, {0, 1});
    s.roof.appendTruss(std::move(truss));
    auto valley = std::make_unique<EndaBeam>();
    valley->setProfile(valleys);
    s.roof.appendEndaBeam(std::move(valley));
    // The local pointer was given up by the move, so the beam is reached through the roof from
    // here on. The guide points run from a contour corner to a point added by the build.
    s.roof.getEndaBeams()[0]->setGuidePoints(s.roof.getWorldPoint(0), s.roof.getWorldPoint(4));
    s.roof.getEndaBeams()[0]->setStartEndKind(BeamEnd::kSlant);
    auto ridge = std::make_unique<RidgeBeam>();
    ridge->setProfile(ridges);
    ridge->setLabelPlacement({1, 2}, {1, 0});
    s.roof.appendRidgeBeam(std::move(ridge));
    s.roof.getRidgeBeams()[0]->setGuidePoints(s.roof.getWorldPoint(4), s.roof.getWorldPoint(5));
}

// Holds no state of its own; the parameter is the archive type, and each test below runs once for
// each format listed at the end.
class RoofArchive : public ::testing::TestWithParam<ArchiveType::ArchiveTypeEnum> {};

// Geometry is compared with the source roof, but links are compared with the loaded library. A
// link that still led to the source's library would fail, since profiles are compared by address.
TEST_P(RoofArchive, GeometryChildrenAndLinksComeBack)
{
    Stored source;
    filled(source);
    // Stops at once if the build gave no proper hipped roof, so that the comparisons below never
    // pass on two empty roofs.
    ASSERT_EQ(source.roof.getSurfaceCount(), 4u);
    Stored loaded;
    copyThrough(GetParam(), source, loaded);
    const Roof& roof = loaded.roof;

    EXPECT_EQ(roof.getName(), "Крыша дома");
    EXPECT_DOUBLE_EQ(roof.getBaseHeight(), 2700);
    EXPECT_EQ(roof.localTransform(), source.roof.localTransform());
    // The loop below reads both roofs by the same index, so a different count has to end the test
    // here.
    ASSERT_EQ(roof.getPointCount(), source.roof.getPointCount());
    for (int i = 0; i < roof.getPointCount(); ++i)
        EXPECT_EQ(roof.getPoint(i), source.roof.getPoint(i));
    EXPECT_EQ(roof.getEdges(), source.roof.getEdges());
    EXPECT_EQ(roof.getSurfaces(), source.roof.getSurfaces());

    Profile* rafters = loaded.library->getProfile(0);
    Profile* valleys = loaded.library->getProfile(1);
    Profile* ridges = loaded.library->getProfile(2);
    ASSERT_EQ(roof.getTrusses().size(), 1u);
    const Truss& truss = *roof.getTrusses()[0];
    EXPECT_EQ(truss.getParent(), &roof);
    EXPECT_EQ(truss.getLibraryProfile(), rafters);
    // The link is checked from the profile's side too. Comparing the whole list catches a truss
    // that was not registered as well as one registered twice.
    EXPECT_EQ(rafters->getTrussMembers(), std::vector<Truss*>{roof.getTrusses()[0]});
    EXPECT_EQ(truss.getName(), "Ф1");
    EXPECT_TRUE(truss.isLabelPlaced());
    EXPECT_EQ(truss.getOutline(), source.roof.getTrusses()[0]->getOutline());
    // An outline of three points makes two beams, one for each sloping side. The check is fatal
    // because the loop indexes both trusses up to that number.
    ASSERT_EQ(truss.getBeams().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const RoofBeam& mine = *truss.getBeams()[i];
        const RoofBeam& theirs = *source.roof.getTrusses()[0]->getBeams()[i];
        EXPECT_EQ(mine.getParent(), &truss);
        EXPECT_DOUBLE_EQ(mine.getLength(), theirs.getLength());
        EXPECT_EQ(mine.getStartPoint(), theirs.getStartPoint());
        // Fatal because the next line dereferences this end.
        ASSERT_NE(mine.getFinishEnd(), nullptr);
        EXPECT_TRUE(mine.getFinishEnd()->equals(theirs.getFinishEnd()));
    }

    ASSERT_EQ(roof.getEndaBeams().size(), 1u);
    const EndaBeam& valley = *roof.getEndaBeams()[0];
    EXPECT_EQ(valley.getLibraryProfile(), valleys);
    EXPECT_EQ(valleys->getEndaBeams(), std::vector<EndaBeam*>{roof.getEndaBeams()[0]});
    EXPECT_EQ(valley.getStartPoint(), source.roof.getEndaBeams()[0]->getStartPoint());
    EXPECT_EQ(valley.getStartEndKind(), BeamEnd::kSlant);
    EXPECT_DOUBLE_EQ(valley.getWidth(), 100);

    ASSERT_EQ(roof.getRidgeBeams().size(), 1u);
    const RidgeBeam& ridge = *roof.getRidgeBeams()[0];
    EXPECT_EQ(ridge.getLibraryProfile(), ridges);
    EXPECT_EQ(ridge.getEndPoint(), source.roof.getRidgeBeams()[0]->getEndPoint());
    EXPECT_TRUE(ridge.isLabelPlaced());
    EXPECT_EQ(ridge.getLabelPosition(), math::geometry2D::Point(1, 2));
}

// The links are cut before saving while the library keeps its three profiles, so a load that
// linked the members by mistake would have something to link to. The sections taken from the
// profiles earlier must survive without them.
TEST_P(RoofArchive, ChildrenLinkedToNoProfileStayUnlinkedWithTheirSections)
{
    Stored source;
    filled(source);
    for (Truss* truss : source.roof.getTrusses())
        truss->setProfile(nullptr);
    source.roof.getEndaBeams()[0]->setProfile(nullptr);
    Stored loaded;
    copyThrough(GetParam(), source, loaded);
    const Truss& truss = *loaded.roof.getTrusses()[0];
    EXPECT_EQ(truss.getLibraryProfile(), nullptr);
    EXPECT_DOUBLE_EQ(truss.getSection().getRowHeight(), 150);
    EXPECT_EQ(truss.getBeams().size(), 2u);
    EXPECT_EQ(loaded.roof.getEndaBeams()[0]->getLibraryProfile(), nullptr);
    EXPECT_DOUBLE_EQ(loaded.roof.getEndaBeams()[0]->getWidth(), 100);
    // Place 1 is the valley beam profile; its list must stay empty, as the beam was saved without
    // a link.
    EXPECT_TRUE(loaded.library->getProfile(1)->getEndaBeams().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, RoofArchive, ::testing::Values(ArchiveType::Xml, ArchiveType::Text, ArchiveType::Binary));

}  // namespace
