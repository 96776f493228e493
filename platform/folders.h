#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The folder of the running executable; pictures and textures lie under it.
// Empty when the system cannot tell.
std::filesystem::path programFolder();

// $XDG_DATA_HOME/Tarvel, or ~/.local/share/Tarvel when that variable is
// unset or not absolute; created when missing. Settings, the notch library
// and the autosave file live here. Empty when no home folder is known.
std::filesystem::path applicationDataFolder();

// Joins a file name written in the Windows form ("\programm.cfg",
// "\images\wall.png") onto a folder: leading separators are dropped and
// backslashes become '/'.
std::filesystem::path joinWindowsName(const std::filesystem::path& folder, std::string_view name);

}  // namespace platform
