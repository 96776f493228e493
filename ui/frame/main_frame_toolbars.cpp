/*
 * Fixed tables and lookups behind the frame's toolbars, plus the rules that turn drop-down buttons
 * into table commands. The command number ties everything together: a layout lists it, the tooltip
 * map is keyed by it, and the drop-down functions lead from it to a place in a menu bar.
 * addDropDowns walks the layouts once at registration. Later, when a button's state is asked for,
 * its rule reads the current menu bar through dropDownCommands and asks the command table about
 * the commands found there.
 */
#include "ui/frame/main_frame_toolbars.h"

#include <algorithm>
#include <map>

#include "ui/frame/main_frame_ids.h"
#include "ui/frame/menu_tables.h"

namespace gui {

// Built on the first call and never changed afterwards, so references and pointers into it stay
// good while the program runs.
const std::vector<ToolbarLayout>& toolbarLayouts()
{
    static const std::vector<ToolbarLayout> layouts{
        {kToolbarFile, {2468, 2469, 2471, 0, 2896, 2897, 2963}, false},
        {kToolbarSelector, {2002, 2039, 2367, 2238, 2670, 4097, 2422}, true},
        {kToolbarMain, {2912, 0, 2899, 2900, 2913, 2911, 2914, 2915, 0, 2916, 0, 2917, 0, 2918, 2919}, false},
        {kToolbarBasement, {2922, 2923, 2924, 0, 2740, 2741, 3000, 0, 2920, 2921, 2951}, false},
        {kToolbarSlab, {2934, 2939, 2940, 2943, 0, 2935, 2936, 2931, 0, 2938, 2937, 0, 2933}, false},
        {kToolbarPlan, {2901, 2902, 2903, 0, 2739, 2904, 2996, 0, 2906}, false},
        {kToolbarWall, {2928, 2925, 2929, 2930, 2926, 2927, 3035}, false},
        {kToolbarRoof, {2772, 2769, 2770, 2944, 0, 2768, 2947, 2771, 2829, 0, 2777, 2946, 2945, 0, 2786}, false},
        {kToolbarReport, {2953, 2964, 2957, 2958, 2959, 0, 2965, 2960, 2961, 0, 2966, 2484}, false},
        {kToolbar3D, {2879, 0, 2894, 2880, 2895, 2881, 2882, 2893, 2977, 0, 2987, 0, 2962, 2986, 2997}, false},
    };
    return layouts;
}

// The result points into the shared layout list: the caller must not delete it, and has to check
// for null before use.
const ToolbarLayout* findToolbar(int id)
{
    const auto& layouts = toolbarLayouts();
    auto it = std::find_if(layouts.begin(), layouts.end(), [id](const ToolbarLayout& t) { return t.id == id; });
    return it == layouts.end() ? nullptr : &*it;
}

// Keyed by command alone, so a command placed on two toolbars would show the same text on both. A
// new button needs a row here too, otherwise its tooltip is empty, as it is for the separator
// number 0.
std::string buttonTooltip(int command)
{
    static const std::map<int, const char*> tooltips{
        {2468, "Создать новый проект"}, {2469, "Открыть проект"}, {2471, "Сохранить проект"},
        {2896, "Свойства проекта"}, {2897, "Библиотека профилей"},
        {2002, "Редактировать фундамент"}, {2039, "Редактировать сруб"}, {2367, "Редактировать стену"},
        {2238, "Редактировать перекрытие"}, {2670, "Редактировать крышу"}, {4097, "Просмотр модели в 3D"},
        {2422, "Менеджер отчетов"},
        {2912, "Выделить"}, {2899, "Копировать"}, {2900, "Редактировать"}, {2913, "Переместить"},
        {2911, "Маркировка"}, {2914, "Повернуть"}, {2915, "Отразить"}, {2916, "Удалить"}, {2917, "Линейка"},
        {2918, "Отменить"}, {2919, "Вернуть"},
        {2901, "Добавить стену"}, {2902, "Добавить коробку стен"}, {2903, "Добавить последовательность стен"},
        {2739, "Добавить столб"}, {2904, "Добавить лестницу"}, {2996, "Проём"}, {2906, "Полубревно"},
        {2928, "Добавить проём"}, {2925, "Добавить столб"}, {2929, "Подрезка"}, {2930, "Заполнить проем"},
        {2926, "Объединить бревна"}, {2927, "Ряд стены"}, {3035, "Деление длинных бревен"},
        {2922, "Добавить ленту"}, {2923, "Добавить прямоугольник из лент"},
        {2924, "Добавить последовательность лент"}, {2740, "Добавить прямоугольную плиту"},
        {2741, "Добавить плиту произвольной формы"}, {3000, "Добавить столб"}, {2920, "Добавить закладную доску"},
        {2921, "Расставить закладную доску"}, {2951, "Удалить закладную доску"},
        {2934, "Добавить перекрытие"}, {2939, "Предыдущее перекрытие"}, {2940, "Следующее перекрытие"},
        {2943, "Удалить перекрытие"}, {2935, "Добавить балку перекрытия"},
        {2936, "Добавить балки по прямоугольному контуру"}, {2931, "Добавить балки по произвольному контуру"},
        {2938, "Добавить напольное покрытие прямоугольной формы"},
        {2937, "Добавить напольное покрытие произвольной формы"}, {2933, "Изменить уровень"},
        {2953, "Размер по 2 точкам"}, {2964, "Наклонный размер"}, {2957, "Размер по N точкам"},
        {2958, "Угловой размер"}, {2959, "Размер перпендикулярно к линии"}, {2965, "Добавить текст"},
        {2960, "Площадь прямоугольной формы"}, {2961, "Площадь произвольной формы"},
        {2966, "Подготовка к печати"}, {2484, "Вернуться к чертежу"},
        {2772, "Добавить крышу"}, {2769, "Предыдущая крыша"}, {2770, "Следующая крыша"}, {2944, "Удалить крышу"},
        {2768, "Добавить ребра"}, {2947, "Добавить выпуск"}, {2771, "Установить угол поверхности"},
        {2829, "Скрыть/Показать каркас"}, {2777, "Расставить стропила"}, {2946, "Добавить ендовые"},
        {2945, "Добавить коньки"}, {2786, "Изменить высоту крыши"},
        {2963, "Создать отчёты"},
        {2879, "Объекты модели"}, {2987, "Режим камеры"}, {2880, "Цвет стен"}, {2881, "Цвет проёмов"},
        {2882, "Цвет лестниц"}, {2893, "Текстура крыши"}, {2894, "Текстура фундамента"},
        {2895, "Текстура напольного покрытия"}, {2977, "Окружающая среда"}, {2962, "Сохранить вид в JPG"},
        {2986, "Сохранить модель в OBJ"}, {2997, "Добавить 3D вид"},
    };
    const auto found = tooltips.find(command);
    return found == tooltips.end() ? std::string() : found->second;
}

// Must name the same buttons as dropDownPosition. A button listed here alone would be registered
// but stay greyed, since its submenu could not be found; one listed there alone would get no
// command from addDropDowns.
bool isDropDownButton(int command)
{
    switch (command) {
    case 2996: case 2906: case 2928: case 2929: case 2927: case 2933: return true;
    case 2768: case 2777: return true;
    case 2879: case 2987: return true;
    default: return false;
    }
}

// When the result is false, entry and item keep whatever the caller put in them. The positions
// count separators, so adding or moving a menu item ahead of one of these submenus means changing
// its constant as well.
bool dropDownPosition(int button, int& entry, int& item)
{
    switch (button) {
    case 2996: entry = kPlanEntry; item = kPlanOpeningItem; return true;
    case 2906: entry = kPlanEntry; item = kPlanHalfLogItem; return true;
    case 2928: entry = kWallEntry; item = kWallOpeningItem; return true;
    case 2929: entry = kWallEntry; item = kWallTrimItem; return true;
    case 2927: entry = kWallEntry; item = kWallRowItem; return true;
    case 2933: entry = kSlabEntry; item = kSlabLevelItem; return true;
    case 2768: entry = kRoofEntry; item = kRoofEdgesItem; return true;
    case 2777: entry = kRoofEntry; item = kRoofRaftersItem; return true;
    case 2879: entry = kModel3DEntry; item = kModel3DObjectsItem; return true;
    case 2987: entry = kModel3DEntry; item = kModel3DCameraItem; return true;
    default: return false;
    }
}

std::vector<int> dropDownCommands(int menuId, int button)
{
    int entry = 0, item = 0;
    if (!dropDownPosition(button, entry, item))
        return {};
    const std::vector<MenuEntry> bar = menuBar(menuId);
    // The order of the tests matters: entry is checked before it indexes the bar, and item before
    // it indexes that entry. A bar too short for the position, or a plain item standing there,
    // gives an empty list.
    if (entry >= static_cast<int>(bar.size()) || item >= static_cast<int>(bar[entry].items.size()) ||
        !bar[entry].items[item].isSubmenu())
        return {};
    std::vector<int> commands;
    // Items numbered 0 carry no command and are dropped: a submenu numbered 2901, 0, 2902 would
    // give 2901, 2902.
    for (const MenuItem& sub : bar[entry].items[item].items)
        if (sub.command != 0)
            commands.push_back(sub.command);
    return commands;
}

// The stored rules keep a reference to the table, so it must stay at the same address for as long
// as they are used. Add these before any other registration of the same numbers if they are to
// win, because the table keeps the first.
void addDropDowns(CommandTable& table, std::function<int()> menuId, std::function<void(int)> open)
{
    for (const ToolbarLayout& toolbar : toolbarLayouts())
        for (int button : toolbar.buttons) {
            if (!isDropDownButton(button))
                continue;
            // The menu number is asked for at each state query, so a change of editor needs no new
            // registration, and submenu commands registered later still count. One enabled command
            // is enough; unregistered ones report disabled, and an empty list leaves the button
            // greyed. As run() checks this state first, open is not called for a greyed button. A
            // submenu must not contain its own button's number, or the query would call itself
            // without end.
            table.add({button}, [open, button] { open(button); }, enabledWhen([&table, menuId, button] {
                          for (int command : dropDownCommands(menuId(), button))
                              if (table.state(command).enabled)
                                  return true;
                          return false;
                      }));
        }
}

}  // namespace gui
