/*
 * Shows the project's reports in a check tree and acts on the selected or checked ones. initDialog
 * fills the tree, with groups as roots and reports as their children, and each child carries the
 * raw address of its report. The tree owns no report, so the actions go through reportOf, which
 * turns an item back into a report only if the collection still holds that address. Renaming,
 * opening and previewing use selection; removing, exporting and printing start from
 * checkedReports. Current report and editor changes go through the report mediator and the editors
 * manager.
 */
#include "ui/dialogs/report_manager.h"

#include <algorithm>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "model/core/project.h"
#include "platform/surface/file_dialogs.h"
#include "platform/surface/input_box.h"
#include "platform/surface/notify_user.h"
#include "report/pages/report_base.h"
#include "report/output/printer_document.h"
#include "report/output/printer_output.h"
#include "report/report_mediator.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/commands/report_files.h"

namespace gui {

namespace {

using logic_model::report::Report;

// The live list, not a copy; null while there is no report mediator, which callers have to test
// for.
logic_model::ReportsCollection::ReportList* reports()
{
    View2D::ReportMediator* mediator = View2D::reportMediator();
    return mediator ? mediator->getReports() : nullptr;
}

// Compares addresses and does not look into the report, so the question can be put for a pointer
// whose report may already be gone. Null is never in the collection.
bool inCollection(const Report* report)
{
    const auto* list = reports();
    return report && list && std::any_of(list->begin(), list->end(), [report](const auto& held) {
               return held.get() == report;
           });
}

void switchEditor(int kind)
{
    if (model_editor::EditorsManagerImpl* manager = model_editor::EditorsManagerImpl::Instance())
        manager->switchEditor(kind);
}

// Gives -1 when there is no manager or no current editor.
int currentEditorKind()
{
    model_editor::EditorsManagerImpl* manager = model_editor::EditorsManagerImpl::Instance();
    model_editor::ModelEditor* editor = manager ? manager->currentEditor() : nullptr;
    return editor ? editor->getEditorKind() : -1;
}

}  // namespace

const char* const ReportManager::kTitle = "Менеджер чертежей";

const std::vector<ReportManager::Group>& ReportManager::groups()
{
    // A group's position here is also its index in groupOfType and in initDialog's groupItems.
    // Each code stands in one group only; were it listed twice, the first group would win.
    static const std::vector<Group> table{
        {"Фундамент", {1, 2}},       {"Стены", {4, 6, 16}},           {"Перекрытия", {5}},
        {"Крыша", {14, 15, 17}},     {"Раскрой бревен", {7, 8}},      {"Маркировки", {18}},
        {"Дополнительно", {3, 9, 10, 11, 12, 255}},
    };
    return table;
}

int ReportManager::groupOfType(int typeCode)
{
    // Code 16, for example, is found in the second group and gives 1, while 13 stands in no group
    // and gives -1.
    const std::vector<Group>& table = groups();
    for (std::size_t g = 0; g < table.size(); ++g) {
        const std::vector<int>& codes = table[g].second;
        if (std::find(codes.begin(), codes.end(), typeCode) != codes.end())
            return static_cast<int>(g);
    }
    return -1;
}

void ReportManager::initDialog()
{
    tree_.clear();
    selection = TriStateTree::kNone;
    std::vector<TriStateTree::Item> groupItems;
    // The groups go in before the collection is looked at, so they are there even with no reports,
    // and groupItems[g] matches groups()[g].
    for (const Group& group : groups())
        groupItems.push_back(tree_.insertItem(group.first));
    const auto* list = reports();
    if (!list)
        return;
    // A copy: the walk must not depend on the collection staying as it is.
    const auto held = *list;
    for (const auto& root : held) {
        auto* report = dynamic_cast<Report*>(root.get());
        // Entries that are not a Report, or that have no parameters to take a type code from, get
        // no item.
        if (!report || !report->getParam())
            continue;
        const int group = groupOfType(report->getParam()->getType());
        if (group < 0)
            continue;
        // The item keeps a bare address that does not hold the report alive; held lets go of its
        // references when this method returns. Read it back through reportOf.
        tree_.insertItem(report->getTitle(), groupItems[static_cast<std::size_t>(group)],
                         reinterpret_cast<std::uintptr_t>(report));
    }
}

Report* ReportManager::reportOf(TriStateTree::Item item) const
{
    // Root items are the groups and carry no report.
    if (!tree_.exists(item) || tree_.parent(item) == TriStateTree::kNone)
        return nullptr;
    auto* report = reinterpret_cast<Report*>(tree_.data(item));
    return inCollection(report) ? report : nullptr;
}

std::vector<TriStateTree::Item> ReportManager::checkedReports() const
{
    std::vector<TriStateTree::Item> checked;
    for (TriStateTree::Item item : tree_.items()) {
        // Roots are left out even when a group is empty and checked. Whether the report is still
        // in the collection is not tested here; callers find that out through reportOf.
        if (tree_.parent(item) != TriStateTree::kNone && tree_.children(item).empty() &&
            tree_.state(item) == TriStateTree::kChecked)
            checked.push_back(item);
    }
    return checked;
}

void ReportManager::removeItems(const std::vector<TriStateTree::Item>& items)
{
    View2D::ReportMediator* mediator = View2D::reportMediator();
    for (TriStateTree::Item item : items) {
        // The report is looked up before its item is deleted, since the address is stored in the
        // item. An item whose report has already left the collection is still taken out of the
        // tree.
        if (Report* report = reportOf(item); report && mediator)
            mediator->removeReport(report);
        tree_.deleteItem(item);
        if (selection == item)
            selection = TriStateTree::kNone;
    }
    // Asked once after the whole removal, and it leaves the report and print editors whichever
    // reports were removed.
    const int kind = currentEditorKind();
    if (kind == kReportEditor || kind == kPrintEditor)
        switchEditor(kPlanEditor);
}

void ReportManager::removeChecked()
{
    const std::vector<TriStateTree::Item> checked = checkedReports();
    if (checked.empty()) {
        NotifyUser::Message("Отметьте элементы для удаления", MessageType::Ok);
        return;
    }
    removeItems(checked);
}

// Works through the check boxes: it relies on a checked group passing its state down to its
// reports, because checkedReports looks at the leaves.
void ReportManager::removeAll()
{
    for (TriStateTree::Item group : tree_.roots())
        tree_.setState(group, TriStateTree::kChecked);
    const std::vector<TriStateTree::Item> checked = checkedReports();
    if (!checked.empty())
        removeItems(checked);
    for (TriStateTree::Item group : tree_.roots())
        tree_.setState(group, TriStateTree::kUnchecked);
}

void ReportManager::renameSelected()
{
    Report* report = reportOf(selection);
    if (!report)
        return;
    std::string title = report->getTitle();
    // A cancelled prompt or an unchanged title ends here, so the collection is not marked as
    // changed for nothing.
    if (!InputBox::ask("Введите название чертежа", &title) || title == report->getTitle())
        return;
    report->setTitle(title);
    logic_model::ProjectSingleton::Instance().getReportsCollection()->noteChanged();
    tree_.setText(selection, title);
}

bool ReportManager::openSelected()
{
    Report* report = reportOf(selection);
    View2D::ReportMediator* mediator = View2D::reportMediator();
    if (!report || !mediator)
        return false;
    // Made current before the switch, so the report editor starts with this report.
    mediator->setCurrentReport(report);
    switchEditor(kReportEditor);
    return true;
}

bool ReportManager::previewSelected()
{
    Report* report = reportOf(selection);
    View2D::ReportMediator* mediator = View2D::reportMediator();
    if (!report || !mediator)
        return false;
    mediator->setCurrentReport(report);
    // Rebuilds whichever report is current, so it has to follow setCurrentReport and precede the
    // switch to the print editor.
    mediator->rebuildCurrentReport();
    switchEditor(kPrintEditor);
    return true;
}

}  // namespace gui

