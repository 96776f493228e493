// Openings with their contours, columns, column groups and the cover, free and
// sill beams written and read back through both archive formats, alone and as
// part of a stored house.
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
#include <string>

#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/walls/column.h"
#include "model/walls/columns_group.h"
#include "model/walls/cover_beam.h"
#include "model/walls/embrasure.h"
#include "model/walls/free_beam.h"
#include "model/walls/substrate_beam.h"
#include "model/io/model_stream.h"

namespace {

using namespace logic_model;
using boost::serialization::make_nvp;
using math::geometry3D::Point;

// A profile library (stored first, as a house stores it) and one object of
// each kind; the members name their library profile by place.
struct Stored {
    // A fresh Stored holds null here. Loading allocates the library through the unique_ptr support
    // of boost, so copyThrough may dereference target.library once the read is done.
    std::unique_ptr<ProfileLibrary> library;
    EmbrasureContour contour;
    Embrasure opening;
    Column column;
    CoverBeam cover;
    FreeBeam stair;
    SubstrateBeam sill;
    ColumnsGroup group;
};

// One function serves both directions, because operator& writes on an output archive and reads on
// an input one. Text and binary archives hold no names, so fields are matched by this order alone;
// splitting the function in two would let the sides drift apart.
template <class Archive>
void transfer(Archive& ar, Stored& s)
{
    ar& make_nvp("library", s.library);
    ar& make_nvp("contour", s.contour);
    ar& make_nvp("opening", s.opening);
    ar& make_nvp("column", s.column);
    ar& make_nvp("cover", s.cover);
    ar& make_nvp("stair", s.stair);
    ar& make_nvp("sill", s.sill);
    ar& make_nvp("group", s.group);
}

// Writes source and reads it into target through one in-memory stream. The source is not const
// only because transfer takes the same reference type for reading and writing.
void copyThrough(ArchiveType::ArchiveTypeEnum type, Stored& source, Stored& target)
{
    std::stringstream stream;
    if (type == ArchiveType::Xml) {
        {
            // The inner block ends the output archive before reading starts: the destructor of
            // xml_oarchive writes the closing root tag, and without it the stream is not a
            // complete document.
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
    target.column.resolveProfileLink(*target.library);
    // Only the column and the cover are linked to a library profile in filled, so only these two
    // are resolved. The links must lead into the library of target, not that of source, so this
    // has to follow the whole read.
    target.cover.resolveProfileLink(*target.library);
}

// Builds a contour of kind 1 whose values are all set by hand, so that the checks after loading
// can name plain numbers: height 2000 from the first parameter and width 900 from the second.
EmbrasureContour gableContour()
{
    EmbrasureContour c;
    c.setKind(1);
    c.setScale(170);
    // Starting from the type's own parameter list keeps the captions, one of which is checked
    // after loading; only values and the unit of the third are replaced.
    std::vector<contur_param> params = EmbrasureContour::contourType(1)->makeParams();
    params[0].value = 2000;
    params[1].value = 900;
    params[2].value = 2;
    params[2].inCourses = true;
    // EXPECT is used because ASSERT returns without a value, which a function returning a contour
    // cannot do.
    EXPECT_TRUE(c.setParams(params));
    return c;
}

// Gives the objects recognisable values. The library comes first, since the column and the cover
// are linked to the profile that addProfile returns.
void filled(Stored& s)
{
    s.library = std::make_unique<ProfileLibrary>();
    Profile columns;
    columns.setKind(Profile::kColumns);
    // This mark is set before the profile enters the library. The test later reads it through the
    // loaded column, which shows that the link reaches the right profile data.
    columns.getBeamProfile(Profile::kFullSection)->abbreviation = "Ст";
    Profile* profile = s.library->addProfile(columns);
    s.contour = gableContour();
    s.opening.setContour(s.contour, true);
    // Offset 1200, level 3, with the level flag in courses: the test reads back 1200.0, 3.0 and
    // true.
    s.opening.setPlacement(EmbrasurePlacement{1200, 3, true});
    s.opening.setKind(Embrasure::kDoor);
    s.opening.setOrientation(2);
    s.column.linkProfile(profile);
    s.column.setGuidePoints(Point(1000, 0, 2000), Point(1000, 2600, 2000));
    s.column.rotate(30);
    s.column.setMarkPlacement({5, 6}, {0, 1});
    // The cover is built without its first two objects, and the profile is linked afterwards, on
    // the object at its final place: assigning a new CoverBeam later would replace the linked one.
    s.cover = CoverBeam(nullptr, nullptr, Point(0, 3000, 0), Point(4000, 3000, 0));
    s.cover.linkProfile(profile);
    s.stair.setSection(BeamProfile(40, 250, 250, 0, "Тетива", "Т"));
    s.stair.setGuidePoints(Point(0, 0, 0), Point(0, 1500, 2000));
    s.sill.setSection(BeamProfile(150, 100, 100, 0, "Лежень", "Л"));
    s.sill.setGuidePoints(Point(0, 0, 0), Point(3000, 0, 0));
    // The group names its columns by number, so 0 and 2 come back as plain integers although
    // Stored has a single column.
    s.group = ColumnsGroup(nullptr, {0, 2}, math::Extent(1, 2, 3, 4, 5, 6), false, "Ст1", Point(7, 8, 9));
}

class OpeningAndMemberArchive : public ::testing::TestWithParam<ArchiveType::ArchiveTypeEnum> {};

// Compares with literals where filled gave a plain value, and with source where the value is
// computed, as for contour points and the cover's top level.
TEST_P(OpeningAndMemberArchive, EveryFieldComesBack)
{
    Stored source;
    filled(source);
    Stored loaded;
    copyThrough(GetParam(), source, loaded);

    EXPECT_EQ(loaded.contour.getKind(), 1);
    EXPECT_EQ(loaded.contour.getScale(), 170.0);
    EXPECT_EQ(loaded.contour.getPoints(), source.contour.getPoints());
    // This has to be an ASSERT, as the next checks index element 2 and would read past the end of
    // a shorter list.
    ASSERT_EQ(loaded.contour.getParamCount(), 3);
    EXPECT_EQ(loaded.contour.getParams()[2].caption, "Высота скоса");
    EXPECT_TRUE(loaded.contour.getParams()[2].inCourses);
    EXPECT_DOUBLE_EQ(loaded.contour.getWidth(), 900.0);
    EXPECT_DOUBLE_EQ(loaded.contour.getHeight(), 2000.0);

    EXPECT_EQ(loaded.opening.getOffset(), 1200.0);
    EXPECT_EQ(loaded.opening.getLevel(), 3.0);
    EXPECT_TRUE(loaded.opening.getPlacement().inCourses);
    EXPECT_EQ(loaded.opening.getKind(), Embrasure::kDoor);
    EXPECT_EQ(loaded.opening.getOrientation(), 2);
    EXPECT_EQ(loaded.opening.getContourPoints(), source.opening.getContourPoints());

    Profile* profile = loaded.library->getProfile(0);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(loaded.column.getLibraryProfile(), profile);
    // The link runs both ways: the profile must list the address of the loaded column. A pointer
    // left over from source would differ and fail here.
    EXPECT_EQ(profile->getColumns(), std::vector<Column*>{&loaded.column});
    EXPECT_EQ(loaded.column.getRotation(), 30);
    EXPECT_TRUE(loaded.column.isMarkPlaced());
    EXPECT_EQ(loaded.column.getMarkPoint(), math::geometry2D::Point(5, 6));
    EXPECT_EQ(loaded.column.getStartPoint(), Point(1000, 0, 2000));
    EXPECT_DOUBLE_EQ(loaded.column.getLength(), 2600.0);
    EXPECT_EQ(loaded.column.getBeamProfile()->abbreviation, "Ст");

    EXPECT_EQ(loaded.cover.getLibraryProfile(), profile);
    EXPECT_EQ(profile->getCoverBeams(), std::vector<CoverBeam*>{&loaded.cover});
    EXPECT_EQ(loaded.cover.getStartPoint(), source.cover.getStartPoint());
    EXPECT_DOUBLE_EQ(loaded.cover.getTopLevel(), source.cover.getTopLevel());

    EXPECT_EQ(loaded.stair.getEndPoint(), Point(0, 1500, 2000));
    EXPECT_EQ(loaded.stair.getBeamProfile()->name, "Тетива");
    EXPECT_EQ(loaded.sill.getEndPoint(), Point(3000, 0, 0));
    EXPECT_EQ(loaded.sill.getHeight(), 100.0);

    EXPECT_EQ(loaded.group.getColumns(), (std::list<int>{0, 2}));
    EXPECT_EQ(loaded.group.getName(), "Ст1");
    EXPECT_FALSE(loaded.group.getLeaders());
    EXPECT_EQ(loaded.group.getLabelPoint(), Point(7, 8, 9));
    EXPECT_EQ(loaded.group.getExtent(), math::Extent(1, 2, 3, 4, 5, 6));
    // No number is given to the group in filled, so -1 is expected to come back unchanged.
    EXPECT_EQ(loaded.group.getNumber(), -1);
}

// Runs the same link check through the real project stream, where nothing in the test resolves the
// links by hand.
TEST_P(OpeningAndMemberArchive, HouseColumnsComeBackLinkedToTheLoadedLibrary)
{
    Project& project = ProjectSingleton::Instance();
    project.newProject();
    // This reference is used again after newProject and readModel, so the test relies on the
    // project keeping the same House object through both.
    House& house = *project.getHouse();
    Profile source;
    source.setKind(Profile::kColumns);
    Profile* profile = house.getProfileLibrary()->addProfile(source);
    // The column is created inside the house's container before it is linked, because the profile
    // keeps the address of its columns.
    Column& column = house.getColumns().emplace_back();
    column.linkProfile(profile);
    column.setGuidePoints(Point(0, 0, 0), Point(0, 2700, 0));

    std::ostringstream out;
    ASSERT_TRUE(writeModel(out, GetParam(), ModelType::Project));
    project.newProject();
    // Shows that the house was emptied, so the column found later can only come from the stream.
    ASSERT_EQ(house.getColumnsCount(), 0);
    std::stringstream in(out.str());
    ASSERT_TRUE(readModel(in, GetParam(), ModelType::Project));

    ASSERT_EQ(house.getColumnsCount(), 1);
    const Column* loaded = house.getColumn(0);
    Profile* loadedProfile = house.getProfileLibrary()->getProfile(0);
    ASSERT_NE(loadedProfile, nullptr);
    EXPECT_EQ(loaded->getLibraryProfile(), loadedProfile);
    EXPECT_EQ(loadedProfile->getColumns(), std::vector<Column*>{house.getColumn(0)});
    EXPECT_EQ(loaded->getParent(), &house);
    EXPECT_DOUBLE_EQ(loaded->getLength(), 2700.0);
    // The project is a singleton shared by the whole test program, so it is emptied for whichever
    // test runs next.
    project.newProject();
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, OpeningAndMemberArchive,
                         ::testing::Values(ArchiveType::Xml, ArchiveType::Text, ArchiveType::Binary));

}  // namespace
