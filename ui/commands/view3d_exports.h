#pragma once
// The 3D view's two files: "Сохранить вид в JPG" (the picture as shown) and
// "Сохранить модель в OBJ" (the elements shown, with their material library
// beside them), each named in a save dialog. A file that cannot be written
// is named to the user with the system's reason; one that was written is
// named in the status line.
#include <filesystem>
#include <string>

namespace gui {

class View3DPort;

// False when cancelled, when the view gave nothing, or the file failed.
bool saveViewAsJpeg(View3DPort& port);
bool saveModelAsObj(View3DPort& port);

// The file name the save dialogs offer: the project's name with the extension.
std::filesystem::path offeredExportName(const std::string& projectPath, const std::string& extension);

}  // namespace gui
