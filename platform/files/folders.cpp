#include "platform/files/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

namespace {

std::filesystem::path absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return {};
    std::filesystem::path path(value);
    // The XDG rules say relative values are invalid and must be ignored.
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path homeFolder() {
    std::filesystem::path home = absoluteFromEnvironment("HOME");
    if (!home.empty())
        return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// A value of user-dirs.dirs: "$HOME/Документы" or "/abs/path", quoted, as
// the shell that xdg-user-dir runs reads it (only these two forms are
// written there). Nothing for any other form.
std::optional<std::filesystem::path> userDirValue(std::string value, const std::filesystem::path& home) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    const std::string homePrefix = "$HOME";
    if (value.compare(0, homePrefix.size(), homePrefix) == 0) {
        if (home.empty())
            return std::nullopt;
        const std::string rest = value.substr(homePrefix.size());
        if (!rest.empty() && rest.front() != '/')
            return std::nullopt;  // "$HOMEWORK" is no folder under home
        return std::filesystem::path(home.string() + rest);
    }
    if (!value.empty() && value.front() == '/')
        return std::filesystem::path(value);
    return std::nullopt;
}

// XDG_DOCUMENTS_DIR as user-dirs.dirs sets it; the last line wins, as in the
// shell.
std::optional<std::filesystem::path> documentsFromUserDirs(const std::filesystem::path& home) {
    std::filesystem::path config = absoluteFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) {
        if (home.empty())
            return std::nullopt;
        config = home / ".config";
    }
    std::ifstream file(config / "user-dirs.dirs");
    std::optional<std::filesystem::path> found;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    for (std::string line; std::getline(file, line);) {
        line.erase(0, line.find_first_not_of(" \t"));
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        value.erase(value.find_last_not_of(" \t\r") + 1);
        if (std::optional<std::filesystem::path> folder = userDirValue(value, home))
            found = folder;
    }
    return found;
}

}  // namespace

std::filesystem::path documentsFolder() {
    const std::filesystem::path home = homeFolder();
    std::optional<std::filesystem::path> named = documentsFromUserDirs(home);
    if (!named) {
        const std::filesystem::path fromEnvironment = absoluteFromEnvironment("XDG_DOCUMENTS_DIR");
        if (!fromEnvironment.empty())
            named = fromEnvironment;
    }
    if (named && isFolder(*named))
        return named->lexically_normal();
    return home;
}

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

std::filesystem::path applicationDataFolder() {
    std::filesystem::path base = absoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) {
        const std::filesystem::path home = homeFolder();
        if (home.empty())
            return {};
        base = home / ".local" / "share";
    }
    const std::filesystem::path folder = base / "Tarvel";
    // A folder that cannot be made is still returned: reading and writing
    // the files in it then fails the ordinary way.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::filesystem::path joinWindowsName(const std::filesystem::path& folder, std::string_view name) {
    std::string relative(name);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    relative.erase(0, relative.find_first_not_of('/'));  // npos: all separators
    return relative.empty() ? folder : folder / relative;
}

}  // namespace platform
