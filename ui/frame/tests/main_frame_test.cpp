/*
 * Pins the menu tables, the toolbar tables and the frame state to literal ids, texts and orders.
 * The table tests read menuBar, toolbarLayouts and buttonTooltip directly. The state tests build a
 * MainFrameState, create its toolbars, switch editors by kind and read back what is shown, pressed
 * and captioned. Small helpers flatten menus and the frame into plain vectors, so one comparison
 * covers a whole set. Toolbar calls do nothing until createToolbars has run, so a test that
 * expects them to work makes that call first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_frame_toolbars.h"
#include "ui/frame/menu_tables.h"

namespace {

using namespace gui;

// Keeps the bar's own order, so comparing the result checks the order of the active entries as
// well as which ones are active.
std::vector<std::string> activeEntryTexts(int menuId)
{
    std::vector<std::string> texts;
    for (const MenuEntry& e : menuBar(menuId))
        if (e.active)
            texts.push_back(e.text);
    return texts;
}

// Other tests reach entries by a fixed place counted from 0, such as 4 for the foundation, 6 for
// the wall and 7 for the slab. A bar that dropped or moved an entry would send those lookups to
// the wrong menu.
TEST(MenuBars, EveryBarCarriesTheSameTwelveEntries)
{
    const std::vector<std::string> expected{"&Файл",  "&Вид",     "&Правка", "Проект",  "Фундамент", "План этажа",
                                            "Порядовка стены", "Перекрытие", "Крыша", "3D модель", "Отчет", "Справка"};
    for (int id : menuBarIds()) {
        std::vector<std::string> texts;
        for (const MenuEntry& e : menuBar(id))
            texts.push_back(e.text);
        EXPECT_EQ(texts, expected) << id;
    }
    EXPECT_TRUE(menuBar(999).empty());
}

// Each bar enables the file, view, project and help entries plus the one for its own editor. The
// editing entry is active too, except on 235, which therefore has five active entries where 128
// has six.
TEST(MenuBars, ActiveEntriesFollowTheEditor)
{
    struct Case {
        int menu;
        std::vector<std::string> active;
    };
    const Case cases[] = {
        {128, {"&Файл", "&Вид", "&Правка", "Проект", "План этажа", "Справка"}},
        {232, {"&Файл", "&Вид", "&Правка", "Проект", "Порядовка стены", "Справка"}},
        {233, {"&Файл", "&Вид", "&Правка", "Проект", "Фундамент", "Справка"}},
        {234, {"&Файл", "&Вид", "&Правка", "Проект", "Перекрытие", "Справка"}},
        {235, {"&Файл", "&Вид", "Проект", "3D модель", "Справка"}},
        {236, {"&Файл", "&Вид", "&Правка", "Проект", "Отчет", "Справка"}},
        {237, {"&Файл", "&Вид", "&Правка", "Проект", "Крыша", "Справка"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(activeEntryTexts(c.menu), c.active) << c.menu;
}

TEST(MenuBars, PlanEntryStartsWithTheWallToolsAndHoldsItsTwoSubmenusAtSevenAndEight)
{
    // The bar is held in a local because plan refers into it; if menuBar returns by value, a
    // reference taken straight from the call would dangle.
    const std::vector<MenuEntry> planBar = menuBar(kMenuPlan);
    const std::vector<MenuItem>& plan = planBar[kPlanEntry].items;
    // Indexing with [] checks no bounds, so a short menu has to end the test here. Places 7 and 8
    // need at least nine items.
    ASSERT_GT(plan.size(), 8u);
    EXPECT_EQ(plan[0].text, "Добавить стену\tCtrl+L");
    EXPECT_EQ(plan[0].command, 2907);
    EXPECT_EQ(plan[1].text, "Добавить коробку стен\tCtrl+R");
    EXPECT_EQ(plan[2].text, "Добавить последовательность стен\tCtrl+B");
    EXPECT_EQ(plan[kPlanOpeningItem].text, "Проём");
    EXPECT_TRUE(plan[kPlanOpeningItem].isSubmenu());
    EXPECT_EQ(plan[kPlanHalfLogItem].text, "Полубревно");
    EXPECT_TRUE(plan[kPlanHalfLogItem].isSubmenu());

    const std::vector<MenuEntry> wallBar = menuBar(kMenuWall);
    const std::vector<MenuItem>& wall = wallBar[kWallEntry].items;
    EXPECT_EQ(wall[kWallOpeningItem].text, "Добавить проем");
    EXPECT_EQ(wall[kWallTrimItem].text, "Подрезка");
    EXPECT_EQ(wall[kWallRowItem].text, "Ряд стены");
}

TEST(MenuBars, MaterialNormsAreExportedFromThePlanMenuOnly)
{
    auto hasNorms = [](int menu) {
        const std::vector<int> commands = menuCommands(menu);
        return std::find(commands.begin(), commands.end(), 2860) != commands.end();
    };
    EXPECT_TRUE(hasNorms(kMenuPlan));
    EXPECT_FALSE(hasNorms(kMenuWall));
}

TEST(MenuBars, TheRoofBarsFoundationEntryCarriesTheBandLedges)
{
    // Counts instead of searching, so a duplicated item fails the roof check just as a missing one
    // does. Number and text have to match on the same item of the foundation entry, place 4.
    auto ledgesIn = [](int menu) {
        const std::vector<MenuItem> items = menuBar(menu).at(4).items;
        return std::count_if(items.begin(), items.end(), [](const MenuItem& i) {
            return i.command == 2551 && i.text == "Изменить выступы ленты фундамента";
        });
    };
    EXPECT_EQ(ledgesIn(kMenuRoof), 1);
    EXPECT_EQ(ledgesIn(kMenuBasement), 0);
    // The foundation toolbar's pillar button tells what it adds.
    EXPECT_EQ(buttonTooltip(3000), "Добавить столб");
}

TEST(Toolbars, TenInCreationOrder)
{
    std::vector<int> ids;
    for (const ToolbarLayout& t : toolbarLayouts())
        ids.push_back(t.id);
    // This is the order of the layout table. It differs from kAllToolbars, where 166 stands fourth
    // instead of sixth, so the two lists are not interchangeable.
    EXPECT_EQ(ids, (std::vector<int>{253, 162, 173, 163, 179, 166, 245, 354, 243, 378}));
    EXPECT_EQ(findToolbar(166)->buttons, (std::vector<int>{2901, 2902, 2903, 0, 2739, 2904, 2996, 0, 2906}));
    EXPECT_TRUE(findToolbar(162)->vertical);
    EXPECT_EQ(findToolbar(1), nullptr);
}

// shownToolbars asks about these ids and answers in this order. A toolbar added to the layouts but
// not here would go unseen by the tests that compare or count the shown ones.
const std::vector<int> kAllToolbars{253, 162, 173, 166, 163, 179, 245, 354, 243, 378};

std::vector<int> shownToolbars(const MainFrameState& frame)
{
    std::vector<int> shown;
    for (int id : kAllToolbars)
        if (frame.isShown(id))
            shown.push_back(id);
    return shown;
}

TEST(MainFrameState, PlainStartShowsThePlanSet)
{
    MainFrameState frame;
    frame.createToolbars();
    frame.setTitle("Без имени");
    EXPECT_EQ(frame.caption(), "Без имени — Tarvel");
    EXPECT_EQ(frame.menu(), 128);
    EXPECT_EQ(shownToolbars(frame), (std::vector<int>{253, 162, 173, 166}));
    EXPECT_TRUE(frame.isPressed(162, 2039));
    EXPECT_TRUE(frame.isPressed(173, 2912));
    // Toolbar 162 is shown but missing here: it is vertical and takes no place in the top row.
    EXPECT_EQ(frame.topRow(), (std::vector<int>{253, 173, 166}));
}

TEST(MainFrameState, EditorToolbarSetsByKind)
{
    struct Case {
        int kind;
        int toolbar;
        int selectorButton;
        bool mainShown;
    };
    const Case cases[] = {
        {0, 166, 2039, true}, {1, 245, 2367, true}, {2, 354, 2670, true}, {3, 378, 4097, false},
        {4, 179, 2238, true}, {5, 163, 2002, true}, {6, 243, 2422, true}, {7, 243, 2422, true},
    };
    // A fresh frame for each row keeps a result from being left over from the kind before.
    for (const Case& c : cases) {
        MainFrameState frame;
        frame.createToolbars();
        frame.setEditorToolBar(c.kind);
        EXPECT_EQ(frame.editorToolbar(), c.toolbar) << c.kind;
        EXPECT_TRUE(frame.isShown(c.toolbar)) << c.kind;
        EXPECT_EQ(frame.isShown(173), c.mainShown) << c.kind;
        EXPECT_TRUE(frame.isPressed(162, c.selectorButton)) << c.kind;
        // The count is made of 253, 162 and the editor's own toolbar, plus 173 where the kind
        // keeps it. It also proves that the starting editor toolbar went away: for kind 1, a 166
        // left up beside 245 would make five, not four.
        EXPECT_EQ(shownToolbars(frame).size(), c.mainShown ? 4u : 3u) << c.kind;
        // Holds for kind 3 as well, where 173 is hidden: hiding a toolbar does not release its
        // buttons.
        EXPECT_TRUE(frame.isPressed(173, 2912)) << c.kind;
    }
}

TEST(MainFrameState, ThreeDViewSitsNextToTheFileToolbarAndBackAgain)
{
    MainFrameState frame;
    frame.createToolbars();
    frame.setEditorToolBar(3);
    EXPECT_FALSE(frame.isShown(173));
    EXPECT_EQ(frame.topRow(), (std::vector<int>{253, 378}));
    EXPECT_FALSE(frame.isPressed(162, 2039));
    frame.setEditorToolBar(1);
    // Toolbar 173 returns to its place between 253 and the editor's toolbar, not to the end of the
    // row.
    EXPECT_EQ(frame.topRow(), (std::vector<int>{253, 173, 245}));
    EXPECT_FALSE(frame.isShown(378));
}

TEST(MainFrameState, UnknownKindKeepsTheEditorToolbarAndPressesNoSelectorButton)
{
    MainFrameState frame;
    frame.createToolbars();
    // Kind 8 lies just past the known kinds 0 to 7. The toolbar stays as it was, but the selector
    // button that createToolbars pressed is released, so 166 is shown while 2039 is up.
    frame.setEditorToolBar(8);
    EXPECT_EQ(frame.editorToolbar(), 166);
    EXPECT_TRUE(frame.isShown(166));
    EXPECT_FALSE(frame.isPressed(162, 2039));
}

TEST(MainFrameState, NothingChangesBeforeTheToolbarsExist)
{
    MainFrameState frame;
    int changes = 0;
    frame.onChanged = [&] { ++changes; };
    frame.setEditorToolBar(1);
    frame.uncheckMainToolBar();
    frame.uncheckEditorSelectorToolBar();
    frame.checkMainToolBarButton(2246);
    // With no toolbars there are no buttons to release, so the count is 0; on a created plan
    // toolbar it is 9.
    EXPECT_EQ(frame.uncheckEditorToolBarCount(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(frame.editorToolbar(), 166);
    EXPECT_TRUE(shownToolbars(frame).empty());
}

// Editors pass menu command numbers, which differ from the button ids: 2246 presses 2912, 2472
// presses 2917 and, on the plan toolbar, 2907 presses 2901.
TEST(MainFrameState, EditorsCheckButtonsByTheirMenuCommands)
{
    MainFrameState frame;
    frame.createToolbars();
    // createToolbars leaves 2912 pressed. Unless it is released first, the check after 2246 would
    // pass even if that call did nothing.
    frame.uncheckMainToolBar();
    EXPECT_FALSE(frame.isPressed(173, 2912));
    frame.checkMainToolBarButton(2246);
    EXPECT_TRUE(frame.isPressed(173, 2912));
    frame.checkMainToolBarButton(2472);
    EXPECT_TRUE(frame.isPressed(173, 2917));
    frame.checkEditorToolBarButton(2907);
    EXPECT_TRUE(frame.isPressed(166, 2901));
    // Nine is the length of the button list of 166, its two zeros included, not the number of
    // buttons that were down.
    EXPECT_EQ(frame.uncheckEditorToolBarCount(), 9);
    EXPECT_FALSE(frame.isPressed(166, 2901));
}

}  // namespace

namespace {

TEST(Toolbars, FileAnd3DButtonsCarryTheirTooltips)
{
    const std::pair<int, const char*> tips[] = {
        {2963, "Создать отчёты"},      {2879, "Объекты модели"},      {2987, "Режим камеры"},
        {2880, "Цвет стен"},           {2881, "Цвет проёмов"},        {2882, "Цвет лестниц"},
        {2893, "Текстура крыши"},      {2894, "Текстура фундамента"}, {2895, "Текстура напольного покрытия"},
        {2977, "Окружающая среда"},    {2962, "Сохранить вид в JPG"}, {2986, "Сохранить модель в OBJ"},
        {2997, "Добавить 3D вид"},
    };
    for (const auto& [command, tip] : tips)
        EXPECT_EQ(tip, gui::buttonTooltip(command)) << command;
}

TEST(Toolbars, EveryButtonTellsItsCommandOnHover)
{
    for (const gui::ToolbarLayout& t : gui::toolbarLayouts()) {
        for (int command : t.buttons) {
            // A zero marks a place in the row without a command, so there is no tooltip to ask
            // for.
            if (command != 0) {
                EXPECT_FALSE(gui::buttonTooltip(command).empty()) << "toolbar " << t.id << ", button " << command;
            }
        }
    }
}

}  // namespace

namespace {

// Every (sub)item of an entry as "submenu/text" beside its command.
void flatten(const std::vector<MenuItem>& items, const std::string& path,
             std::vector<std::pair<int, std::string>>& out)
{
    // A submenu gives no row of its own, just its title in the path of its items: "По
    // контуру\tCtrl+X" inside "Подрезка" becomes 2388 with "Подрезка/По контуру\tCtrl+X".
    // Separators are dropped, and an empty submenu leaves no trace.
    for (const MenuItem& i : items) {
        if (i.isSubmenu())
            flatten(i.items, path + i.text + "/", out);
        else if (!i.isSeparator())
            out.emplace_back(i.command, path + i.text);
    }
}

// Sorting by command, then text, discards the menu's order, so tests on this result check contents
// and need separate checks for places. Duplicates are kept and still show up.
std::vector<std::pair<int, std::string>> entryItems(int menu, int entry)
{
    std::vector<std::pair<int, std::string>> out;
    flatten(menuBar(menu).at(entry).items, "", out);
    std::sort(out.begin(), out.end());
    return out;
}

using Rows = std::vector<std::pair<int, std::string>>;

// Lets expected rows be written in any order, as long as the other side went through the same
// sort. The argument is a copy, so sorting it changes nothing for the caller.
Rows sorted(Rows rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST(MenuBars, WallFoundationAndSlabEntriesCarryTheirRowsTextsAndKeys)
{
    EXPECT_EQ(entryItems(kMenuWall, 6),
              sorted({{2949, "Добавить проем/Задать параметры вручную\tCtrl+E"},
                      {2384, "Добавить проем/По прямоугольному контуру\tCtrl+R"},
                      {2385, "Добавить проем/По произвольному контуру\tCtrl+B"},
                      {2853, "Добавить столб\tCtrl+I"},
                      {3030, "Добавить разрез в чаше"},
                      {2388, "Подрезка/По контуру\tCtrl+X"},
                      {2667, "Подрезка/По произвольному контуру\tCtrl+G"},
                      {2857, "Подрезка/Под крышу\tCtrl+T"},
                      {2733, "Ряд стены/Заполнить ряд"},
                      {2734, "Ряд стены/Очистить от бревен\tCtrl+L"},
                      {2735, "Ряд стены/Скопировать ряд\tCtrl+W"},
                      {2736, "Ряд стены/Удалить"},
                      {2410, "Заполнить вырез бревнами\tCtrl+F"},
                      {2661, "Изменить параметры торцов"},
                      {3028, "Удалить нагель"},
                      {3034, "Автоматическое деление бревен"},
                      {2390, "Изменить параметры проема"}}));
    EXPECT_EQ(entryItems(kMenuBasement, 4),
              sorted({{2003, "Добавить ленту\tCtrl+L"},
                      {2016, "Добавить прямоугольник из лент\tCtrl+R"},
                      {2286, "Добавить последовательность лент\tCtrl+B"},
                      {2554, "Добавить прямоугольную плиту\tCtrl+E"},
                      {2555, "Добавить плиту произвольной формы\tCtrl+I"},
                      {2999, "Добавить столб"},
                      {2795, "Добавить закладную доску\tCtrl+U"},
                      {2665, "Расставить закладную доску\tCtrl+A"},
                      {2696, "Удалить закладную доску\tCtrl+D"},
                      {2006, "Параметры фундамента..."}}));
    EXPECT_EQ(entryItems(kMenuSlab, 7),
              sorted({{2409, "Добавить перекрытие\tCtrl+A"},
                      {2428, "Предыдущее перекрытие\tCtrl+Left"},
                      {2429, "Следующее перекрытие\tCtrl+Right"},
                      {2432, "Удалить перекрытие\tCtrl+D"},
                      {2240, "Добавить балку перекрытия\tCtrl+L"},
                      {2436, "Балки по прямоугольной площади\tCtrl+R"},
                      {2557, "Балки по произвольной площади\tCtrl+B"},
                      {2459, "Пол прямоугольной формы\tCtrl+E"},
                      {2460, "Пол произвольной формы\tCtrl+I"},
                      {2950, "Изменить уровень/Изменить уровень перекрытия"},
                      {2694, "Изменить уровень/Изменить уровень выделенных балок"},
                      {2722, "Изменить уровень/Изменить уровень выбранного пола"}}));
    // The drop-down buttons open the submenus at these places.
    EXPECT_EQ(menuBar(kMenuWall)[6].items[0].text, "Добавить проем");
    EXPECT_EQ(menuBar(kMenuWall)[6].items[3].text, "Подрезка");
    EXPECT_EQ(menuBar(kMenuWall)[6].items[4].text, "Ряд стены");
    // Places also count entries that flatten leaves out. The slab rows above hold nine direct
    // commands, yet this submenu is at 12, so at least three places before it are such entries,
    // for instance separators.
    EXPECT_EQ(menuBar(kMenuSlab)[7].items[12].text, "Изменить уровень");
}

TEST(Toolbars, WallFoundationAndSlabButtonsAndTooltips)
{
    EXPECT_EQ(findToolbar(245)->buttons, (std::vector<int>{2928, 2925, 2929, 2930, 2926, 2927, 3035}));
    EXPECT_EQ(findToolbar(179)->buttons,
              (std::vector<int>{2934, 2939, 2940, 2943, 0, 2935, 2936, 2931, 0, 2938, 2937, 0, 2933}));
    EXPECT_EQ(findToolbar(163)->buttons, (std::vector<int>{2922, 2923, 2924, 0, 2740, 2741, 3000, 0, 2920, 2921, 2951}));
    const std::pair<int, const char*> tips[] = {
        {2928, "Добавить проём"}, {2925, "Добавить столб"}, {2929, "Подрезка"}, {2930, "Заполнить проем"},
        {2926, "Объединить бревна"}, {2927, "Ряд стены"}, {3035, "Деление длинных бревен"},
        {2934, "Добавить перекрытие"}, {2939, "Предыдущее перекрытие"}, {2940, "Следующее перекрытие"},
        {2943, "Удалить перекрытие"}, {2935, "Добавить балку перекрытия"},
        {2936, "Добавить балки по прямоугольному контуру"}, {2931, "Добавить балки по произвольному контуру"},
        {2938, "Добавить напольное покрытие прямоугольной формы"},
        {2937, "Добавить напольное покрытие произвольной формы"}, {2933, "Изменить уровень"},
        {2922, "Добавить ленту"}, {2923, "Добавить прямоугольник из лент"}, {2924, "Добавить последовательность лент"},
        {2740, "Добавить прямоугольную плиту"}, {2741, "Добавить плиту произвольной формы"},
        {3000, "Добавить столб"}, {2920, "Добавить закладную доску"}, {2921, "Расставить закладную доску"},
        {2951, "Удалить закладную доску"},
    };
    for (const auto& tip : tips)
        EXPECT_EQ(buttonTooltip(tip.first), tip.second) << tip.first;
    // These four buttons pair with the submenus checked by place in the test before: opening,
    // trimming and wall row on the wall bar, level on the slab bar.
    for (int dropDown : {2928, 2929, 2927, 2933})
        EXPECT_TRUE(isDropDownButton(dropDown)) << dropDown;
}

}  // namespace

// The name first, as desktop programs put it, with a mark while there are
// unsaved changes; a mark asked again unchanged tells nobody.
TEST(MainFrameState, CaptionNamesTheProjectAndMarksUnsavedChanges)
{
    MainFrameState frame;
    int told = 0;
    frame.onChanged = [&told] { ++told; };
    // The rows run on one frame, so each starts from the state the one before left: the third
    // changes the name while the mark is still set, and the fourth clears the mark under the same
    // name.
    const struct {
        const char* name;
        bool modified;
        const char* caption;
    } steps[] = {
        {"Без имени", false, "Без имени — Tarvel"},
        {"Без имени", true, "*Без имени — Tarvel"},
        {"дом.tvp", true, "*дом.tvp — Tarvel"},
        {"дом.tvp", false, "дом.tvp — Tarvel"},
    };
    for (const auto& step : steps) {
        frame.setTitle(step.name);
        frame.setModified(step.modified);
        EXPECT_EQ(step.caption, frame.caption());
    }
    // The last row left the mark cleared, so this call asks for the state already held. Counting
    // from here keeps the check independent of how often the steps themselves reported.
    const int before = told;
    frame.setModified(false);
    EXPECT_EQ(before, told);
}
