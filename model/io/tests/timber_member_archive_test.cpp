// Logs with their ends, flat cuts, dowels and notches written and read back
// through both archive formats.
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/dish_dovetail.h"
#include "model/walls/dish_slab.h"
#include "model/io/model_objects.h"

namespace {

using namespace logic_model;
using boost::serialization::make_nvp;

// What an archive of a house holds around a log: the profile library with the
// crossing profile (stored first) and the log itself, whose notches name their
// profiles by place and link once resolved against the library.
struct Stored {
    // Declared before the log so that it is destroyed after it; the log's notches point to
    // profiles held here.
    std::unique_ptr<ProfileLibrary> library;
    Beam log;
};

std::string writeXml(Stored& s)
{
    std::ostringstream out;
    {
        // The inner scope ends the archive before the string is taken. Its destructor writes the
        // closing root tag, without which the text could not be read back as XML.
        boost::archive::xml_oarchive ar(out);
        ar << make_nvp("library", s.library);
        ar << make_nvp("log", s.log);
    }
    return out.str();
}

// Reads in the order of writing, library before log. Resolving comes last because it needs both:
// the places stored with the notches and the profiles those places refer to.
void readXml(const std::string& text, Stored& s)
{
    std::istringstream in(text);
    boost::archive::xml_iarchive ar(in);
    ar >> make_nvp("library", s.library);
    ar >> make_nvp("log", s.log);
    s.log.resolveDishProfiles(*s.library);
}

// A text archive has no tags, so the objects are written without names and only their order tells
// them apart. It must match the order in readText.
std::string writeText(Stored& s)
{
    std::ostringstream out;
    {
        boost::archive::text_oarchive ar(out);
        ar << s.library << s.log;
    }
    return out.str();
}

void readText(const std::string& text, Stored& s)
{
    std::istringstream in(text);
    boost::archive::text_iarchive ar(in);
    ar >> s.library >> s.log;
    s.log.resolveDishProfiles(*s.library);
}

// The source is built anew for each test, so a test may change its label or its finish end without
// touching the others.
class TimberArchive : public ::testing::Test {
protected:
    void SetUp() override
    {
        archive_detail::linkExportedClasses();
        source.library = std::make_unique<ProfileLibrary>();
        source.library->addProfile(Profile());
        Beam& log = source.log;
        log.setLength(4200);
        log.setLocalTransform(math::geometry3D::translation(0, 170, 350));
        log.setReversed(true);
        // The start end is made by hand because it also carries a mark and a flat cut, which have
        // to be set before ownership passes to the log. The finish end is made from its kind
        // alone.
        auto tenon = std::make_unique<MartinTailBeamEnd>(7);
        tenon->setMark("Т2");
        tenon->getFlatCut().setType(FlatCut::kBack);
        log.setStartEnd(std::move(tenon));
        log.setFinishEndKind(BeamEnd::kStep);
        log.addDowel(700, 2);
        log.addDowel(2100, 1);
        FlatCut inner;
        inner.setType(FlatCut::kBoth);
        inner.setInner(true);
        inner.setOffset(1500);
        log.addFlatCut(inner);

        // One request is reused for three notches, and a field that is not set again keeps its
        // last value. The order of the assignments is therefore part of the test data.
        NotchRequest r;
        r.profile = source.library->getProfile(0);
        r.width = 220;
        r.depth = 85;
        r.angle = 60;
        r.position = 1000;
        r.kind = Dish::kUpperHalfBowl;
        log.addDish(r);
        r.position = 2500;
        r.kind = Dish::kDovetail;
        r.size1 = 12;
        r.size2 = 60;
        r.size3 = 20;
        r.size4 = 40;
        r.code = 3;
        log.addDish(r);
        // The sizes set for the dovetail are still in the request, so the slab seat is created
        // with size 12 and size 60 as well, and expectSameLog looks for both.
        r.position = 3800;
        r.kind = Dish::kSlabSeat;
        // Only this notch takes a built-in profile. The user profile thus ends up with two notches
        // and the built-in one with a single notch, which is what the lists are checked for after
        // the load.
        r.profile = source.library->getDefaultProfile(Profile::kFloorBeams);
        log.addDish(r);
        log.getDish(0)->setMark("Ч1");
    }

