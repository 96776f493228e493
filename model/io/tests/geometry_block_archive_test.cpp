// Frames and points go through the binary archive as one block each. The bytes
// must be those of Boost's general path, number for number and count for
// count, so that files written before load as they did and files written now
// load in programs that read them that way.
#include "model/core/geometry_serialization.h"
#include "platform/serialization/checked_iarchive.h"
#include "platform/serialization/text_view_stream.h"

#include <boost/archive/binary_oarchive.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace {

using boost::serialization::make_nvp;
using Frame = math::geometry3D::Affine;
using PlanFrame = math::geometry2D::Affine;
using Point = math::geometry3D::Point;

// Every element different and none of them round.
Frame numberedFrame() {
    Frame a;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a.m[r][c] = (r * 4 + c) / 3.0 - 2.0;
    return a;
}

PlanFrame numberedPlanFrame() {
    PlanFrame a;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            a.m[r][c] = (r * 3 + c) / 7.0 + 1.0;
    return a;
}

const Point kPoint(1.25, -2.5, 1e9 / 7.0);

template <class Write>
std::string binaryBytes(Write write) {
    std::ostringstream out;
    {
        boost::archive::binary_oarchive ar(out, boost::archive::no_header);
        write(ar);
    }
    return out.str();
}

// The frames and the point as Boost's general path writes them.
std::string generalBytes() {
    return binaryBytes([](boost::archive::binary_oarchive& ar) {
        const Frame frame = numberedFrame();
        const PlanFrame plan = numberedPlanFrame();
        double x = kPoint.x();
        double y = kPoint.y();
        double z = kPoint.z();
        ar << make_nvp("m", frame.m) << make_nvp("m", plan.m) << make_nvp("x", x) << make_nvp("y", y)
           << make_nvp("z", z);
    });
}

struct Read {
    Frame frame;
    PlanFrame plan;
    Point point;
};

Read readBack(const std::string& bytes) {
    archive_detail::TextViewStream in(bytes);
    archive_detail::CheckedBinaryArchive ar(in, bytes, boost::archive::no_header);
    Read read;
    ar >> make_nvp("frame", read.frame) >> make_nvp("plan", read.plan) >> make_nvp("point", read.point);
    return read;
}

TEST(GeometryBlocks, WrittenAsBoostsGeneralPathWritesThem) {
    const std::string blocks = binaryBytes([](boost::archive::binary_oarchive& ar) {
        const Frame frame = numberedFrame();
        const PlanFrame plan = numberedPlanFrame();
        ar << make_nvp("frame", frame) << make_nvp("plan", plan) << make_nvp("point", kPoint);
    });
    EXPECT_EQ(blocks.size(), 8 + 4 * (8 + 32) + 8 + 3 * (8 + 24) + 24);
    EXPECT_TRUE(blocks == generalBytes());
}

TEST(GeometryBlocks, ReadBackToTheLastBit) {
    const Read read = readBack(generalBytes());
    EXPECT_EQ(std::memcmp(read.frame.m, numberedFrame().m, sizeof read.frame.m), 0);
    EXPECT_EQ(std::memcmp(read.plan.m, numberedPlanFrame().m, sizeof read.plan.m), 0);
    EXPECT_EQ(read.point.x(), kPoint.x());
    EXPECT_EQ(read.point.y(), kPoint.y());
    EXPECT_EQ(read.point.z(), kPoint.z());
}

// Counts no writer of ours produces take Boost's own path: fewer rows are read
// as far as they go, more than the matrix holds are refused, and so is an
// archive cut short.
TEST(GeometryBlocks, OtherCountsAreReadAsBoostReadsThem) {
    const std::string general = generalBytes();
    const std::size_t row = 8 + 32;

    std::string threeRows = general;
    const std::size_t three = 3;
    std::memcpy(threeRows.data(), &three, sizeof three);
    threeRows.erase(8 + 3 * row, row);
    const Read read = readBack(threeRows);
    const Frame identity;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(read.frame.m[r][c], r < 3 ? numberedFrame().m[r][c] : identity.m[r][c]) << r << c;
    EXPECT_EQ(std::memcmp(read.plan.m, numberedPlanFrame().m, sizeof read.plan.m), 0);
    EXPECT_EQ(read.point.z(), kPoint.z());

    std::string fiveInARow = general;
    const std::size_t five = 5;
    std::memcpy(fiveInARow.data() + 8 + row, &five, sizeof five);
    EXPECT_THROW(readBack(fiveInARow), std::exception);

    for (const std::size_t cut : {std::size_t{100}, general.size() - 1}) {
        EXPECT_THROW(readBack(general.substr(0, cut)), std::exception) << cut;
    }
}

}  // namespace
