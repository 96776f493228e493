/*
 * Checks how runParallel shares numbered tasks among threads and how parallelThreads picks the
 * number of threads. The tasks count their runs or note which thread they are on, and the results
 * are read after runParallel has returned, when the tasks are over. Progress calls and a
 * termination signal belong to the calling thread, one thread keeps the order of the indices, and
 * of several failures the lowest index is the one reported.
 */
#include "platform/threads/parallel_tasks.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// TARVEL_THREADS set for the scope, as it was after it.
class ThreadsSetting {
public:
    explicit ThreadsSetting(const char* value)
    {
        if (const char* old = std::getenv("TARVEL_THREADS")) {
            had_ = true;
            // Copied before the variable is changed, since getenv returns a pointer into the
            // environment that setenv or unsetenv may invalidate.
            old_ = old;
        }
        if (value)
            setenv("TARVEL_THREADS", value, 1);
        else
            unsetenv("TARVEL_THREADS");
    }
    ~ThreadsSetting()
    {
        if (had_)
            setenv("TARVEL_THREADS", old_.c_str(), 1);
        else
            unsetenv("TARVEL_THREADS");
    }

private:
    // Tells a variable that was not set from one set to an empty text, which old_ alone could not.
    bool had_ = false;
    std::string old_;
};

TEST(ParallelTasks, ThreadsFollowTheSettingOrTheMachine)
{
    // hardware_concurrency may return 0 when the number is not known, so at least one thread is
    // assumed.
    const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
    struct Case {
        const char* setting;
        unsigned threads;
    };
    // Only a text that is a positive number from end to end counts. "4x" is refused although it
    // starts with one, and zero, negative and empty settings also give the machine's number.
    for (const Case& c : {Case{"3", 3u}, Case{"1", 1u}, Case{nullptr, machine}, Case{"", machine},
                          Case{"0", machine}, Case{"-2", machine}, Case{"four", machine}, Case{"4x", machine}}) {
        const ThreadsSetting setting(c.setting);
        EXPECT_EQ(platform::parallelThreads(), c.threads) << (c.setting ? c.setting : "(unset)");
    }
}

TEST(ParallelTasks, EveryTaskRunsOnceAndProgressCountsUpOnTheCallingThread)
{
    for (const unsigned threads : {1u, 2u, 8u, 64u}) {
        constexpr std::size_t kTasks = 500;
        std::vector<std::atomic<int>> runs(kTasks);
        // Filled without a lock because progress is reported on the calling thread alone;
        // toldElsewhere checks just that.
        std::vector<std::size_t> told;
        const std::thread::id caller = std::this_thread::get_id();
        bool toldElsewhere = false;
        platform::runParallel(
            kTasks, [&](std::size_t i) { ++runs[i]; }, threads,
            [&](std::size_t done) {
                told.push_back(done);
                toldElsewhere = toldElsewhere || std::this_thread::get_id() != caller;
            });
        for (std::size_t i = 0; i < kTasks; ++i)
            EXPECT_EQ(runs[i], 1) << "task " << i << " on " << threads << " threads";
        // Progress may skip counts, so the test asks for rising values that end at 500, not for
        // 500 calls.
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), kTasks);
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_FALSE(toldElsewhere);
    }
}

TEST(ParallelTasks, OneThreadRunsInOrderOnTheCallingThread)
{
    std::vector<std::size_t> order;
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    platform::runParallel(
        5,
        [&](std::size_t i) {
            order.push_back(i);
            elsewhere = elsewhere || std::this_thread::get_id() != caller;
        },
        1);
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(elsewhere);
}

TEST(ParallelTasks, ManyThreadsUseSeveral)
{
    // Each task waits until two run at once: one thread alone would never
    // see that and give up after its wait.
    std::atomic<int> atOnce{0}, most{0};
    platform::runParallel(
        2,
        [&](std::size_t) {
            const int now = ++atOnce;
            most = std::max(most.load(), now);
            // Gives up after 2000 waits of a millisecond, some two seconds, so a single thread
            // makes the test fail instead of hang.
            for (int i = 0; i < 2000 && most < 2; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --atOnce;
        },
        2);
    EXPECT_EQ(most, 2);
}

TEST(ParallelTasks, TheFailureOfTheLowestIndexReachesTheCaller)
{
    for (const unsigned threads : {1u, 4u}) {
        try {
            platform::runParallel(
                100,
                [](std::size_t i) {
                    // With four threads task 9 may fail earlier in time than task 7, yet 7 has to
                    // be the one reported.
                    if (i == 7 || i == 9)
                        throw std::runtime_error("task " + std::to_string(i));
                },
                threads);
            ADD_FAILURE() << "no failure on " << threads << " threads";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), "task 7");
        }
    }
}

// SIGTERM while the tasks run (the session ending during F9): the handler
// runs on the calling thread, whose loop acts on it once the operation is
// over, and every task still runs to its end, so nothing is left half made.
pthread_t callingThread;
// A signal handler may portably write to a volatile sig_atomic_t, which is why these are neither
// bool nor int.
volatile std::sig_atomic_t handledOnCaller = 0;
volatile std::sig_atomic_t handledElsewhere = 0;

void noteTermination(int)
{
    if (pthread_equal(pthread_self(), callingThread))
        handledOnCaller = 1;
    else
        handledElsewhere = 1;
}

TEST(ParallelTasks, ATerminationSignalIsHandledOnTheCallingThreadAndTheTasksEnd)
{
    struct sigaction mine {}, previous {};
    mine.sa_handler = noteTermination;
    sigemptyset(&mine.sa_mask);
    ASSERT_EQ(sigaction(SIGTERM, &mine, &previous), 0);
    // Has to be set before the tasks start, as the handler compares its own thread with it.
    callingThread = pthread_self();
    handledOnCaller = handledElsewhere = 0;
    constexpr std::size_t kTasks = 64;
    std::vector<std::atomic<int>> runs(kTasks);
    platform::runParallel(
        kTasks,
        [&](std::size_t i) {
            // The signal goes to the whole process, and the system may deliver it to any thread
            // that does not block it. It is sure to reach the caller only if the worker threads
            // have it blocked.
            if (i == 3)
                kill(getpid(), SIGTERM);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++runs[i];
        },
        4);
    // Puts the earlier handling back; otherwise a later request to end the test program would
    // merely set a flag.
    sigaction(SIGTERM, &previous, nullptr);
    EXPECT_EQ(handledOnCaller, 1);
    EXPECT_EQ(handledElsewhere, 0);
    for (std::size_t i = 0; i < kTasks; ++i)
        EXPECT_EQ(runs[i], 1) << "task " << i;
}

TEST(ParallelTasks, NoTasksCallNothing)
{
    int calls = 0;
    // Both functions raise the same counter, so zero also rules out a closing progress call for an
    // empty run.
    platform::runParallel(0, [&](std::size_t) { ++calls; }, 8, [&](std::size_t) { ++calls; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
