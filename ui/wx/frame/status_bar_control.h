#pragma once
// The status bar service's view of the frame's wxStatusBar.
#include "ui/frame/status_bar.h"

#include <wx/weakref.h>

class wxStatusBar;

namespace gui {

class WxStatusBarControl : public gui_impl::StatusBarControl {
public:
    explicit WxStatusBarControl(wxStatusBar* bar);

    void setPanes(const std::vector<gui_impl::StatusPane>& panes) override;
    // A position the bar does not have is ignored.
    void setPaneText(int position, const std::string& text) override;

private:
    // Goes empty when wx destroys the bar, so a late text reaches nothing.
    wxWeakRef<wxStatusBar> bar_;
};

}  // namespace gui
