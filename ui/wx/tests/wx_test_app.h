#pragma once
// The toolkit started once for the whole test program, on the test display;
// false without one (the tests then skip).
#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/wx/toolkit_assertions.h"

namespace gui::testing {

inline bool haveDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

inline bool startWx()
{
    static bool started = false;
    static bool tried = false;
    if (!tried && haveDisplay()) {
        tried = true;
        static int argc = 1;
        static char name[] = "tarvel_ui_wx_tests";
        static char* argv[] = {name, nullptr};
        // A GUI application object, so that GTK opens the display.
        // A toolkit assertion fails the test that caused it instead of
        // opening a box nobody answers.
        platform::reportToolkitAssertions([](const std::string& line) { ADD_FAILURE() << line; });
        wxApp::SetInstance(new wxApp);
        started = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }
    return started;
}

// Lets the toolkit handle what is queued.
inline void pump()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

}  // namespace gui::testing
