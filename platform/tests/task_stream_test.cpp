/*
 * Runs TaskStream and LateRelease on real threads and checks what ran, in which order and on which
 * thread. A stream queues tasks by weight, lets the shared pool take them as they are added, and
 * has the caller join in from finish() or settle(). A limit of N threads counts the caller, so at
 * most N - 1 pool threads serve a stream at once, and a limit of 1 leaves its tasks to the caller.
 */
#include "platform/threads/late_release.h"
#include "platform/threads/task_stream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(TaskStream, TheHeaviestWaitingTaskGoesFirstAndEqualsInTheOrderAdded)
{
    // One thread: everything waits for finish() and runs there in turn.
    std::vector<int> ran;
    platform::TaskStream stream(1);
    // The two fives, at index 1 and 3, go first in that order, then weight 3 (index 2), 1 (index
    // 0) and 0 (index 4).
    const std::vector<std::size_t> weights{1, 5, 3, 5, 0};
    for (std::size_t i = 0; i < weights.size(); ++i)
        stream.add([&ran, i] { ran.push_back(static_cast<int>(i)); }, weights[i]);
    EXPECT_TRUE(ran.empty());
    stream.finish();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 2, 0, 4}));
}

TEST(TaskStream, TasksAddedWhileOthersRunAllRunOnceBeforeFinishReturns)
{
    for (const unsigned threads : {1u, 2u, 8u}) {
        constexpr int kTasks = 200;
        std::vector<std::atomic<int>> runs(kTasks);
        std::size_t lastTold = 0;
        platform::TaskStream stream(threads);
        for (int i = 0; i < kTasks; ++i) {
            stream.add([&runs, i] { ++runs[i]; }, static_cast<std::size_t>(i % 7));
            if (i % 50 == 0)
                std::this_thread::sleep_for(1ms);  // the threads catch up meanwhile
        }
        // A plain variable will do for lastTold: progress is called on the thread that called
        // finish(), not on a pool thread.
        stream.finish([&](std::size_t done) { lastTold = done; });
        for (int i = 0; i < kTasks; ++i)
            EXPECT_EQ(runs[i], 1) << "task " << i << " on " << threads << " threads";
        EXPECT_EQ(lastTold, static_cast<std::size_t>(kTasks));
    }
}

// A task may share its own work out, also once finish() waits, and on a
// stream that runs everything in finish(): what it adds runs before finish
// returns; after finish nothing more is taken.
TEST(TaskStream, TasksAddedByATaskRunBeforeFinishReturns)
{
    for (const unsigned threads : {1u, 2u, 8u}) {
        std::atomic<int> pieces{0};
        platform::TaskStream stream(threads);
        for (int i = 0; i < 4; ++i)
            stream.add([&] {
                std::this_thread::sleep_for(1ms);  // finish() is waiting by now
                for (int piece = 0; piece < 3; ++piece)
                    stream.add([&] { ++pieces; }, 100);
            });
        stream.finish();
        EXPECT_EQ(pieces, 12) << threads << " threads";
        // Once finish() has closed the stream, add() takes work only while a task is running; none
        // is by now, so it throws.
        EXPECT_THROW(stream.add([] {}), std::logic_error);
    }
}

TEST(TaskStream, TheCallerTakesTasksOnceItWaits)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> onCaller{0}, elsewhere{0}, beforeFinish{0};
    std::atomic<bool> finishing{false};
    platform::TaskStream stream(2);
    for (int i = 0; i < 40; ++i)
        stream.add([&] {
            const bool here = std::this_thread::get_id() == caller;
            ++(here ? onCaller : elsewhere);
            beforeFinish += here && !finishing ? 1 : 0;
            std::this_thread::sleep_for(1ms);
        });
    // Set before finish() is called, so a task the caller takes there sees it true and
    // beforeFinish stays 0.
    finishing = true;
    stream.finish();
    EXPECT_GT(onCaller, 0);
    EXPECT_GT(elsewhere, 0);
    EXPECT_EQ(onCaller + elsewhere, 40);
    EXPECT_EQ(beforeFinish, 0);
}

