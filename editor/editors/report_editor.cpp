#include "editor/editors/report_editor.h"

#include "editor/editor_frame.h"

namespace model_editor {

ReportEditor::ReportEditor() : StandInEditor(6, kReportMenu, false) {}

}  // namespace model_editor
