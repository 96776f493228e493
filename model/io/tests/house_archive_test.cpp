// A whole house drawn, joined, cut, doweled and marked by the house's own
// operations comes back from a project archive unchanged.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/house_axis.h"
#include "model/walls/log_marks.h"
#include "model/io/model_stream.h"

namespace {

using namespace logic_model;
using math::geometry3D::Point;

// The contour lies in the plane x = 0 with height along y and width along z. It starts at the
// origin and goes up, across and down: for 1200 by 1020 the corners are (0, 0, 0), (0, 1020, 0),
// (0, 1020, 1200) and (0, 0, 1200).
EmbrasureContour rectangle(double width, double height)
{
    EmbrasureContour contour;
    contour.setPoints({Point(0, 0, 0), Point(0, height, 0), Point(0, height, width), Point(0, 0, width)});
    return contour;
}

// Four outer walls of 9 x 6 m and an inner wall with a window and a door.
void buildHouse(House& house)
{
    house.getProfileLibrary()->addProfile(Profile());
    const int top = 12;
    house.createWall(Point(0, 0, 0), Point(0, 0, 6000), 0, top);
    house.createWall(Point(9000, 0, 0), Point(9000, 0, 6000), 0, top);
    house.createWall(Point(0, 0, 0), Point(9000, 0, 0), 0, top);
    house.createWall(Point(0, 0, 6000), Point(9000, 0, 6000), 0, top);
    house.createWall(Point(0, 0, 3000), Point(9000, 0, 3000), 0, top);
    // Walls are indexed in the order of creation, so 4 is the fifth one, at z = 3000. Another
    // createWall call placed before it would shift this index and the ones used in the tests.
    Wall* inner = house.getWall(4);
    // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper, not
    // the test that called it.
    ASSERT_TRUE(inner->addEmbrasure(EmbrasurePlacement{1500, 850, false}, rectangle(1200, 1020), Embrasure::kWindow));
    ASSERT_TRUE(inner->addEmbrasure(EmbrasurePlacement{5000, 0, false}, rectangle(900, 2000), Embrasure::kDoor));
    inner->cutOpening(*inner->getEmbrasure(0), OpeningCutParams());
    inner->cutOpening(*inner->getEmbrasure(1), OpeningCutParams());
    // The order shapes the result: dowels go into the logs as cutting and refitting left them, and
    // they are counted once they are placed.
    house.refitAllWalls();
    house.placeDowels();
    house.countDowels();
    expandAxisMarks("%a.%w-%i", house.getAxes(), false);
}

// Everything the archive must keep, written out as text.
std::string describe(const House& house)
{
    std::ostringstream out;
    // Ten significant digits instead of the stream's default six, with which 9000.127 and 9000.131
    // would both print as 9000.13 and hide a difference.
    out << std::setprecision(10);
    for (Wall* wall : house.getWalls()) {
        // The profile is written as its index in the library, since addresses differ after a load.
        // A wall without a linked profile gets -9, so a lost link changes the text.
        out << "wall " << wall->getName() << " type " << wall->getWallType() << " length " << wall->getLength()
            << " start " << wall->getStartPoint() << " end " << wall->getEndPoint() << " profile "
            << (wall->getLinkedProfile() ? wall->getLinkedProfile()->getIndexInLibrary() : -9) << "\n";
        for (const BeamsRow& course : wall->getRows()) {
            out << " course mode " << course.getMode() << "\n";
            for (const Beam& log : course.getBeamsConst()) {
                out << "  log " << log.getOrigin().z() << " " << log.getLength() << " ends " << log.getStartEndKind()
                    << "/" << log.getFinishEndKind();
                // An end may be null and then prints nothing, so an end that gets lost or added in
                // the archive also shows up as a difference.
                for (const BeamEnd* end : {log.getStartEnd(), log.getFinishEnd()}) {
                    if (end)
                        out << " endcut " << end->getFlatCut().getType() << ":" << end->getFlatCut().getWidth();
                }
                for (const FlatCut& cut : log.getFlatCuts())
                    out << " cut " << cut.getType() << ":" << cut.getOffset() << ":" << cut.getWidth();
                for (const DowelHole& dowel : log.getDowels())
                    out << " dowel " << dowel.position;
                // Notches are reached through pointers, so their values are written out. The final
                // p or - records only whether a profile is present.
                for (const auto& notch : log.getDishes())
                    out << " notch " << notch->getKind() << "@" << notch->getPosition() << ":" << notch->getDepth()
                        << (notch->getProfileConst() ? "p" : "-");
                out << "\n";
            }
        }
        for (const Embrasure& opening : wall->getEmbrasures())
            out << " opening " << opening.getKind() << " " << opening.getOffset() << " " << opening.getLevel() << "\n";
    }
    return out.str();
}

class HouseArchive : public ::testing::TestWithParam<ArchiveType::ArchiveTypeEnum> {
protected:
    void SetUp() override { ProjectSingleton::Instance().newProject(); }
    void TearDown() override { ProjectSingleton::Instance().newProject(); }
};

}  // namespace

