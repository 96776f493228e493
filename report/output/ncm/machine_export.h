#pragma once
// The export of the house's wall logs to the machine's job file: the export
// dialog, a file chosen by the user, the logs marked with the machine's
// template for the time of the export, selected, grouped and written.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/core/project.h"
#include "report/output/ncm/krusi_ncm.h"

namespace logic_model {
namespace ncm {

// Marks the wall logs with a template for the time of one output and clears
// the marks afterwards, however the output ends.
using MarkPass = std::function<void(const std::string& markTemplate, const std::function<void()>& output)>;

// The log marks of the model: expanded from the template, cleared after.
void markWallLogsFor(const std::string& markTemplate, const std::function<void()>& output);
// The mediator's whole mark pass (notches, log ends, trusses, columns, slab
// beams as well) once the program has made its mediator, as an output's
// (no undo step, no change of the project); the log marks alone before that.
void markAllPartsFor(const std::string& markTemplate, const std::function<void()>& output);

// The wall logs of the house, walls in order, courses bottom first, logs in
// order: whole sections when exportWhole, halves when exportHalf.
PartList collectMachineParts(const House& house, bool exportWhole, bool exportHalf);

// The whole run. projectFile names the order (its name without extension,
// "Untitled" for a new project). False when the user cancelled or the file
// could not be written; the user is told where the file went, which marks
// lack notch milling parameters, or why nothing was written. The file
// written goes to written when it is given.
bool exportToMachine(Project& project, const std::string& projectFile, const MarkPass& markPass = markAllPartsFor,
                     std::filesystem::path* written = nullptr);

}  // namespace ncm
}  // namespace logic_model
