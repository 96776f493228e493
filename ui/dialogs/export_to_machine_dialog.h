#pragma once
// The model of "Параметры выгрузки": which parts go to the CNC machine,
// which extra machining is written and the marking template, edited in the
// project's machine settings on "Выгрузить данные" only; Esc and the close
// box change nothing.
#include <array>
#include <string>

namespace logic_model {
struct ProjectParamsMachine;
}

namespace gui {

class ExportToMachineDlg {
public:
    static const char* const kTitle;  // "Параметры выгрузки"
    static constexpr int kFlagCount = 6;
    // "Целый брус" ... "Шпоночный паз", in flag order.
    static const std::array<const char*, kFlagCount> kFlagTexts;

    explicit ExportToMachineDlg(logic_model::ProjectParamsMachine* settings) : settings_(settings) {}

    std::array<bool, kFlagCount> checked{};
    std::string marking;

    void initDialog();
    // "Выгрузить данные": the boxes and the marking stored as they are; the
    // machine record's second field becomes 0.
    void ok();

private:
    logic_model::ProjectParamsMachine* settings_;
};

}  // namespace gui
