#pragma once
// The autosave timer: every autosave period (minutes, from the program
// settings) the recovery copy of the project is written, in both autosave
// modes; "Напоминать" also reminds of unsaved changes then (the session's
// part). A copy is never written while an update bracket, a wait period or a
// modal dialog is open: the model may be half changed then, or the user is
// being asked something. Such an expiry waits until they are closed.
#include <chrono>
#include <functional>

namespace gui {

class AutosaveTimer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using Busy = std::function<bool()>;
    using Write = std::function<void()>;

    // now and busy default to the steady clock and programBusy.
    explicit AutosaveTimer(Write write, Now now = {}, Busy busy = {});

    // A period of 0 or less arms nothing (and stops a running timer).
    void arm(int periodMinutes);
    void disarm();
    bool armed() const { return armed_; }
    // The timer's clock.
    Clock::time_point now() const { return now_(); }

    // Called often by the toolkit's timer: writes the copy when the period
    // has run out and nothing is open. True when it wrote.
    bool poll();

private:
    Write write_;
    Now now_;
    Busy busy_;
    bool armed_ = false;
    Clock::duration period_{};
    Clock::time_point due_{};
};

// Whether an update bracket of the project, a wait period or a modal dialog
// is open now.
bool programBusy();

// Modal dialogs of the toolkit tell this count when they open and close.
void modalDialogOpened();
void modalDialogClosed();
int openModalDialogs();

}  // namespace gui
