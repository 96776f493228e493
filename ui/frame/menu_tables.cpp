/*
 * Builds the menu bars of the main frame as data and lists the command ids in them. menuBar joins
 * three things by entry position: the titles, the flags from activeEntries and the item lists,
 * made by one function per entry. An entry that does not belong to the current editor is still
 * filled and only marked inactive, so a position means the same in each bar. menuCommands walks
 * the finished tree of one bar, and menuBarOfEditor picks the bar for an editor. The bars are
 * built afresh on each call, so a caller may change its copy.
 */
#include "ui/frame/menu_tables.h"

#include <algorithm>

#include "ui/frame/main_frame_ids.h"

namespace gui {

namespace {

MenuItem item(int command, const char* text) { return MenuItem{command, text, {}}; }
// The defaults, command 0 and no items, are exactly what isSeparator tests for.
MenuItem separator() { return MenuItem{}; }
// A submenu has command 0, so collect skips the submenu itself and lists only what is inside. The
// list must not be empty, or the result would count as a separator.
MenuItem submenu(const char* text, std::vector<MenuItem> items) { return MenuItem{0, text, std::move(items)}; }

// The order here fixes the entry positions. activeEntries, the assignments in menuBar and the
// header's constants such as kPlanEntry = 5 all count along this list, so moving a title means
// changing them too.
const char* const kEntryTexts[] = {"&Файл",  "&Вид",     "&Правка", "Проект",  "Фундамент", "План этажа",
                                   "Порядовка стены", "Перекрытие", "Крыша", "3D модель", "Отчет", "Справка"};
// Has to equal the number of titles above: menuBar reads kEntryTexts up to this bound and writes
// to fixed positions up to 11.
constexpr int kEntryCount = 12;

std::vector<MenuItem> fileItems(int menuId)
{
    std::vector<MenuItem> items{item(kCmdNew, "Новый проект\tCtrl+N"), item(kCmdOpen, "Открыть файл\tCtrl+O"),
                                item(kCmdSave, "Сохранить\tCtrl+S"), item(kCmdSaveAs, "Сохранить как...")};
    // The export submenu lands at position 4 in the plan bar, which moves the separator to 5 and
    // the exit item to 6. In the other bars these two stand at 4 and 5, so the place of the exit
    // item depends on the bar.
    if (menuId == kMenuPlan)
        items.push_back(submenu("Экспорт", {item(2860, "Нормы материалов")}));
    items.push_back(separator());
    items.push_back(item(kCmdExit, "В&ыход"));
    return items;
}

std::vector<MenuItem> viewItems()
{
    return {item(59392, "П&анель инструментов"), item(59393, "&Строка статуса")};
}

std::vector<MenuItem> editItems()
{
    // None of the header's position constants points into this entry, so items can be added or
    // moved here without touching them. The two submenus stand at 13 and 14, counted with
    // separators.
    return {item(kCmdUndo, "Отменить последнее действие\tCtrl+Z"),
            item(kCmdRedo, "Вернуть последнее действие\tCtrl+Y"),
            separator(),
            item(kCmdSelect, "Выделить\tS"),
            item(kCmdCopy, "Копировать\tC"),
            item(kCmdEdit, "Редактировать\tE"),
            item(kCmdMark, "Маркировать\tK"),
            item(kCmdMove, "Переместить\tM"),
            item(kCmdRotate, "Повернуть\tR"),
            item(kCmdMirror, "Отразить\tF"),
            item(kCmdDelete, "Удалить\tDelete"),
            item(kCmdRuler, "Линейка\tL"),
            separator(),
            submenu("Линии притяжки", {item(kCmdGridSnap, "Сетка"), item(kCmdGeometrySnap, "Геометрия"), separator(),
                                        item(kCmdAddSnapLine, "Добавить линию притяжки"),
                                        item(kCmdDeleteSnapLine, "Удалить линию притяжки")}),
            submenu("Сетка", {item(kCmdShowGrid, "Показывать сетку"), item(kCmdGridStep, "Шаг сетки ...")}),
            item(kCmdResetAnchor, "Переместить якорь в начало\tHome")};
}

std::vector<MenuItem> projectItems()
{
    // This entry is active in all seven bars, so the editor commands on F2 to F8 can be reached
    // from whichever editor is open.
    return {item(2659, "Свойства проекта"),
            item(2898, "Библиотека профилей"),
            separator(),
            item(kCmdBasementEditor, "Редактировать фундамент\tF2"),
            item(kCmdPlanEditor, "Редактировать сруб\tF3"),
            item(kCmdWallEditor, "Редактировать стену\tF4"),
            item(kCmdSlabEditor, "Редактировать перекрытие\tF5"),
            item(kCmdRoofEditor, "Редактировать крышу\tF6"),
            item(kCmdView3D, "Просмотр модели в 3D\tF7"),
            item(kCmdReportsPanel, "Менеджер отчетов\tF8"),
            separator(),
            item(kCmdCreateReports, "Создать отчеты\tF9"),
            item(3009, "Оптимизация раскроя бревен"),
            item(3026, "Выгрузка на станок"),
            item(2979, "Создать 3D виды")};
}

std::vector<MenuItem> basementItems(int menuId)
{
    // The Ctrl keys repeat between the editor entries: Ctrl+L adds a band here, a wall in the plan
    // entry and a beam in the slab entry. That stays unambiguous as long as a bar activates just
    // one of the entries 4 to 10.
    std::vector<MenuItem> items{item(kCmdAddBand, "Добавить ленту\tCtrl+L"),
            item(kCmdBandRect, "Добавить прямоугольник из лент\tCtrl+R"),
            item(kCmdBandSequence, "Добавить последовательность лент\tCtrl+B"),
            item(kCmdPlateRect, "Добавить прямоугольную плиту\tCtrl+E"),
            item(kCmdPlateFree, "Добавить плиту произвольной формы\tCtrl+I"),
            item(2999, "Добавить столб"),
            separator(),
            item(kCmdAddEmbeddedBoard, "Добавить закладную доску\tCtrl+U"),
            item(kCmdPlaceEmbeddedBoards, "Расставить закладную доску\tCtrl+A"),
            item(kCmdDeleteEmbeddedBoards, "Удалить закладную доску\tCtrl+D"),
            separator(),
            item(2006, "Параметры фундамента...")};
    // The roof editor's bar carries the band ledges in its (greyed) foundation entry.
    if (menuId == kMenuRoof)
        items.push_back(item(2551, "Изменить выступы ленты фундамента"));
    return items;
}

// Items 7 and 8 are the submenus the plan toolbar's drop-down buttons open.
std::vector<MenuItem> planItems()
{
    // The separators at 3 and 6 count, which is how the submenus come to 7 and 8, the values of
    // kPlanOpeningItem and kPlanHalfLogItem. An item or separator inserted above them shifts both,
    // and the constants have to follow.
    return {item(kCmdAddWall, "Добавить стену\tCtrl+L"),
            item(kCmdAddWallBox, "Добавить коробку стен\tCtrl+R"),
            item(kCmdAddWallSequence, "Добавить последовательность стен\tCtrl+B"),
            separator(),
            item(2671, "Добавить столб\tCtrl+I"),
            item(2125, "Добавить лестницу\tCtrl+T"),
            separator(),
            submenu("Проём", {item(kCmdAddOpening, "Добавить проем\tCtrl+E"),
                              item(kCmdTurnDoor, "Повернуть дверь\tCtrl+D")}),
            submenu("Полубревно", {item(2398, "Инвертировать полубревно"),
                                   item(2669, "Инвертировать верхнее полубревно")}),
            item(2399, "Инвертировать полубревно (у всех стен)"),
            separator(),
            item(2369, "Удалить стену"),
            item(2351, "Пересчитать чаши"),
            item(2268, "Редактировать профиль бруса стен"),
            separator(),
            item(2237, "Задать уровень..."),
            item(2333, "Добавить проем (СК стены)")};
}

// Items 0, 3 and 4 are the submenus the wall toolbar's drop-down buttons open.
std::vector<MenuItem> wallItems()
{
    // There are no separators in this list. The two plain items after the first submenu put the
    // others at 3 and 4, matching kWallTrimItem and kWallRowItem; new items are best added after
    // the row submenu, where no constant is affected.
    return {submenu("Добавить проем", {item(2949, "Задать параметры вручную\tCtrl+E"),
                                       item(2384, "По прямоугольному контуру\tCtrl+R"),
                                       item(2385, "По произвольному контуру\tCtrl+B")}),
            item(2853, "Добавить столб\tCtrl+I"),
            item(3030, "Добавить разрез в чаше"),
            submenu("Подрезка", {item(2388, "По контуру\tCtrl+X"), item(2667, "По произвольному контуру\tCtrl+G"),
                                 item(2857, "Под крышу\tCtrl+T")}),
            submenu("Ряд стены", {item(2733, "Заполнить ряд"), item(kCmdClearRows, "Очистить от бревен\tCtrl+L"),
                                  item(kCmdCopyRows, "Скопировать ряд\tCtrl+W"), item(2736, "Удалить")}),
            item(2410, "Заполнить вырез бревнами\tCtrl+F"),
            item(2661, "Изменить параметры торцов"),
            item(3028, "Удалить нагель"),
            item(3034, "Автоматическое деление бревен"),
            item(2390, "Изменить параметры проема")};
}

// Item 12, "Изменить уровень", is the submenu the slab toolbar's drop-down
// button opens.
std::vector<MenuItem> slabItems()
{
    // Four items, a separator, three items, a separator, two items and a separator fill positions
    // 0 to 11, so the submenu gets 12, the value of kSlabLevelItem. Removing even a separator
    // above it would make the toolbar button open the wrong item.
    return {item(kCmdAddSlab, "Добавить перекрытие\tCtrl+A"),
            item(2428, "Предыдущее перекрытие\tCtrl+Left"),
            item(2429, "Следующее перекрытие\tCtrl+Right"),
            item(2432, "Удалить перекрытие\tCtrl+D"),
            separator(),
            item(kCmdAddSlabBeam, "Добавить балку перекрытия\tCtrl+L"),
            item(kCmdSlabBeamsRect, "Балки по прямоугольной площади\tCtrl+R"),
            item(kCmdSlabBeamsFree, "Балки по произвольной площади\tCtrl+B"),
            separator(),
            item(kCmdFloorRect, "Пол прямоугольной формы\tCtrl+E"),
            item(kCmdFloorFree, "Пол произвольной формы\tCtrl+I"),
            separator(),
            submenu("Изменить уровень", {item(2950, "Изменить уровень перекрытия"),
                                         item(2694, "Изменить уровень выделенных балок"),
                                         item(2722, "Изменить уровень выбранного пола")})};
}

// Items 5 and 8 are the submenus the roof toolbar's drop-down buttons open.
std::vector<MenuItem> roofItems()
{
    // The separator at 4 puts the edges submenu at 5 (kRoofEdgesItem). The overhang item at 6 and
    // the separator at 7 then put the rafters submenu at 8 (kRoofRaftersItem).
    return {item(kCmdAddRoof, "Добавить крышу\tCtrl+A"),
            item(kCmdPreviousRoof, "Предыдущая крыша\tCtrl+Left"),
            item(kCmdNextRoof, "Следующая крыша\tCtrl+Right"),
            item(2798, "Удалить крышу\tCtrl+D"),
            separator(),
            submenu("Добавить ребра", {item(kCmdRoofEdgesByHand, "Вручную\tCtrl+M"),
                                       item(kCmdRoofEdgesFromTemplate, "Использовать шаблон\tCtrl+P"),
                                       item(kCmdRoofEdgesAutomatic, "Автоматически\tCtrl+T")}),
            item(kCmdRoofOverhang, "Добавить выпуск\tCtrl+U"),
            separator(),
            submenu("Расставить стропила", {item(kCmdRoofRafters, "Перпендикулярно ребру\tCtrl+W"),
                                            item(2813, "Из одной точки"), item(2820, "Радиально")}),
            item(kCmdRoofValleys, "Расставить ендовые балки\tCtrl+E"),
            item(kCmdRoofRidges, "Расставить коньки\tCtrl+I"),
            separator(),
            item(kCmdRoofSurfaceAngle, "Задать угол поверхности\tCtrl+G"),
            item(kCmdRoofHeight, "Изменить высоту крыши\tCtrl+H"),
            item(2833, "Изменить торцы брусков"),
            item(kCmdRoofFrame, "Каркас крыши\tCtrl+F")};
}

std::vector<MenuItem> reportItems()
{
    // No position constant refers to this entry either; its one submenu stands last, at 12.
    return {item(kCmdPrepareReport, "Подготовить отчет к печати\tCtrl+P"),
            separator(),
            item(2447, "Прямолинейный размер по 2 точкам"),
            item(2448, "Наклонный размер по двум точкам"),
            item(2387, "Прямолинейный размер по N точкам"),
            item(2569, "Перпендикулярный размер к линии"),
            item(2559, "Угловой размер"),
            separator(),
            item(2404, "Добавить текст"),
            item(2465, "Площадь по прямоугольной форме"),
            item(2466, "Площадь по произвольной форме"),
            separator(),
            submenu("Изменить", {item(2407, "Изменить текст"), item(2392, "Изменение высоты размеров"),
                                 item(2738, "Изменить положение текста")})};
}

// Items 0 and 1 are the submenus the 3D toolbar's drop-down buttons open.
std::vector<MenuItem> model3DItems()
{
    // Both submenus have to stay in front, as kModel3DObjectsItem and kModel3DCameraItem are 0 and
    // 1. What follows them can be rearranged freely.
    return {
        submenu("Объекты модели",
                {item(2761, "Окружающая среда"), item(2749, "Фундамент"), item(2756, "Закладная доска"),
                 item(2750, "Стены"), item(2751, "Столбы"), item(2752, "Окна и двери"),
                 item(2753, "Балки перекрытий"), item(2754, "Напольные покрытия"), item(2892, "Лестницы"),
                 item(2782, "Крыша"), item(2783, "Стропильные конструкции"), separator(),
                 item(2758, "Показать все")}),
        submenu("Режим камеры", {item(2983, "Свободное перемещение"), item(2984, "Облёт модели дома"), separator(),
                                 item(3020, "Вид спереди"), item(3021, "Вид слева"), item(3022, "Вид сзади"),
                                 item(3023, "Вид справа"), item(3024, "Вид сверху")}),
        separator(),
        item(2990, "Добавить 3D вид"),
        item(2991, "Список 3D видов"),
        separator(),
        item(2868, "Сохранить вид в JPG"),
        item(2866, "Сохранить модель в OBJ")};
}

std::vector<MenuItem> helpItems()
{
    // Active in each bar, like the file, view and project entries.
    return {item(3032, "Удаленное подключение"), separator(), item(kCmdAbout, "&О программе")};
}

// Which entries a bar leaves active, by entry position.
std::vector<int> activeEntries(int menuId)
{
    // Each bar has 0, 1, 3 and 11, plus the one entry of its own editor: 5 for the plan, 6 for the
    // wall, 8 for the roof. The editing entry 2 is left out for the 3D view alone. The empty
    // default is how menuBar recognises a number that names no bar, so a new bar needs a case here
    // before it shows at all.
    switch (menuId) {
    case kMenuPlan: return {0, 1, 2, 3, 5, 11};
    case kMenuWall: return {0, 1, 2, 3, 6, 11};
    case kMenuBasement: return {0, 1, 2, 3, 4, 11};
    case kMenuSlab: return {0, 1, 2, 3, 7, 11};
    case kMenu3D: return {0, 1, 3, 9, 11};
    case kMenuReport: return {0, 1, 2, 3, 10, 11};
    case kMenuRoof: return {0, 1, 2, 3, 8, 11};
    default: return {};
    }
}

// Walks depth first and keeps the order of first appearance. At the end of the report entry, 2466
// is followed by a separator, which adds nothing, and then by 2407, 2392 and 2738 from the
// submenu.
void collect(const std::vector<MenuItem>& items, std::vector<int>& out)
{
    for (const MenuItem& i : items) {
        // The search runs over everything gathered so far, including earlier entries, because
        // menuCommands passes the same vector for the whole bar. That is what makes an id used in
        // two entries appear once.
        if (i.command != 0 && std::find(out.begin(), out.end(), i.command) == out.end())
            out.push_back(i.command);
        // Called for plain items as well; their list is empty, so the recursion ends there.
        collect(i.items, out);
    }
}

}  // namespace

const std::vector<int>& menuBarIds()
{
    // Built once and kept until the program ends, so the returned reference stays valid.
    static const std::vector<int> ids{kMenuPlan, kMenuWall, kMenuBasement, kMenuSlab, kMenu3D, kMenuReport, kMenuRoof};
    return ids;
}

std::vector<MenuEntry> menuBar(int menuId)
{
    const std::vector<int> active = activeEntries(menuId);
    if (active.empty())
        return {};
    std::vector<MenuEntry> bar(kEntryCount);
    for (int i = 0; i < kEntryCount; ++i) {
        bar[i].text = kEntryTexts[i];
        // In the wall bar entry 6 comes out active, while the plan entry 5 is greyed though it
        // gets its items below.
        bar[i].active = std::find(active.begin(), active.end(), i) != active.end();
    }
    // Only the index ties a list to its title, so the order of these assignments is free but each
    // index has to match kEntryTexts. The file and foundation lists take the menu number because
    // their contents differ between bars.
    bar[0].items = fileItems(menuId);
    bar[1].items = viewItems();
    bar[2].items = editItems();
    bar[3].items = projectItems();
    bar[4].items = basementItems(menuId);
    bar[5].items = planItems();
    bar[6].items = wallItems();
    bar[7].items = slabItems();
    bar[8].items = roofItems();
    bar[10].items = reportItems();
    bar[9].items = model3DItems();
    bar[11].items = helpItems();
    return bar;
}

int menuBarOfEditor(int editorKind)
{
    // Eight editor kinds share seven bars: the report and print editors both show the report bar.
    switch (editorKind) {
    case kPlanEditor: return kMenuPlan;
    case kWallEditor: return kMenuWall;
    case kRoofEditor: return kMenuRoof;
    case kView3DKind: return kMenu3D;
    case kSlabEditor: return kMenuSlab;
    case kBasementEditor: return kMenuBasement;
    case kReportEditor:
    case kPrintEditor: return kMenuReport;
    default: return 0;
    }
}

// Commands of greyed entries are included, as menuBar fills those too. The result therefore tells
// what a bar contains, not what can be chosen in it. For an unknown number the loop has nothing to
// walk and the list is empty.
std::vector<int> menuCommands(int menuId)
{
    std::vector<int> out;
    for (const MenuEntry& e : menuBar(menuId))
        collect(e.items, out);
    return out;
}

}  // namespace gui
