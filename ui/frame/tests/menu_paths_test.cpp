/*
 * Exercises menu items added by backslash-separated paths, against menus and windows held in
 * memory. The tests hang a manager on a window, add items by path, then read the menu entries back
 * or dispatch the returned ids. An id of 0 reports that nothing was added. Dispatching is static,
 * so an id is looked up without naming a manager. Windows outlive their managers here except in
 * the last test, which detaches the manager after its window is gone.
 */
#include "ui/frame/menu_paths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using gui::MenuLevel;
using gui::MenuPathManager;

// A menu held in memory, as a toolkit's menu would be.
class MemoryMenu : public MenuLevel {
public:
    // A command has an id and a null popup; a submenu has id 0 and owns its popup.
    struct Entry {
        std::string text;
        int id = 0;
        std::unique_ptr<MemoryMenu> popup;
    };

    MemoryMenu& item(const std::string& text, int id) {
        entries.push_back({text, id, nullptr});
        return *this;
    }
    // Returns the new submenu, not this menu, so that calls can go on inside it. The reference
    // stays valid when entries grows, since the popup lives on the heap and only its pointer
    // moves.
    MemoryMenu& sub(const std::string& text) {
        entries.push_back({text, 0, std::make_unique<MemoryMenu>()});
        return *entries.back().popup;
    }

    int count() const override { return static_cast<int>(entries.size()); }
    std::string text(int position) const override { return entries.at(position).text; }
    int commandId(int position) const override { return entries.at(position).id; }
    MenuLevel* popup(int position) override { return entries.at(position).popup.get(); }
    // A position equal to count() appends; a larger one is outside what the iterator arithmetic
    // allows.
    void insertItem(int position, const std::string& text, int id) override {
        entries.insert(entries.begin() + position, Entry{text, id, nullptr});
    }
    // The popup is read through the iterator that insert returns, because the insertion may have
    // reallocated entries.
    MenuLevel* insertPopup(int position, const std::string& text) override {
        auto it = entries.insert(entries.begin() + position, Entry{text, 0, std::make_unique<MemoryMenu>()});
        return it->popup.get();
    }
    void remove(int position) override { entries.erase(entries.begin() + position); }
    const void* identity() const override { return this; }

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const Entry& entry : entries)
            result.push_back(entry.text);
        return result;
    }

    std::vector<Entry> entries;
};

class MemoryWindow : public gui::MenuWindow {
public:
    MenuLevel* menuBar() override { return bar.get(); }
    // Replacing the bar destroys its whole tree, so level pointers taken earlier are dead
    // afterwards.
    MenuLevel* createMenuBar() override {
        bar = std::make_unique<MemoryMenu>();
        return bar.get();
    }
    void redrawMenuBar() override { ++redraws; }

    std::unique_ptr<MemoryMenu> bar = std::make_unique<MemoryMenu>();
    int redraws = 0;
};

class MenuPathsTest : public testing::Test {
protected:
    // The tests rely on these positions: Файл is 0 and Вид is 1 on the bar, and Экспорт is 2 in
    // its popup, after the separator.
    void SetUp() override {
        MemoryMenu& file = window.bar->sub("&Файл");
        file.item("Новый проект\tCtrl+N", 2148);
        file.item("", 0);  // separator
        file.item("Экспорт", 2860);
        window.bar->sub("&Вид").item("&Строка статуса", 59393);
    }
    MemoryMenu& fileMenu() { return *window.bar->entries[0].popup; }

    MemoryWindow window;
};

TEST_F(MenuPathsTest, IdsStartAt64171ForEveryNewManager) {
    {
        MenuPathManager manager(&window);
        EXPECT_EQ(64171, manager.addLast("Файл\\Первый"));
        // Ids follow the order of the calls, not the place in the menu: the item put first gets
        // the later id.
        EXPECT_EQ(64172, manager.addFirst("Файл\\Второй"));
    }
    MenuPathManager again(&window);
    EXPECT_EQ(64171, again.addLast("Файл\\Третий"));
}

