/*
 * Keeps the project's reports as cached tree rows and carries each user command from a row to the
 * collection, an editor, the printer or an export file. fillTree builds the rows, and commands
 * turn them back into reports through liveReport, so a row whose report was replaced drops out
 * instead of being dereferenced. Opening and previewing act on the selected row; printing,
 * exporting and deleting act on the checked ones. The selection is a pair of indexes into the
 * groups, so refilling or erasing rows resets it to -1.
 */
#include "ui/panels/reports_panel.h"

#include <algorithm>
#include <list>

#include <boost/shared_ptr.hpp>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "platform/surface/file_dialogs.h"
#include "platform/surface/notify_user.h"
#include "report/output/printer_document.h"
#include "report/output/printer_output.h"
#include "report/pages/report_base.h"
#include "report/report_mediator.h"
#include "report/pages/report_param.h"
#include "ui/commands/report_files.h"

namespace gui {

namespace {

using logic_model::report::Report;

// Returns shared pointers, so the reports stay alive while a caller walks the vector. Entries that
// are not a Report are skipped, and without a mediator the result is empty.
std::vector<boost::shared_ptr<Report>> collectionReports()
{
    std::vector<boost::shared_ptr<Report>> out;
    View2D::ReportMediator* reports = View2D::reportMediator();
    if (!reports)
        return out;
    for (const auto& stored : *reports->getReports())
        if (auto report = boost::dynamic_pointer_cast<Report>(stored))
            out.push_back(report);
    return out;
}

// Compares addresses and never dereferences the argument. A match proves identity only if the
// address was not reused, which liveReport establishes first through the weak handle.
bool inCollection(const Report* report)
{
    for (const auto& stored : collectionReports())
        if (stored.get() == report)
            return true;
    return false;
}

// Finds the owning pointer for a raw one by searching the collection. Wrapping the raw pointer in
// a new shared_ptr would create a second owner and delete the report twice. Empty when the report
// is not in the collection.
boost::shared_ptr<Report> sharedOf(Report* report)
{
    View2D::ReportMediator* reports = View2D::reportMediator();
    if (!reports)
        return {};
    for (const auto& stored : *reports->getReports())
        if (stored.get() == report)
            return boost::dynamic_pointer_cast<Report>(stored);
    return {};
}

}  // namespace

ReportsPanel::ReportsPanel()
{
    // Keep the kind codes disjoint. fillTree stops at the first matching group while
    // refreshIfChanged counts every match, so a code listed twice would make the tree refill on
    // each check. A kind listed nowhere, such as 13, gets no row.
    groups_ = {
        {"Фундамент", {1, 2}, false, {}},
        {"Стены", {4, 6, 16}, false, {}},
        {"Перекрытия", {5}, false, {}},
        {"Крыша", {14, 15, 17}, false, {}},
        {"Раскрой бревен", {7, 8}, false, {}},
        {"Маркировки", {18}, false, {}},
        {"Дополнительно", {3, 9, 10, 11, 12, 255}, false, {}},
    };
}

math::AlignRect ReportsPanel::placement(int viewLeft, int viewTop, int panelWidth, int viewHeight)
{
    // For a view at (0, 0) that is 600 high and a panel width of 200, this gives 1, 1, 201, 598.
    return math::AlignRect(viewLeft + 1, viewTop + 1, viewLeft + 1 + panelWidth, viewTop + 1 + viewHeight - 3);
}

void ReportsPanel::fillTree()
{
    for (Group& group : groups_) {
        group.items.clear();
        group.checked = false;
    }
    selectedGroup_ = selectedItem_ = -1;
    for (const auto& report : collectionReports()) {
        // A report without parameters has no kind to group it by. refreshIfChanged skips the same
        // reports; if the two filters differed, the tree would never count as up to date.
        if (!report->getParam())
            continue;
        const int kind = report->getParam()->getType();
        for (Group& group : groups_)
            if (std::find(group.kinds.begin(), group.kinds.end(), kind) != group.kinds.end()) {
                group.items.push_back({report->getTitle(), report.get(), report, false});
                break;
            }
    }
}

bool ReportsPanel::refreshIfChanged()
{
    // A row whose report is gone contributes null, which the expected list never contains, so it
    // forces a refill. With rows A and B and B removed, {null, A} is compared with {A}.
    std::vector<const void*> shown;
    for (const Group& group : groups_)
        for (const Item& item : group.items)
            shown.push_back(liveReport(item));
    std::vector<const void*> expected;
    for (const auto& report : collectionReports()) {
        if (!report->getParam())
            continue;
        const int kind = report->getParam()->getType();
        for (const Group& group : groups_)
            if (std::find(group.kinds.begin(), group.kinds.end(), kind) != group.kinds.end())
                expected.push_back(report.get());
    }
    // The tree is ordered by group and the collection by its own order, so both lists are sorted
    // before comparing. A mere reordering or a changed title therefore causes no refill.
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    if (shown == expected)
        return false;
    fillTree();
    return true;
}

Report* ReportsPanel::liveReport(const Item& item)
{
    // While the handle holds the report, its address names it alone.
    const auto held = item.handle.lock();
    // Being alive is not enough, since another owner may hold a report that has left the
    // collection. The lock ends on return, so the result must not be kept across a change of the
    // collection.
    return held && held.get() == item.report && inCollection(item.report) ? item.report : nullptr;
}

void ReportsPanel::select(int group, int item)
{
    selectedGroup_ = group;
    selectedItem_ = item;
}

void ReportsPanel::checkGroup(int group, bool checked)
{
    if (group < 0 || group >= static_cast<int>(groups_.size()))
        return;
    groups_[group].checked = checked;
    for (Item& item : groups_[group].items)
        item.checked = checked;
}

void ReportsPanel::checkItem(int group, int item, bool checked)
{
    if (group < 0 || group >= static_cast<int>(groups_.size()) || item < 0 ||
        item >= static_cast<int>(groups_[group].items.size()))
        return;
    // The group's own box is not updated, so it can stay checked above a cleared item. Printing,
    // exporting and deleting read the items' boxes only.
    groups_[group].items[item].checked = checked;
}

const ReportsPanel::Item* ReportsPanel::selectedItem() const
{
    // select stores its indexes unchecked, so the ranges are tested here. An item of -1, the group
    // itself, yields null.
    if (selectedGroup_ < 0 || selectedGroup_ >= static_cast<int>(groups_.size()) || selectedItem_ < 0 ||
        selectedItem_ >= static_cast<int>(groups_[selectedGroup_].items.size()))
        return nullptr;
    return &groups_[selectedGroup_].items[selectedItem_];
}

void ReportsPanel::switchEditor(unsigned kind) const
{
    if (auto* manager = model_editor::EditorsManagerImpl::Instance())
        manager->switchEditor(kind);
    if (editorShown_)
        editorShown_();
}

bool ReportsPanel::openSelectedReport()
{
    const Item* item = selectedItem();
    Report* report = item ? liveReport(*item) : nullptr;
    View2D::ReportMediator* reports = View2D::reportMediator();
    if (!report || !reports)
        return false;
    reports->setCurrentReport(report);
    switchEditor(6u);
    return true;
}

bool ReportsPanel::preview()
{
    const Item* item = selectedItem();
    Report* report = item ? liveReport(*item) : nullptr;
    View2D::ReportMediator* reports = View2D::reportMediator();
    if (!report || !reports)
        return false;
    reports->setCurrentReport(report);
    // The rebuild takes no report argument and works on the current one, so setCurrentReport has
    // to come first.
    reports->rebuildCurrentReport();
    switchEditor(7u);
    return true;
}

std::vector<Report*> ReportsPanel::checkedReports(const char* noneMessage) const
{
    std::vector<Report*> out;
    for (const Group& group : groups_)
        for (const Item& item : group.items)
            if (item.checked)
                if (Report* report = liveReport(item))
                    out.push_back(report);
    if (out.empty() && noneMessage)
        NotifyUser::Message(noneMessage, MessageType::Ok);
    return out;
}

void ReportsPanel::deleteChecked()
{
    // Counts boxes rather than live reports, so a checked row whose report is already gone still
    // passes and is erased below without a removeReport call.
    bool any = false;
    for (const Group& group : groups_)
        for (const Item& item : group.items)
            any = any || item.checked;
    if (!any) {
        NotifyUser::Message("Отметьте элементы для удаления", MessageType::Ok);
        return;
    }
    View2D::ReportMediator* reports = View2D::reportMediator();
    for (Group& group : groups_) {
        for (auto it = group.items.begin(); it != group.items.end();) {
            if (!it->checked) {
                ++it;
                continue;
            }
            if (Report* report = liveReport(*it))
                if (reports)
                    reports->removeReport(report);
            // erase returns the following row, so the iterator is advanced by hand only past rows
            // that stay.
            it = group.items.erase(it);
        }
    }
    selectedGroup_ = selectedItem_ = -1;
    auto* manager = model_editor::EditorsManagerImpl::Instance();
    if (manager && manager->currentEditor()) {
        const int kind = manager->currentEditor()->getEditorKind();
        // The sheet shown may be gone; in 3D mode the view stays in 3D.
        if (kind == 6 || kind == 7)
            manager->switchEditor(0u);
    }
}

bool ReportsPanel::printChecked()
{
    const std::vector<Report*> checked = checkedReports("Отметьте элементы для печати");
    if (checked.empty())
        return false;
    logic_model::report::PrintRequest request;
    if (!logic_model::report::choosePrinter(request))
        return false;
    // The checked reports only, each as its own job, laid out as for a file.
    request.area = 2;
    std::list<boost::shared_ptr<Report>> reports;
    // Owners are looked up after the print dialog has closed, so a report no longer in the
    // collection by then is dropped.
    for (Report* report : checked)
        if (auto shared = sharedOf(report))
            reports.push_back(shared);
    return tellPrinted(logic_model::report::printReportArea(request, reports, nullptr), request);
}

bool ReportsPanel::exportChecked(platform::FileKind kind)
{
    const std::vector<Report*> checked = checkedReports("Отметьте элементы для экспорта");
    if (checked.empty() || !View2D::reportMediator())
        return false;
    const auto path = platform::saveFileDialog(kind, "Отчеты." + platform::fileExtension(kind));
    if (!path)
        return false;
    ReportList list;
    for (Report* report : checked)
        if (auto shared = sharedOf(report))
            list.push_back(shared);
    return writeReportsFile(list, kind == platform::FileKind::Pdf ? ReportFile::Pdf : ReportFile::Dxf, *path);
}

bool ReportsPanel::exportPdf() { return exportChecked(platform::FileKind::Pdf); }

bool ReportsPanel::exportDxf() { return exportChecked(platform::FileKind::Dxf); }

}  // namespace gui
