/*
 * Holds the logic of a 3D view list, addressed by line number, and of the prompt that names one
 * view. In the prompt, initDialog must run before confirm, because it makes sure the row has the
 * params that confirm writes to.
 */
#include "ui/dialogs/view3d_list_dialogs.h"

#include "model/core/irr_scene_objects.h"
#include "model/core/snap3d_params.h"
#include "platform/surface/notify_user.h"

#include <iterator>

namespace gui {

const char* const Edit3dViewsDlg::kTitle = "Список 3D видов";
const char* const Edit3dViewsDlg::kShow = "Показать";
const char* const EditSnap3dNameDlg::kTitle = "Введите имя вида";
const char* const EditSnap3dNameDlg::kEmptyName = "Название вида не может быть пустым.";
const char* const EditSnap3dNameDlg::kNewName = "Трехмерный вид";

std::vector<std::string> Edit3dViewsDlg::names() const {
    std::vector<std::string> result;
    for (const irr3D::SnapParams& view : views_)
        result.push_back(view.name);
    return result;
}

void Edit3dViewsDlg::remove(int line) {
    if (line < 0 || line >= static_cast<int>(views_.size()))
        return;
    // Later views move up one line, so names must be read again before another line number is
    // used.
    views_.erase(std::next(views_.begin(), line));
}

void Edit3dViewsDlg::show(int line) const {
    // Calling an empty std::function would throw, so a missing callback is ruled out first.
    if (!show_ || line < 0 || line >= static_cast<int>(views_.size()))
        return;
    show_(*std::next(views_.begin(), line));
}

void EditSnap3dNameDlg::initDialog() {
    if (row_.params) {
        name = row_.params->name;
        return;
    }
    row_.params = std::make_shared<View3D::Snap3DParams>();
    name = kNewName;
}

bool EditSnap3dNameDlg::confirm() {
    // A refusal returns before either assignment, so the row keeps its old name and text.
    if (name.empty()) {
        NotifyUser::Message(kEmptyName, MessageType::Ok);
        return false;
    }
    row_.params->name = name;
    row_.valueText = name;
    return true;
}

}  // namespace gui
