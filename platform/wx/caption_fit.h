#pragma once
// A dialog wide enough for the window manager to show its caption whole:
// a short text under a long caption would otherwise leave the title bar
// "О п... ме".
class wxSizer;
class wxTopLevelWindow;

namespace platform {

// The width the window needs for its caption: the caption in the title
// bar's bold letters, and the bar's icon and buttons beside it.
int captionFitWidth(const wxTopLevelWindow& window);

// The window's contents made at least that wide: call it before the sizer
// is set and fitted.
void fitCaption(const wxTopLevelWindow& window, wxSizer& contents);

}  // namespace platform
