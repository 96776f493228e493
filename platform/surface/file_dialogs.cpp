/*
 * Runs the open and save dialogs for a kind of file and remembers the folder of the choice. A
 * filter is a text of label and pattern pairs separated by '|', with ';' between the patterns of
 * one pair. A name to save is completed from the chosen filter first and from the kind second; if
 * that leads to another existing file, the user is asked before the path is returned.
 */
#include "platform/surface/file_dialogs.h"

#include "platform/surface/notify_user.h"
#include "platform/surface/user_interface.h"

#include <fnmatch.h>

#include <cstddef>
#include <memory>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// Has no closing bars, so it can be appended to other entries before the list is ended.
constexpr char kAllFiles[] = "Все файлы (*)|*";

// Empty parts are kept, and an empty text gives one empty part, so the result has at least one
// element and front() on it is valid.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

// "A|*.a||" splits into "A", "*.a", "" and "": the first pair becomes a filter and the empty one
// is skipped. A last label without a pattern is dropped.
std::vector<FileFilter> parseFileFilter(const std::string& filter) {
    const std::vector<std::string> parts = split(filter, '|');
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty())
            continue;
        filters.push_back({parts[i], parts[i + 1]});
    }
    return filters;
}

std::string fileFilter(FileKind kind) {
    switch (kind) {
    case FileKind::Project:
        return "Проект Tarvel (*.tvp)|*.tvp||";
    case FileKind::Pdf:
        return "Файлы PDF (*.pdf)|*.pdf||";
    case FileKind::Dxf:
        return "Файлы DXF (*.dxf)|*.dxf||";
    case FileKind::MachineJob:
        // The "*" entry also makes openFileFilter return this text as it is and lets
        // withKindExtension keep a foreign extension.
        return std::string("Файлы для станка (*.txt)|*.txt|") + kAllFiles + "||";
    case FileKind::Picture:
        return "Изображения (*.png, *.tga)|*.png;*.tga||";
    case FileKind::Jpeg:
        return "Изображения JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg||";
    case FileKind::Model3D:
        return "Модели Wavefront OBJ (*.obj)|*.obj||";
    case FileKind::Spreadsheet:
        return "Книга Excel (*.xlsx)|*.xlsx|Текст CSV (*.csv)|*.csv||";
    }
    return std::string(kAllFiles) + "||";
}

std::string openFileFilter(FileKind kind) {
    std::string filter = fileFilter(kind);
    for (const FileFilter& entry : parseFileFilter(filter))
        if (entry.pattern == "*")
            return filter;
    // "||" ends the list; the entry goes before it.
    if (filter.size() >= 2 && filter.compare(filter.size() - 2, 2, "||") == 0)
        filter.pop_back();
    // One of the two closing bars is left as the separator: "A|*.a||" becomes "A|*.a|", then the
    // new entry and "||".
    return filter + kAllFiles + "||";
}

// The extension must match one of the kind's patterns in fileFilter, or withKindExtension would
// not recognise a name it had completed itself.
std::string fileExtension(FileKind kind) {
    switch (kind) {
    case FileKind::Project:
        return "tvp";
    case FileKind::Pdf:
        return "pdf";
    case FileKind::Dxf:
        return "dxf";
    case FileKind::MachineJob:
        return "txt";
    case FileKind::Picture:
        return "png";
    case FileKind::Jpeg:
        return "jpg";
    case FileKind::Model3D:
        return "obj";
    case FileKind::Spreadsheet:
        return "xlsx";
    }
    return {};
}

// For Pdf, "PLAN.PDF" stays, as case is ignored, while "plan.v2" becomes "plan.v2.pdf": the
// extension is appended, so a dot in the name loses nothing. For MachineJob "job.nc" stays, but
// "job" becomes "job.txt".
std::filesystem::path withKindExtension(const std::filesystem::path& name, FileKind kind) {
    const std::string extension = fileExtension(kind);
    const std::string fileName = name.filename().string();
    if (extension.empty() || fileName.empty())
        return name;
    if (name.has_extension()) {
        bool takesAnyFile = false;
        for (const FileFilter& entry : parseFileFilter(fileFilter(kind))) {
            for (const std::string& pattern : split(entry.pattern, ';')) {
                if (pattern == "*")
                    takesAnyFile = true;
                else if (::fnmatch(pattern.c_str(), fileName.c_str(), FNM_CASEFOLD) == 0)
                    return name;
            }
        }
        if (takesAnyFile)
            return name;
    }
    std::filesystem::path extended = name;
    extended += "." + extension;
    return extended;
}

