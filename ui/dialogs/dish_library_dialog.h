#pragma once
// The model of "Библиотека вензовых узлов": the program-wide library of named
// notch parameter records the CNC export uses. The working list shares the
// library's records, so a size edited in the property list changes the
// record at once; adding and deleting only change the working list until
// "OK" stores it in the library and saves the library's file. Enter, Esc and
// the close box do nothing: "OK" is the only way out (the program's own end
// excepted).
#include <memory>
#include <string>
#include <vector>

#include "model/walls/dish_params_object.h"
#include "ui/common/property_item_tree.h"
#include "ui/common/property_list_ctrl.h"

namespace gui {

class DishLibraryDlg {
public:
    static const char* const kTitle;  // "Библиотека вензовых узлов"
    // "Ширина профиля", "Высота профиля", "P1" ... "P6".
    static const std::vector<std::string>& rowNames();

    // Opening: the working list from the library, line 0 selected.
    void initDialog();

    const std::vector<std::string>& lines() const { return lines_; }
    int selection() const { return selection_; }
    // Shows the rows of that line's record; outside the list nothing changes.
    void select(int line);
    // "Добавить": "Название профиля" asked; a non-empty name appends a record
    // of zeros, selected.
    void add();
    // "Удалить": the selected record goes; line 0 is selected again.
    void remove();
    // "OK": the library takes the working list and is saved. False, with
    // "Не удалось сохранить файл: " and the path, when the save failed: the
    // dialog then stays open.
    bool ok();

    const logic_model::ncm::DishParamsList& workingList() const { return working_; }
    PropertyListCtrl& list() { return list_; }

private:
    void refillLines();
    void showRows();

    logic_model::ncm::DishParamsList working_;
    std::vector<std::string> lines_;
    int selection_ = -1;
    // The rows point at the tree's items, the items at the record's fields.
    PropertyItemTree tree_;
    PropertyListCtrl list_;
};

}  // namespace gui
