#pragma once
// The working directory kept across a file dialog.
#include <filesystem>

namespace gui {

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

}  // namespace gui
