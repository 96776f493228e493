/*
 * Checks that beam profiles, profile libraries and whole projects keep their profiles through a
 * write and a read. Small helpers turn an object into XML text and back, or pass it through a text
 * archive, and the tests compare the result with the source. Having the XML as a string also lets
 * one test alter the stored class version and exercise the older format. The last tests go through
 * the project singleton and the house copy, so they call newProject before and after using the
 * shared project.
 */
#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/io/model_stream.h"
#include "model/walls/beam_profile.h"

#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/unique_ptr.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

using logic_model::BeamProfile;
using logic_model::Profile;
using logic_model::ProfileLibrary;

template <class T>
std::string toXml(const T& object)
{
    std::ostringstream out;
    {
        // The archive must be destroyed before out.str() is taken, since its destructor writes the
        // closing root tag.
        boost::archive::xml_oarchive ar(out);
        ar << boost::serialization::make_nvp("object", object);
    }
    return out.str();
}

// The tag name must be the "object" that toXml writes, because the XML reader checks names. The
// target may already hold data, which the library replacement test uses.
template <class T>
void fromXml(const std::string& text, T& object)
{
    std::istringstream in(text);
    boost::archive::xml_iarchive ar(in);
    ar >> boost::serialization::make_nvp("object", object);
}

// Covers the format without tags, where a field read in a different order than written would shift
// all that follow. The block ends the writer before the reader opens the same stream.
template <class T>
void throughText(const T& source, T& target)
{
    std::stringstream stream;
    {
        boost::archive::text_oarchive ar(stream);
        ar << source;
    }
    boost::archive::text_iarchive ar(stream);
    ar >> target;
}

// Sets values by hand so that a field left out of the archive shows up as a difference. The angle
// brackets, ampersand and quotes in the strings make the XML archive escape and restore them.
BeamProfile changedProfile()
{
    BeamProfile p(120, 210, 180, 2.5, "Брус <клеёный>", "БК");
    p.description = "описание & \"кавычки\"";
    p.auxiliary = true;
    p.symmetric = false;
    p.halfPart = 3;
    p.autoHalfHeight = false;
    p.useHalfProfile = false;
    return p;
}

// Compares the fields one by one besides equals(), so a lost field is reported by name and does
// not depend on what equals() takes into account. Of the legacy outline only the size is compared.
void expectSameFields(const BeamProfile& a, const BeamProfile& b)
{
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.chamfer, b.chamfer);
    EXPECT_EQ(a.round, b.round);
    EXPECT_EQ(a.auxiliary, b.auxiliary);
    EXPECT_EQ(a.symmetric, b.symmetric);
    EXPECT_EQ(a.halfPart, b.halfPart);
    EXPECT_EQ(a.autoHalfHeight, b.autoHalfHeight);
    EXPECT_EQ(a.useHalfProfile, b.useHalfProfile);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.rowHeight, b.rowHeight);
    EXPECT_EQ(a.legacyOutline.size(), b.legacyOutline.size());
}

TEST(BeamProfileArchive, EveryFieldComesBack)
{
    const BeamProfile source = changedProfile();
    BeamProfile xml;
    fromXml(toXml(source), xml);
    expectSameFields(source, xml);

    BeamProfile text;
    throughText(source, text);
    expectSameFields(source, text);
}

// Produces an old archive by writing at the current version and relabelling it, so no stored
// sample file is needed. At version 2 the legacy points move to the outline; at version 3 they
// stay where they are.
TEST(BeamProfileArchive, VersionTwoArchiveMovesTheLegacyOutline)
{
    BeamProfile stored = changedProfile();
    // The outline is emptied so that the four points found after loading can only come from the
    // legacy one.
    stored.outline.clear();
    stored.legacyOutline = {{0, 0, 1}, {0, 100, 1}, {50, 100, 1}, {50, 0, 1}};
    std::string text = toXml(stored);
    const std::string current = "version=\"3\"";
    const std::size_t at = text.find(current);
    // If the class version is raised above 3, the search finds nothing and the test stops here
    // rather than passing on unaltered text.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, current.size(), "version=\"2\"");

    BeamProfile loaded;
    fromXml(text, loaded);
    ASSERT_EQ(loaded.outline.size(), 4u);
    // The legacy point {50, 100, 1} arrives as (50, 100): the third number has no place in an
    // outline point.
    EXPECT_EQ(loaded.outline[2], math::geometry2D::Point(50, 100));
    EXPECT_TRUE(loaded.legacyOutline.empty());

    // The same object read without relabelling is the counter-check: the move depends on the
    // stored version, not on the outline being empty.
    BeamProfile unchanged;
    fromXml(toXml(stored), unchanged);
    EXPECT_TRUE(unchanged.outline.empty());
    EXPECT_EQ(unchanged.legacyOutline.size(), 4u);
}

