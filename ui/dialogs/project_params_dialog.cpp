/*
 * Builds the property rows for the six pages of project settings. buildPage sends a page number to
 * one builder, and the builder gives each row a pointer into the shared params_ record, so the
 * record must outlive the rows. Rows that open a further dialog get a callback from rowDialog
 * instead; on a press it makes the dialog model on a part of the same record and passes it to the
 * matching runner in rowDialogs. The sheet and frame dialogs are also given each other's current
 * record before they run.
 */
#include "ui/dialogs/project_params_dialog.h"

#include "model/core/project_params.h"
#include "ui/dialogs/beam_ends_dialog.h"
#include "ui/dialogs/column_dialogs.h"
#include "ui/dialogs/floor_plans_dialog.h"
#include "ui/dialogs/frame_params_dialog.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/dialogs/view3d_list_dialogs.h"

namespace gui {

namespace {

constexpr char kMarkHelp[] =
    "%R - венец\r\n%L - полная длина\r\n%N - простенок\r\n%I - номер детали в стене\r\n"
    "%P - номер детали в доме\r\n%A - номер оси стен\r\n%W - номер стены на оси\r\n"
    "%K - номер детали в ряду по оси";
// The letters are separate from those of the mark template: %N is the part's name here but the
// wall section there, and %W is a width here but a wall's number on its axis there. The two help
// texts are not interchangeable.
constexpr char kMaskHelp[] =
    "%P - позиция\r\n%N - наименование\r\n%M - маркировка\r\n%H - высота\r\n%W - ширина\r\n"
    "%L - длина\r\n%C - количество\r\n%V - объем\r\n%I - эскиз";

// The columns of the part list by marks: a table on a sheet.
constexpr int kMostSpecColumns = 99;

// Runs a row's dialog on a model made for this press only; prepare, where
// given, hands it what it reads beside its record.
template <class Dialog, class Record>
std::function<void()> rowDialog(const std::function<void(Dialog&)>& runner, Record& record,
                                std::function<void(Dialog&)> prepare = nullptr) {
    // The runner and the record are held by reference, so a runner set after the rows were built
    // is still found at the press, and both must live as long as the callback. prepare is held by
    // value because buildReports passes local objects that are gone by the time a row is pressed.
    return [&runner, &record, prepare] {
        // Tested at the press, not when the row is built; calling an empty std::function would
        // throw std::bad_function_call.
        if (!runner)
            return;
        Dialog dialog(record);
        // Has to come before the runner, which would otherwise show a dialog that lacks the
        // neighbouring record.
        if (prepare)
            prepare(dialog);
        runner(dialog);
    };
}

}  // namespace

const char* const ProjectParamsDlg::kTitle = "Параметры проекта";

std::vector<std::string> ProjectParamsDlg::pageNames() const {
    // Same order as the Page enumerators, from Basic at 0 to Views3d at 5; a new page needs its
    // place in both and a case in buildPage.
    return {"Основные", "Генерация отчетов", "Нагели", "Фундамент", "Параметры торцов", "3D визуализация"};
}

void ProjectParamsDlg::buildPage(int page, PropertyItemTree& rows) {
    switch (page) {
        case Basic: buildBasic(rows); break;
        case Reports: buildReports(rows); break;
        case Nagel: buildNagel(rows); break;
        case Basement: buildBasement(rows); break;
        case BeamEnds: buildBeamEnds(rows); break;
        case Views3d: buildViews3d(rows); break;
        // An unknown page number adds no rows.
        default: break;
    }
}

void ProjectParamsDlg::buildBasic(PropertyItemTree& tree) {
    logic_model::ProjectParamsBasic& basic = params_.basic;
    rows::text(tree, nullptr, "Маркировка бревна", &basic.markTemplate, kMarkHelp);
    rows::choice(tree, nullptr, "Маркировка длины бревна", &basic.lengthMarkOrder, {"По возрастанию", "По убыванию"});
    rows::number(tree, nullptr, "Макс. длина бревна", &basic.maxLogLength, house::size());
    PropertyItemTree::Node* axes = rows::group(tree, nullptr, "Нумерация осей");
    rows::choice(tree, axes, "Горизонтальные оси", &basic.horizontalAxisNumbering, {"А, Б, В, ...", "1, 2, 3, ..."});
    rows::choice(tree, axes, "Порядок гориз. осей", &basic.horizontalAxisOrder, {"Снизу вверх", "Сверху вниз"});
    rows::choice(tree, axes, "Порядок верт. осей", &basic.verticalAxisOrder, {"Слева направо", "Справа налево"});
    rows::choice(tree, axes, "Тип маркировки", &basic.markMode, {"Автоматически", "Вручную"});
    rows::choice(tree, nullptr, "Положение полубревна", &basic.halfLogPosition,
                 {"В горизонтальных осях", "В вертикальных осях"});
    rows::choice(tree, nullptr, "Тип чаши для бруса", &basic.barNotchType, {"Сверху и снизу", "Снизу"});
}

void ProjectParamsDlg::buildReports(PropertyItemTree& tree) {
    logic_model::ProjectParamsReports& reports = params_.reports;
    // Gives the address of the switch for one kind of report. The enumerator's value is the index
    // into makeReport, so reordering ReportKind changes which switch a row edits.
    auto flag = [&reports](logic_model::ReportKind kind) {
        return &reports.makeReport[static_cast<std::size_t>(kind)];
    };
    using logic_model::ReportKind;

    PropertyItemTree::Node* drawings = rows::group(tree, nullptr, "Чертежи");
    rows::yesNo(tree, drawings, "Побревновка осей", flag(ReportKind::CoursePlans));
    rows::yesNo(tree, drawings, "План фундамента", flag(ReportKind::FoundationPlan));
    rows::yesNo(tree, drawings, "Планы перекрытий", flag(ReportKind::SlabPlans));
    rows::yesNo(tree, drawings, "Планы крыш", flag(ReportKind::RoofPlans));

    PropertyItemTree::Node* tables = rows::group(tree, nullptr, "Спецификации");
    // Makes one subgroup under the part lists: a switch, an optional list of courses and a mask.
    // The capture by reference is enough because the lambda is called only while this method runs;
    // what the rows keep are the field pointers.
    auto table = [&](const char* name, ReportKind kind, std::string* mask, std::string* rowsField) {
        PropertyItemTree::Node* group = rows::group(tree, tables, name);
        rows::yesNo(tree, group, "Добавить", flag(kind));
        // Null means the list is not limited to chosen courses and the row is left out; of the
        // calls below only "По рядам" passes a field, specRows.
        if (rowsField)
            rows::numberList(tree, group, "Количество рядов", rowsField, house::courseNumber(),
                             "Укажите ряды через запятую");
        rows::text(tree, group, "Маска", mask, kMaskHelp);
    };
    table("По осям", ReportKind::AxisPartLists, &reports.specMaskByAxes, nullptr);
    table("Общая", ReportKind::SummaryPartList, &reports.specMaskGeneral, nullptr);
    table("По перекрытиям", ReportKind::SlabPartLists, &reports.specMaskBySlabs, nullptr);
    table("По крышам", ReportKind::RoofPartLists, &reports.specMaskByRoofs, nullptr);
    table("По столбам", ReportKind::ColumnPartList, &reports.specMaskByColumns, nullptr);
    table("По рядам", ReportKind::CoursePartLists, &reports.specMaskByRows, &reports.specRows);
    PropertyItemTree::Node* byMarks = rows::group(tree, tables, "По маркировкам");
    // This one value comes from params_.basic although its row stands on the reports page. The
    // list by marks has neither a switch nor a mask row here.
    rows::integer(tree, byMarks, "Количество столбцов", &params_.basic.markSpecColumns,
                  house::count(1, kMostSpecColumns));
    rows::choice(tree, tables, "Привязка размеров", &reports.dimensionAnchor, {"К началу детали", "К концу детали"});
    rows::choice(tree, tables, "Маркировка чаш", &reports.notchMarking,
                 {"Не показывать", "Показывать все", "Показывать косые"});
    rows::yesNo(tree, tables, "Отметки количества деталей", &reports.partCountMarks);
    rows::text(tree, tables, "Название проекта", &reports.projectName);

    // Without a prepare argument Dialog is deduced from the runner alone, here FloorPlansDlg,
    // which is made on the whole reports record.
    rows::dialog(tree, nullptr, "Планы этажей", rowDialog(rowDialogs.floorPlans, params_.reports));
    // The sheet and the frame edited here are drawn together: each is
    // checked against the other as it stands in the edited record.
    const std::function<void(SheetParamsDlg&)> besideFrame = [this](SheetParamsDlg& d) { d.setFrame(params_.frame); };
    // The std::function type is spelled out because rowDialog deduces Dialog from this argument
    // too, and a bare lambda would not match its parameter. Capturing this means that
    // params_.sheet is read at the press, so a sheet edited a moment earlier on the same page is
    // the one handed over.
    const std::function<void(FrameParamsDlg&)> besideSheet = [this](FrameParamsDlg& d) { d.setSheet(params_.sheet); };
    rows::dialog(tree, nullptr, "Параметры листа", rowDialog(rowDialogs.sheet, params_.sheet, besideFrame));
    rows::dialog(tree, nullptr, "Параметры рамки", rowDialog(rowDialogs.frame, params_.frame, besideSheet));
}

void ProjectParamsDlg::buildNagel(PropertyItemTree& tree) {
    logic_model::ProjectParamsNagel& nagel = params_.nagel;
    rows::number(tree, nullptr, "Длина нагеля", &nagel.length, house::size());
    rows::number(tree, nullptr, "Диаметр нагеля", &nagel.diameter, house::size());
    rows::number(tree, nullptr, "Шаг между нагелями", &nagel.step, house::size());
    // A dowel may stand right at the end of a log or beside a notch.
    rows::number(tree, nullptr, "Мин. расстояние между нагелями", &nagel.minDistance, house::sizeOrNone());
    rows::number(tree, nullptr, "Расстояние от торцов", &nagel.distanceFromEnds, house::sizeOrNone());
    rows::number(tree, nullptr, "Расстояние от чаш", &nagel.distanceFromNotches, house::sizeOrNone());
}

void ProjectParamsDlg::buildBasement(PropertyItemTree& tree) {
    logic_model::ProjectParamsBasement& basement = params_.basement;
    PropertyItemTree::Node* board = rows::group(tree, nullptr, "Закладная доска", true);
    rows::number(tree, board, "Высота закладной доски", &basement.boardHeight, house::size());
    rows::number(tree, board, "Ширина закладной доски", &basement.boardWidth, house::size());
    // The foundation's sizes take what "Параметры фундамента" takes; the
    // level's bound there is the height, here the largest height.
    const NumberRange foundation = CBasementDlg::sizeRange();
    // The three rows share one range, so a change of CBasementDlg::sizeRange() reaches all of
    // them.
    rows::number(tree, nullptr, "Высота фундамента", &basement.foundationHeight, foundation);
    rows::number(tree, nullptr, "Уровень фундамента", &basement.foundationLevel, foundation);
    rows::number(tree, nullptr, "Толщина фундамента", &basement.foundationThickness, foundation);
}

void ProjectParamsDlg::buildBeamEnds(PropertyItemTree& tree) {
    logic_model::ProjectParamsBeamEnds& ends = params_.beamEnds;
    // The sizes the end dialogs take, here with decimals; only the flat
    // cut's rounding radius may be 0.
    const NumberRange size = beamEndSize(false);
    // One row to be made: its label, the field it edits in params_.beamEnds and the range it
    // accepts.
    struct Size {
        const char* name;
        double* field;
        NumberRange range;
    };
    // Adds one group with a row for each entry, in the order given. "Скос", for instance, becomes
    // a group with a width row on slantWidth and a height row on slantHeight. The braced list
    // lives only until the call ends, so its entries are used up inside the loop and no pointer to
    // an entry may be kept.
    auto group = [&tree](const char* name, std::initializer_list<Size> sizes) {
        PropertyItemTree::Node* node = rows::group(tree, nullptr, name, true);
        for (const Size& entry : sizes)
            rows::number(tree, node, entry.name, entry.field, entry.range);
    };
    group("Скос", {{"Ширина", &ends.slantWidth, size}, {"Высота", &ends.slantHeight, size}});
    group("Прямой вырез", {{"Ширина", &ends.straightCutWidth, size}, {"Высота", &ends.straightCutHeight, size}});
    group("Вырез по дуге", {{"Радиус", &ends.arcCutRadius, size}});
    group("Прямой шип", {{"Ширина", &ends.straightTenonWidth, size}, {"Глубина", &ends.straightTenonDepth, size}});
    group("Прямой паз", {{"Ширина", &ends.straightSlotWidth, size}, {"Глубина", &ends.straightSlotDepth, size}});
    group("Трапеция шип", {{"Глубина", &ends.trapezoidTenonDepth, size},
                           {"Ширина шейки", &ends.trapezoidTenonNeckWidth, size},
                           {"Ширина скоса", &ends.trapezoidTenonBevelWidth, size}});
    group("Трапеция паз", {{"Глубина", &ends.trapezoidSlotDepth, size},
                           {"Ширина шейки", &ends.trapezoidSlotNeckWidth, size},
                           {"Ширина скоса", &ends.trapezoidSlotBevelWidth, size}});
    group("Лыска", {{"Ширина", &ends.flatCutWidth, size},
                    {"Глубина", &ends.flatCutDepth, size},
                    {"Радиус", &ends.flatCutRadius, beamEndRadius(false)}});
}

void ProjectParamsDlg::buildViews3d(PropertyItemTree& tree) {
    logic_model::ProjectParams3dViews& views = params_.views3d;
    // Only element 1 of viewOptions is edited on this page; the other elements get no row.
    rows::choice(tree, nullptr, "Сглаживание", &views.viewOptions[1], {"Отключено", "2", "4", "8", "16"});
    // The pixel sizes are label text and nothing here reads them back. Each format's short side is
    // the long side of the one before it: 1754 for А3, 2480 for А2.
    rows::choice(tree, nullptr, "Формат изображения", &views.imageFormat,
                 {"А4 - 1754 х 1240", "А3 - 2480 х 1754", "А2 - 3508 х 2480", "А1 - 4967 х 3508"});
    rows::dialog(tree, nullptr, "Список 3D видов", rowDialog(rowDialogs.views3d, views.savedViews));
}

}  // namespace gui
