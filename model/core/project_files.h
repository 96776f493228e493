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
// reports, settings, both undo histories, its path and the caption.
// loaded, when given, tells whether the file replaced the project. The
// working directory is the one before the command in every case.
bool openProjectFile(bool* loaded = nullptr);

// Writes the project to path; a failure is reported to the user and returned.
bool saveProjectFile(const std::string& path);

}  // namespace logic_model
