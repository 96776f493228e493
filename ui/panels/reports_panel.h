#pragma once
// The model of the reports panel ("Менеджер отчетов", F8): the project's
// reports as a check-box tree under seven groups by report kind. A report
// opens in the report editor or, laid out anew, in the print editor; the
// checked ones are printed, exported to PDF or DXF, or deleted.
//
// The tree follows the reports collection only when it is filled. An undo,
// a redo or a new drawing sheet replaces reports behind it, and a new report
// may even take a freed one's address; so an item holds its report weakly
// and every use first checks that this very report is still in the
// collection. refreshIfChanged rebuilds a tree that no longer mirrors it.
#include <functional>
#include <string>
#include <vector>

#include <boost/weak_ptr.hpp>

#include "geometry/values/align_rect.h"
#include "platform/surface/dialog_folders.h"

namespace logic_model {
namespace report {
class Report;
class ReportRoot;
}
}  // namespace logic_model

namespace gui {

class ReportsPanel {
public:
    struct Item {
        std::string text;
        logic_model::report::Report* report = nullptr;  // not owned; valid while handle lives
        boost::weak_ptr<logic_model::report::ReportRoot> handle;
        bool checked = false;
    };
    struct Group {
        std::string text;
        std::vector<int> kinds;  // the type codes of the reports' parameters
        bool checked = false;
        std::vector<Item> items;
    };

    ReportsPanel();

    // Told after the panel opened a report in the report or print editor:
    // the main view shows its editors then, leaving the 3D view as the
    // editor selection does.
    void setEditorShown(std::function<void()> editorShown) { editorShown_ = std::move(editorShown); }

    // The panel over the view's left edge: (left + 1, top + 1, the panel's
    // width, the view's height - 3), on every resize of the view.
    static math::AlignRect placement(int viewLeft, int viewTop, int panelWidth, int viewHeight);

    // The seven groups anew, each report of a known kind under its group in
    // the collection's order; nothing checked, nothing selected.
    void fillTree();
    // Fills the tree again when its reports are no longer the collection's;
    // true when it did.
    bool refreshIfChanged();
    const std::vector<Group>& groups() const { return groups_; }

    // item -1 selects the group itself.
    void select(int group, int item);
    // A group's box checks or clears every report beneath it.
    void checkGroup(int group, bool checked);
    void checkItem(int group, int item, bool checked);

    // Double click: the selected report in the report editor. True when the
    // panel closes (a report was opened).
    bool openSelectedReport();
    // "Предварительный просмотр": laid out again, in the print editor.
    bool preview();
    // "Удалить отчеты": no question; from the report or print editor the
    // floor plan becomes current.
    void deleteChecked();
    // "Печать": the print dialog, then every checked report.
    bool printChecked();
    // "Экспорт в PDF", "Экспорт в DXF": a save dialog, then one file.
    bool exportPdf();
    bool exportDxf();

    // The report of an item when it is still in the collection; else null.
    static logic_model::report::Report* liveReport(const Item& item);

private:
    const Item* selectedItem() const;
    // The live reports of the checked items in tree order; the message when
    // there are none.
    std::vector<logic_model::report::Report*> checkedReports(const char* noneMessage) const;
    bool exportChecked(platform::FileKind kind);
    void switchEditor(unsigned kind) const;

    std::vector<Group> groups_;
    std::function<void()> editorShown_;
    int selectedGroup_ = -1;
    int selectedItem_ = -1;
};

}  // namespace gui
