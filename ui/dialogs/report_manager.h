#pragma once
// "Менеджер чертежей": the project's reports as a tri-state check tree,
// grouped by the kind of report, with buttons that open, preview, print,
// export, rename and delete the checked or selected reports. No command of
// the program opens it. The tree follows the reports collection: an item
// whose report has left the collection is never acted on.
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ui/common/tri_state_tree.h"

namespace logic_model::report {
class Report;
}

namespace gui {

class ReportManager {
public:
    static const char* const kTitle;  // "Менеджер чертежей"
    // The seven groups in tree order with the report type codes each holds.
    using Group = std::pair<std::string, std::vector<int>>;
    static const std::vector<Group>& groups();
    // The group of a report type code; -1 for a code no group holds (13,
    // the 3D view pictures, among them).
    static int groupOfType(int typeCode);

    // Fills the tree from the reports collection: the seven groups, each
    // report under its group in collection order, everything unchecked.
    void initDialog();
    TriStateTree& tree() { return tree_; }
    const TriStateTree& tree() const { return tree_; }

    TriStateTree::Item selection = TriStateTree::kNone;
    // The report of a report item, while it is still in the collection.
    logic_model::report::Report* reportOf(TriStateTree::Item item) const;
    // The checked report items in tree order.
    std::vector<TriStateTree::Item> checkedReports() const;

    // "Удалить": the checked reports leave the project and the tree; "Отметьте
    // элементы для удаления" when none is checked. The plan editor becomes
    // current when the report or print editor was.
    void removeChecked();
    // "Удалить все": every report goes, no message; the group boxes are
    // cleared again.
    void removeAll();
    // "Переименовать": the selected report's title, asked with its title preset.
    void renameSelected();
    // "Редактировать": the selected report becomes current in the report
    // editor; false when no report item is selected.
    bool openSelected();
    // "Пред. просмотр": the same, laid out again, in the print editor.
    bool previewSelected();
    // "Экспорт в PDF", "Экспорт в DXF": the checked reports into a file the
    // user names; "Печать": on the printer the user chooses. With nothing
    // checked the user is told so and nothing is written.
    bool exportPdf();
    bool exportDxf();
    bool print();

private:
    // The checked reports as the collection holds them; empty (and the user
    // told the text) when none is checked.
    std::list<boost::shared_ptr<logic_model::report::Report>> checkedForOutput(const char* emptyText) const;
    void removeItems(const std::vector<TriStateTree::Item>& items);

    TriStateTree tree_;
};

}  // namespace gui
