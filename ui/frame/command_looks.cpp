/*
 * Holds one table that ties command numbers to a picture and a help line, and answers lookups in
 * it by number. Three small builders make its entries, one for each kind of picture source, and
 * the table is built at the first call that needs it. The lookups for picture, help and fellow
 * numbers go through findCommandLook, and each turns a missing entry into a neutral value, so
 * their callers need no null test. Nothing changes the table once it is built.
 */
#include "ui/frame/command_looks.h"

#include <algorithm>

namespace gui {

namespace {

// iconName is an icon theme's name, not a path. The source is stored with it, so a theme picture
// never equals a drawing of the same name. Both texts become std::string, so neither may be null.
CommandLook desktop(std::vector<int> ids, const char* iconName, const char* help)
{
    // The braces fill CommandLook by position: ids, picture, help. A field inserted between these
    // in the struct has to be added here and in the two builders below. ids came by value, so the
    // move hands over its buffer instead of copying the numbers.
    return {std::move(ids), CommandPicture::theme(iconName), help};
}

// fileName is the bare name, without folder or extension: drawingPath turns "ruler" into
// images/icons/ruler.svg, and an extension written here would end up doubled. Nothing here looks
// whether the file exists, so a misspelt name enters the table unnoticed.
CommandLook drawn(std::vector<int> ids, const char* fileName, const char* help)
{
    return {std::move(ids), CommandPicture::drawing(fileName), help};
}

// The empty braces make a picture with Source::None and no name, which is what empty() tests for.
// Such a command still needs its entry, because its help line is looked up there.
CommandLook unpictured(std::vector<int> ids, const char* help) { return {std::move(ids), {}, help}; }

}  // namespace

// Hands out the table itself, not a copy. A number should stand in one entry only: findCommandLook
// stops at the first hit, so a later entry with the same number would not be found through it.
// Apart from that, the order of the entries and their grouping mean nothing to the lookups.
const std::vector<CommandLook>& commandLooks()
{
    // A function-local static is built once, at the first call, even when several threads make
    // that call together, so code that runs during start-up gets a full table too. Being const,
    // the vector never moves its entries, which lets findCommandLook give out plain pointers. An
    // entry such as {2277, 2918} gives both numbers one picture and one help line; a further
    // number for the same action belongs in that list, not in a new entry.
    static const std::vector<CommandLook> looks{
        // File and project.
        desktop({2148, 2468}, "document-new", "Создать новый проект"),
        drawn({2282, 2469}, "project-open", "Открыть проект из файла"),
        desktop({2462, 2471}, "document-save", "Сохранить проект"),
        desktop({2283}, "document-save-as", "Сохранить проект в файл под другим именем"),
        drawn({2860}, "material-norms-export", "Записать нормы материалов в файл"),
        desktop({57665}, "application-exit", "Выйти из программы"),
        drawn({2659, 2896}, "project-properties", "Свойства проекта"),
        drawn({2898, 2897}, "profile-library", "Библиотека профилей бревен и брусьев"),
        drawn({2452, 2963}, "reports-create", "Создать отчёты по модели дома"),
        drawn({3009}, "cutting-optimisation", "Оптимизация раскроя бревен: карты раскроя"),
        drawn({3026}, "machine-export", "Выгрузка задания на станок"),
        drawn({2979}, "views-3d-create", "Создать 3D виды для отчётов"),
        desktop({57664}, "help-about", "Сведения о программе"),
        drawn({3032}, "remote-support", "Удаленное подключение службы поддержки"),
        unpictured({59392}, "Показать или скрыть панель инструментов"),
        unpictured({59393}, "Показать или скрыть строку статуса"),

        // Editor selection.
        drawn({2002}, "editor-foundation", "Редактировать фундамент"),
        drawn({2039}, "editor-log-frame", "Редактировать сруб: план этажа"),
        drawn({2367}, "editor-wall", "Редактировать выделенную стену: порядовка"),
        drawn({2238}, "editor-slab", "Редактировать перекрытие"),
        drawn({2670}, "editor-roof", "Редактировать крышу"),
        drawn({4097}, "view-3d", "Просмотр модели в 3D"),
        drawn({2355, 2422}, "reports-manager", "Показать или скрыть менеджер отчетов"),

        // Editing.
        desktop({2277, 2918}, "edit-undo", "Отменить последнее действие"),
        desktop({2278, 2919}, "edit-redo", "Вернуть последнее отменённое действие"),
        drawn({2246, 2912}, "select", "Выделить элементы"),
        desktop({3010, 2899}, "edit-copy", "Копировать выделенные элементы"),
        drawn({3011, 2900}, "element-edit", "Редактировать параметры выделенных элементов"),
        drawn({3012, 2911}, "mark", "Маркировка выделенных элементов"),
        drawn({2135, 2913}, "move", "Переместить выделенные элементы"),
        drawn({3013, 2914}, "rotate", "Повернуть выделенные элементы"),
        drawn({3014, 2915}, "mirror", "Отразить выделенные элементы"),
        desktop({2138, 2916}, "edit-delete", "Удалить выделенные элементы"),
        drawn({2402, 2917}, "ruler", "Линейка: измерить расстояние между точками"),
        unpictured({2081}, "Притягивать точки к сетке"),
        unpictured({2213}, "Притягивать точки к геометрии модели"),
        drawn({2537}, "snap-line-add", "Добавить линию притяжки"),
        drawn({2567}, "snap-line-delete", "Удалить линию притяжки"),
        unpictured({2362}, "Показывать сетку"),
        drawn({2067}, "grid-step", "Задать шаг сетки"),
        drawn({2373}, "anchor-reset", "Переместить якорь в начало координат"),

        // Foundation.
        drawn({2003, 2922}, "band", "Добавить ленту фундамента"),
        drawn({2016, 2923}, "band-box", "Добавить прямоугольник из лент по двум углам"),
        drawn({2286, 2924}, "band-sequence", "Добавить последовательность лент"),
        drawn({2554, 2740}, "plate-box", "Добавить прямоугольную плиту по двум углам"),
        drawn({2555, 2741}, "plate-outline", "Добавить плиту произвольной формы"),
        drawn({2999, 3000}, "foundation-pillar", "Добавить столб фундамента"),
        drawn({2795, 2920}, "embedded-board", "Добавить закладную доску"),
        drawn({2665, 2921}, "embedded-boards-place", "Расставить закладную доску по всем лентам"),
        drawn({2696, 2951}, "embedded-boards-delete", "Удалить все закладные доски"),
        drawn({2006}, "foundation-params", "Параметры фундамента"),
        drawn({2551}, "band-ledges", "Изменить выступы ленты фундамента"),

        // Floor plan.
        drawn({2907, 2901}, "wall", "Добавить стену"),
        drawn({2909, 2902}, "wall-box", "Добавить коробку стен по двум углам"),
        drawn({2910, 2903}, "wall-sequence", "Добавить последовательность стен"),
        drawn({2671, 2739}, "column-plan", "Добавить столб"),
        drawn({2125, 2904}, "stairs", "Добавить лестницу"),
        drawn({2996}, "opening-plan", "Проём: добавить проём или повернуть дверь"),
        drawn({2245}, "opening-add", "Добавить проём в стену"),
        drawn({2467}, "door-turn", "Повернуть выделенные двери"),
        drawn({2906}, "half-log", "Полубревно: инвертировать нижнее или верхнее полубревно"),
        drawn({2398}, "half-log-invert", "Инвертировать полубревно выделенной стены"),
        drawn({2669}, "half-log-invert-upper", "Инвертировать верхнее полубревно выделенной стены"),
        drawn({2399}, "half-log-invert-all", "Инвертировать полубревно у всех стен"),
        drawn({2369}, "wall-delete", "Удалить выделенную стену"),
        drawn({2351}, "notches-recompute", "Пересчитать чаши всех стен"),
        drawn({2268}, "wall-profile", "Редактировать профиль бруса выделенных стен"),
        drawn({2237}, "level-set", "Задать уровень"),
        drawn({2333}, "opening-wall-axes", "Добавить проём в системе координат стены"),

        // Wall.
        drawn({2928}, "opening-wall", "Добавить проём: вручную, по прямоугольному или произвольному контуру"),
        drawn({2949}, "opening-by-params", "Добавить проём, задав его параметры вручную"),
        drawn({2384}, "opening-by-box", "Добавить проём по прямоугольному контуру"),
        drawn({2385}, "opening-by-outline", "Добавить проём по произвольному контуру"),
        drawn({2853, 2925}, "column-wall", "Добавить столб в стену"),
        drawn({3030}, "notch-cut", "Добавить разрез в чаше"),
        drawn({2929}, "trim", "Подрезка бревен: по контуру, по произвольному контуру, под крышу"),
        drawn({2388}, "trim-by-opening", "Подрезать бревна по контуру выделенных проёмов"),
        drawn({2667}, "trim-by-outline", "Подрезать бревна по произвольному контуру"),
        drawn({2857}, "trim-under-roof", "Подрезать бревна стены под крышу"),
        drawn({2927}, "rows", "Ряд стены: заполнить, очистить, скопировать или удалить"),
        drawn({2733}, "row-fill", "Заполнить выделенные ряды бревнами"),
        drawn({2734}, "row-clear", "Очистить выделенные ряды от бревен"),
        drawn({2735}, "row-copy", "Скопировать выделенные ряды"),
        drawn({2736}, "row-delete", "Удалить выделенные ряды"),
        drawn({2410, 2930}, "cutout-fill", "Заполнить проём или вырез бревнами"),
        drawn({2926}, "logs-join", "Объединить выделенные бревна"),
        drawn({2661}, "log-ends", "Изменить параметры торцов выделенных бревен"),
        drawn({3028}, "dowel-delete", "Удалить нагель"),
        drawn({3034, 3035}, "logs-split", "Автоматическое деление длинных бревен стены"),
        drawn({2390}, "opening-params", "Изменить параметры выделенного проёма"),

        // Slab.
        drawn({2409, 2934}, "slab-add", "Добавить перекрытие"),
        drawn({2428, 2939}, "slab-previous", "Предыдущее перекрытие"),
        drawn({2429, 2940}, "slab-next", "Следующее перекрытие"),
        drawn({2432, 2943}, "slab-delete", "Удалить перекрытие"),
        drawn({2240, 2935}, "joist", "Добавить балку перекрытия"),
        drawn({2436, 2936}, "joists-box", "Добавить балки по прямоугольному контуру"),
        drawn({2557, 2931}, "joists-outline", "Добавить балки по произвольному контуру"),
        drawn({2459, 2938}, "floor-box", "Добавить напольное покрытие прямоугольной формы"),
        drawn({2460, 2937}, "floor-outline", "Добавить напольное покрытие произвольной формы"),
        drawn({2933}, "level", "Изменить уровень перекрытия, балок или пола"),
        drawn({2950}, "slab-level", "Изменить уровень перекрытия"),
        drawn({2694}, "joists-level", "Изменить уровень выделенных балок"),
        drawn({2722}, "floor-level", "Изменить уровень выбранного пола"),

        // Roof.
        drawn({2677, 2772}, "roof-add", "Добавить крышу"),
        drawn({2681, 2769}, "roof-previous", "Предыдущая крыша"),
        drawn({2682, 2770}, "roof-next", "Следующая крыша"),
        drawn({2798, 2944}, "roof-delete", "Удалить крышу"),
        drawn({2768}, "roof-contour", "Добавить ребра крыши: вручную, по шаблону или автоматически"),
        drawn({2793}, "roof-contour-by-hand", "Добавить ребра крыши вручную"),
        drawn({2796}, "roof-contour-template", "Добавить ребра крыши по шаблону"),
        drawn({2763}, "roof-contour-automatic", "Добавить ребра крыши автоматически по стенам"),
        drawn({2802, 2947}, "overhang", "Добавить выпуск крыши"),
        drawn({2777}, "rafters", "Расставить стропила: перпендикулярно ребру, из одной точки или радиально"),
        drawn({2830}, "rafters-perpendicular", "Расставить стропила перпендикулярно ребру"),
        drawn({2813}, "rafters-one-point", "Расставить стропила из одной точки"),
        drawn({2820}, "rafters-radial", "Расставить стропила радиально"),
        drawn({2775, 2946}, "valley-beams", "Расставить ендовые балки"),
        drawn({2776, 2945}, "ridge-beams", "Расставить коньки"),
        drawn({2684, 2771}, "surface-angle", "Задать угол поверхности крыши"),
        drawn({2785, 2786}, "roof-height", "Изменить высоту крыши"),
        drawn({2833}, "bar-ends", "Изменить торцы брусков крыши"),
        drawn({2828, 2829}, "roof-frame", "Скрыть или показать каркас крыши"),

        // Report sheets.
        desktop({2371, 2966}, "document-page-setup", "Подготовить отчет к печати"),
        drawn({2484}, "drawing-back", "Вернуться к чертежу"),
        drawn({2447, 2953}, "dimension", "Прямолинейный размер по двум точкам"),
        drawn({2448, 2964}, "dimension-slanted", "Наклонный размер по двум точкам"),
        drawn({2387, 2957}, "dimension-chain", "Прямолинейный размер по N точкам"),
        drawn({2569, 2959}, "dimension-perpendicular", "Размер перпендикулярно к линии"),
        drawn({2559, 2958}, "dimension-angle", "Угловой размер"),
        drawn({2404, 2965}, "text-add", "Добавить текст"),
        drawn({2465, 2960}, "area-box", "Площадь по прямоугольной форме"),
        drawn({2466, 2961}, "area-outline", "Площадь по произвольной форме"),
        drawn({2407}, "text-edit", "Изменить выделенный текст"),
        drawn({2392}, "dimension-heights", "Изменить высоту размерных линий"),
        drawn({2738}, "text-move", "Изменить положение текста"),

        // 3D view.
        drawn({2879}, "model-objects", "Показать или скрыть объекты модели"),
        unpictured({2761}, "Показать или скрыть окружающую среду"),
        unpictured({2749}, "Показать или скрыть фундамент"),
        unpictured({2756}, "Показать или скрыть закладную доску"),
        unpictured({2750}, "Показать или скрыть стены"),
        unpictured({2751}, "Показать или скрыть столбы"),
        unpictured({2752}, "Показать или скрыть окна и двери"),
        unpictured({2753}, "Показать или скрыть балки перекрытий"),
        unpictured({2754}, "Показать или скрыть напольные покрытия"),
        unpictured({2892}, "Показать или скрыть лестницы"),
        unpictured({2782}, "Показать или скрыть крышу"),
        unpictured({2783}, "Показать или скрыть стропильные конструкции"),
        drawn({2758}, "show-all", "Показать все объекты модели"),
        drawn({2987}, "camera-mode", "Режим камеры и стандартные виды"),
        drawn({2983}, "camera-free", "Камера: свободное перемещение"),
        drawn({2984}, "camera-orbit", "Камера: облёт модели дома"),
        drawn({3020}, "view-front", "Вид спереди"),
        drawn({3021}, "view-left", "Вид слева"),
        drawn({3022}, "view-back", "Вид сзади"),
        drawn({3023}, "view-right", "Вид справа"),
        drawn({3024}, "view-top", "Вид сверху"),
        drawn({2990, 2997}, "view-add", "Добавить 3D вид"),
        unpictured({2991}, "Показать или удалить сохранённый 3D вид"),
        drawn({2868, 2962}, "view-save-jpg", "Сохранить вид в файл JPG"),
        drawn({2866, 2986}, "model-save-obj", "Сохранить модель в файл OBJ"),
        drawn({2894}, "foundation-texture", "Текстура фундамента"),
        drawn({2880}, "wall-colour", "Цвет стен"),
        drawn({2895}, "floor-texture", "Текстура напольного покрытия"),
        drawn({2881}, "opening-colour", "Цвет проёмов"),
        drawn({2882}, "stairs-colour", "Цвет лестниц"),
        drawn({2893}, "roof-texture", "Текстура крыши"),
        drawn({2977}, "surroundings", "Окружающая среда"),
    };
    return looks;
}

// A plain scan from the top, so a miss costs a walk through the whole table. Any number of an
// entry leads to the same pointer: 2148 and 2468 both give the first entry. 2074 stands in no
// entry and gives null, which a direct caller has to test for.
const CommandLook* findCommandLook(int command)
{
    const auto& looks = commandLooks();
    // The outer search walks the entries, the inner one the numbers of one entry, so the place of
    // a number in its list does not matter: 2422 is found as the second number of {2355, 2422}.
    const auto found = std::find_if(looks.begin(), looks.end(), [command](const CommandLook& look) {
        return std::find(look.ids.begin(), look.ids.end(), command) != look.ids.end();
    });
    // end() must not be dereferenced, so a miss becomes null first. &*found turns the iterator
    // into the address of the entry inside the static table; the caller does not own it and must
    // not delete it.
    return found == looks.end() ? nullptr : &*found;
}

// An empty picture has two causes that look the same here: the number is unknown, as 2074 is, or
// its entry was made without a picture, as that of 2081 was. Where the difference matters,
// findCommandLook tells them apart, with null for the first and an entry for the second.
CommandPicture commandPicture(int command)
{
    const CommandLook* look = findCommandLook(command);
    return look ? look->picture : CommandPicture{};
}

// Every entry carries a help text, so an empty result means that the table does not know the
// number, unlike an empty picture. 2278 and 2919 share an entry and so give the same line.
std::string commandHelp(int command)
{
    const CommandLook* look = findCommandLook(command);
    return look ? look->help : std::string();
}

// The result always holds the number asked for: a known entry was found because it lists that
// number, and an unknown one comes back alone. It is therefore never empty and can be looped over
// without a special case. The numbers keep the order of the table, so the one asked for need not
// come first: 2918 gives {2277, 2918}.
std::vector<int> sameCommandIds(int command)
{
    const CommandLook* look = findCommandLook(command);
    // The braces make a list with one element, the command itself; round brackets would make that
    // many zeros instead, 2074 of them for command 2074. The known branch copies the entry's list,
    // so a caller may change the result without touching the table.
    return look ? look->ids : std::vector<int>{command};
}

}  // namespace gui
