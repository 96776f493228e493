#pragma once
// The model of "Настройки программы": the program-wide settings on two pages
// (long-log highlighting and autosave; the 3D view's texture files). It
// edits the record it is given; the caller hands it a copy of the program's
// settings and stores the copy back only after OK.
#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs/settings_pages_dialog.h"

namespace logic_model {
struct ProgrammParams;
}

namespace gui {

class ProgrammParamsDlg : public SettingsPagesDlg {
public:
    static const char* const kTitle;          // "Настройки программы"
    enum Page { Basic, Textures };

    explicit ProgrammParamsDlg(logic_model::ProgrammParams& params) : params_(params) {}

    // "По умолчанию": both groups back to their defaults; the rows on show
    // keep their texts until their page is shown again.
    void restoreDefaults();

protected:
    std::vector<std::string> pageNames() const override;
    void buildPage(int page, PropertyItemTree& rows) override;

private:
    logic_model::ProgrammParams& params_;
};

// The program's settings through the dialog: run shows it on a copy and
// answers whether the user confirmed; only then is the copy stored.
bool editProgrammSettings(const std::function<bool(ProgrammParamsDlg&)>& run);

}  // namespace gui
