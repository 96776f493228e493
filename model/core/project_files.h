#pragma once
// Opening and saving project files ("*.tvp"). Project::load and Project::save
// are defined with these.
#include <filesystem>
#include <string>

namespace logic_model {

// Remembers the working directory at construction; restore goes back to it. The
// file dialogs may change the directory, which the program must not notice.
class CurrentDirectoryKeeper {
public:
    CurrentDirectoryKeeper();
    // False when the directory is gone or was never known.
    bool restore() const;
    const std::filesystem::path& directory() const { return directory_; }

private:
    std::filesystem::path directory_;
};

// The Open command: the user picks a project file and it replaces the current
// project. False when the dialog was cancelled (nothing changed); true when a
// file was chosen, whether it loaded or not. A file that does not load is
// reported to the user and leaves the open project as it was: its house,
// reports, settings, both undo histories, its path and the caption. A project
// that loaded is what its file holds.
// loaded, when given, tells whether the file replaced the project. The
// working directory is the one before the command in every case.
bool openProjectFile(bool* loaded = nullptr);

// Writes the project to path; the project is then what the file holds. A
// failure is reported to the user with the file and the reason and returned;
// the file is left as it was and the project stays unsaved.
bool saveProjectFile(const std::string& path);

// The name the caption and the questions give the project of that file: the
// file's name, "Без имени" for a project without one.
std::string projectName(const std::string& path);

}  // namespace logic_model
