// The program: installs the wx backend and opens the main window. The
// application shell grows here; keep this file to start-up and shut-down.

#include "platform/user_interface.h"
#include "platform/wx/wx_ui.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <csignal>
#include <memory>

namespace {

volatile std::sig_atomic_t terminationRequested = 0;

extern "C" void requestTermination(int) {
    terminationRequested = 1;
}

// How often the main loop looks whether SIGTERM or SIGINT arrived.
constexpr int terminationPollMilliseconds = 200;

class TarvelApp : public wxApp {
public:
    bool OnInit() override {
        if (!wxApp::OnInit())
            return false;
        platform::installUserInterface(std::make_shared<platform::WxUi>());
        watchForTermination();

        auto* frame = new wxFrame(nullptr, wxID_ANY, "Tarvel - Untitled.tvp", wxDefaultPosition,
                                  wxSize(1024, 768));
        SetTopWindow(frame);
        frame->Show();
        return true;
    }

    int OnExit() override {
        terminationPoll_.reset();
        // wx is going away: nothing may reach its dialogs any more.
        platform::installUserInterface(nullptr);
        return wxApp::OnExit();
    }

private:
    // A session manager or a test ends the program with SIGTERM. The signal
    // handler only sets a flag; the main loop then closes the window the
    // ordinary way so everything is torn down in order. (wx's own signal
    // hook is not woken by the GTK main loop.)
    void watchForTermination() {
        std::signal(SIGTERM, requestTermination);
        std::signal(SIGINT, requestTermination);
        terminationPoll_ = std::make_unique<wxTimer>(this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (!terminationRequested)
                return;
            terminationPoll_->Stop();
            if (wxWindow* top = GetTopWindow())
                top->Close(true);
            else
                ExitMainLoop();
        });
        terminationPoll_->Start(terminationPollMilliseconds);
    }

    std::unique_ptr<wxTimer> terminationPoll_;
};

}  // namespace

wxIMPLEMENT_APP(TarvelApp);
