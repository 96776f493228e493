#include "model/core/project_files.h"

#include "model/core/main_window_services.h"
#include "model/core/mediator_services.h"
#include "model/core/project.h"
#include "platform/serialization/archive_files.h"
#include "model/io/model_stream.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

namespace logic_model {

namespace {

constexpr char kUntitled[] = "Без имени";

// The mediator empties its annotations and reports along with the project and
// titles the window; without one (tools, tests) the project alone starts anew.
void startNewProject() {
    if (MediatorServices* mediator = mediatorServices()) {
        mediator->newProject();
        return;
    }
    ProjectSingleton::Instance().newProject();
    if (MainWindowServices* window = mainWindowServices()) {
        window->setTitle(projectName({}));
    }
}

void rememberProjectFile(const std::string& path) {
    if (MediatorServices* mediator = mediatorServices()) {
        mediator->setProjectPath(path);
    }
    if (MainWindowServices* window = mainWindowServices()) {
        window->setTitle(projectName(path));
    }
}

}  // namespace

// The archive is read into and written from the project singleton, the object
// the serialization library knows for project files.
bool Project::load(std::string path) {
    Project& project = ProjectSingleton::Instance();
    std::string text;
    bool ok = platform::readArchiveFile(path, text);
    if (ok) {
        ok = readModelText(text, archiveTypeOf(text), ModelType::Project);
    }
    if (!ok) {
        // Whatever the archive built before it broke off is no project.
        project.newProject();
    }
    return ok;
}

bool Project::save(std::string path) {
    std::error_code ignored;
    return save(path, ignored);
}

bool Project::save(const std::string& path, std::error_code& error) {
    return platform::writeArchiveFile(
        path, platform::FileCompression::Gzip,
        [](std::ostream& out) { return writeModel(out, ArchiveType::Binary, ModelType::Project); }, &error);
}

// The file is read into a project of its own while the open one waits aside;
// only a file that loaded replaces it. A text file or a damaged project then
// costs the user nothing: the house, its undo steps, path and caption stay.
bool loadProjectFile(const std::string& path) {
    Project& project = ProjectSingleton::Instance();
    std::unique_ptr<Project::Contents> open = project.setAside();
    if (!project.load(path)) {
        project.putBack(std::move(open));
        return false;
    }
    // The new project starts as New starts one (the mediator's part too),
    // then takes the file's contents.
    std::unique_ptr<Project::Contents> loaded = project.setAside();
    project.putBack(std::move(open));
    startNewProject();
    project.putBack(std::move(loaded));
    project.markSaved();
    rememberProjectFile(path);
    return true;
}

bool saveProjectFile(const std::string& path, std::error_code* error) {
    Project& project = ProjectSingleton::Instance();
    std::error_code failure;
    if (!project.save(path, failure)) {
        if (error) {
            *error = failure;
        }
        return false;
    }
    project.markSaved();
    return true;
}

std::string projectName(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return name.empty() ? kUntitled : name;
}

}  // namespace logic_model
