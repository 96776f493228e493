/*
 * Loads the machine settings into editable members and writes them back in ok(), so initDialog()
 * has to run first, or unchecked boxes and an empty marking replace the stored values.
 */
#include "ui/dialogs/export_to_machine_dialog.h"

#include "model/core/project_params.h"

namespace gui {

const char* const ExportToMachineDlg::kTitle = "Параметры выгрузки";
const std::array<const char*, ExportToMachineDlg::kFlagCount> ExportToMachineDlg::kFlagTexts = {
    "Целый брус",           "Верхний/Нижний полубрус",    "Верхний/Нижний венцовой паз",
    "Венцовой паз на торце", "Считать полубрус как целый", "Шпоночный паз"};

void ExportToMachineDlg::initDialog() {
    for (int i = 0; i < kFlagCount; ++i)
        checked[i] = settings_->machineFlags[static_cast<std::size_t>(i)] != 0;
    marking = settings_->machineMarkTemplate;
}

void ExportToMachineDlg::ok() {
    // A flag loaded as checked from a nonzero value other than 1 is stored back as 1.
    for (int i = 0; i < kFlagCount; ++i)
        settings_->machineFlags[static_cast<std::size_t>(i)] = checked[i] ? 1 : 0;
    settings_->machineMarkTemplate = marking;
    settings_->machineOption = 0;
}

}  // namespace gui
