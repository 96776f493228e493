#pragma once
// The model of "Библиотека профилей": the house's profiles of one element kind
// with the active one marked, and the buttons that add, edit, delete and
// activate profiles, give the selected walls a profile and highlight the walls
// that use one. Every change reaches the library at once, inside one house
// update bracket (one undo step); the dialog keeps no pending state.
#include <functional>
#include <string>
#include <vector>

namespace logic_model {
class Profile;
class ProfileLibrary;
}  // namespace logic_model

namespace model_editor {
class ModelEditor;
}

namespace gui {

class BeamProfileParamsDlg;

class ProfileLibraryDlg {
public:
    static const char* const kTitle;  // "Библиотека профилей"
    // The six element kinds in kind order: "Стена", "Перекрытие", "Столб",
    // "Крыша. Стропила.", "Крыша. Ендовые балки.", "Крыша. Коньки.".
    static const std::vector<std::string>& kindTexts();

    // Runs "Параметры профиля" on the dialog model it is given (already set to
    // the working profile); true when it ended with "Применить" accepted.
    using ProfileEditor = std::function<bool(BeamProfileParamsDlg&)>;

    // Set by the opener before the dialog runs.
    logic_model::ProfileLibrary* library = nullptr;
    int kind = 0;             // 0 walls .. 5 ridges
    bool kindLocked = false;  // the kind list is disabled
    // The choosing mode: the kind is locked and the dialog ends with OK or
    // Отмена; the opener acts on OK.
    bool choosing = false;

    // Opening: the list of the kind.
    void initDialog() { refresh(); }
    // The lines again: name (prefix), " (активный)" after the active one.
    void refresh();
    // The kind list's choice; ignored while locked or outside 0-5.
    void selectKind(int newKind);

    const std::vector<std::string>& lines() const { return lines_; }
    int selection() const { return selection_; }
    // -1 (or any line outside the list) selects none.
    void select(int line);
    logic_model::Profile* selectedProfile() const;

    // "Добавить": a new profile with the kind's default sections, edited, then
    // (when the counted height agrees) added and selected.
    void add(const ProfileEditor& editProfile);
    // "Изменить": the selected profile edited on a copy, then stored over it
    // and its users re-fitted.
    void edit(const ProfileEditor& editProfile);
    // "Удалить": refused with a message while elements use the profile,
    // otherwise after "Удалить выбранный профиль?" answered Yes.
    void remove();
    // "Сделать активным".
    void makeActive();
    // "Применить к выделенным": wall profiles go to the selected walls of a plan
    // editor, slab-beam profiles to the selected slab beams of a slab editor
    // (one undo step), then the editor rebuilds its views. Other kinds and
    // editors: nothing.
    void applyToSelected(model_editor::ModelEditor* editor);
    // "Выделить профиль": the editor's views of walls or columns that use the
    // selected profile are highlighted; the caller redraws the window.
    void highlight(model_editor::ModelEditor* editor);

    // The counted-height check before a wall profile is stored: true when it
    // may be stored. A height that differs from the active wall profile's asks
    // whether every wall profile is to take it; rewrite tells whether they must.
    bool countedHeightAgrees(const logic_model::Profile& candidate, bool& rewrite) const;
    // Every wall profile of the library takes counted height h (its sections
    // rebuilt, its walls re-fitted). Call inside the bracket of the change.
    void rewriteWallCountedHeights(double h);

    // After the choosing mode ended with OK: every selected wall (kind 0) or
    // slab beam (kind 1) of the editor takes the library's active profile of
    // that kind, in one bracket; then the editor rebuilds its views. Other
    // kinds, or no active profile: nothing.
    static void applyActiveProfileToSelection(model_editor::ModelEditor* editor,
                                              logic_model::ProfileLibrary* library, int kind);

private:
    int selectedPosition() const;

    std::vector<int> positions_;
    std::vector<std::string> lines_;
    int selection_ = -1;
};

}  // namespace gui
