#pragma once
// A drop-down list refilled from a dialog model's entries, keeping the
// model's choice when it names one of them; an out-of-range choice leaves
// nothing chosen rather than a wrong entry.
#include <wx/choice.h>

#include <string>
#include <vector>

#include "platform/wx/wx_ui.h"

namespace gui {

inline void fillChoice(wxChoice* choice, const std::vector<std::string>& entries, int selection) {
    choice->Clear();
    for (const std::string& entry : entries)
        choice->Append(platform::fromUtf8(entry));
    if (selection >= 0 && selection < static_cast<int>(entries.size()))
        choice->SetSelection(selection);
}

}  // namespace gui
