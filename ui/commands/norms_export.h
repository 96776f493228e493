#pragma once
// "Нормы материалов" (File ▸ Export): the house's material norms, every
// material a supplier delivers with its quantity, into a workbook or CSV text
// the user names; the file type chosen in the save dialog decides which.
#include <filesystem>
#include <string>

namespace gui {

// "Нормы материалов записаны в …/дом нормы.xlsx"
std::string normsWrittenMessage(const std::filesystem::path& file);

// The name the save dialog offers: after the project's file, else plain.
std::filesystem::path offeredNormsName(const std::string& projectPath);

// Gathers the norms under the part-marking pass, asks for the file and
// writes it; the status line names the file. A house without materials is
// told so before any file is asked for; a file that could not be written is
// told with the system's reason. The current editor updates afterwards.
// True when the file was written.
bool exportMaterialNorms();

}  // namespace gui