TEST_P(HouseArchive, DrawnHouseComesBackUnchanged)
{
    House& house = *ProjectSingleton::Instance().getHouse();
    buildHouse(house);
    // These checks make sure that the house really holds walls, dowels, notches and cuts. Without
    // them, two equally poor descriptions would compare equal and prove nothing.
    ASSERT_EQ(house.getWallsCount(), 5);
    ASSERT_GT(house.getDowelCount(), 0u);
    const std::string before = describe(house);
    ASSERT_NE(before.find("notch"), std::string::npos);
    ASSERT_NE(before.find(" cut "), std::string::npos);
    // Copied as strings because the project is replaced before they are compared.
    const std::vector<std::string> names = {house.getWall(0)->getName(), house.getWall(4)->getName()};

    std::ostringstream saved;
    ASSERT_TRUE(writeModel(saved, GetParam(), ModelType::Project));
    ProjectSingleton::Instance().newProject();
    // Shows that the project is empty at this point, so the walls found later come from the
    // archive.
    ASSERT_EQ(ProjectSingleton::Instance().getHouse()->getWallsCount(), 0);
    std::stringstream stream(saved.str());
    ASSERT_TRUE(readModel(stream, GetParam(), ModelType::Project));

    House& loaded = *ProjectSingleton::Instance().getHouse();
    // The counter must be back at zero once the load is over.
    EXPECT_EQ(g_serializing, 0);
    EXPECT_EQ(describe(loaded), before);
    EXPECT_EQ(loaded.getWall(0)->getName(), names[0]);
    EXPECT_EQ(loaded.getWall(4)->getName(), names[1]);
    EXPECT_EQ(loaded.getDowelCount(), house.getDowelCount());
    EXPECT_EQ(loaded.getAxes().size(), 5u);
}

// The binary archive holds the same values as the XML one, to the last bit of
// every number: the house loaded from either writes the same XML. (A load drops
// the logs' labels so that marks are made afresh, so both differ from the XML
// written before the round trip there.)
TEST(HouseArchiveBinary, LoadsBackAsTheXmlArchiveDoes)
{
    // This test does not use the fixture, so it renews the project itself at the start and at the
    // end.
    ProjectSingleton::Instance().newProject();
    buildHouse(*ProjectSingleton::Instance().getHouse());
    std::ostringstream xml;
    ASSERT_TRUE(writeModel(xml, ArchiveType::Xml, ModelType::Project));
    std::ostringstream binary;
    ASSERT_TRUE(writeModel(binary, ArchiveType::Binary, ModelType::Project));
    EXPECT_LT(binary.str().size(), xml.str().size() / 2);
    // Loads an archive into an emptied project, with the format told from its leading bytes, and
    // returns that project written as XML. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    const auto xmlAfterLoading = [](const std::string& archive) {
        ProjectSingleton::Instance().newProject();
        EXPECT_TRUE(readModelText(archive, archiveTypeOf(archive), ModelType::Project));
        std::ostringstream out;
        EXPECT_TRUE(writeModel(out, ArchiveType::Xml, ModelType::Project));
        return out.str();
    };
    const std::string fromXml = xmlAfterLoading(xml.str());
    const std::string fromBinary = xmlAfterLoading(binary.str());
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing two whole archives; the
    // sizes checked next give a first hint instead.
    EXPECT_TRUE(fromBinary == fromXml);
    EXPECT_EQ(fromBinary.size(), fromXml.size());
    ProjectSingleton::Instance().newProject();
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, HouseArchive, ::testing::Values(ArchiveType::Xml, ArchiveType::Text, ArchiveType::Binary));