namespace gui {

// Finds each checked report again in the collection to get a shared pointer, which keeps it alive
// during the output. Checked items whose reports have gone are skipped; if nothing remains, the
// user sees emptyText just as when nothing was checked.
std::list<boost::shared_ptr<logic_model::report::Report>> ReportManager::checkedForOutput(const char* emptyText) const
{
    std::list<boost::shared_ptr<Report>> out;
    const auto* list = reports();
    for (TriStateTree::Item item : checkedReports()) {
        const Report* report = reportOf(item);
        if (!report || !list)
            continue;
        for (const auto& held : *list) {
            if (held.get() == report)
                out.push_back(boost::dynamic_pointer_cast<Report>(held));
        }
    }
    if (out.empty())
        NotifyUser::Message(emptyText, MessageType::Ok);
    return out;
}

bool ReportManager::exportPdf()
{
    const auto chosen = checkedForOutput("Отметьте элементы для экспорта");
    View2D::ReportMediator* mediator = View2D::reportMediator();
    if (chosen.empty() || !mediator)
        return false;
    // Asked only once there is something to write; without a chosen file nothing is written and
    // the result is false.
    const auto file = platform::saveFileDialog(platform::FileKind::Pdf, "Отчеты.pdf");
    return file && writeReportsFile(chosen, ReportFile::Pdf, *file);
}

bool ReportManager::exportDxf()
{
    const auto chosen = checkedForOutput("Отметьте элементы для экспорта");
    View2D::ReportMediator* mediator = View2D::reportMediator();
    if (chosen.empty() || !mediator)
        return false;
    const auto file = platform::saveFileDialog(platform::FileKind::Dxf, "Отчеты.dxf");
    return file && writeReportsFile(chosen, ReportFile::Dxf, *file);
}

bool ReportManager::print()
{
    const auto chosen = checkedForOutput("Отметьте элементы для печати");
    if (chosen.empty())
        return false;
    logic_model::report::PrintRequest request;
    // Set before the dialog as well, so that choosePrinter receives this area in the request.
    request.area = 2;
    if (!logic_model::report::choosePrinter(request))
        return false;
    // The checked reports, whatever area the dialog was left on.
    request.area = 2;
    return tellPrinted(logic_model::report::printReportArea(request, chosen, nullptr), request);
}

}  // namespace gui
