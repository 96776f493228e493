#pragma once
// The folders the file dialogs remembered, kept from one run to the next in
// an INI file of the data folder ("[folders]", a line per kind of file).
#include "platform/surface/dialog_folders.h"

#include <filesystem>

namespace gui {

// A missing or unreadable file, and a line of no known kind, add nothing.
void loadDialogFolders(const std::filesystem::path& file, platform::DialogFolders& folders);
bool saveDialogFolders(const std::filesystem::path& file, const platform::DialogFolders& folders);

}  // namespace gui
