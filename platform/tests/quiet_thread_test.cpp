/*
 * Starts quiet threads and looks at signal masks from inside and outside: the new thread must
 * block the asynchronous signals and have a signal stack, while the thread that started it ends up
 * with the mask it had.
 */
#include "platform/threads/quiet_thread.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <csignal>
#include <vector>

namespace {

struct SignalCase {
    int signalNumber;
    bool blocked;
};

TEST(QuietThread, BlocksTheAsynchronousSignalsAndLeavesTheFaultsToTheirHandlers)
{
    const std::vector<SignalCase> cases{
        {SIGTERM, true}, {SIGINT, true},   {SIGHUP, true},   {SIGQUIT, true},  {SIGCHLD, true},
        {SIGALRM, true}, {SIGPIPE, true},  {SIGUSR1, true},  {SIGUSR2, true},  {SIGSEGV, false},
        {SIGBUS, false}, {SIGFPE, false},  {SIGILL, false},  {SIGABRT, false}, {SIGTRAP, false},
    };
    sigset_t mask;
    sigemptyset(&mask);
    stack_t signalStack{};
    // The body writes into this test's locals; join() comes before they are read, so the thread
    // has finished with them.
    platform::startQuietThread([&] {
        pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        ::sigaltstack(nullptr, &signalStack);
    }).join();
    for (const SignalCase& c : cases)
        EXPECT_EQ(c.blocked, sigismember(&mask, c.signalNumber) == 1) << c.signalNumber;
    // A stack overflow on the thread still finds a stack for its handler.
    EXPECT_FALSE(signalStack.ss_flags & SS_DISABLE);
}

TEST(QuietThread, TheStartingThreadKeepsItsMask)
{
    sigset_t before;
    sigset_t after;
    // With a null set nothing gets blocked, whatever the first argument: the call only reads the
    // mask.
    pthread_sigmask(SIG_BLOCK, nullptr, &before);
    platform::startQuietThread([] {}).join();
    pthread_sigmask(SIG_BLOCK, nullptr, &after);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
        EXPECT_EQ(sigismember(&before, signalNumber), sigismember(&after, signalNumber)) << signalNumber;
}

}  // namespace
