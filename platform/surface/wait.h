#pragma once

#include <string>

// Brackets a long operation on the main thread so the user sees that work
// is going on. Brackets nest; only the outermost pair shows and hides the
// indicator. Main thread only.
void BeginWait();
void EndWait();  // an EndWait without an open BeginWait does nothing

// Begins a wait period for its lifetime, so the indicator also goes away
// when the operation leaves by an exception.
class WaitGuard {
public:
    WaitGuard() { BeginWait(); }
    ~WaitGuard() { EndWait(); }
    WaitGuard(const WaitGuard&) = delete;
    WaitGuard& operator=(const WaitGuard&) = delete;
};

namespace platform {

// Number of BeginWait calls not yet matched by EndWait.
int waitNesting();

// Tells the open wait period how far its operation has come ("Отчеты: 3
// из 12"): the indicator shows the text beside its moving bar until the
// next one; each period starts without. Main thread only, like the rest:
// work spread over other threads reports through the thread that waits for
// it. Nothing without an open period.
void setWaitProgress(const std::string& text);

// Set by the outermost EndWait, cleared by the outermost BeginWait (false
// before the first wait period); the indicator stops animating while set.
bool waitStopRequested();

}  // namespace platform
