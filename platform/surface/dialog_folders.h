#pragma once
// The folders the file dialogs open in, remembered per kind of file for the
// run: where the work is, never the program's folder nor the working
// directory.
#include <filesystem>
#include <functional>
#include <map>

namespace platform {

// The kinds of file the program exchanges with the desktop. Dialogs of one
// kind share their folder and their filter.
enum class FileKind { Project, Pdf, Dxf, MachineJob, Picture, Jpeg, Model3D, Spreadsheet };

class DialogFolders {
public:
    using ProjectFolder = std::function<std::filesystem::path()>;

    // The folder a dialog of the kind opens in: the folder of the file last
    // chosen in a dialog of that kind, else the open project's folder, else
    // the user's documents folder. A remembered folder that is gone since
    // counts as none.
    std::filesystem::path folderFor(FileKind kind) const;

    // The file the user chose in a dialog of the kind.
    void remember(FileKind kind, const std::filesystem::path& file);

    // Where the open project lies (the folder of its file, empty for a
    // project without one); asked each time a dialog opens.
    void setProjectFolder(ProjectFolder projectFolder) { projectFolder_ = std::move(projectFolder); }

    // What is remembered, for keeping it across runs.
    const std::map<FileKind, std::filesystem::path>& remembered() const { return remembered_; }
    void restore(std::map<FileKind, std::filesystem::path> folders) { remembered_ = std::move(folders); }

private:
    std::map<FileKind, std::filesystem::path> remembered_;
    ProjectFolder projectFolder_;
};

}  // namespace platform
