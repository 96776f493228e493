/*
 * Lays out a wxStatusBar from a list of panes and writes text into single ones; both calls do
 * nothing once the bar is gone.
 */
#include "ui/wx/frame/status_bar_control.h"

#include "platform/wx/wx_ui.h"

#include <wx/statusbr.h>

#include <algorithm>

namespace gui {

WxStatusBarControl::WxStatusBarControl(wxStatusBar* bar) : bar_(bar) {}

void WxStatusBarControl::setPanes(const std::vector<gui_impl::StatusPane>& panes) {
    if (!bar_ || panes.empty())
        return;
    std::vector<int> widths;
    std::vector<int> styles;
    for (const gui_impl::StatusPane& pane : panes) {
        // wx takes a negative width as a share of the leftover space: stretched panes of 100 and
        // 200 split it 1:2. A stretched 0 becomes -1 and still stretches.
        widths.push_back(pane.stretched ? -std::max(1, pane.width) : pane.width);
        styles.push_back(pane.stretched ? wxSB_FLAT : wxSB_NORMAL);
    }
    bar_->SetFieldsCount(static_cast<int>(widths.size()), widths.data());
    bar_->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
    for (int field = 0; field < bar_->GetFieldsCount(); ++field)
        bar_->SetStatusText(wxString(), field);
}

void WxStatusBarControl::setPaneText(int position, const std::string& text) {
    if (!bar_ || position < 0 || position >= bar_->GetFieldsCount())
        return;
    bar_->SetStatusText(platform::fromUtf8(text), position);
}

}  // namespace gui
