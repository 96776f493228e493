// The program's entry: the crash reporter and the application log are in
// place before the toolkit starts and stay until it has ended, so both
// banners of the log and any crash report cover the whole run.
#include "app/tarvel_app.h"
#include "platform/files/folders.h"
#include "platform/threads/heap_policy.h"
#include "platform/files/log_line.h"
#include "platform/wx/toolkit_assertions.h"
#include "platform/wx/toolkit_translations.h"
#include "ui/session/crash_report.h"
#include "ui/session/log.h"

#include <wx/init.h>

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// The first plain argument: the project to open.
std::string projectFileArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-')
            return argv[i];
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    platform::keepFreedMemoryCompact();
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path dataFolder = platform::applicationDataFolder();
    const fs::path startFolder = fs::current_path(error);

    gui::installCrashReporter(dataFolder);
    std::optional<gui::AppLog> log;
    log.emplace(dataFolder.empty() ? fs::path() : dataFolder / "app_log.txt");
    platform::installLogSink([&log](const std::string& line) { log->writeLine(line); });
    platform::logToolkitAssertions();

    TarvelApp::setStartParameters({projectFileArgument(argc, argv), startFolder, dataFolder});
    platform::takeDesktopLocale();
    const int exitCode = wxEntry(argc, argv);

    platform::installLogSink({});
    log.reset();
    gui::uninstallCrashReporter();
    return exitCode;
}
