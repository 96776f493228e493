#include "ui/commands/view3d_exports.h"

#include "editor/status_bar.h"
#include "platform/serialization/archive_files.h"
#include "platform/files/write_failure.h"
#include "platform/surface/file_dialogs.h"
#include "platform/surface/notify_user.h"
#include "ui/frame/view3d_port.h"
#include "ui/session/app_session.h"

#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

namespace gui {

namespace {

// The status line names the file after its folder, which the dialog just
// showed.
std::string shortName(const std::filesystem::path& file) {
    return file.has_parent_path() ? "…/" + file.filename().string() : file.string();
}

// Writes the bytes in place of the file; a failure is told with the
// system's reason under the command's own words.
bool writeExport(const std::filesystem::path& file, const std::string& bytes, const std::string& failed) {
    std::error_code error;
    if (platform::replaceFile(file, bytes, platform::FileCompression::None, &error))
        return true;
    NotifyUser::Message(failed + " «" + file.string() + "»: " + platform::writeFailureReason(file, error) + ".",
                        MessageType::Ok);
    return false;
}

// Copies each texture beside the model under a name of its own.
bool copyTextures(const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& copies) {
    for (const auto& [from, to] : copies) {
        std::error_code error;
        // A model saved among the textures themselves names them as they are.
        if (std::filesystem::equivalent(from, to, error))
            continue;
        error.clear();
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            NotifyUser::Message("Не удалось сохранить текстуру модели в файл «" + to.string() + "»: " +
                                    platform::writeFailureReason(to, error) + ".",
                                MessageType::Ok);
            return false;
        }
    }
    return true;
}

}  // namespace

std::string texturesBeside(const std::string& mtl, const std::filesystem::path& folder,
                           std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& copies) {
    const std::string key = "map_Kd ";
    std::map<std::filesystem::path, std::string> named;
    std::set<std::string> taken;
    std::istringstream in(mtl);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) == 0) {
            const std::filesystem::path texture = line.substr(key.size());
            std::error_code error;
            if (texture.is_absolute() && std::filesystem::is_regular_file(texture, error)) {
                auto found = named.find(texture);
                if (found == named.end()) {
                    // Two textures of one name from two folders each keep a file.
                    std::string name = texture.filename().string();
                    for (int n = 2; !taken.insert(name).second; ++n)
                        name = texture.stem().string() + "_" + std::to_string(n) + texture.extension().string();
                    found = named.emplace(texture, name).first;
                    copies.emplace_back(texture, folder / name);
                }
                line = key + found->second;
            }
        }
        out += line + '\n';
    }
    return out;
}

std::filesystem::path offeredExportName(const std::string& projectPath, const std::string& extension) {
    const std::filesystem::path project(projectPath);
    const std::string stem = project.stem().string();
    return (stem.empty() ? std::string("Дом") : stem) + "." + extension;
}

bool saveViewAsJpeg(View3DPort& port) {
    const auto file = platform::saveFileDialog(platform::FileKind::Jpeg, offeredExportName(currentProjectPath(), "jpg"));
    if (!file)
        return false;
    // Taken after the dialog is gone: the picture is the view, not the
    // dialog over it.
    const std::string jpeg = port.pictureAsJpeg();
    if (jpeg.empty()) {
        NotifyUser::Message("Не удалось получить изображение 3D вида.", MessageType::Ok);
        return false;
    }
    if (!writeExport(*file, jpeg, "Не удалось сохранить вид в файл"))
        return false;
    tellCommandResult("Вид сохранён в " + shortName(*file));
    return true;
}

bool saveModelAsObj(View3DPort& port) {
    const auto file =
        platform::saveFileDialog(platform::FileKind::Model3D, offeredExportName(currentProjectPath(), "obj"));
    if (!file)
        return false;
    std::filesystem::path library = *file;
    library.replace_extension(".mtl");
    std::string obj;
    std::string mtl;
    if (!port.modelAsObj(library.filename().string(), obj, mtl)) {
        NotifyUser::Message("Не удалось получить модель 3D вида.", MessageType::Ok);
        return false;
    }
    // The view names its textures where it loaded them, in the program's
    // folder: the model takes copies along, so it opens with its surfaces
    // wherever the files go.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> copies;
    mtl = texturesBeside(mtl, library.parent_path(), copies);
    // The library and its textures first: a model that names a library that
    // is not there would open without its surfaces.
    if (!writeExport(library, mtl, "Не удалось сохранить материалы модели в файл") || !copyTextures(copies) ||
        !writeExport(*file, obj, "Не удалось сохранить модель в файл"))
        return false;
    tellCommandResult("Модель сохранена в " + shortName(*file) + " и " + library.filename().string());
    return true;
}

}  // namespace gui
