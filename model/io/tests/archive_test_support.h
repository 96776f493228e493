#pragma once
// Shared pieces of the archive and file tests: a scratch folder, settings with
// every group changed, and stand-ins for the services the program installs.
#include "model/core/main_window_services.h"
#include "model/core/mediator_services.h"
#include "model/core/project.h"
#include "model/core/project_params.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace archive_test {

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Settings differing from the defaults in every group, with lists and Cyrillic text.
logic_model::ProjectParams changedParams();

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);
std::string gzipBytes(const std::string& bytes);

// The project singleton as a new project with changedParams.
logic_model::Project& projectWithChangedParams();
// As projectWithChangedParams, with three user profiles and four columns on
// them (the first profile carries two).
logic_model::Project& projectWithColumns();
// Whether the project singleton is a clean new project.
bool projectIsNew();

// Records what the Open command asks of the mediator and the main window.
class RecordingShell : public logic_model::MediatorServices, public logic_model::MainWindowServices {
public:
    RecordingShell();
    ~RecordingShell() override;

    std::string appDataFolder() const override { return {}; }
    std::string exeFolder() const override { return {}; }
    void newProject() override;
    void setProjectPath(const std::string& path) override { projectPath = path; }
    void numberTrusses() override {}
    void setTitle(const std::string& text) override { title = text; }

    std::string projectPath = "previous.tvp";
    std::string title = "previous.tvp";
    int newProjects = 0;
};

}  // namespace archive_test
