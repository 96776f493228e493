/*
 * Collects the house's material norms, asks for a file and writes them as a titled sheet.
 * exportMaterialNorms sets the order: gathering inside the mark pass, updating the current editor,
 * then the check for empty norms, the save dialog and the write. An empty optional means nothing
 * was gathered, while norms that are present but empty get their own message.
 */
#include "ui/commands/norms_export.h"

#include <exception>
#include <optional>
#include <system_error>

#include "editor/editors_manager.h"
#include "editor/status_bar.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "platform/files/log_line.h"
#include "platform/files/write_failure.h"
#include "platform/surface/file_dialogs.h"
#include "platform/surface/notify_user.h"
#include "report/output/norms_file.h"
#include "report/part_lists/material_norms.h"
#include "ui/common/shortened_path.h"
#include "ui/session/app_session.h"

namespace gui {

namespace {

constexpr char kNormsTitle[] = "Нормы материалов";

void updateCurrentEditor()
{
    if (model_editor::EditorsManagerImpl* manager = model_editor::EditorsManagerImpl::Instance())
        manager->updateCurrentEditor();
}

// Gathered as the summary part list is, with every part marked; nothing
// when the house could not be read. Writing a file is no edit: the marks
// leave no undo step and the project as saved as it was.
std::optional<logic_model::report::MaterialNorms> gatherNorms()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    logic_model::House* house = logic_model::currentHouse();
    if (!mediator || !house)
        return std::nullopt;
    // Lives outside the callback, which fills it by reference during the pass; it stays empty if
    // the callback never runs.
    std::optional<logic_model::report::MaterialNorms> norms;
    try {
        mediator->plan->runMarkPassForOutput(
            [&] { norms = logic_model::report::collectMaterialNorms(house->getAxes(), house->getSlabsCount()); });
    } catch (const std::exception& error) {
        // The exception's text goes to the log only; the user gets a plain message, and the empty
        // result ends the export.
        platform::logLine(std::string("gathering the material norms failed: ") + error.what());
        NotifyUser::Message("Не удалось собрать нормы материалов.", MessageType::Ok);
        return std::nullopt;
    }
    return norms;
}

std::string workbookTitle()
{
    const std::string& project = logic_model::getProjectParams().reports.projectName;
    // The colon appears only with a project name: "Дом" gives "Нормы материалов: Дом", no name
    // gives the bare title.
    return project.empty() ? std::string(kNormsTitle) : std::string(kNormsTitle) + ": " + project;
}

}  // namespace

std::string normsWrittenMessage(const std::filesystem::path& file)
{
    return "Нормы материалов записаны в " + shortenedPath(file);
}

std::filesystem::path offeredNormsName(const std::string& projectPath)
{
    // stem() drops the folder and the last extension, so "work/house.ext" offers "house — нормы
    // материалов.xlsx", and an empty path offers "Нормы материалов.xlsx".
    const std::string stem = std::filesystem::path(projectPath).stem().string();
    const std::string name = stem.empty() ? std::string(kNormsTitle) : stem + " — нормы материалов";
    return name + ".xlsx";
}

bool exportMaterialNorms()
{
    const std::optional<logic_model::report::MaterialNorms> norms = gatherNorms();
    // Stands before the result is tested so that the editor is updated after the mark pass even
    // when gathering failed.
    updateCurrentEditor();
    if (!norms)
        return false;
    if (norms->empty()) {
        NotifyUser::Message("Нормы материалов не записаны: в доме нет ни стен, ни перекрытий, ни столбов, ни крыш.",
                            MessageType::Ok);
        return false;
    }
    const std::optional<std::filesystem::path> file =
        platform::saveFileDialog(platform::FileKind::Spreadsheet, offeredNormsName(currentProjectPath()));
    // Cancelling the dialog is no failure, so it ends without a message.
    if (!file)
        return false;
    // Filled by the writer and read only when it returns false, to word the reason.
    std::error_code error;
    if (!logic_model::report::writeNormsFile(logic_model::report::normsSheet(*norms), workbookTitle(), *file,
                                             error)) {
        NotifyUser::Message("Не удалось записать нормы материалов в файл «" + file->string() +
                                "»: " + platform::writeFailureReason(*file, error) + ".",
                            MessageType::Ok);
        return false;
    }
    tellCommandResult(normsWrittenMessage(*file));
    return true;
}

}  // namespace gui
