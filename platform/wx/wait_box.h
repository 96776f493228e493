#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

class wxGauge;

namespace platform {

// The wait indicator: a small box without caption whose bar sweeps from 0
// to 100 over and over. GTK may only be touched on the main thread, so the
// bar moves from a timer while the event loop runs and from every step()
// the main thread makes while it computes.
class WaitBox : public wxDialog {
public:
    explicit WaitBox(wxWindow* parent);

    void start();  // show with the bar at 0
    void stop();
    void step();

private:
    void repaintNow();

    wxGauge* gauge_;
    wxTimer timer_;
};

}  // namespace platform
