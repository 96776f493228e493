/*
 * Holds the fixed tables behind the main frame's toolbars and the lookups on them. Command numbers
 * tie the tables together: a number listed in a layout is the key for its tooltip and for the
 * drop-down test. The layout and tooltip tables are local statics, built on first use and constant
 * afterwards, so references and pointers into the layouts stay valid while the program runs.
 */
#include "ui/main_frame_toolbars.h"

#include <algorithm>
#include <map>

#include "ui/main_frame_ids.h"

namespace gui {

const std::vector<ToolbarLayout>& toolbarLayouts()
{
    // Each entry gives the toolbar's id, its commands in order, its picture number and a flag that
    // is set for kToolbarSelector alone. The 0 entries among the commands match no tooltip and no
    // drop-down case.
    static const std::vector<ToolbarLayout> layouts{
        {kToolbarFile, {2468, 2469, 2471, 0, 2896, 2897, 2963}, 408, false},
        {kToolbarSelector, {2002, 2039, 2367, 2238, 2670, 4097, 2422}, 410, true},
        {kToolbarMain, {2912, 0, 2899, 2900, 2913, 2911, 2914, 2915, 0, 2916, 0, 2917, 0, 2918, 2919}, 406, false},
        {kToolbarBasement, {2922, 2923, 2924, 0, 2740, 2741, 3000, 0, 2920, 2921, 2951}, 407, false},
        {kToolbarSlab, {2934, 2939, 2940, 2943, 0, 2935, 2936, 2931, 0, 2938, 2937, 0, 2933}, 409, false},
        {kToolbarPlan, {2901, 2902, 2903, 0, 2739, 2904, 2996, 0, 2906}, 405, false},
        {kToolbarWall, {2928, 2925, 2929, 2930, 2926, 2927, 3035}, 411, false},
        {kToolbarRoof, {2772, 2769, 2770, 2944, 0, 2768, 2947, 2771, 2829, 0, 2777, 2946, 2945, 0, 2786}, 413, false},
        {kToolbarReport, {2953, 2964, 2957, 2958, 2959, 0, 2965, 2960, 2961, 0, 2966, 2484}, 412, false},
        {kToolbar3D, {2879, 0, 2894, 2880, 2895, 2881, 2882, 2893, 2977, 0, 2987, 0, 2962, 2986, 2997}, 414, false},
    };
    return layouts;
}

const ToolbarLayout* findToolbar(int id)
{
    // Must stay a reference: the returned pointer points into the static table, and a local copy
    // would leave it dangling. An unknown id gives null, so callers have to check.
    const auto& layouts = toolbarLayouts();
    auto it = std::find_if(layouts.begin(), layouts.end(), [id](const ToolbarLayout& t) { return t.id == id; });
    return it == layouts.end() ? nullptr : &*it;
}

std::string toolbarPicturePath(const ToolbarLayout& toolbar)
{
    // The picture number from the layout is the only variable part: 408 gives
    // images/toolbar/toolbar408.png.
    return "images/toolbar/toolbar" + std::to_string(toolbar.picture) + ".png";
}

std::string buttonTooltip(int command)
{
    // Keyed by command alone, so a command has the same text on whichever toolbar it appears.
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
        {2926, "Объединить бревна"}, {2927, "Заполнить ряд"}, {3035, "Деление длинных бревен"},
        {2922, "Добавить ленту"}, {2923, "Добавить прямоугольник из лент"},
        {2924, "Добавить последовательность лент"}, {2740, "Добавить прямоугольную плиту"},
        {2741, "Добавить плиту произвольной формы"}, {2920, "Добавить закладную доску"},
        {2921, "Раставить закладную доску"}, {2951, "Удалить закладную доску"},
    };
    const auto found = tooltips.find(command);
    // A command without an entry yields an empty string, not an error; 0 is one such case.
    return found == tooltips.end() ? std::string() : found->second;
}

bool isDropDownButton(int command)
{
    switch (command) {
    // The first two belong to the plan toolbar, the other three to the wall toolbar.
    case 2996: case 2906: case 2928: case 2929: case 2927: return true;
    // Both belong to the 3D toolbar.
    case 2879: case 2987: return true;
    default: return false;
    }
}

}  // namespace gui
