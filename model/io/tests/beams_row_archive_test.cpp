// A course with its logs, their ends, flat cuts, dowels and notches, and its
// own notches written and read back through both archive formats.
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
#include "model/walls/beam_end_kinds.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"
#include "model/io/model_objects.h"
#include "model/io/model_stream.h"

namespace {

using namespace logic_model;
using boost::serialization::make_nvp;

// The library goes first, as a house stores it; the course names the crossing
// profiles of its notches by their places in it.
struct Stored {
    // Declared before the course and so destroyed after it: the profiles outlive the notches that
    // point at them.
    std::unique_ptr<ProfileLibrary> library;
    BeamsRow course;
};

// Writes library and course into one stream in memory and reads them into the target in the same
// order, which the archives depend on.
template <class OArchive, class IArchive>
void copyWith(std::unique_ptr<ProfileLibrary>& library, const BeamsRow& course, Stored& target)
{
    std::stringstream stream;
    {
        // The inner scope destroys the output archive before reading starts; the XML archive
        // writes its closing tag only in its destructor, and without it the text would be
        // incomplete.
        OArchive out(stream);
        out << make_nvp("library", library);
        out << make_nvp("course", course);
    }
    IArchive in(stream);
    in >> make_nvp("library", target.library);
    in >> make_nvp("course", target.course);
}

// Picks the archive pair for the format; anything other than Xml and Binary is copied as text.
void copyThrough(ArchiveType::ArchiveTypeEnum type, std::unique_ptr<ProfileLibrary>& library, const BeamsRow& course,
                 Stored& target)
{
    if (type == ArchiveType::Xml)
        copyWith<boost::archive::xml_oarchive, boost::archive::xml_iarchive>(library, course, target);
    else if (type == ArchiveType::Binary)
        copyWith<boost::archive::binary_oarchive, boost::archive::binary_iarchive>(library, course, target);
    else
        copyWith<boost::archive::text_oarchive, boost::archive::text_iarchive>(library, course, target);
}

// Runs each test once per format on a course built afresh. The wall owns the course and is
// declared after the library, so it goes first and its notches never outlive their profiles.
class BeamsRowArchive : public ::testing::TestWithParam<ArchiveType::ArchiveTypeEnum> {
protected:
    void SetUp() override
    {
        archive_detail::linkExportedClasses();
        library = std::make_unique<ProfileLibrary>();
        // The first profile added gets place 0, where the tests look it up again after loading.
        crossing = library->addProfile(Profile());
        wall = std::make_unique<Wall>(nullptr, math::geometry3D::Affine(), 6000, crossing, Wall::kAllFull, 0, 1);
        BeamsRow& top = course();
        top.setMode(BeamsRow::kUpperHalfCourse);

        NotchRequest bowl;
        bowl.position = 1500;
        bowl.width = 220;
        bowl.depth = 85;
        bowl.profile = crossing;
        top.addNotch(bowl);
        // Starts as a copy, so width 220 and depth 85 carry over. Its profile is a built-in one,
        // not an added one, which makes the archive name both sorts of profile.
        NotchRequest seat = bowl;
        seat.position = 4500;
        seat.kind = Dish::kSlabSeat;
        seat.size1 = 12;
        seat.size2 = 60;
        seat.profile = library->getDefaultProfile(Profile::kFloorBeams);
        top.addNotch(seat);

        // Cutting between 3000 and 3400 leaves two logs, with the notch at 1500 on the first and
        // the one at 4500 on the second. The edges differ on purpose: the first log finishes in a
        // notch end, the second starts with a flat cut.
        CutEdge a;
        a.position = 3000;
        a.notchEnd = true;
        CutEdge b;
        b.position = 3400;
        b.flatCutEnd = true;
        b.flatCutType = FlatCut::kBoth;
        top.cutBetweenEdges(a, b, false);
        Beam& first = *top.getBeam(0);
        // The dowel and the inner flat cut go on after the cut, directly onto the first log, so
        // they belong to that log alone.
        first.addDowel(250, 2);
        FlatCut inner;
        inner.setInner(true);
        inner.setType(FlatCut::kFront);
        inner.setOffset(600);
        inner.setWidth(300);
        first.addFlatCut(inner);
    }

    BeamsRow& course() { return wall->getRows().back(); }

