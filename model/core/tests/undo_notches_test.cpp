// An undo puts back whole copies of the walls. The logs' notch cuts must come
// back with them: the wall editor's notch tool, the 3D view and the cutting
// reports read the cuts from the logs, and nothing re-fits the joints after an
// undo.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "model/core/tests/house_test_support.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/dish.h"
#include "model/walls/wall.h"

namespace {

using logic_model::Wall;
using math::geometry3D::Point;

class UndoNotches : public house_test::HouseFixture {
protected:
    void SetUp() override
    {
        HouseFixture::SetUp();
        // A 6 x 4 m box with an inner wall: corners and a T-joint in the middle.
        drawRectangle(6000, 4000, 5);
        draw(Point(0, 0, 2000), Point(6000, 0, 2000), 5);
        house().refitAllWalls();
        project().clearHistory();
    }

    // Every notch cut of every log, and whether its profile is one of the
    // current house's library (a copy must not keep the snapshot's).
    std::string cuts() const
    {
        std::ostringstream out;
        out << std::setprecision(10);
        const logic_model::ProfileLibrary& library = *house().getProfileLibrary();
        for (Wall* wall : house().getWalls()) {
            out << "wall\n";
            for (const logic_model::BeamsRow& course : wall->getRows()) {
                for (const logic_model::Beam& log : course.getBeamsConst()) {
                    out << " log " << log.getOrigin().z() << "+" << log.getLength() << ":";
                    for (const auto& notch : log.getDishes()) {
                        const logic_model::Profile* profile = notch->getProfileConst();
                        const bool current = profile && library.getProfile(profile->getIndexInLibrary()) == profile;
                        out << " " << notch->getKind() << "@" << notch->getPosition() << " w" << notch->getWidth()
                            << " d" << notch->getDepth() << " a" << notch->getAngle() << " s"
                            << notch->getSize1() << "/" << notch->getSize2() << (current ? " p" : " -");
                    }
                    out << "\n";
                }
            }
        }
        return out.str();
    }

    static std::size_t notchCount(const Wall& wall)
    {
        std::size_t count = 0;
        for (const logic_model::BeamsRow& course : wall.getRows())
            for (const logic_model::Beam& log : course.getBeamsConst())
                count += log.getDishCount();
        return count;
    }
};

}  // namespace

TEST_F(UndoNotches, UndoAndRedoGiveTheLogsTheirNotchCutsBack)
{
    ASSERT_GT(notchCount(*house().getWall(4)), 0u);
    const std::string before = cuts();
    {
        logic_model::HouseUpdateGuard guard;
        house().placeDowels();
    }
    const std::string after = cuts();
    ASSERT_TRUE(project().canUndo());
    project().undo();
    EXPECT_EQ(cuts(), before);
    project().redo();
    EXPECT_EQ(cuts(), after);
}

TEST_F(UndoNotches, TheNotchToolFindsTheNotchAfterAnUndo)
{
    // A log of a through wall with the inner wall's notch in its middle.
    int wallIndex = -1;
    double at = 0.0;
    for (int i = 0; i < house().getWallsCount() && wallIndex < 0; ++i) {
        const logic_model::Beam& log = house().getWall(i)->getRow(2)->getBeamsConst().front();
        for (const auto& notch : log.getDishes())
            if (notch->getPosition() > 1000.0 && notch->getPosition() < log.getLength() - 1000.0) {
                wallIndex = i;
                at = log.getOrigin().z() + notch->getPosition();
            }
    }
    ASSERT_GE(wallIndex, 0);
    const logic_model::BeamsRow& course = *house().getWall(wallIndex)->getRow(2);
    const double level = course.getOrigin().y() + course.getHeight() / 2;
    {
        logic_model::HouseUpdateGuard guard;
        house().placeDowels();
    }
    project().undo();
    Wall* wall = house().getWall(wallIndex);
    wall->splitLogAtNotch(Point(0, level, at));
    EXPECT_EQ(wall->getRow(2)->getBeamCount(), 2u);
}
