#include "report/output/ncm/machine_export.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/plan/plan_mediator.h"
#include "model/core/house.h"
#include "model/walls/beam.h"
#include "model/walls/beam_profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/log_marks.h"
#include "model/walls/wall.h"
#include "platform/surface/file_dialogs.h"
#include "platform/surface/notify_user.h"
#include "platform/surface/wait.h"
#include "report/cutting/cutting_optimizer.h"

namespace logic_model {
namespace ncm {

namespace {

// Flags of the export dialog, in the order the settings keep them.
enum MachineFlag { kWhole = 0, kHalf = 1, kGroove = 2, kEndGroove = 3, kHalfAsWhole = 4, kKeyGroove = 5 };

// Clears the marks when the output is left, also by an exception.
struct ClearMarksOnExit {
    ~ClearMarksOnExit() { clearLogMarks(); }
};

std::string orderName(const std::string& projectFile)
{
    if (projectFile.empty())
        return "Untitled";
    std::string stem = std::filesystem::path(projectFile).stem().string();
    return stem.empty() ? "Untitled" : stem;
}

double stockLength(const ProjectParamsOptimization& optimization)
{
    const std::string* text = optimization.stockLength(1);
    return text ? report::stockLengthOf(*text) : 0.0;
}

// A temporary file beside the target renamed over it: a failed write leaves
// the earlier file as it was.
bool writeFile(const std::filesystem::path& target, const std::string& content)
{
    std::filesystem::path temporary = target;
    temporary += ".tmp-" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << content;
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::string joined(const std::vector<std::string>& marks)
{
    std::string text;
    for (const std::string& mark : marks)
        text += (text.empty() ? "" : ", ") + mark;
    return text;
}

}  // namespace

void markWallLogsFor(const std::string& markTemplate, const std::function<void()>& output)
{
    ClearMarksOnExit clear;
    expandMarkTemplate(markTemplate);
    output();
}

void markAllPartsFor(const std::string& markTemplate, const std::function<void()>& output)
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    if (mediator)
        mediator->plan->runMarkPassForOutput(output, markTemplate);
    else
        markWallLogsFor(markTemplate, output);
}

PartList collectMachineParts(const House& house, bool exportWhole, bool exportHalf)
{
    PartList parts;
    for (const Wall* wall : house.getWallsConst()) {
        for (const BeamsRow& row : wall->getRows()) {
            for (const Beam& log : row.getBeamsConst()) {
                const BeamProfile* section = log.getBeamProfile();
                const bool whole = !section || section->halfPart == BeamProfile::kWholeSection;
                if ((exportWhole && whole) || (exportHalf && !whole))
                    parts.push_back(&log);
            }
        }
    }
    return parts;
}

bool exportToMachine(Project& project, const std::string& projectFile, const MarkPass& markPass,
                     std::filesystem::path* written)
{
    const ProjectParamsMachine stored = project.getParams().machine;
    ProjectParamsMachine settings = stored;
    if (!View2D::mediatorDialogs().editMachineExport(settings))
        return false;
    // The confirmed export resets the flag the optimisation dialog sets.
    settings.machineOption = 0;
    const bool wasModified = project.isModified();
    project.getParams().machine = settings;
    // The choices are the user's settings, and changed ones are a change of
    // the project; the flag only notes which of the two dialogs ran last and
    // nothing reads it, so its reset leaves a saved project saved.
    ProjectParamsMachine sameChoices = stored;
    sameChoices.machineOption = settings.machineOption;
    if (!wasModified && sameChoices == settings)
        project.markSaved();

    const std::string order = orderName(projectFile);
    std::optional<std::filesystem::path> file =
        platform::saveFileDialog(platform::FileKind::MachineJob, order + ".txt");
    if (!file)
        return false;

    std::string content;
    JobReport report;
    {
        // The wait ends before the result is told, so the message is never
        // left under the wait box.
        const WaitGuard wait;
        const House* house = project.getHouse();
        markPass(settings.machineMarkTemplate, [&] {
            PartList parts = collectMachineParts(*house, settings.machineFlags[kWhole] != 0,
                                                 settings.machineFlags[kHalf] != 0);
            SectionGroups groups = groupForMachine(parts, settings.machineFlags[kHalfAsWhole] != 0);
            Krusi_NCM writer(1);
            writer.prepareJob();
            JobInfo info{order, project.getParams().reports.projectName,
                         stockLength(project.getParams().optimization)};
            std::ostringstream out;
            report = writer.writeJob(groups, info, out);
            content = out.str();
        });
    }

    if (!writeFile(*file, content)) {
        NotifyUser::Message("Не удалось записать файл \"" + file->string() + "\".", MessageType::Ok);
        return false;
    }
    std::string message = "Данные для станка записаны в файл:\n" + file->string();
    if (!report.marksWithoutNotchParams.empty())
        message += "\n\nНет параметров фрезеровки чаш для деталей: " + joined(report.marksWithoutNotchParams) +
                   ".\nЧаши этих деталей в файл не записаны.";
    NotifyUser::Message(message, MessageType::Ok);
    if (written)
        *written = *file;
    return true;
}

}  // namespace ncm
}  // namespace logic_model