    // Compares the loaded log partly with the source and partly with the numbers set in SetUp, so
    // both places change together. A failed ASSERT leaves only this function, not the test that
    // called it, which is why the tests call it last.
    void expectSameLog(const Stored& back) const
    {
        const Beam& a = source.log;
        const Beam& b = back.log;
        EXPECT_EQ(b.getLength(), 4200);
        EXPECT_EQ(b.localTransform(), a.localTransform());
        EXPECT_TRUE(b.isReversed());
        // The end is held through a base pointer, so the cast shows that the archive restored the
        // concrete class and not just the common fields.
        ASSERT_TRUE(dynamic_cast<MartinTailBeamEnd*>(b.getStartEnd()));
        EXPECT_TRUE(b.getStartEnd()->equals(a.getStartEnd()));
        EXPECT_EQ(b.getStartEnd()->getMark(), "Т2");
        ASSERT_TRUE(dynamic_cast<StepBeamEnd*>(b.getFinishEnd()));
        EXPECT_TRUE(b.getFinishEnd()->equals(a.getFinishEnd()));
        ASSERT_EQ(b.getDowels().size(), 2u);
        EXPECT_EQ(b.getDowels()[1].position, 2100);
        EXPECT_EQ(b.getDowels()[1].kind, 1);
        ASSERT_EQ(b.getFlatCuts().size(), 1u);
        EXPECT_TRUE(b.getFlatCuts()[0].equals(&a.getFlatCuts()[0]));

        ASSERT_EQ(b.getDishCount(), 3u);
        EXPECT_TRUE(dynamic_cast<DishBeam*>(b.getDish(0)));
        EXPECT_EQ(b.getDish(0)->getMark(), "Ч1");
        EXPECT_EQ(b.getDish(0)->getAngle(), 60);
        const auto* socket = dynamic_cast<DishDovetail*>(b.getDish(1));
        ASSERT_TRUE(socket);
        EXPECT_EQ(socket->getPosition(), 2500);
        EXPECT_EQ(socket->getWidth(), 220);
        EXPECT_EQ(socket->getDepth(), 85);
        EXPECT_EQ(socket->getSize1(), 12);
        EXPECT_EQ(socket->getSize2(), 60);
        EXPECT_TRUE(socket->getFlag());
        EXPECT_EQ(socket->getSize3(), 20);
        EXPECT_EQ(socket->getSize4(), 40);
        EXPECT_EQ(socket->getCode(), 3);
        const auto* seat = dynamic_cast<DishSlab*>(b.getDish(2));
        ASSERT_TRUE(seat);
        EXPECT_EQ(seat->getKind(), Dish::kSlabSeat);
        EXPECT_EQ(seat->getSize1(), 12);
        EXPECT_EQ(seat->getSize2(), 60);

        // The notches take the profiles at their places in the library read
        // with them (a user profile, a built-in) and are listed there.
        Profile* crossing = back.library->getProfile(0);
        Profile* builtIn = back.library->getDefaultProfile(Profile::kFloorBeams);
        // These compare addresses within the loaded library, so a notch still pointing to the
        // source's profile would fail.
        EXPECT_EQ(b.getDish(0)->getProfile(), crossing);
        EXPECT_EQ(b.getDish(1)->getProfile(), crossing);
        EXPECT_EQ(b.getDish(2)->getProfile(), builtIn);
        EXPECT_EQ(crossing->getDishes().size(), 2u);
        EXPECT_EQ(builtIn->getDishes().size(), 1u);
        EXPECT_EQ(b.getLabel(), "4200");  // labels are made afresh after a load
    }

    Stored source;
};

// The source is given a label of its own, yet expectSameLog wants "4200", the length of the log.
// The saved label must not survive the load.
TEST_F(TimberArchive, LogComesBackThroughXml)
{
    source.log.setLabel("1.1-4");
    Stored back;
    readXml(writeXml(source), back);
    expectSameLog(back);
}

TEST_F(TimberArchive, LogComesBackThroughText)
{
    Stored back;
    readText(writeText(source), back);
    expectSameLog(back);
}

// Writes a log in the current form and changes its version from 4 to 3 in the text. Reading it
// must then drop a default end that carries no flat cut, while the tenon at the start stays.
TEST_F(TimberArchive, VersionThreeLogDropsDefaultEndsWithoutFlatCut)
{
    source.log.setFinishEndKind(BeamEnd::kDefault);
    std::string text = writeXml(source);
    const std::string current = "version=\"4\"";
    // The search for the version starts at the log's own tag. The library is written earlier, and
    // an equal version number inside it must not be the one replaced.
    const std::size_t at = text.find("<log class_id=");
    ASSERT_NE(at, std::string::npos);
    const std::size_t version = text.find(current, at);
    ASSERT_NE(version, std::string::npos);
    text.replace(version, current.size(), "version=\"3\"");

    Stored back;
    readXml(text, back);
    EXPECT_EQ(back.log.getFinishEnd(), nullptr);
    EXPECT_NE(back.log.getStartEnd(), nullptr);  // a dovetail end stays

    // The same log read without the edit keeps its default end, which shows that the version
    // number alone makes the difference.
    Stored current4;
    readXml(writeXml(source), current4);
    ASSERT_NE(current4.log.getFinishEnd(), nullptr);
    EXPECT_EQ(current4.log.getFinishEndKind(), BeamEnd::kDefault);
}

}  // namespace