Profile profileOfKind(int kind)
{
    Profile p;
    p.setKind(kind);
    return p;
}

// Kind 4 lies at places 0 and 1 and kind 0 at place 2. After loading, place 1 is active for kind 4
// and place 2 for kind 0, while kind 2 has no profile and gives null.
TEST(ProfileLibraryArchive, ProfilesComeBackAndTheLastOfEachKindIsActive)
{
    ProfileLibrary source;
    source.addProfile(profileOfKind(4));
    Profile* edited = source.addProfile(profileOfKind(4));
    edited->getBeamProfile(0)->name = "Своя нога";
    source.addProfile(profileOfKind(0));
    // A choice made by hand before saving, which the loaded library is expected not to keep.
    source.setActiveProfile(0, 4);

    auto holder = std::make_unique<ProfileLibrary>(source);
    const std::string text = toXml(holder);
    std::unique_ptr<ProfileLibrary> loaded;
    fromXml(text, loaded);

    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->getProfilesCount(), 3);
    EXPECT_EQ(loaded->getProfile(1)->getKind(), 4);
    EXPECT_EQ(loaded->getProfile(1)->getBeamProfile(0)->name, "Своя нога");
    EXPECT_TRUE(loaded->getProfile(2)->getBeamProfile(1)->equals(*source.getProfile(2)->getBeamProfile(1)));
    // The back pointer must lead to the new library, not to the one that was written.
    EXPECT_EQ(loaded->getProfile(0)->getLibrary(), loaded.get());
    EXPECT_EQ(loaded->getActiveProfile(4), loaded->getProfile(1));
    EXPECT_EQ(loaded->getActiveProfile(0), loaded->getProfile(2));
    EXPECT_EQ(loaded->getActiveProfile(2), nullptr);
}

// Two profiles of kinds 2 and 3 give way to one of kind 1. The count shows that loading does not
// append, and the null for kind 2 that no active entry outlives its profile.
TEST(ProfileLibraryArchive, LoadingIntoALibraryReplacesItsProfiles)
{
    ProfileLibrary source;
    source.addProfile(profileOfKind(1));
    ProfileLibrary target;
    target.addProfile(profileOfKind(2));
    target.addProfile(profileOfKind(3));
    fromXml(toXml(source), target);
    ASSERT_EQ(target.getProfilesCount(), 1);
    EXPECT_EQ(target.getActiveProfile(1), target.getProfile(0));
    EXPECT_EQ(target.getActiveProfile(2), nullptr);
}

TEST(HouseProfileLibrary, ProjectArchiveCarriesTheProfiles)
{
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    ProfileLibrary* library = project.getHouse()->getProfileLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->getProfilesCount(), 0);
    library->addProfile(profileOfKind(2));
    library->addProfile(profileOfKind(0));

    std::ostringstream out;
    ASSERT_TRUE(writeModel(out, ArchiveType::Xml, ModelType::Project));
    project.newProject();
    // Confirms the library is empty before reading, so the two profiles counted below come from
    // the archive.
    EXPECT_EQ(project.getHouse()->getProfileLibrary()->getProfilesCount(), 0);

    std::stringstream in(out.str());
    ASSERT_TRUE(readModel(in, ArchiveType::Xml, ModelType::Project));
    // The library is fetched from the house again, as the pointer taken before newProject may no
    // longer be the current one.
    const ProfileLibrary* loaded = project.getHouse()->getProfileLibrary();
    ASSERT_EQ(loaded->getProfilesCount(), 2);
    EXPECT_EQ(loaded->getActiveProfile(2), loaded->getProfile(0));
    EXPECT_EQ(loaded->getProfile(1)->getBeamProfile(0)->name, "Бревно");
    project.newProject();
}

// A copied house needs its own library: the addresses differ, and both the active profile and the
// back pointer must stay within the copy, or they would refer to the other house's data.
TEST(HouseProfileLibrary, HouseCopyTakesCopiesOfTheProfiles)
{
    logic_model::House house;
    house.getProfileLibrary()->addProfile(profileOfKind(5));
    const logic_model::House copy(house);
    ASSERT_EQ(copy.getProfileLibrary()->getProfilesCount(), 1);
    EXPECT_NE(copy.getProfileLibrary(), house.getProfileLibrary());
    EXPECT_EQ(copy.getProfileLibrary()->getActiveProfile(5), copy.getProfileLibrary()->getProfile(0));
    EXPECT_EQ(copy.getProfileLibrary()->getProfile(0)->getLibrary(), copy.getProfileLibrary());
}

}  // namespace
