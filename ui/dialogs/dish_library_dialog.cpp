/*
 * Edits a working list of named notch records through a line list and a property list. Each change
 * to the working list is followed by refillLines, which keeps line numbers equal to record
 * indexes; selecting a line then rebuilds the property rows for that record. The list itself goes
 * back to the shared library only on OK.
 */
#include "ui/dialogs/dish_library_dialog.h"

#include "platform/surface/input_box.h"
#include "platform/surface/notify_user.h"

namespace gui {

namespace {
// "Ширина профиля" and "Высота профиля" lead the rows.
constexpr std::size_t kProfileSizes = 2;
}  // namespace

const char* const DishLibraryDlg::kTitle = "Библиотека вензовых узлов";

const std::vector<std::string>& DishLibraryDlg::rowNames() {
    static const std::vector<std::string> names{"Ширина профиля", "Высота профиля", "P1", "P2", "P3",
                                                "P4", "P5", "P6"};
    return names;
}

void DishLibraryDlg::initDialog() {
    working_ = logic_model::ncm::DishParamsSingleton::Instance().getParams();
    refillLines();
    // With an empty library select(0) does nothing, and -1 then stands for no selection.
    selection_ = -1;
    select(0);
}

void DishLibraryDlg::select(int line) {
    if (line < 0 || line >= static_cast<int>(lines_.size()))
        return;
    selection_ = line;
    showRows();
}

void DishLibraryDlg::add() {
    std::string name;
    if (!InputBox::ask("Название профиля", &name) || name.empty())
        return;
    auto record = std::make_shared<logic_model::ncm::NCM_DishParams>();
    record->name = name;
    working_.push_back(record);
    refillLines();
    select(static_cast<int>(lines_.size()) - 1);
}

void DishLibraryDlg::remove() {
    if (selection_ < 0 || selection_ >= static_cast<int>(working_.size()))
        return;
    working_.erase(working_.begin() + selection_);
    refillLines();
    // After the last record is removed select(0) returns early, so the selection and the rows are
    // cleared here; otherwise rows bound to the removed record would remain.
    selection_ = -1;
    list_.deleteAll();
    tree_.clear();
    select(0);
}

bool DishLibraryDlg::ok() {
    logic_model::ncm::DishParamsObject& library = logic_model::ncm::DishParamsSingleton::Instance();
    // The library takes the list before saving, so it holds the new list in memory even when the
    // save fails.
    library.setParams(working_);
    if (library.save())
        return true;
    NotifyUser::Message("Не удалось сохранить файл: " + logic_model::ncm::DishParamsObject::filePath().string(),
                        MessageType::Ok);
    return false;
}

void DishLibraryDlg::refillLines() {
    lines_.clear();
    // A null record still gets an empty line, which keeps the indexes of both lists equal.
    for (const auto& record : working_)
        lines_.push_back(record ? record->name : std::string());
}

void DishLibraryDlg::showRows() {
    // The list is emptied before the tree because its rows point at the tree's items.
    list_.deleteAll();
    tree_.clear();
    logic_model::ncm::NCM_DishParams* record = working_[static_cast<std::size_t>(selection_)].get();
    if (!record)
        return;
    // Must follow the order of rowNames, since the loop pairs them by index: row 0 edits
    // profileWidth, row 2 edits p1. A new name needs a new field here, or the loop reads past the
    // array.
    double* const fields[] = {&record->profileWidth, &record->profileHeight, &record->p1, &record->p2,
                              &record->p3,           &record->p4,            &record->p5, &record->p6};
    for (std::size_t i = 0; i < rowNames().size(); ++i) {
        auto item = std::make_shared<DoubleListItemData>();
        item->setName(rowNames()[i]);
        item->bind(fields[i]);
        // The profile's width and height are above 0; a notch size P may be 0.
        item->setRange(i < kProfileSizes ? house::size() : house::sizeOrNone());
        tree_.add(nullptr, item);
    }
    list_.fill(tree_);
}

}  // namespace gui
