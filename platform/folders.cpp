/*
 * Finds the program's folder and its data folder from the environment, the user database and
 * /proc, and joins Windows-style names onto a folder. An empty path means "not known" throughout,
 * so callers must test for it.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

namespace {

// Unset, empty and relative values all give an empty path, so callers need one test before they
// fall back.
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
    // sysconf returns -1 when it has no fixed limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without a record gives 0 with found still null, so both are tested. pw_dir points
    // into buffer; the returned path copies it in time.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path programFolder() {
    std::error_code error;
    // The kernel keeps this link to the running executable, so neither the working directory nor
    // argv[0] matters.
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
    // "\images\wall.png" is "/images/wall.png" by now. Left absolute, it would replace the folder
    // in the join instead of extending it.
    relative.erase(0, relative.find_first_not_of('/'));  // npos: all separators
    return relative.empty() ? folder : folder / relative;
}

}  // namespace platform