// Streams opened inside tasks (a maker sharing out its axes while the
// reports are laid out) run on the same threads: the pool grows to the most
// threads a stream asks for and no further, the task waiting for its own
// stream runs its tasks meanwhile, and a later operation finds the threads
// an earlier one started.
TEST(TaskStream, NestedStreamsShareThePoolsThreadsAndTheThreadsAreKept)
{
    constexpr unsigned kThreads = 4;
    const auto nestedRun = [] {
        std::mutex guard;
        std::set<std::thread::id> seen;
        std::atomic<int> inner{0};
        platform::TaskStream outer(kThreads);
        for (int i = 0; i < 8; ++i)
            outer.add([&] {
                platform::TaskStream nested(kThreads);
                for (int j = 0; j < 8; ++j)
                    nested.add([&] {
                        {
                            const std::lock_guard<std::mutex> lock(guard);
                            seen.insert(std::this_thread::get_id());
                        }
                        std::this_thread::sleep_for(1ms);
                        ++inner;
                    });
                nested.finish();
            });
        outer.finish();
        EXPECT_EQ(inner, 64);
        return seen;
    };
    // The pool lives as long as the program, so tests run earlier may have left threads in it: up
    // to 7 after a stream with a limit of 8, more than the 3 kThreads asks for. The bound below
    // therefore takes the larger number.
    const std::size_t before = platform::poolThreadCount();
    const std::set<std::thread::id> first = nestedRun();
    const std::size_t after = platform::poolThreadCount();
    EXPECT_LE(after, std::max<std::size_t>(before, kThreads - 1));
    EXPECT_LE(first.size(), after + 1);  // the pool's and the caller
    const std::set<std::thread::id> second = nestedRun();
    EXPECT_EQ(platform::poolThreadCount(), after);
    EXPECT_LE(second.size(), after + 1);
}

TEST(TaskStream, SettlingRunsWhatWasAddedAndTheStreamTakesMoreAfter)
{
    for (const unsigned threads : {1u, 4u}) {
        std::atomic<int> ran{0};
        platform::TaskStream stream(threads);
        for (int i = 0; i < 20; ++i)
            stream.add([&ran] {
                std::this_thread::sleep_for(1ms);
                ++ran;
            });
        // settle() waits as finish() does but leaves the stream open, which is why the add() below
        // is accepted.
        stream.settle();
        EXPECT_EQ(ran, 20) << threads << " threads";
        stream.add([&ran] { ++ran; });
        stream.finish();
        EXPECT_EQ(ran, 21) << threads << " threads";
    }
}

TEST(TaskStream, AFailureStopsTheRestAndReachesFinish)
{
    platform::TaskStream stream(4);
    std::atomic<int> ran{0};
    stream.add([] { throw std::runtime_error("first"); }, 100);
    for (int i = 0; i < 50; ++i)
        stream.add([&ran] {
            std::this_thread::sleep_for(1ms);
            ++ran;
        });
    EXPECT_THROW(stream.finish(), std::runtime_error);
    // Tasks under way when the failure is recorded still end and count; those left waiting are
    // dropped, so the total stays short of 50.
    EXPECT_LT(ran, 50);
}

TEST(TaskStream, DroppedUnfinishedItEndsTheTasksUnderWayAndRunsNoMore)
{
    std::atomic<bool> started{false}, ended{false};
    std::atomic<int> later{0};
    {
        // A limit of 2 allows one pool thread, which the first task holds for 50 ms. The ten tasks
        // added next stay queued, as the caller takes none outside finish() or settle(), and the
        // destructor drops them before it waits for the running one.
        platform::TaskStream stream(2);
        stream.add([&] {
            started = true;
            std::this_thread::sleep_for(50ms);
            ended = true;
        });
        // Without this wait the destructor could drop the first task before a thread had taken it,
        // and `ended` would stay false.
        while (!started)
            std::this_thread::sleep_for(1ms);
        for (int i = 0; i < 10; ++i)
            stream.add([&later] { ++later; });
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(later, 0);
}

TEST(LateRelease, ReleasesInTheOrderHandedOffTheCallingThread)
{
    std::vector<int> order;
    std::atomic<int> here{0};
    const std::thread::id caller = std::this_thread::get_id();
    platform::LateRelease release;
    for (int i = 0; i < 5; ++i)
        release.hand([&, i] {
            order.push_back(i);
            here += std::this_thread::get_id() == caller ? 1 : 0;
        });
    // wait() goes through the mutex the releasing thread takes after each release, so the plain
    // vector can be read from here on.
    release.wait();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(here, 0);
}

TEST(LateRelease, WhatIsStillWaitingIsReleasedBeforeItGoes)
{
    std::atomic<int> released{0};
    {
        platform::LateRelease release;
        // The sleep keeps the releasing thread busy, so the next three are likely still queued
        // when the destructor runs. That sets closing_, yet the thread ends only once its queue is
        // empty: 1 + 3 = 4 releases.
        release.hand([&] {
            std::this_thread::sleep_for(20ms);
            ++released;
        });
        for (int i = 0; i < 3; ++i)
            release.hand([&] { ++released; });
    }
    EXPECT_EQ(released, 4);
}

}  // namespace