TEST_F(MenuPathsTest, LevelsMatchWithoutTheirAmpersandsOnlyExactly) {
    MenuPathManager manager(&window);
    EXPECT_EQ(0, MenuPathManager::findItem(*window.bar, "Файл"));
    EXPECT_EQ(1, MenuPathManager::findItem(*window.bar, "Вид"));
    EXPECT_EQ(-1, MenuPathManager::findItem(*window.bar, "файл"));
    // The bar has no level Правка, and a missing level makes the call fail with 0.
    EXPECT_EQ(0, manager.addLast("Правка\\Нет такого"));
    EXPECT_EQ(0, manager.addLast(""));
    EXPECT_NE(0, manager.addFirst("Вид\\Первый"));
    EXPECT_EQ("Первый", window.bar->entries[1].popup->entries[0].text);
}

TEST_F(MenuPathsTest, ItemWithoutPopupBecomesOneAndGoesWithTheItems) {
    MenuPathManager manager(&window);
    const int id = manager.addLast("Файл\\Экспорт\\DXF");
    ASSERT_NE(0, id);
    // Taken after addLast, since an insertion may move the entries, and not used once removeItems
    // has erased the item.
    MemoryMenu::Entry& exportEntry = fileMenu().entries[2];
    EXPECT_EQ("Экспорт", exportEntry.text);
    ASSERT_NE(nullptr, exportEntry.popup);
    EXPECT_EQ((std::vector<std::string>{"DXF"}), exportEntry.popup->texts());

    manager.removeItems();
    EXPECT_EQ((std::vector<std::string>{"Новый проект\tCtrl+N", ""}), fileMenu().texts());
    EXPECT_EQ(2, window.bar->count());
}

TEST_F(MenuPathsTest, ChosenItemRunsItsActionOrCommandOthersPassThrough) {
    struct Counting : gui::IMenuCmd {
        explicit Counting(int& runs) : runs(runs) {}
        void execute() override { ++runs; }
        int& runs;
    };
    // Both counters are declared before the manager, so they outlive the action and the command
    // that refer to them.
    int actionRuns = 0;
    int commandRuns = 0;
    MenuPathManager manager(&window);
    const int withAction = manager.addLast("Файл\\A", [&] { ++actionRuns; });
    const int withCommand = manager.addLast("Файл\\B", std::make_unique<Counting>(commandRuns));
    EXPECT_TRUE(MenuPathManager::dispatchCommand(withAction));
    EXPECT_TRUE(MenuPathManager::dispatchCommand(withCommand));
    // 2148 is the window's own item, so it is reported as not handled.
    EXPECT_FALSE(MenuPathManager::dispatchCommand(2148));
    EXPECT_EQ(1, actionRuns);
    EXPECT_EQ(1, commandRuns);

    EXPECT_TRUE(manager.removeItem("Файл\\A"));
    EXPECT_FALSE(manager.removeItem("Файл\\A"));
}

TEST_F(MenuPathsTest, AttachingElsewhereTakesTheItemsOffTheOldWindow) {
    MemoryWindow other;
    MenuPathManager manager;
    EXPECT_EQ(0, manager.addLast("Файл\\A"));  // no window yet
    manager.attach(&window);
    ASSERT_NE(0, manager.addLast("Файл\\A"));
    manager.attach(&other);
    // Just the three entries from SetUp remain.
    EXPECT_EQ(3, fileMenu().count());
    EXPECT_EQ(&other, manager.window());
}

}  // namespace

namespace {

TEST(MenuPathsDetach, ForgetsAGoneWindowWithoutTouchingIt) {
    int actionRuns = 0;
    int id = 0;
    {
        auto window = std::make_unique<MemoryWindow>();
        window->bar->sub("Файл");
        MenuPathManager manager(window.get());
        id = manager.addLast("Файл\\A", [&] { ++actionRuns; });
        // From here until detach() the manager holds a pointer to a destroyed window, so detach()
        // must drop it without following it.
        window.reset();
        manager.detach();
        EXPECT_EQ(nullptr, manager.window());
        EXPECT_FALSE(MenuPathManager::dispatchCommand(id));
    }
    EXPECT_EQ(0, actionRuns);
}

}  // namespace
