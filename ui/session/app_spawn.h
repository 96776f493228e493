#pragma once
// Starting other programs: always by an absolute path or by a name looked
// up in PATH, with every argument as one argv entry (never a shell string),
// detached from the program (the child is reaped in the background).
#include <filesystem>
#include <string>
#include <vector>

namespace gui {

// Starts the executable at that absolute path. False when it is not an
// absolute path to an existing file or the start failed.
bool startProgramAt(const std::filesystem::path& executable, const std::vector<std::string>& arguments);

// Opens the file with the desktop's viewer for its kind ("xdg-open").
bool openDocument(const std::filesystem::path& file);

}  // namespace gui
