#include "ui/commands/view3d_exports.h"

#include "editor/status_bar.h"
#include "platform/serialization/archive_files.h"
#include "platform/files/write_failure.h"
#include "platform/surface/file_dialogs.h"
#include "platform/surface/notify_user.h"
#include "ui/frame/view3d_port.h"
#include "ui/session/app_session.h"

#include <system_error>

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

}  // namespace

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
    // The library first: a model that names a library that is not there
    // would open without its surfaces.
    if (!writeExport(library, mtl, "Не удалось сохранить материалы модели в файл") ||
        !writeExport(*file, obj, "Не удалось сохранить модель в файл"))
        return false;
    tellCommandResult("Модель сохранена в " + shortName(*file) + " и " + library.filename().string());
    return true;
}

}  // namespace gui
