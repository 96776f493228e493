/*
 * Edits a list owned by the caller and keeps a copy of the element names for display. Each change
 * to the list is followed by fill, which rebuilds the lines and drops the selection. The selection
 * is a line number used as a position in the list, so lines and elements must keep the same order.
 */
#include "ui/dialogs/universal_list_editor_dialog.h"

#include <iterator>

namespace gui {

const char* const UniversalListEditorDlg::kTitle = "Редактор списка";

UniversalListEditorDlg::UniversalListEditorDlg(ElementEditor editor, Elements* list, bool addDisabled,
                                               bool editDisabled, bool deleteDisabled)
    : editor_(std::move(editor)),
      list_(list),
      addDisabled_(addDisabled),
      editDisabled_(editDisabled),
      deleteDisabled_(deleteDisabled) {}

void UniversalListEditorDlg::fill() {
    lines_.clear();
    if (list_) {
        // A null element still gets an empty line; skipping it would shift the later lines away
        // from their elements.
        for (const auto& element : *list_)
            lines_.push_back(element ? element->name : std::string());
    }
    // The list box loses its selection when it is filled again.
    selection_ = -1;
}

void UniversalListEditorDlg::select(int line) {
    selection_ = line >= 0 && line < static_cast<int>(lines_.size()) ? line : -1;
}

// Gives end() when nothing is selected. Without a list the iterator belongs to no container, so
// callers test list_ before comparing. The size is checked again because the owner may have
// shortened the list since the last fill.
UniversalListEditorDlg::Elements::iterator UniversalListEditorDlg::selected() {
    if (!list_ || selection_ < 0 || selection_ >= static_cast<int>(list_->size()))
        return list_ ? list_->end() : Elements::iterator();
    return std::next(list_->begin(), selection_);
}

void UniversalListEditorDlg::add() {
    if (!list_ || !editor_)
        return;
    auto element = std::make_shared<UniversalListData>();
    // The element is not in the list yet, so a cancel just lets it go.
    if (!editor_(*element))
        return;
    list_->push_back(element);
    fill();
}

void UniversalListEditorDlg::edit() {
    if (!list_ || !editor_)
        return;
    const auto element = selected();
    // The end test must come first, as end() cannot be dereferenced.
    if (element == list_->end() || !*element)
        return;
    // The editor works on the listed element itself, so its answer has nothing to undo.
    editor_(**element);
    fill();
}

void UniversalListEditorDlg::remove() {
    if (!list_)
        return;
    const auto element = selected();
    if (element == list_->end())
        return;
    list_->erase(element);
    fill();
}

}  // namespace gui
