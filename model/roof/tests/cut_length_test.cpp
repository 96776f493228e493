#include "model/walls/cut_length.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "model/core/profile.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "roof_test_support.h"

namespace {

using logic_model::Profile;
using logic_model::RoofBeam;
using logic_model::Truss;
using P3 = math::geometry3D::Point;
using V3 = math::geometry3D::Vector;

// The extent of the member's solid along its axis, from its body alone.
double solidExtent(RoofBeam& member)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const P3& p : member.buildBody().points) {
        low = std::min(low, p.z());
        high = std::max(high, p.z());
    }
    return high - low;
}

struct Shape {
    const char* name;
    std::vector<P3> points;
};

// Rafters of each shape, as built and then cut back at one end or the other,
// down to pieces shorter than their own end cuts: the length is the solid's
// extent along the axis every time.
TEST(CutLength, IsTheExtentOfTheSolidAlongItsAxis)
{
    const Profile profile = roof_test::profileOf(Profile::kRafters, 50, 150);
    const std::vector<Shape> shapes{
        {"a lean-to rafter", {P3(0, 0, 0), P3(4000, 0, 3000)}},
        {"a level beam", {P3(0, 0, 0), P3(3000, 0, 0)}},
        {"a gable", {P3(0, 0, 0), P3(3000, 0, 1700), P3(6000, 0, 0)}},
        {"a mansard", {P3(0, 0, 0), P3(800, 0, 2400), P3(3000, 0, 3200), P3(5200, 0, 2400), P3(6000, 0, 0)}},
    };
    // Cut back at the start, or at the finish to what is left of it.
    struct CutBack {
        const char* name;
        double offStart;
        double leftOf;
    };
    const std::vector<CutBack> cuts{{"as built", 0, 0},         {"1000 off its start", 1000, 0},
                                    {"to 1000 at its finish", 0, 1000}, {"to 60, under its cuts", 0, 60},
                                    {"to 20", 0, 20},           {"to 1", 0, 1}};
    for (const Shape& shape : shapes) {
        for (const CutBack& cut : cuts) {
            Truss truss;
            truss.setProfile(const_cast<Profile*>(&profile));
            truss.setGeometry(shape.points, V3(0, 0, 0), V3(0, 0, 0));
            for (RoofBeam* rafter : truss.getBeams()) {
                if (cut.offStart > 0.0)
                    rafter->shiftStart(cut.offStart);
                if (cut.leftOf > 0.0)
                    rafter->shiftFinish(cut.leftOf - rafter->getLength());
                const logic_model::AxisSpan span = logic_model::cutSpan(*rafter);
                EXPECT_NEAR(logic_model::cutLength(*rafter), solidExtent(*rafter), 1e-6)
                    << shape.name << ", " << cut.name;
                EXPECT_GE(span.length(), rafter->getLength() - 1e-9) << shape.name << ", " << cut.name;
                EXPECT_LE(span.from, 0.0) << shape.name << ", " << cut.name;
            }
        }
    }
}

TEST(CutLength, OfAPieceCutPlumbAtBothEndsIsItsRunFromTopToBottom)
{
    // A rafter rising 3 in 4 with plumb cuts: its top edge runs on 112.5 past
    // its bottom edge at the high end and stops 112.5 short at the low end;
    // the stock it takes spans both.
    const Profile profile = roof_test::profileOf(Profile::kRafters, 50, 150);
    Truss truss;
    truss.setProfile(const_cast<Profile*>(&profile));
    truss.setGeometry({P3(0, 0, 0), P3(4000, 0, 3000)}, V3(0, 0, 0), V3(0, 0, 0));
    ASSERT_EQ(truss.getBeams().size(), 1u);
    const RoofBeam& rafter = *truss.getBeams().front();
    EXPECT_NEAR(logic_model::cutLength(rafter), 5000.0 + 112.5, 1e-6);
    EXPECT_NEAR(logic_model::cutSpan(rafter).from, 0.0, 1e-9);
}

}  // namespace
