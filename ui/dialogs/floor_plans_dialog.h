#pragma once
// The model of "Планы этажей": the floor plans the report generation draws,
// each a range of log courses. The record keeps the courses counted from 0;
// the dialog shows and takes them counted from 1, one group row per plan
// with "от ряда" and "до ряда" under it. It works on the record it is given
// (the project properties hand it their working copy).
#include <string>
#include <utility>
#include <vector>

#include "ui/common/property_item_tree.h"
#include "ui/common/property_list_ctrl.h"

namespace logic_model {
struct ProjectParamsReports;
}

namespace gui {

class FloorPlansDlg {
public:
    static const char* const kTitle;          // "Планы этажей"
    static const char* const kRowsReversed;   // "Начальный ряд должен быть меньше либо равен конечному!"

    explicit FloorPlansDlg(logic_model::ProjectParamsReports& reports);

    // The working list from the record's plans, and its rows.
    void initDialog();
    PropertyListCtrl& list() { return list_; }
    // (first, last), counted from 1.
    const std::vector<std::pair<int, int>>& plans() const { return plans_; }

    // "Добавить": a plan of courses 1 to 2.
    void add();
    // "Удалить": the plan of the selected row (its group row or one of its
    // two rows); nothing without a selection.
    void remove();
    // "Применить", Enter, Esc and the close box: the working list goes into
    // the record. A plan whose courses are not 1 or more, or whose first
    // course lies above its last, is refused with a message and its row
    // selected; the dialog then stays open (false) and the record is kept.
    bool close();

private:
    void buildRows();

    logic_model::ProjectParamsReports& reports_;
    std::vector<std::pair<int, int>> plans_;
    PropertyItemTree tree_;
    PropertyListCtrl list_;
};

}  // namespace gui
