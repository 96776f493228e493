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

// The user's documents folder as `xdg-user-dir DOCUMENTS` names it: the
// XDG_DOCUMENTS_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs (default
// ~/.config/user-dirs.dirs), else that environment variable, else the home
// folder; a named folder that does not exist gives the home folder too.
// Empty only when no home folder is known.
std::filesystem::path documentsFolder();

// Joins a file name written in the Windows form ("\programm.cfg",
// "\images\wall.png") onto a folder: leading separators are dropped and
// backslashes become '/'.
std::filesystem::path joinWindowsName(const std::filesystem::path& folder, std::string_view name);

}  // namespace platform
