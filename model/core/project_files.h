#pragma once
// Loading and saving project files ("*.tvp") by path. Project::load and
// Project::save are defined with these. Choosing the file, the wait box and
// the messages are the shell's.
#include <string>
#include <system_error>

namespace logic_model {

// Reads the file at path into a project of its own and, only when it loaded,
// makes it the project: a new project (as New starts one, the mediator's
// part too) holding what the file holds, saved, with that path and caption.
// False when the file does not load; the open project then stays as it was:
// its house, reports, settings, both undo histories, its path and the caption.
bool loadProjectFile(const std::string& path);

// Writes the project to path; the project is then what the file holds. False
// on failure, with the system's reason in error when given; the file is then
// left as it was and the project stays unsaved.
bool saveProjectFile(const std::string& path, std::error_code* error = nullptr);

// The name the caption and the questions give the project of that file: the
// file's name, "Без имени" for a project without one.
std::string projectName(const std::string& path);

}  // namespace logic_model
