#include "platform/wx/caption_fit.h"

#include <wx/dcscreen.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace platform {

namespace {

// Title bars set the caption in bold, often a little larger than the
// window's own letters.
constexpr double kTitleLetterAllowance = 1.15;
// The window menu's icon and the three buttons of a title bar, with their
// gaps, in device-independent pixels.
constexpr int kTitleBarFittings = 130;

}  // namespace

int captionFitWidth(const wxTopLevelWindow& window) {
    wxScreenDC screen;
    screen.SetFont(window.GetFont().Bold());
    const int caption = screen.GetTextExtent(window.GetTitle()).x;
    return static_cast<int>(caption * kTitleLetterAllowance) + window.FromDIP(kTitleBarFittings);
}

void fitCaption(const wxTopLevelWindow& window, wxSizer& contents) {
    const wxSize least = contents.GetMinSize();
    contents.SetMinSize(wxSize(std::max(least.x, captionFitWidth(window)), least.y));
}

}  // namespace platform
