/*
 * Shows the optimisation settings and the machine type as control values and writes them back into
 * the same project settings. initDialog() copies them out, the view edits the public members, and
 * store() checks everything before it writes anything. The object kinds go through one table that
 * links each to its flag and stock-length slot. The settings are held by pointer, which must be
 * valid whenever initDialog() or store() runs.
 */
#include "ui/dialogs/optimization_params_dialog.h"


#include "geometry/values/number_text.h"
#include "model/core/project_params.h"
#include "platform/surface/notify_user.h"

namespace gui {

namespace {

using Optimization = logic_model::ProjectParamsOptimization;

// The stock-length slot and the flag of each object kind.
struct KindFields {
    // An index into stockLengths; the table uses slots 1 to 4, so the dialog neither reads nor
    // writes slot 0.
    int stockSlot;
    unsigned char Optimization::*flag;
};

// Indexed by ObjectKind, so the rows must stay in that order.
constexpr KindFields kKindFields[OptimizationParamsDlg::kObjectKindCount] = {
    {1, &Optimization::optimiseWalls},
    {2, &Optimization::optimiseColumns},
    {3, &Optimization::optimiseSlabs},
    {4, &Optimization::optimiseRafters},
};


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
        stockLength[kind] = o.stockLengths[static_cast<std::size_t>(kKindFields[kind].stockSlot)];
        // The member access binds tighter than the comparison, so it is the flag's value that is
        // tested against 0.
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
    // The bounds are tested first, so an index outside the kinds gives false and never reaches the
    // array.
    return kind >= 0 && kind < kObjectKindCount && objectChecked[static_cast<std::size_t>(kind)];
}

std::vector<NumberField> OptimizationParamsDlg::numberFields() {
    // A stock log has a length; the cut, the trimming and the leftover may
    // be none, and an empty edit says so.
    std::vector<NumberField> fields;
    // The order fixes the indices store() and refusedField() rely on: stock lengths 0 to 3, saw
    // cut 4, trimming 5, leftover 6, and then kRowsField, 7. Disabled lengths stay in the list so
    // that the later indices do not shift.
    for (int kind = 0; kind < kObjectKindCount; ++kind)
        fields.emplace_back(kObjectTexts[kind], house::size(), &stockLength[kind], stockLengthEnabled(kind));
    fields.push_back(NumberField("Толщина пропила", house::sizeOrNone(), &sawCut).allowEmpty());
    fields.push_back(NumberField("Приторцовка", house::sizeOrNone(), &trimming).allowEmpty());
    fields.push_back(NumberField("Деловой отход", house::sizeOrNone(), &leftover).allowEmpty());
    return fields;
}

bool OptimizationParamsDlg::store() {
    const std::vector<NumberField> fields = numberFields();
    refused_ = refuseBadNumbers(fields);
    if (refused_ >= 0)
        return false;
    // Checked after the number fields, so a bad number is reported before a bad course list. An
    // empty problem text means the list is accepted.
    if (const std::string problem = View2D::Service::numberListProblem(rows, house::courseNumber().kernel());
        !problem.empty()) {
        NotifyUser::Message(problem, MessageType::Ok);
        refused_ = kRowsField;
        return false;
    }
    // An edit without a value reads as 0, which after the check above concerns the fields that may
    // be empty.
    const auto number = [&fields](int field) { return fields[static_cast<std::size_t>(field)].value().value_or(0.0); };
    // Nothing below can refuse, so the settings are either stored in full or not at all.
    Optimization& o = params_->optimization;
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        o.*kKindFields[kind].flag = objectChecked[kind] ? 1 : 0;
        // A disabled edit's text is kept too.
        o.stockLengths[static_cast<std::size_t>(kKindFields[kind].stockSlot)] = stockLength[kind];
    }
    o.optimizationFlag1 = turnParts ? 1 : 0;
    o.optimizationFlag2 = sizesToNotches ? 1 : 0;
    // Indices 4, 5 and 6 of numberFields(), right after the stock lengths; a field inserted there
    // would shift them.
    o.sawCut = number(kObjectKindCount);
    o.endTrim = number(kObjectKindCount + 1);
    o.usefulRemainder = number(kObjectKindCount + 2);
    o.optimiseRows = rows;
    o.reportKind = reportKind;
    o.reportDimensions = sizeKind;
    o.stockSorting = sorting;
    params_->machine.machineType = machineType;
    params_->machine.machineOption = 1;
    return true;
}

}  // namespace gui
