/*
 * Copies the project's optimisation settings into dialog fields and writes them back on
 * acceptance. initDialog reads through params_ and store writes through it, so it must point to
 * live settings before either runs. The four object kinds share one loop in each direction, driven
 * by kKindFields, while the remaining settings are copied one by one. store checks the fields from
 * numberFields first and changes nothing if one is refused.
 */
#include "ui/optimization_params_dialog.h"


#include "geometry/values/number_text.h"
#include "model/core/project_params.h"

namespace gui {

namespace {

using Optimization = logic_model::ProjectParamsOptimization;

// The stock-length slot and the flag of each object kind.
struct KindFields {
    int stockSlot;
    // A pointer to member lets the loops reach four differently named flags by index.
    unsigned char Optimization::*flag;
};

// Row order must match kObjectTexts, since the same kind index picks the caption, the check box
// and the stock length. Slots begin at 1; slot 0 is neither read nor written here.
constexpr KindFields kKindFields[OptimizationParamsDlg::kObjectKindCount] = {
    {1, &Optimization::optimiseWalls},
    {2, &Optimization::optimiseColumns},
    {3, &Optimization::optimiseSlabs},
    {4, &Optimization::optimiseRafters},
};

// An empty field reads 0; the others have passed the number check.
double readNumber(const std::string& text) {
    return readFieldNumber(text, false).value_or(0.0);
}

std::string wholeNumber(double value) {
    return View2D::Service::numberToString(value, 0);
}

}  // namespace

const char* const OptimizationParamsDlg::kTitle = "Параметры оптимизации";
const std::array<const char*, OptimizationParamsDlg::kObjectKindCount> OptimizationParamsDlg::kObjectTexts = {
    "Стены", "Столбы", "Перекрытие", "Стропила"};

const std::vector<std::string>& OptimizationParamsDlg::reportKindTexts() {
    static const std::vector<std::string> texts{"Детали", "Заготовки"};
    return texts;
}

const std::vector<std::string>& OptimizationParamsDlg::sizeTexts() {
    static const std::vector<std::string> texts{"Детали", "Заготовки", "Осевые"};
    return texts;
}

const std::vector<std::string>& OptimizationParamsDlg::sortingTexts() {
    static const std::vector<std::string> texts{"По длине", "По рядам", "По остаткам"};
    return texts;
}

const std::vector<std::string>& OptimizationParamsDlg::machineTexts() {
    static const std::vector<std::string> texts{"Не выбрано", "Krusi 4x4", "Krusi G1"};
    return texts;
}

void OptimizationParamsDlg::initDialog() {
    const Optimization& o = params_->optimization;
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        // Stock lengths are copied as they stand, whereas the three sizes below are formatted by
        // wholeNumber and parsed again by readNumber.
        stockLength[kind] = o.stockLengths[static_cast<std::size_t>(kKindFields[kind].stockSlot)];
        // Any nonzero flag counts as checked, and store writes it back as 1.
        objectChecked[kind] = o.*kKindFields[kind].flag != 0;
    }
    turnParts = o.optimizationFlag1 != 0;
    sizesToNotches = o.optimizationFlag2 != 0;
    sawCut = wholeNumber(o.sawCut);
    trimming = wholeNumber(o.endTrim);
    leftover = wholeNumber(o.usefulRemainder);
    rows = o.optimiseRows;
    reportKind = o.reportKind;
    sizeKind = o.reportDimensions;
    sorting = o.stockSorting;
    machineType = params_->machine.machineType;
}

bool OptimizationParamsDlg::stockLengthEnabled(int kind) const {
    // The range test comes first and guards the array access; a kind outside the table reads as
    // disabled.
    return kind >= 0 && kind < kObjectKindCount && objectChecked[static_cast<std::size_t>(kind)];
}

std::vector<NumberField> OptimizationParamsDlg::numberFields() {
    std::vector<NumberField> fields;
    // The order fixes what a refused index means: 0 to 3 are the object kinds, 4 the saw cut, 5
    // the trimming and 6 the leftover.
    for (int kind = 0; kind < kObjectKindCount; ++kind)
        fields.push_back({kObjectTexts[kind], false, true, &stockLength[kind], stockLengthEnabled(kind)});
    fields.push_back({"Толщина пропила", false, true, &sawCut});
    fields.push_back({"Приторцовка", false, true, &trimming});
    fields.push_back({"Деловой отход", false, true, &leftover});
    return fields;
}

bool OptimizationParamsDlg::store() {
    // Runs before any write, so a refusal leaves the settings as they were and refused_ holds the
    // index of the field; a negative value means all passed.
    refused_ = refuseNonNumbers(numberFields());
    if (refused_ >= 0)
        return false;
    Optimization& o = params_->optimization;
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        o.*kKindFields[kind].flag = objectChecked[kind] ? 1 : 0;
        // A disabled edit's text is kept too.
        o.stockLengths[static_cast<std::size_t>(kKindFields[kind].stockSlot)] = stockLength[kind];
    }
    o.optimizationFlag1 = turnParts ? 1 : 0;
    o.optimizationFlag2 = sizesToNotches ? 1 : 0;
    o.sawCut = readNumber(sawCut);
    o.endTrim = readNumber(trimming);
    o.usefulRemainder = readNumber(leftover);
    o.optimiseRows = rows;
    o.reportKind = reportKind;
    o.reportDimensions = sizeKind;
    o.stockSorting = sorting;
    params_->machine.machineType = machineType;
    // Set to 1 whichever machine is chosen; initDialog does not read it.
    params_->machine.machineOption = 1;
    return true;
}

}  // namespace gui
