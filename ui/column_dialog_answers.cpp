/*
 * Carries a new column's request through the dialog model and back; the request changes only when
 * the runner accepts.
 */
#include "ui/column_dialog_answers.h"

#include "ui/column_dialogs.h"

namespace gui {

bool answerNewColumn(model_editor::ColumnRequest& request, logic_model::ProfileLibrary* library,
                     const AddColumnRunner& run)
{
    AddColumnDlg model;
    model.library = library;
    model.x = request.x;
    model.y = request.y;
    model.firstCourse = request.firstCourse;
    model.courseCount = request.courseCount;
    // Must follow the library and course fields, since the starting heights are computed from
    // them.
    model.initDialog();
    if (!run || !run(model))
        return false;
    request.x = model.x;
    request.y = model.y;
    request.baseHeight = model.baseHeight;
    request.height = model.height;
    return true;
}

}  // namespace gui
