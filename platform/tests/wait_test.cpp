/*
 * Nests BeginWait() and EndWait() and checks through a headless backend that only the outermost
 * pair opens and closes a wait period. The nesting count outlives a single test, so each test
 * leaves it at 0.
 */
#include "platform/surface/headless_ui.h"
#include "platform/surface/wait.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(Wait, OnlyTheOutermostPairReachesTheBackend) {
    platform::HeadlessUiScope ui;
    BeginWait();
    EXPECT_TRUE(ui->waitShown());
    BeginWait();
    BeginWait();
    EndWait();
    EndWait();
    EXPECT_TRUE(ui->waitShown());
    EXPECT_EQ(1, platform::waitNesting());
    EndWait();
    EXPECT_EQ(1, ui->waitBegins());
    EXPECT_EQ(1, ui->waitEnds());
    // Six calls were made: the outermost pair shows and hides the indicator, and the four nested
    // ones account for the pulses.
    EXPECT_EQ(4, ui->waitPulses());
    EXPECT_EQ(0, platform::waitNesting());
}

TEST(Wait, StopFlagFollowsTheOutermostPair) {
    platform::HeadlessUiScope ui;
    BeginWait();
    EXPECT_FALSE(platform::waitStopRequested());
    BeginWait();
    EndWait();
    EXPECT_FALSE(platform::waitStopRequested());
    EndWait();
    EXPECT_TRUE(platform::waitStopRequested());
}

TEST(Wait, EveryNewPeriodShowsTheIndicatorAgain) {
    platform::HeadlessUiScope ui;
    for (int i = 0; i < 3; ++i) {
        BeginWait();
        EndWait();
    }
    EXPECT_EQ(3, ui->waitBegins());
    EXPECT_EQ(3, ui->waitEnds());
}

TEST(Wait, UnbalancedEndWaitIsHarmless) {
    platform::HeadlessUiScope ui;
    EndWait();
    EndWait();
    // Were the count to fall to -2 here, the next BeginWait() would only raise it to -1 and open
    // no period.
    EXPECT_EQ(0, platform::waitNesting());
    EXPECT_EQ(0, ui->waitEnds());
    BeginWait();  // still opens a period at once
    EXPECT_EQ(1, ui->waitBegins());
    EndWait();
    EXPECT_EQ(1, ui->waitEnds());
}

TEST(Wait, GuardEndsThePeriodWhenTheOperationThrows) {
    platform::HeadlessUiScope ui;
    // Unwinding destroys inner, then outer, so both levels are closed before the exception is
    // caught.
    EXPECT_THROW(
        {
            WaitGuard outer;
            WaitGuard inner;
            throw std::runtime_error("failed");
        },
        std::runtime_error);
    EXPECT_FALSE(ui->waitShown());
    EXPECT_EQ(0, platform::waitNesting());
}

TEST(Wait, ProgressReachesTheIndicatorOnlyWithinAPeriod) {
    platform::HeadlessUiScope ui;
    platform::setWaitProgress("before");
    {
        WaitGuard wait;
        platform::setWaitProgress("1 из 2");
        platform::setWaitProgress("2 из 2");
    }
    platform::setWaitProgress("after");
    // Texts set outside a period are dropped, not kept for later: "before" is missing although a
    // period followed it.
    EXPECT_EQ(ui->waitProgress(), (std::vector<std::string>{"1 из 2", "2 из 2"}));
}

}  // namespace
