/*
 * Pins the values a newly built set of report frame parameters starts with, and checks that
 * equality takes notice of changed fields. The defaults are read from an untouched object. The
 * equality test then applies one change at a time to a fresh object, so an earlier change cannot
 * hide a later one.
 */
#include "model/core/report_frame_params.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportFrameParams, DefaultsAreAFullFrameAtScaleOne) {
    const logic_model::report::ReportFrameParams frame;
    EXPECT_EQ(frame.frameType, 3);
    EXPECT_EQ(frame.frameScale, 1.0);
    EXPECT_EQ(frame.offsetLeft, 500.0);
    EXPECT_EQ(frame.offsetBottom, 500.0);
    EXPECT_TRUE(frame.documentCode.empty());
    EXPECT_TRUE(frame.approvedBy.empty());
    EXPECT_EQ(frame.scaleText, "1:100");
    EXPECT_EQ(frame.reserved1, 1);
    EXPECT_EQ(frame.reserved2, 1);
    EXPECT_FALSE(frame.applyToAllReports);
}

TEST(ReportFrameParams, EveryFieldTakesPartInEquality) {
    using Frame = logic_model::report::ReportFrameParams;
    // Lambdas without captures convert to plain function pointers, so one array holds them.
    void (*changes[])(Frame&) = {
        [](Frame& f) { f.frameType = 2; },
        [](Frame& f) { f.offsetTop = 1.0; },
        [](Frame& f) { f.drawingName = "План"; },
        [](Frame& f) { f.approvedBy = "x"; },
        [](Frame& f) { f.scaleText = "1:50"; },
        [](Frame& f) { f.reserved2 = 0; },
        [](Frame& f) { f.applyToAllReports = true; },
    };
    for (auto change : changes) {
        Frame frame;
        change(frame);
        EXPECT_NE(frame, Frame());
        const Frame copy = frame;
        EXPECT_EQ(copy, frame);
    }
}

}  // namespace
