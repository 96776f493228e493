/*
 * Keeps a deadline that the caller polls; there is no thread or system timer here. Arming sets the
 * deadline, and a poll past it writes unless the busy check objects. The default check combines
 * the project's state with a process-wide count of open modal dialogs.
 */
#include "ui/session/autosave.h"

#include "model/core/house.h"
#include "model/core/project.h"
#include "platform/surface/wait.h"

#include <utility>

namespace gui {

namespace {

int& modalCount() {
    static int count = 0;
    return count;
}

}  // namespace

AutosaveTimer::AutosaveTimer(Write write, Now now, Busy busy)
    : write_(std::move(write)),
      now_(now ? std::move(now) : Now([] { return Clock::now(); })),
      busy_(busy ? std::move(busy) : Busy(programBusy)) {}

void AutosaveTimer::arm(int periodMinutes) {
    if (periodMinutes <= 0) {
        disarm();
        return;
    }
    armed_ = true;
    period_ = std::chrono::minutes(periodMinutes);
    // Arming again restarts the full period from now.
    due_ = now_() + period_;
}

void AutosaveTimer::disarm() {
    armed_ = false;
}

bool AutosaveTimer::poll() {
    // A busy expiry leaves due_ alone, so each later poll tries again. With a 10-minute period and
    // a dialog open until minute 13, the write comes at 13 and the next is due at 23.
    if (!armed_ || now_() < due_ || busy_())
        return false;
    write_();
    // The next period counts from this write, so a long busy stretch does not
    // bring two copies in a row.
    due_ = now_() + period_;
    return true;
}

bool programBusy() {
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    const logic_model::House* house = project.getHouse();
    return project.getUndoSuspendCount() != 0 || project.isUpdating() ||
           (house && house->isUpdating()) || platform::waitNesting() > 0 || openModalDialogs() > 0;
}

void modalDialogOpened() {
    ++modalCount();
}

void modalDialogClosed() {
    // An unmatched close stops at zero; a negative count would hide the next open dialog.
    if (modalCount() > 0)
        --modalCount();
}

int openModalDialogs() {
    return modalCount();
}

}  // namespace gui