    std::unique_ptr<ProfileLibrary> library;
    Profile* crossing = nullptr;
    std::unique_ptr<Wall> wall;
};

TEST_P(BeamsRowArchive, CourseComesBackWithItsNotches)
{
    Stored back;
    copyThrough(GetParam(), library, course(), back);
    ASSERT_TRUE(back.library);
    const BeamsRow& a = course();
    BeamsRow& b = back.course;
    // Until this call the loaded notches know their profiles only by place. It turns the places
    // into pointers into the loaded library, and the profile checks below depend on it.
    b.resolveProfileLinks(*back.library);

    EXPECT_EQ(b.getMode(), BeamsRow::kUpperHalfCourse);
    EXPECT_EQ(b.localTransform(), a.localTransform());
    // Stops the test on a wrong count, since the loop and the checks after it index both logs.
    ASSERT_EQ(b.getBeamCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const Beam& x = *a.getBeam(i);
        const Beam& y = *b.getBeam(i);
        // The parent has to be the loaded course; a pointer to the source course would mean the
        // link was not rebuilt.
        EXPECT_EQ(y.getParent(), &b);
        EXPECT_EQ(y.localTransform(), x.localTransform());
        EXPECT_EQ(y.getLength(), x.getLength());
        EXPECT_EQ(y.getStartEndKind(), x.getStartEndKind());
        EXPECT_EQ(y.getFinishEndKind(), x.getFinishEndKind());
        EXPECT_EQ(y.getDowels().size(), x.getDowels().size());
        EXPECT_EQ(y.getFlatCuts().size(), x.getFlatCuts().size());
        ASSERT_EQ(y.getDishCount(), x.getDishCount());
        for (std::size_t k = 0; k < y.getDishCount(); ++k) {
            EXPECT_EQ(y.getDish(k)->getPosition(), x.getDish(k)->getPosition());
            EXPECT_EQ(y.getDish(k)->getKind(), x.getDish(k)->getKind());
        }
    }
    // Fixed values back up the comparison above, which would also pass if source and copy lacked
    // the same detail.
    EXPECT_EQ(b.getBeam(0)->getFinishEndKind(), BeamEnd::kRectSlot);
    EXPECT_EQ(b.getBeam(1)->getStartEnd()->getFlatCut().getType(), FlatCut::kBoth);
    EXPECT_EQ(b.getBeam(0)->getDowels()[0].position, 250);
    EXPECT_EQ(b.getBeam(0)->getFlatCuts()[0].getOffset(), 600);

    ASSERT_EQ(b.getDishes().size(), 2u);
    EXPECT_EQ(b.getDishes()[0]->getPosition(), 1500);
    EXPECT_EQ(b.getDishes()[1]->getKind(), Dish::kSlabSeat);
    EXPECT_EQ(b.getDishes()[1]->getSize2(), 60);
    Profile* loadedCrossing = back.library->getProfile(0);
    Profile* loadedBuiltIn = back.library->getDefaultProfile(Profile::kFloorBeams);
    // Compared with pointers from the loaded library, so a notch still tied to the source's
    // profiles fails here.
    EXPECT_EQ(b.getDishes()[0]->getProfile(), loadedCrossing);
    EXPECT_EQ(b.getDishes()[1]->getProfile(), loadedBuiltIn);
    EXPECT_EQ(b.getBeam(0)->getDish(0)->getProfile(), loadedCrossing);
    // Each profile lists its course notch and the notch of the log under it.
    EXPECT_EQ(loadedCrossing->getDishes().size(), 2u);
    EXPECT_EQ(loadedBuiltIn->getDishes().size(), 2u);
    // Drops the course's notches while the profiles they point at still exist.
    b.clearDishes();
}

// The first copy is written again without resolving its links, so its notches have only the places
// they were read with. Those places must survive the second writing: resolved against the second
// library, the notch at 1500 has to find profile 0 again, both on the course and on its log.
TEST_P(BeamsRowArchive, UnresolvedNotchesAreStoredAgainAsRead)
{
    Stored once;
    copyThrough(GetParam(), library, course(), once);
    Stored twice;
    copyThrough(GetParam(), once.library, once.course, twice);
    twice.course.resolveProfileLinks(*twice.library);
    EXPECT_EQ(twice.course.getDishes()[0]->getProfile(), twice.library->getProfile(0));
    EXPECT_EQ(twice.course.getBeam(0)->getDish(0)->getProfile(), twice.library->getProfile(0));
    twice.course.clearDishes();
}

// Text has no branch of its own in copyThrough and reaches the last one.
INSTANTIATE_TEST_SUITE_P(EveryFormat, BeamsRowArchive, ::testing::Values(ArchiveType::Xml, ArchiveType::Text, ArchiveType::Binary));

}  // namespace
