/*
 * Counts nested wait periods so that the backend sees only the outermost begin and end, with a
 * pulse for each inner one.
 */
#include "platform/surface/wait.h"

#include "platform/surface/user_interface.h"

namespace {

int nesting = 0;
bool stopRequested = false;

}  // namespace

void BeginWait() {
    if (++nesting != 1) {
        platform::userInterface()->pulseWait();
        return;
    }
    // Only an outermost begin clears the flag; the matching end sets it again.
    stopRequested = false;
    platform::userInterface()->beginWait();
}

void EndWait() {
    // An unmatched end is ignored, so the count never goes negative.
    if (nesting == 0)
        return;
    if (--nesting != 0) {
        platform::userInterface()->pulseWait();
        return;
    }
    stopRequested = true;
    platform::userInterface()->endWait();
}

namespace platform {

int waitNesting() {
    return nesting;
}

bool waitStopRequested() {
    return stopRequested;
}

void setWaitProgress(const std::string& text) {
    if (nesting > 0)
        userInterface()->showWaitProgress(text);
}

}  // namespace platform
