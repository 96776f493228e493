/*
 * Edits course ranges in the working list plans_, which close() checks and copies into the record.
 * initDialog() fills the list, and add() and remove() change it and then call buildRows() to renew
 * the rows. Groups stand in the order of plans_, which links a selected row to its plan and a
 * refused plan to its row.
 */
#include "ui/dialogs/floor_plans_dialog.h"

#include "model/core/project_params.h"
#include "platform/surface/notify_user.h"
#include "ui/dialogs/settings_pages_dialog.h"

namespace gui {

const char* const FloorPlansDlg::kTitle = "Планы этажей";
const char* const FloorPlansDlg::kRowsReversed = "Начальный ряд должен быть меньше либо равен конечному!";

FloorPlansDlg::FloorPlansDlg(logic_model::ProjectParamsReports& reports) : reports_(reports), list_(276) {}

void FloorPlansDlg::initDialog() {
    plans_.clear();
    for (const logic_model::StoreyBounds& plan : reports_.floorPlans)
        plans_.emplace_back(plan.firstRow + 1, plan.lastRow + 1);
    buildRows();
}

void FloorPlansDlg::buildRows() {
    list_.deleteAll();
    tree_.clear();
    for (std::size_t i = 0; i < plans_.size(); ++i) {
        PropertyItemTree::Node* plan = rows::group(tree_, nullptr, "План " + std::to_string(i + 1) + " этажа");
        // The row gets the address of an element of plans_, and growing or erasing can move the
        // elements, so the rows must be rebuilt after either.
        rows::integer(tree_, plan, "от ряда", &plans_[i].first, house::count(1));
        rows::integer(tree_, plan, "до ряда", &plans_[i].second, house::count(1));
    }
    list_.fill(tree_);
}

void FloorPlansDlg::add() {
    plans_.emplace_back(1, 2);
    buildRows();
}

void FloorPlansDlg::remove() {
    const ExtendedListCtrl::CTreeItem* row = list_.rowAt(list_.selectedLine());
    if (!row)
        return;
    // A course row climbs to its group, whose root index is the plan's index.
    while (row->parent())
        row = row->parent();
    const int plan = list_.getRootIndex(row);
    if (plan < 0 || plan >= static_cast<int>(plans_.size()))
        return;
    plans_.erase(plans_.begin() + plan);
    buildRows();
}

bool FloorPlansDlg::close() {
    for (std::size_t i = 0; i < plans_.size(); ++i) {
        const auto& [first, last] = plans_[i];
        // Courses count from 1, so a course 0 is refused with the same words
        // as a reversed range, as the single plan's bounds dialog does.
        if (first >= 1 && last >= 1 && first <= last)
            continue;
        NotifyUser::Message(kRowsReversed, MessageType::Ok);
        list_.selectLine(list_.getLineOfItem(list_.rootItems()[i].get()));
        return false;
    }
    reports_.floorPlans.clear();
    // Back to counting from 0: courses 1 to 2 are stored as 0 to 1.
    for (const auto& [first, last] : plans_)
        reports_.floorPlans.push_back({first - 1, last - 1});
    return true;
}

}  // namespace gui
