#pragma once
// The wx view of "Менеджер чертежей". No command opens it.
class wxWindow;

namespace gui {

void runReportManagerDialog(wxWindow* parent);

}  // namespace gui
