/*
 * Supplies the Russian message texts for a new, saved or opened project, the latter two ending
 * with the shortened path.
 */
#include "ui/session/project_messages.h"

#include "ui/common/shortened_path.h"

namespace gui {

const char* const kNewProjectMessage = "Создан новый проект";

std::string savedProjectMessage(const std::filesystem::path& file) { return "Сохранено в " + shortenedPath(file); }

std::string openedProjectMessage(const std::filesystem::path& file) { return "Открыт проект " + shortenedPath(file); }

}  // namespace gui
