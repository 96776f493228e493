/*
 * Runs the document commands: building reports and cutting maps, specifying by courses, exporting,
 * and making drawing sheets. The report builders work inside a guard that turns exceptions into a
 * message, with a wait and, for reports and maps, a mark pass inside it. Afterwards the panel or
 * editor is refreshed and the user is told the result in counted Russian text. Dialogs and the
 * panel come in as optional callbacks of the window.
 */
#include "ui/commands/document_commands.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include <boost/smart_ptr/owner_less.hpp>
#include <boost/weak_ptr.hpp>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "editor/status_bar.h"
#include "geometry/values/number_text.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/reports_collection.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "platform/surface/input_box.h"
#include "platform/files/log_line.h"
#include "platform/surface/notify_user.h"
#include "platform/surface/wait.h"
#include "report/output/ncm/machine_export.h"
#include "report/pages/report_base.h"
#include "report/report_mediator.h"
#include "ui/commands/norms_export.h"
#include "ui/session/app_session.h"
#include "ui/counted_text.h"
#include "ui/common/shortened_path.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_view.h"

namespace gui {

namespace {

constexpr int kCmdCreateReportsButton = 2963;
constexpr int kCmdOptimisation = 3009;
constexpr int kCmdMachineExport = 3026;
constexpr int kCmdMaterialNorms = 2860;
constexpr int kCmdRowSpecification = 2490;
constexpr int kCmdDrawingSheet = 2344;
constexpr int kCmdDefaultFrame = 2483;

const char* const kLongLogsQuestion =
    "В проекте присутствуют бруски длиннее максимальной длины бревна.\nПродолжить?";

View2D::Logic2DMediatorImpl* mediator() { return View2D::Logic2DMediatorImpl::Instance(); }

void switchEditor(int kind)
{
    if (model_editor::EditorsManagerImpl* manager = model_editor::EditorsManagerImpl::Instance())
        manager->switchEditor(kind);
}

// The mark pass around the builder; the marks are cleared however it ends.
void withMarkedParts(const std::function<void()>& build)
{
    // With no mediator the builder does not run at all, so callers must judge by its results:
    // createReports then finds no new reports, and optimise has no summary to tell.
    if (View2D::Logic2DMediatorImpl* core = mediator())
        core->plan->runMarkPass(build);
}

// A builder that fails must not take the program down: the marks and the
// wait are undone by then, the user is told and the log keeps the reason.
template <class Build>
void guarded(Build build, const char* failure = "Не удалось создать отчеты.")
{
    // The build's local objects are destroyed before the handler runs, so the message box opens
    // after the wait has ended. Only exceptions derived from std::exception are handled here.
    try {
        build();
    } catch (const std::exception& error) {
        platform::logLine(std::string("building the documents failed: ") + error.what());
        NotifyUser::Message(failure, MessageType::Ok);
    }
}

void refill(const DocumentWindow& window)
{
    if (window.refillReportsPanel)
        window.refillReportsPanel();
}

// The report and print editors show the sheets: they take the new ones in.
void updateSheetEditor(MainView& view)
{
    const int kind = view.editorKind();
    if ((kind == kReportEditor || kind == kPrintEditor) && view.editor())
        view.editor()->update();
}

// The reports of a collection as they were, known by their ownership rather
// than their addresses: a report let go since cannot be confused with a new
// one made at its address, yet none is kept alive by being remembered, so
// the replaced ones are freed where the rebuild lets them go.
using KnownReports = std::set<boost::weak_ptr<logic_model::report::ReportRoot>,
                               boost::owner_less<boost::weak_ptr<logic_model::report::ReportRoot>>>;

KnownReports knownReports(const logic_model::ReportsCollection::ReportList& reports)
{
    // Each shared pointer becomes a weak one, and the set orders them by owner, an order that
    // holds even after a report has been freed.
    return KnownReports(reports.begin(), reports.end());
}

// The reports of the collection that were not in it before, and their
// pages: a rebuilt report replaces its predecessor with a new object.
MadeReports reportsAddedTo(const KnownReports& before, const logic_model::ReportsCollection::ReportList& after)
{
    MadeReports made;
    for (const auto& report : after) {
        // If A and B were known and the list now holds B and a rebuilt A, only the new A is
        // counted.
        if (before.count(report) != 0)
            continue;
        ++made.reports;
        // A report that is not a paged Report still counts as a report but adds no sheets.
        if (const auto* pages = dynamic_cast<const logic_model::report::Report*>(report.get()))
            made.sheets += static_cast<int>(pages->getSheets().size());
    }
    return made;
}

void createReports(MainView& view, DocumentBuilders& builders, const DocumentWindow& window)
{
    const logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    // The conditions stop at the first false one: without a house, or with logs that fit, no
    // question is asked and the building goes on. Any answer but Yes leaves the existing reports
    // as they are.
    if (const logic_model::House* house = project.getHouse();
        house && !logsWithinMaximumLength(*house, project.getParams().basic.maxLogLength) &&
        NotifyUser::Message(kLongLogsQuestion, MessageType::YesNo) != MessageResult::Yes)
        return;
    View2D::ReportMediator* reports = View2D::reportMediator();
    // Must be taken before the build, which changes the same collection; afterwards old and new
    // could not be told apart.
    const KnownReports before = reports ? knownReports(*reports->getReports()) : KnownReports();
    bool built = false;
    guarded([&] {
        // Belongs inside the guarded function: declared outside, the wait would still be on while
        // a failure message is shown.
        WaitGuard wait;
        withMarkedParts([&] {
            // The open sheet editor is updated within the pass, while the marks still stand, and a
            // failure in the update is reported like one in the building.
            builders.buildAllReports();
            updateSheetEditor(view);
        });
        built = true;
    });
    // Done after a failure too, since some reports may have been replaced by then; the success
    // message needs the build to have reached its end.
    refill(window);
    if (built && reports)
        tellCommandResult(madeReportsMessage(reportsAddedTo(before, *reports->getReports())));
}

void optimise(DocumentBuilders& builders, const DocumentWindow& window)
{
    // The dialog keeps its values in the project also when cancelled.
    if (!window.optimisationDialog || !window.optimisationDialog(logic_model::getProjectParams()))
        return;
    // Stays empty when the build failed or did not run, which differs from a summary with zero
    // parts: that one has its own message.
    std::optional<logic_model::report::CuttingMapsSummary> summary;
    guarded([&] {
        WaitGuard wait;
        withMarkedParts([&] { summary = builders.buildCuttingMaps(); });
    });
    refill(window);
    if (summary)
        tellCommandResult(cuttingMessage(*summary));
}

// Makes one sheet per block of courses. With blocks of 5 and a house of 12 courses, the ends are
// 5, 10 and 15, titled 1-5, 6-10 and 11-15; the next block would start at course 16, which no axis
// has, so the loop stops after three sheets.
void specifyByRows(MainView& view, DocumentBuilders& builders, const DocumentWindow& window)
{
    int courses = 0;
    if (!window.rowCountDialog || !window.rowCountDialog(courses) || courses <= 0)
        return;
    View2D::Logic2DMediatorImpl* core = mediator();
    View2D::ReportMediator* reports = View2D::reportMediator();
    logic_model::House* house = logic_model::currentHouse();
    if (!core || !reports || !house)
        return;
    // Kept outside the guarded function so that the sheets added before a failure can still be
    // shown and counted.
    logic_model::report::Report* last = nullptr;
    int sheets = 0;
    // A failing table keeps the sheets made before it.
    guarded([&] {
        WaitGuard wait;
        const std::list<logic_model::HouseAxis>& axes = house->getAxes();
        // One sheet per block of courses while some axis still has its first
        // course; a house with fewer courses than one block gets none.
        for (int a = courses;; a += courses) {
            logic_model::report::Report* sheet = nullptr;
            for (const logic_model::HouseAxis& axis : axes) {
                if (!core->walls->axisHasRows(axis.getEndPoint(), axis.getStartPoint(), a - courses + 1))
                    continue;
                // The first axis that has the block's first course is enough: the table is built
                // once, from all axes. The bounds are passed as a - courses and a, so the second
                // block of 5 gets 5 and 10 while its title reads 6-10.
                sheet = builders.buildRowSpecificationTable(axes, a - courses, a);
                break;
            }
            // Ends the loop both when no axis reaches this block and when the builder gives no
            // table.
            if (!sheet)
                break;
            using View2D::Service::numberToString;
            sheet->setTitle("Спецификация: ряд " + numberToString(a - courses + 1, 0) + "-" + numberToString(a, 0));
            reports->addReport(sheet);
            last = sheet;
            // The test below keeps the next addition from overflowing. With a 32-bit int and
            // blocks of 2000000000, the limit is 147483647, so the loop ends after its first
            // sheet.
            ++sheets;
            // No house has courses past the last block an int can end.
            if (a > std::numeric_limits<int>::max() - courses)
                break;
        }
    });
    // The last sheet made becomes the current one; with none made, the current report stays.
    if (last)
        reports->setCurrentReport(last);
    if (view.editor())
        view.editor()->update();
    tellCommandResult(rowSheetsMessage(sheets));
}

void createDrawingSheet(MainView& view)
{
    model_editor::ModelEditor* editor = view.editor();
    View2D::ReportMediator* reports = View2D::reportMediator();
    if (!editor || !reports)
        return;
    // The editor's name is only the suggested title. Cancelling the box leaves before anything is
    // created.
    std::string title = editor->getName();
    if (!InputBox::ask("Введите название чертежа", &title))
        return;
    logic_model::report::Report* sheet = reports->createDrawingReport(editor->getViews(), editor, title);
    if (!sheet)
        return;
    // The sheet joins the collection and becomes current before the switch, so the report editor
    // opens with it already chosen.
    reports->addReport(sheet);
    reports->setCurrentReport(sheet);
    switchEditor(kReportEditor);
}

void editDefaultFrame(const DocumentWindow& window)
{
    View2D::ReportMediator* reports = View2D::reportMediator();
    if (!reports || !window.frameDialog)
        return;
    // The dialog edits a local copy, and the defaults change only when it is accepted.
    logic_model::report::ReportFrameParams frame;
    reports->getDefaultFrameParams(&frame);
    if (window.frameDialog(frame))
        reports->setDefaultFrameParams(frame);
}

}  // namespace

std::string madeReportsMessage(const MadeReports& made)
{
    if (made.reports == 0)
        return "Отчёты не созданы";
    // The three forms serve counts such as 1, 2 and 5, so verb and noun agree with the number: one
    // report takes "Создан", five take "Создано".
    return std::string(countForm(made.reports, "Создан", "Создано", "Создано")) + " " +
           counted(made.reports, "отчёт", "отчёта", "отчётов") + ", " + counted(made.sheets, "лист", "листа", "листов");
}

std::string rowSheetsMessage(int sheets)
{
    if (sheets == 0)
        return "Спецификация по рядам не создана: в стенах нет рядов";
    return std::string(countForm(sheets, "Создан", "Создано", "Создано")) + " " +
           counted(sheets, "лист", "листа", "листов") + " спецификации по рядам";
}

std::string machineJobMessage(const std::filesystem::path& file)
{
    return "Данные для станка записаны в " + shortenedPath(file);
}

// Tells three outcomes apart: nothing to cut at all, parts present but none placed, and parts
// placed, with any left out named in an extra sentence. The first test must check both counts, or
// left out parts would be reported as missing.
std::string cuttingMessage(const logic_model::report::CuttingMapsSummary& summary)
{
    if (summary.parts == 0 && summary.leftOut == 0)
        return "Раскрой не выполнен: в проекте нет деталей тех видов, что отмечены для оптимизации.";
    if (summary.parts == 0)
        return "Раскрой не выполнен: " + counted(summary.leftOut, "деталь не вошла", "детали не вошли", "деталей не вошли") +
               " в оптимизацию, проверьте длины заготовок.";
    // The bars follow "из" and so stand in the genitive: one takes "заготовки", while two and five
    // both take "заготовок".
    std::string text = "Раскрой выполнен: " + counted(summary.parts, "деталь", "детали", "деталей") + " из " +
                       counted(summary.stockBars, "заготовки", "заготовок", "заготовок") + ", " +
                       counted(summary.maps, "карта раскроя", "карты раскроя", "карт раскроя") + ".";
    if (summary.leftOut > 0)
        text += " Не вошли в оптимизацию: " + counted(summary.leftOut, "деталь", "детали", "деталей") + ".";
    return text;
}

// A log of exactly the maximum length passes, and so does a house without logs. The search stops
// at the first longer one.
bool logsWithinMaximumLength(const logic_model::House& house, double maximum)
{
    for (const logic_model::Wall* wall : house.getWalls()) {
        for (const logic_model::BeamsRow& row : wall->getRows()) {
            for (const logic_model::Beam& log : row.getBeamsConst()) {
                if (log.getLength() > maximum)
                    return false;
            }
        }
    }
    return true;
}

// Without builders the three commands that need them are not added; the others still are. The
// handlers copy the window's callbacks but keep the view by reference and the builders by pointer,
// so both must outlive any run of a command.
void registerDocumentCommands(MainView& view, DocumentBuilders* builders, DocumentWindow window)
{
    CommandTable& table = view.commands();
    if (builders) {
        table.add({kCmdCreateReports, kCmdCreateReportsButton},
                  [&view, builders, window] { createReports(view, *builders, window); });
        table.add({kCmdOptimisation}, [builders, window] { optimise(*builders, window); });
        table.add({kCmdRowSpecification}, [&view, builders, window] { specifyByRows(view, *builders, window); });
    }
    // The path is told only when the export reports success; otherwise it may hold nothing useful.
    // An exception gets the export's own failure text in place of the one about reports.
    table.add({kCmdMachineExport}, [] {
        guarded([] {
            std::filesystem::path written;
            if (logic_model::ncm::exportToMachine(logic_model::ProjectSingleton::Instance(), currentProjectPath(),
                                                  logic_model::ncm::markAllPartsFor, &written))
                tellCommandResult(machineJobMessage(written));
        }, "Не удалось выгрузить данные.");
    });
    table.add({kCmdMaterialNorms}, [] { exportMaterialNorms(); });
    // Greyed in the report editor, because the new sheet is drawn from the views of the editor
    // that is open.
    table.add({kCmdDrawingSheet}, [&view] { createDrawingSheet(view); },
              enabledWhen([&view] { return view.editorKind() != kReportEditor; }));
    table.add({kCmdDefaultFrame}, [window] { editDefaultFrame(window); });
}

}  // namespace gui
