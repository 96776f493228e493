#pragma once
// What the status bar says after the project's file commands: where the
// project went or came from, its path shortened at the start when long.
#include <filesystem>
#include <string>

namespace gui {

// "Сохранено в …/дом.tvp"
std::string savedProjectMessage(const std::filesystem::path& file);
// "Открыт проект …/дом.tvp"
std::string openedProjectMessage(const std::filesystem::path& file);
// What "Новый проект" says.
extern const char* const kNewProjectMessage;

}  // namespace gui
