// The library reaching real users: columns and cover beams register with their
// profile and follow it when it is edited, relinked or deleted.
#include <gtest/gtest.h>

#include "model/core/profile_library.h"
#include "model/walls/column.h"
#include "model/walls/cover_beam.h"

namespace {

using logic_model::Column;
using logic_model::CoverBeam;
using logic_model::Profile;
using logic_model::ProfileLibrary;

Profile profileOfKind(int kind)
{
    Profile p;
    // Setting the kind also brings that kind's section with it, so a test that wants another
    // section has to call setSection after setKind.
    p.setKind(kind);
    return p;
}

TEST(ProfileUsers, DeletedProfileLeavesNoColumnPointingAtIt)
{
    ProfileLibrary library;
    Profile* posts = library.addProfile(profileOfKind(2));
    Column column;
    column.linkProfile(posts);
    ASSERT_EQ(posts->getColumns().size(), 1u);
    EXPECT_FALSE(posts->hasNoUsers());
    EXPECT_EQ(library.getColumnNumber(&column), 0);

    // The column outlives the profile here, so removal has to reach back through the profile's
    // user list and reset the column's pointer. The width is the column's own copy and needs no
    // profile behind it.
    library.removeProfileAt(0);
    EXPECT_EQ(column.getLibraryProfile(), nullptr);
    EXPECT_DOUBLE_EQ(column.getWidth(), 220.0);  // the section stays
}

TEST(ProfileUsers, ClearUsersUnlinksEveryKind)
{
    ProfileLibrary library;
    Profile* beams = library.addProfile(profileOfKind(1));
    CoverBeam beam;
    beam.linkProfile(beams);
    Column column;
    // Linking does not match the user to the profile's kind: one profile holds a beam and a column
    // at once, so clearing has to go through both lists.
    column.linkProfile(beams);
    library.clearUsers();
    EXPECT_TRUE(beams->hasNoUsers());
    EXPECT_EQ(beam.getLibraryProfile(), nullptr);
    EXPECT_EQ(column.getLibraryProfile(), nullptr);
}

TEST(ProfileUsers, UpdateRefitsTheUsersOfTheSourcesKind)
{
    ProfileLibrary library;
    Profile* posts = library.addProfile(profileOfKind(2));
    Column column;
    column.linkProfile(posts);

    library.updateProfile(posts, profileOfKind(5));  // a 150 x 150 section for kind 5: not the columns
    EXPECT_DOUBLE_EQ(column.getWidth(), 220.0);

    Profile square = profileOfKind(5);
    square.setKind(2);  // kind 2, the post section again
    square.setSection(logic_model::BeamProfile(150, 150, 150, 0, "Стойка", "С"));
    // The source now has kind 2, so the columns are refitted and 220 becomes 150. The library's
    // profile is overwritten in place, which keeps both posts and the column's link valid.
    library.updateProfile(posts, square);
    EXPECT_DOUBLE_EQ(column.getWidth(), 150.0);
    EXPECT_EQ(column.getLibraryProfile(), posts);
}

TEST(ProfileUsers, RelinkUsersCopiesTheSectionsAgain)
{
    ProfileLibrary library;
    Profile* beams = library.addProfile(profileOfKind(1));
    CoverBeam beam;
    beam.linkProfile(beams);
    // Writing to the section directly notifies nobody; the beam takes the 80 when relinkUsers
    // copies sections again.
    beams->getBeamProfile(0)->width = 80;
    library.relinkUsers();
    EXPECT_DOUBLE_EQ(beam.getWidth(), 80.0);
    // Relinking must not register the same beam twice.
    EXPECT_EQ(beams->getCoverBeams().size(), 1u);
}

}  // namespace
