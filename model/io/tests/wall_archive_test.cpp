// A log wall written and read back through both archive formats with its
// courses, logs, openings, cuts, notches, dowels and flat cuts; its library
// profile comes back as a place in the library and links again once resolved.
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/walls/beams_row.h"
#include "model/walls/notch_request.h"
#include "model/walls/wall.h"
#include "model/io/model_stream.h"

namespace {

using namespace logic_model;
using boost::serialization::make_nvp;
using math::geometry3D::Point;

// Leaves the target unresolved on purpose of the callers: they check the stored place of the
// profile first and call resolveProfile themselves.
void copyThrough(ArchiveType::ArchiveTypeEnum type, const Wall& source, Wall& target)
{
    std::stringstream stream;
    if (type == ArchiveType::Xml) {
        {
            // Destroyed before the reading archive opens, because the closing root tag is written
            // by the destructor.
            boost::archive::xml_oarchive out(stream);
            out << make_nvp("wall", source);
        }
        boost::archive::xml_iarchive in(stream);
        in >> make_nvp("wall", target);
    } else if (type == ArchiveType::Binary) {
        {
            boost::archive::binary_oarchive out(stream);
            out << make_nvp("wall", source);
        }
        boost::archive::binary_iarchive in(stream);
        in >> make_nvp("wall", target);
    } else {
        {
            boost::archive::text_oarchive out(stream);
            out << make_nvp("wall", source);
        }
        boost::archive::text_iarchive in(stream);
        in >> make_nvp("wall", target);
    }
}

// The corners lie in the plane x = 0, with height along y and width along z, and the first corner
// is not repeated at the end. For 1200 by 1020 they are (0, 0, 0), (0, 1020, 0), (0, 1020, 1200)
// and (0, 0, 1200).
EmbrasureContour rectangle(double width, double height)
{
    EmbrasureContour contour;
    contour.setPoints({Point(0, 0, 0), Point(0, height, 0), Point(0, height, width), Point(0, 0, width)});
    return contour;
}

// A type-1 wall of thirteen courses with two openings cut through, a casing
// band, notches on some courses and dowels on some logs.
void build(Wall& wall)
{
    wall.setName("Стена А1");
    // A failed ASSERT returns from build but does not end the calling test, which goes on with the
    // wall as far as it was built.
    ASSERT_TRUE(wall.addEmbrasure(EmbrasurePlacement{1000, 850, false}, rectangle(1200, 1020), Embrasure::kWindow));
    ASSERT_TRUE(wall.addEmbrasure(EmbrasurePlacement{3500, 0, false}, rectangle(900, 2000), Embrasure::kDoor));
    wall.cutOpening(*wall.getEmbrasure(0), OpeningCutParams());
    // The window is cut with the default parameters and the door without key grooves or casing
    // cuts, so the archive has to carry the results of both ways of cutting.
    OpeningCutParams plain;
    plain.keyGrooves = false;
    plain.casingFlatCut = false;
    wall.cutOpening(*wall.getEmbrasure(1), plain);
    // Notches go on courses 0, 3, 6 and so on, dowels on 1, 3, 5 and so on. Course 3 thus has
    // both, course 6 only notches, course 1 only dowels, and course 2 neither from these loops.
    for (int i = 0; i < wall.getRowCount(); i += 3) {
        NotchRequest request;
        request.position = 200;
        request.width = 200;
        request.depth = 40;
        request.angle = 90;
        wall.getRow(i)->addNotch(request);
    }
    // Runs after the openings are cut, so each remaining piece of a log gets a dowel at its own
    // middle.
    for (int i = 1; i < wall.getRowCount(); i += 2) {
        for (Beam& log : wall.getRow(i)->getBeams())
            log.addDowel(log.getLength() / 2, DowelHole::kPlacedKind);
    }
}

void expectSameFlatCut(const FlatCut& a, const FlatCut& b)
{
    EXPECT_EQ(a.getType(), b.getType());
    EXPECT_EQ(a.isInner(), b.isInner());
    EXPECT_DOUBLE_EQ(a.getOffset(), b.getOffset());
    EXPECT_DOUBLE_EQ(a.getWidth(), b.getWidth());
}

// Flat cuts at the ends are compared only where both logs have an end, as a log may have none. The
// size checks are fatal because the loops index both logs; they leave this function only, and
// expectSameWall goes on with the next log.
void expectSameLog(const Beam& a, const Beam& b)
{
    EXPECT_EQ(a.getOrigin(), b.getOrigin());
    EXPECT_DOUBLE_EQ(a.getLength(), b.getLength());
    EXPECT_EQ(a.getStartEndKind(), b.getStartEndKind());
    EXPECT_EQ(a.getFinishEndKind(), b.getFinishEndKind());
    if (a.getStartEnd() && b.getStartEnd())
        expectSameFlatCut(a.getStartEnd()->getFlatCut(), b.getStartEnd()->getFlatCut());
    if (a.getFinishEnd() && b.getFinishEnd())
        expectSameFlatCut(a.getFinishEnd()->getFlatCut(), b.getFinishEnd()->getFlatCut());
    ASSERT_EQ(a.getFlatCuts().size(), b.getFlatCuts().size());
    for (std::size_t i = 0; i < a.getFlatCuts().size(); ++i)
        expectSameFlatCut(a.getFlatCuts()[i], b.getFlatCuts()[i]);
    ASSERT_EQ(a.getDowels().size(), b.getDowels().size());
    for (std::size_t i = 0; i < a.getDowels().size(); ++i)
        EXPECT_DOUBLE_EQ(a.getDowels()[i].position, b.getDowels()[i].position);
    ASSERT_EQ(a.getDishCount(), b.getDishCount());
    for (std::size_t i = 0; i < a.getDishCount(); ++i)
        EXPECT_DOUBLE_EQ(a.getDish(i)->getPosition(), b.getDish(i)->getPosition());
}

// The first wall is the source and the second the loaded one. Values are compared between the two,
// while parent pointers are checked only within the loaded wall, where each must lead to its own
// owner and not back to the source.
void expectSameWall(const Wall& a, const Wall& b)
{
    EXPECT_EQ(a.getName(), b.getName());
    EXPECT_EQ(a.getWallType(), b.getWallType());
    EXPECT_DOUBLE_EQ(a.getLength(), b.getLength());
    EXPECT_EQ(a.localTransform(), b.localTransform());
    EXPECT_EQ(a.getStartPoint(), b.getStartPoint());
    EXPECT_TRUE(a.getSection().equals(b.getSection()));
    EXPECT_DOUBLE_EQ(a.getHeight(), b.getHeight());
    ASSERT_EQ(a.getRowCount(), b.getRowCount());
    for (int i = 0; i < a.getRowCount(); ++i) {
        const BeamsRow& ca = *a.getRow(i);
        const BeamsRow& cb = *b.getRow(i);
        // Adds the course index to the message of a failure below, including those raised inside
        // expectSameLog, which does not know its course.
        SCOPED_TRACE(i);
        EXPECT_EQ(cb.getParent(), &b);
        EXPECT_EQ(ca.getMode(), cb.getMode());
        EXPECT_EQ(ca.getOrigin(), cb.getOrigin());
        ASSERT_EQ(ca.getBeamCount(), cb.getBeamCount());
        // An iterator over the source's logs moves in step with the loop over the loaded ones. The
        // equal counts asserted above keep it from running past the end.
        auto la = ca.getBeamsConst().begin();
        for (const Beam& lb : cb.getBeamsConst()) {
            EXPECT_EQ(lb.getParent(), &cb);
            expectSameLog(*la++, lb);
        }
        ASSERT_EQ(ca.getDishes().size(), cb.getDishes().size());
        for (std::size_t k = 0; k < ca.getDishes().size(); ++k)
            EXPECT_DOUBLE_EQ(ca.getDishes()[k]->getPosition(), cb.getDishes()[k]->getPosition());
    }
    ASSERT_EQ(a.getEmbrasureCount(), b.getEmbrasureCount());
    for (int i = 0; i < a.getEmbrasureCount(); ++i) {
        const Embrasure& ea = *a.getEmbrasure(i);
        const Embrasure& eb = *b.getEmbrasure(i);
        EXPECT_EQ(eb.getParent(), &b);
        EXPECT_DOUBLE_EQ(ea.getOffset(), eb.getOffset());
        EXPECT_DOUBLE_EQ(ea.getLevel(), eb.getLevel());
        EXPECT_EQ(ea.getKind(), eb.getKind());
        EXPECT_EQ(ea.getContourPoints(), eb.getContourPoints());
    }
}

class WallArchive : public ::testing::TestWithParam<ArchiveType::ArchiveTypeEnum> {};

// Checks two states in turn. Straight after reading, the wall has no link but knows the place of
// its profile; after resolving, it is linked, listed by the profile and equal to the source.
TEST_P(WallArchive, CutWallComesBackUnchangedWithItsProfileLinked)
{
    ProfileLibrary library;
    Profile* profile = library.addProfile(Profile());
    ASSERT_NE(profile, nullptr);
    // The two points lie 6000 apart along z, from 500 to 6500, which agrees with the length passed
    // next to them.
    Wall source(nullptr, Wall::wallFrame(Point(1000, 0, 500), Point(1000, 0, 6500), profile->getWidth()), 6000,
                      profile, Wall::kBottomHalf, 1, 12);
    build(source);
    // Course 6 is crossed by both openings, which leave three logs: before the window, between the
    // two, and after the door. This and the next check make sure there is something worth storing.
    ASSERT_EQ(source.getRow(6)->getBeamCount(), 3u);
    ASSERT_FALSE(source.getRow(4)->getBeamsConst().front().getFlatCuts().empty());

    Wall loaded;
    copyThrough(GetParam(), source, loaded);

    EXPECT_EQ(loaded.getLinkedProfile(), nullptr);
    EXPECT_EQ(loaded.getStoredProfilePosition().place, ProfilePosition::kLibrary);
    EXPECT_EQ(loaded.getStoredProfilePosition().index, library.indexOf(profile));
    // Until it is resolved the wall answers from its own section.
    EXPECT_DOUBLE_EQ(loaded.getHeight(), source.getHeight());

    loaded.resolveProfile(library);

    EXPECT_EQ(loaded.getLinkedProfile(), profile);
    const std::vector<Wall*>& users = profile->getWalls();
    // The source wall uses the same profile, so the list is not compared as a whole. Counting the
    // loaded wall catches both a missing entry and a double one.
    EXPECT_EQ(std::count(users.begin(), users.end(), &loaded), 1);
    expectSameWall(source, loaded);
}

// The loaded wall is resolved against a different library from the one its source used. The link
// must lead to that library's own built-in wall profile, so the stored place has to mean a kind of
// built-in and not a particular object.
TEST_P(WallArchive, BuiltInProfileComesBackAsTheLibrarysBuiltIn)
{
    ProfileLibrary library;
    Profile* builtIn = library.getDefaultProfile(Profile::kWalls);
    ASSERT_NE(builtIn, nullptr);
    const Wall source(nullptr, Wall::wallFrame(Point(0, 0, 0), Point(0, 0, 4000), builtIn->getWidth()), 4000,
                      builtIn, Wall::kAllFull, 0, 3);
    Wall loaded;
    copyThrough(GetParam(), source, loaded);
    ProfileLibrary other;
    loaded.resolveProfile(other);
    EXPECT_EQ(loaded.getLinkedProfile(), other.getDefaultProfile(Profile::kWalls));
    expectSameWall(source, loaded);
}

// Resolving a wall that was saved without a profile must leave it without one, even though the
// library offers built-in profiles.
TEST_P(WallArchive, WallWithoutProfileStaysUnlinked)
{
    Wall source;
    source.setName("Без профиля");
    Wall loaded;
    copyThrough(GetParam(), source, loaded);
    ProfileLibrary library;
    loaded.resolveProfile(library);
    EXPECT_EQ(loaded.getLinkedProfile(), nullptr);
    EXPECT_EQ(loaded.getName(), "Без профиля");
    EXPECT_EQ(loaded.getRowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, WallArchive, ::testing::Values(ArchiveType::Xml, ArchiveType::Text, ArchiveType::Binary));

}  // namespace
