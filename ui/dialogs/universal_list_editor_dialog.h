#pragma once
// The model of "Редактор списка": a list of named elements shown by name,
// with "Добавить", "Изменить" and "Удалить"; one element is edited by a
// dialog the caller supplies.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace gui {

struct UniversalListData {
    std::string name;
    // Whatever the element editor keeps for the element.
    std::shared_ptr<void> data;
};

class UniversalListEditorDlg {
public:
    using Elements = std::list<std::shared_ptr<UniversalListData>>;
    // Runs the element editor on one element; true when it ended with OK.
    using ElementEditor = std::function<bool(UniversalListData&)>;

    static const char* const kTitle;  // "Редактор списка"

    // The list is not owned and must outlive the dialog.
    UniversalListEditorDlg(ElementEditor editor, Elements* list, bool addDisabled, bool editDisabled,
                           bool deleteDisabled);

    void initDialog() { fill(); }
    const std::vector<std::string>& lines() const { return lines_; }
    int selection() const { return selection_; }
    // Outside the lines: none.
    void select(int line);

    bool addEnabled() const { return !addDisabled_; }
    bool editEnabled() const { return !editDisabled_; }
    bool deleteEnabled() const { return !deleteDisabled_; }

    // A new element, appended only when its editor ends with OK.
    void add();
    // The selected element through its editor, whatever it answers.
    void edit();
    // The selected element leaves the list, without asking.
    void remove();

private:
    void fill();
    Elements::iterator selected();

    ElementEditor editor_;
    Elements* list_;
    bool addDisabled_;
    bool editDisabled_;
    bool deleteDisabled_;
    std::vector<std::string> lines_;
    int selection_ = -1;
};

}  // namespace gui
