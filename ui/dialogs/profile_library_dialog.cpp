/*
 * Lists the library's profiles of one element kind and carries out the commands on them. refresh()
 * builds the lines together with positions_, which leads from a line back to a place in the
 * library, and the commands find their profile through that mapping. add() and edit() work on a
 * separate profile, ask countedHeightAgrees() before anything is stored, and open the update
 * bracket only afterwards, so a cancelled dialog or a refused question changes nothing. The
 * commands that change the list or its marks end with refresh(), which also drops the selection.
 */
#include "ui/dialogs/profile_library_dialog.h"

#include <algorithm>
#include <cmath>

#include "editor/model_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/half_sections.h"
#include "model/core/profile.h"
#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/update_guard.h"
#include "model/walls/cover_beam.h"
#include "model/walls/wall.h"
#include "platform/surface/notify_user.h"
#include "ui/dialogs/beam_profile_dialog.h"
#include "view2d/elements/child_column_view.h"
#include "view2d/framework/view_kind.h"

namespace gui {

namespace {

const char* const kActiveMark = " (активный)";
const char* const kProfileInUse = "Имеются объекты ссылающиеся на удаляемый профиль.\nПрофиль не может быть удален.";
const char* const kAskRemove = "Удалить выбранный профиль?";
const char* const kAskCountedHeight =
    "Зачетная высота должна быть равна зачетной высоте других профилей стен. "
    "Изменить зачетную высоту других профилей стен?";
// Heights closer than this count as equal, so rounding noise neither raises the counted-height
// question nor makes a half height look chosen by the user.
constexpr double kHeightTolerance = 0.00001;
constexpr int kPlanEditorKind = 0;
constexpr int kSlabEditorKind = 4;

const logic_model::BeamProfile& wholeSection(const logic_model::Profile& profile)
{
    return *profile.getBeamProfile(logic_model::Profile::kFullSection);
}

// The slab part gives the current editor's selected slab beams the profile,
// in one undo step; nothing selected leaves none.
void setProfileOfSelectedSlabBeams(logic_model::Profile* profile)
{
    // Without a mediator instance the call does nothing.
    if (View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance())
        mediator->slab->setProfileOfSelectedBeams(profile);
}

std::string lineText(const logic_model::Profile& profile)
{
    const logic_model::BeamProfile& whole = wholeSection(profile);
    return whole.name + " (" + whole.abbreviation + ")";
}

// The whole section at counted height h: a log keeps its diameter unless h is
// larger, a bar its width and chamfer, its overall height at least h.
logic_model::BeamProfile atCountedHeight(const logic_model::BeamProfile& whole, double h)
{
    // A log of diameter 200 stays 200 at h = 180 and grows to 220 at h = 220. A bar 150 wide and
    // 200 high becomes 150 by 220 at h = 220.
    if (whole.round)
        return logic_model::BeamProfile(std::max(whole.getWidth(), h), h, whole.name, whole.abbreviation);
    return logic_model::BeamProfile(whole.getWidth(), std::max(h, whole.getFullHeight()), h, whole.chamfer, whole.name,
                                    whole.abbreviation);
}

// A half height that was half the full height follows the new full height; a
// height the user chose stays while it still fits.
double halfHeightAfter(const logic_model::Profile& profile, const logic_model::BeamProfile& newWhole)
{
    const double oldFull = wholeSection(profile).getFullHeight();
    const double oldHalf = profile.getBeamProfile(logic_model::Profile::kUpperHalfSection)->getRowHeight();
    const double newFull = newWhole.getFullHeight();
    // With an old full height of 200 and a half of 100, a new full height of 240 gives 120. A
    // chosen half of 80 stays 80, but a half of 150 no longer fits a new full height of 140 and
    // becomes 70. A half that is not above zero counts as unset.
    if (std::fabs(oldHalf - oldFull / 2) < kHeightTolerance || !(oldHalf > 0.0) || oldHalf >= newFull)
        return newFull / 2;
    return oldHalf;
}

// The profile with all three sections at counted height h.
logic_model::Profile atCountedHeight(const logic_model::Profile& profile, double h)
{
    // Starting from a copy keeps everything outside the three sections, such as the kind. The old
    // heights are read from the untouched original.
    logic_model::Profile changed(profile);
    const logic_model::BeamProfile whole = atCountedHeight(wholeSection(profile), h);
    const double half = halfHeightAfter(profile, whole);
    *changed.getBeamProfile(logic_model::Profile::kFullSection) = whole;
    *changed.getBeamProfile(logic_model::Profile::kUpperHalfSection) = logic_model::makeUpperHalfBeamProfile(whole, half);
    *changed.getBeamProfile(logic_model::Profile::kLowerHalfSection) = logic_model::makeLowerHalfBeamProfile(whole, half);
    return changed;
}

}  // namespace

const char* const ProfileLibraryDlg::kTitle = "Библиотека профилей";

const std::vector<std::string>& ProfileLibraryDlg::kindTexts()
{
    static const std::vector<std::string> texts{"Стена",           "Перекрытие",           "Столб",
                                                "Крыша. Стропила.", "Крыша. Ендовые балки.", "Крыша. Коньки."};
    return texts;
}

void ProfileLibraryDlg::refresh()
{
    positions_.clear();
    lines_.clear();
    selection_ = -1;
    if (!library)
        return;
    const logic_model::Profile* active = library->getActiveProfile(kind);
    for (int i = 0; i < library->getProfilesCount(); ++i) {
        const logic_model::Profile* profile = library->getProfile(i);
        if (!profile || profile->getKind() != kind)
            continue;
        // The active profile is recognised by its address, so no line carries the mark when the
        // active profile is not in the library's list.
        lines_.push_back(lineText(*profile) + (profile == active ? kActiveMark : ""));
        positions_.push_back(i);
    }
}

void ProfileLibraryDlg::selectKind(int newKind)
{
    // The number of texts is the upper limit, so a new kind needs its text before it can be
    // selected.
    if (kindLocked || newKind < 0 || newKind >= static_cast<int>(kindTexts().size()))
        return;
    kind = newKind;
    refresh();
}

void ProfileLibraryDlg::select(int line)
{
    selection_ = line >= 0 && line < static_cast<int>(lines_.size()) ? line : -1;
}

// The position holds only while the library's order is the one refresh() saw. Any change to the
// list must be followed by refresh() before this is used again.
int ProfileLibraryDlg::selectedPosition() const { return selection_ < 0 ? -1 : positions_[selection_]; }

logic_model::Profile* ProfileLibraryDlg::selectedProfile() const
{
    const int position = selectedPosition();
    return library && position >= 0 ? library->getProfile(position) : nullptr;
}

// Only asks and reports, changing no profile, so it can run before the update bracket opens. The
// active wall profile is the reference; without one, or for another kind, any height is accepted.
// When the user answers No, the caller must drop the whole change.
bool ProfileLibraryDlg::countedHeightAgrees(const logic_model::Profile& candidate, bool& rewrite) const
{
    rewrite = false;
    const logic_model::Profile* active = library ? library->getActiveProfile(logic_model::Profile::kWalls) : nullptr;
    if (!active || kind != logic_model::Profile::kWalls)
        return true;
    const double h = wholeSection(candidate).getRowHeight();
    if (std::fabs(h - wholeSection(*active).getRowHeight()) <= kHeightTolerance)
        return true;
    if (NotifyUser::Message(kAskCountedHeight, MessageType::YesNo) != MessageResult::Yes)
        return false;
    rewrite = true;
    return true;
}

void ProfileLibraryDlg::rewriteWallCountedHeights(double h)
{
    if (!library)
        return;
    // The list is walked by position: re-fitting walls does not add or drop profiles.
    const int userProfiles = library->getProfilesCount();
    // Profiles of all other kinds keep their heights. Each wall profile is rebuilt from its own
    // sections, so it keeps its own width and name and takes only the height from h.
    for (int i = 0; i < userProfiles; ++i) {
        logic_model::Profile* profile = library->getProfile(i);
        if (!profile || profile->getKind() != logic_model::Profile::kWalls)
            continue;
        library->updateProfile(profile, atCountedHeight(*profile, h));
    }
    // Walls on the built-in profile would keep the old course height beside
    // walls of the new one: they move to a library copy of it at h. The
    // built-in itself stays as the program defines it.
    logic_model::Profile* builtIn = library->getDefaultProfile(logic_model::Profile::kWalls);
    // No copy is added when the built-in profile has no walls or is already at h, which keeps
    // needless entries out of the library.
    if (!builtIn || builtIn->getWalls().empty() ||
        std::fabs(wholeSection(*builtIn).getRowHeight() - h) <= kHeightTolerance)
        return;
    logic_model::Profile* copy = library->addProfile(atCountedHeight(*builtIn, h));
    // The loop runs over its own copy of the list, because setProfile moves each wall away from
    // the built-in profile.
    const std::vector<logic_model::Wall*> walls = builtIn->getWalls();
    for (logic_model::Wall* wall : walls)
        wall->setProfile(copy);
}

void ProfileLibraryDlg::add(const ProfileEditor& editProfile)
{
    if (!library || !editProfile)
        return;
    logic_model::Profile created;
    // The kind is set before the dialog model receives the profile, so the model sees a profile of
    // the right kind.
    created.setKind(kind);
    BeamProfileParamsDlg dialog;
    dialog.setProfile(&created, true);
    if (!editProfile(dialog))
        return;
    bool rewrite = false;
    if (!countedHeightAgrees(created, rewrite))
        return;
    {
        logic_model::HouseUpdateGuard bracket;
        // The existing profiles are rewritten before the new one joins them, as it already has the
        // wanted height. Both steps share the bracket and so form one undo step.
        if (rewrite)
            rewriteWallCountedHeights(wholeSection(created).getRowHeight());
        library->addProfile(created);
    }
    refresh();
    // Selecting the last line relies on addProfile appending to the end of the library, which
    // makes the new profile the last of its kind too.
    select(static_cast<int>(lines_.size()) - 1);
}

void ProfileLibraryDlg::edit(const ProfileEditor& editProfile)
{
    logic_model::Profile* target = selectedProfile();
    if (!target || !editProfile)
        return;
    // The dialog edits this copy, so leaving it without accepting keeps the stored profile and its
    // users as they were.
    logic_model::Profile working(*target);
    BeamProfileParamsDlg dialog;
    dialog.setProfile(&working, false);
    if (!editProfile(dialog))
        return;
    bool rewrite = false;
    if (!countedHeightAgrees(working, rewrite))
        return;
    {
        logic_model::HouseUpdateGuard bracket;
        // The rewrite also reaches the target profile when it is a wall profile. The edited copy
        // is therefore stored after it, so that the user's sections are the ones that remain.
        if (rewrite)
            rewriteWallCountedHeights(wholeSection(working).getRowHeight());
        library->updateProfile(target, working);
    }
    // refresh() clears the selection, so the line is remembered first. An edit leaves the number
    // and order of lines alone, and the same line stands for the same profile.
    const int line = selection_;
    refresh();
    select(line);
}

void ProfileLibraryDlg::remove()
{
    const logic_model::Profile* profile = selectedProfile();
    if (!profile)
        return;
    // Users are checked before the question, so the user is not asked to confirm a removal that
    // would then be refused.
    if (!profile->hasNoUsers()) {
        NotifyUser::Message(kProfileInUse, MessageType::Ok);
        return;
    }
    if (NotifyUser::Message(kAskRemove, MessageType::YesNo) != MessageResult::Yes)
        return;
    {
        logic_model::HouseUpdateGuard bracket;
        library->removeProfileAt(selectedPosition());
    }
    // Removal shifts the positions of later profiles, so the mapping is rebuilt, and no line is
    // selected afterwards.
    refresh();
}

void ProfileLibraryDlg::makeActive()
{
    if (!selectedProfile())
        return;
    const int line = selection_;
    // The library keeps an active profile for each kind, so the kind goes along with the position.
    library->setActiveProfile(selectedPosition(), kind);
    refresh();
    select(line);
}

void ProfileLibraryDlg::applyToSelected(model_editor::ModelEditor* editor)
{
    logic_model::Profile* profile = selectedProfile();
    if (!profile || !editor)
        return;
    // The profile kind and the editor kind must match. A wall profile in a slab editor, for
    // example, reaches the last branch and returns without rebuilding the views.
    if (kind == logic_model::Profile::kWalls && editor->getKind() == kPlanEditorKind) {
        model_editor::ViewList selected;
        editor->getSelectedViews(model_editor::kWallKind, selected);
        // The guard ends with this branch, so the update bracket is closed before rebuildViews()
        // runs.
        logic_model::HouseUpdateGuard bracket;
        for (const auto& view : selected) {
            if (logic_model::Wall* wall = view ? View2D::mediator_support::wallOfView(*view) : nullptr)
                wall->setProfile(profile);
        }
    } else if (kind == logic_model::Profile::kFloorBeams && editor->getKind() == kSlabEditorKind) {
        setProfileOfSelectedSlabBeams(profile);
    } else {
        return;
    }
    editor->rebuildViews();
}

// Unlike applyToSelected(), this takes the library's active profile instead of the selected line
// and does not check the editor's kind. It is static and needs no dialog state, so the opener can
// call it once the dialog is gone.
void ProfileLibraryDlg::applyActiveProfileToSelection(model_editor::ModelEditor* editor,
                                                      logic_model::ProfileLibrary* library, int kind)
{
    logic_model::Profile* active = library ? library->getActiveProfile(kind) : nullptr;
    if (!editor || !active)
        return;
    if (kind == logic_model::Profile::kWalls) {
        model_editor::ViewList selected;
        editor->getSelectedViews(model_editor::kWallKind, selected);
        // Nothing selected leaves no empty undo step behind.
        if (selected.empty())
            return;
        logic_model::HouseUpdateGuard bracket;
        for (const auto& view : selected) {
            if (logic_model::Wall* wall = view ? View2D::mediator_support::wallOfView(*view) : nullptr)
                wall->setProfile(active);
        }
    } else if (kind == logic_model::Profile::kFloorBeams) {
        setProfileOfSelectedSlabBeams(active);
    } else {
        return;
    }
    editor->rebuildViews();
}

void ProfileLibraryDlg::highlight(model_editor::ModelEditor* editor)
{
    const logic_model::Profile* profile = selectedProfile();
    if (!profile || !editor)
        return;
    // A null element counts as not using the profile, so views without a model element are passed
    // over. The generic parameters let one search serve walls, slab beams and columns.
    auto uses = [](const auto& users, const auto* element) {
        return element && std::find(users.begin(), users.end(), element) != users.end();
    };
    model_editor::ViewList views;
    if (kind == logic_model::Profile::kWalls) {
        editor->getViewsOfKind(model_editor::kWallKind, views);
        for (const auto& view : views) {
            if (view && uses(profile->getWalls(), View2D::mediator_support::wallOfView(*view)))
                view->setHighlighted();
        }
    } else if (kind == logic_model::Profile::kFloorBeams) {
        editor->getViewsOfKind(model_editor::kSlabBeamKind, views);
        for (const auto& view : views) {
            // The static cast relies on views of the slab-beam kind having a CoverBeam as their
            // model element.
            const auto* beam = view ? static_cast<const logic_model::CoverBeam*>(view->getModelElement()) : nullptr;
            if (uses(profile->getCoverBeams(), beam))
                view->setHighlighted();
        }
    } else if (kind == logic_model::Profile::kColumns) {
        editor->getViewsOfKind(model_editor::kColumnKind, views);
        for (const auto& view : views) {
            // Here the view's class is checked at run time, and a view of the column kind that is
            // not a ChildColumnView is skipped.
            const auto* columnView = dynamic_cast<const View2D::ChildColumnView*>(view.get());
            if (columnView && uses(profile->getColumns(), columnView->getColumn()))
                view->setHighlighted();
        }
    }
    // Roof kinds mark nothing.
}

}  // namespace gui
