#pragma once
// How the program's column dialogs answer the editors' requests: "Добавить
// столб" for a new column in the plan, "Установка столба" for a column in the
// wall editor's elevation. The request fills the dialog's model, the dialog
// runs (a wx view in the program, a script in tests), and on OK the request
// takes the model's results; Cancel leaves it as it was.
#include <functional>

#include "editor/editor_dialogs.h"

namespace logic_model {
class ProfileLibrary;
}

namespace gui {

class AddColumnDlg;
class ColumnParamsOnWallDlg;

// Runs the dialog modally on the model; true on OK.
using AddColumnRunner = std::function<bool(AddColumnDlg&)>;

// A new column at the request's position over its courses, its height and
// base from the library's active wall profile; on OK the entered position,
// base height and height.
bool answerNewColumn(model_editor::ColumnRequest& request, logic_model::ProfileLibrary* library,
                     const AddColumnRunner& run);

using ColumnOnWallRunner = std::function<bool(ColumnParamsOnWallDlg&)>;

// The dialog opens on the request's offset, level, length and course range,
// "Уровень/Длина" chosen; on OK the request takes the entered values and the
// chosen way.
bool answerColumnOnWall(model_editor::ColumnOnWallRequest& request, const ColumnOnWallRunner& run);

}  // namespace gui
