/*
 * Captures the process's working directory at construction and changes back to it on request,
 * taking filesystem errors as codes instead of exceptions.
 */
#include "ui/session/current_directory_keeper.h"

#include <system_error>

namespace gui {

CurrentDirectoryKeeper::CurrentDirectoryKeeper() {
    std::error_code ec;
    directory_ = std::filesystem::current_path(ec);
}

bool CurrentDirectoryKeeper::restore() const {
    if (directory_.empty())
        return false;
    std::error_code ec;
    std::filesystem::current_path(directory_, ec);
    return !ec;
}

}  // namespace gui
