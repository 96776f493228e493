/*
 * Copies an editor's request into a dialog model, lets the caller's runner show it, and copies
 * results back only when the runner returns true. The model is seeded before initDialog, since
 * that call works out heights and writes the field texts from the seeded values.
 */
#include "ui/dialogs/column_dialog_answers.h"

#include "ui/dialogs/column_dialogs.h"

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
    model.initDialog();
    // An empty runner counts as Cancel; calling an empty std::function would throw.
    if (!run || !run(model))
        return false;
    request.x = model.x;
    request.y = model.y;
    request.baseHeight = model.baseHeight;
    request.height = model.height;
    return true;
}

bool answerColumnOnWall(model_editor::ColumnOnWallRequest& request, const ColumnOnWallRunner& run)
{
    ColumnParamsOnWallDlg model;
    model.offset = request.offset;
    model.level = request.level;
    model.length = request.length;
    model.fromCourse = request.fromCourse;
    model.toCourse = request.toCourse;
    model.axisLength = request.axisLength;
    model.referenceOffset = request.referenceOffset;
    model.referenceLevel = request.referenceLevel;
    model.initDialog();
    if (!run || !run(model))
        return false;
    request.offset = model.offset;
    request.level = model.level;
    request.length = model.length;
    request.fromCourse = model.fromCourse;
    request.toCourse = model.toCourse;
    // initDialog starts from false, so true here means the user switched to courses while the
    // dialog ran.
    request.byCourses = model.byCourses;
    return true;
}

}  // namespace gui