// chosenFilter counts from zero in parseFileFilter's list; outside it the name comes back
// unchanged. For Spreadsheet, "table" with filter 1 becomes "table.csv", but "table.xlsx" stays,
// since a match with any listed pattern is enough.
std::filesystem::path withFilterExtension(const std::filesystem::path& name, const std::string& filter,
                                          int chosenFilter) {
    const std::vector<FileFilter> filters = parseFileFilter(filter);
    const std::string fileName = name.filename().string();
    if (fileName.empty() || chosenFilter < 0 || chosenFilter >= static_cast<int>(filters.size()))
        return name;
    for (const FileFilter& entry : filters)
        for (const std::string& pattern : split(entry.pattern, ';'))
            if (pattern != "*" && ::fnmatch(pattern.c_str(), fileName.c_str(), FNM_CASEFOLD) == 0)
                return name;
    const std::string first = split(filters[static_cast<std::size_t>(chosenFilter)].pattern, ';').front();
    // Only a plain "*.ext" yields an extension; "*" or a further wildcard leaves the name alone.
    // substr(1) below drops the star and keeps the dot.
    if (first.size() < 3 || first.compare(0, 2, "*.") != 0 || first.find_first_of("*?[", 2) != std::string::npos)
        return name;
    std::filesystem::path extended = name;
    extended += first.substr(1);
    return extended;
}

DialogFolders& dialogFolders() {
    return userInterface()->dialogFolders();
}

std::optional<std::filesystem::path> openFileDialog(FileKind kind) {
    // Held here so the interface stays alive while the dialog runs.
    const std::shared_ptr<UserInterface> ui = userInterface();
    DialogFolders& folders = ui->dialogFolders();
    std::optional<std::filesystem::path> chosen =
        ui->chooseFile({FileDialogMode::Open, openFileFilter(kind), fileExtension(kind), {}, folders.folderFor(kind)});
    if (!chosen || chosen->empty())
        return std::nullopt;
    folders.remember(kind, *chosen);
    return chosen;
}

std::optional<std::filesystem::path> saveFileDialog(FileKind kind, const std::filesystem::path& initialName) {
    const std::shared_ptr<UserInterface> ui = userInterface();
    DialogFolders& folders = ui->dialogFolders();
    std::filesystem::path folder = folders.folderFor(kind);
    // Only the file name is offered; a folder in initialName is ignored in favour of the
    // remembered one.
    std::filesystem::path offered = initialName.filename();
    for (;;) {
        const std::optional<std::filesystem::path> chosen =
            ui->chooseFile({FileDialogMode::Save, fileFilter(kind), fileExtension(kind), offered, folder});
        if (!chosen || chosen->empty())
            return std::nullopt;
        // The filter goes first: with CSV chosen, "table" becomes "table.csv", which the kind then
        // accepts. The other way round it would become "table.xlsx".
        const std::filesystem::path target =
            withKindExtension(withFilterExtension(*chosen, fileFilter(kind), ui->chosenFileType()), kind);
        // GTK's dialog takes the name as typed and asked only about that one.
        if (target != *chosen && fileExists(target) &&
            NotifyUser::Message("Файл «" + target.filename().string() + "» уже существует.\nЗаменить его?",
                                MessageType::YesNo) != MessageResult::Yes) {
            // The dialog opens again with the completed name. If the user accepts that name,
            // target equals the choice and this question is not repeated.
            folder = target.parent_path();
            offered = target.filename();
            continue;
        }
        // Reached only with an accepted target, so a cancelled dialog leaves the remembered folder
        // as it was.
        folders.remember(kind, target);
        return target;
    }
}

}  // namespace platform
