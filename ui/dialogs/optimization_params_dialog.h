#pragma once
// The model of "Параметры оптимизации": the log-cutting optimisation's
// settings and the CNC machine type, edited in place in the project's
// settings. Both ways of ending store the values (Esc too); only "Выполнить
// оптимизацию" lets the optimisation run. Enter does nothing.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/common/field_number.h"

namespace logic_model {
struct ProjectParams;
}

namespace gui {

class OptimizationParamsDlg {
public:
    static const char* const kTitle;  // "Параметры оптимизации"
    // The object kinds in the dialog's order.
    enum ObjectKind { kWalls = 0, kColumns, kSlabs, kRafters, kObjectKindCount };
    static const std::array<const char*, kObjectKindCount> kObjectTexts;  // "Стены" ...
    static const std::vector<std::string>& reportKindTexts();  // "Детали", "Заготовки"
    static const std::vector<std::string>& sizeTexts();        // "Детали", "Заготовки", "Осевые"
    static const std::vector<std::string>& sortingTexts();     // "По длине", "По рядам", "По остаткам"
    static const std::vector<std::string>& machineTexts();     // "Не выбрано", "Krusi 4x4", "Krusi G1"

    explicit OptimizationParamsDlg(logic_model::ProjectParams* params) : params_(params) {}

    // The controls as the dialog shows them.
    std::array<bool, kObjectKindCount> objectChecked{};
    std::array<std::string, kObjectKindCount> stockLength;
    bool turnParts = false;
    bool sizesToNotches = false;
    std::string sawCut;
    std::string trimming;
    std::string leftover;
    std::string rows;
    int reportKind = -1;
    int sizeKind = -1;
    int sorting = -1;
    int machineType = -1;

    // Opening: the controls from the settings.
    void initDialog();
    // A stock length can be typed while its kind is checked.
    bool stockLengthEnabled(int kind) const;
    // The enabled stock lengths (above 0), "Толщина пропила", "Приторцовка",
    // "Деловой отход" (from 0; empty reads 0).
    std::vector<NumberField> numberFields();
    int refusedField() const { return refused_; }

    // The index refusedField() gives "Ряды оптимизации", after the number fields.
    static constexpr int kRowsField = kObjectKindCount + 3;

    // The controls into the settings; the machine record's second field
    // becomes 1. A field that holds no number of its range, or a course list
    // with one, is refused first (false, nothing stored, its index in
    // refusedField()).
    bool store();

    // "..." opens the notch library; set by the view.
    std::function<void()> openNotchLibrary;

private:
    logic_model::ProjectParams* params_;
    int refused_ = -1;
};

}  // namespace gui
