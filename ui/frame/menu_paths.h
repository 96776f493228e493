#pragma once
// Menu items added and removed at run time by a text path: the texts of the
// menu levels and of the item, separated by backslashes ("Файл\Экспорт\DXF").
// Each added item gets a fresh command id; choosing it runs its action. A
// level matches an item whose text, without its "&" marks, is the same.
// The main view has one manager, attached to the main frame in 2D mode.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gui {

// One menu (the menu bar or a popup) of the toolkit, as the manager walks it.
class MenuLevel {
public:
    virtual ~MenuLevel() = default;
    virtual int count() const = 0;
    virtual std::string text(int position) const = 0;
    // 0 for a separator and for a popup.
    virtual int commandId(int position) const = 0;
    // The popup at that position; null when the entry is not one.
    virtual MenuLevel* popup(int position) = 0;
    // position == count() appends.
    virtual void insertItem(int position, const std::string& text, int id) = 0;
    virtual MenuLevel* insertPopup(int position, const std::string& text) = 0;
    // A popup goes with everything in it.
    virtual void remove(int position) = 0;
    // The same for every view of the same toolkit menu.
    virtual const void* identity() const = 0;
};

// The window whose menu bar the manager changes.
class MenuWindow {
public:
    virtual ~MenuWindow() = default;
    // Null when the window has no menu bar.
    virtual MenuLevel* menuBar() = 0;
    virtual MenuLevel* createMenuBar() = 0;
    virtual void redrawMenuBar() = 0;
};

// The command object of an item.
class IMenuCmd {
public:
    virtual ~IMenuCmd() = default;
    virtual void execute() = 0;
};

class MenuPathManager {
public:
    using Action = std::function<void()>;

    // Every manager starts the ids anew: its first item gets 64171.
    explicit MenuPathManager(MenuWindow* window = nullptr);
    ~MenuPathManager();
    MenuPathManager(const MenuPathManager&) = delete;
    MenuPathManager& operator=(const MenuPathManager&) = delete;

    // A different window: the items leave the old one first.
    void attach(MenuWindow* window);
    MenuWindow* window() const { return window_; }
    // The window is gone: forgets it and the items without touching a menu.
    void detach();

    // The new command id; 0 when the path is empty or a level is missing.
    int addFirst(const std::string& path, Action action = {});
    int addFirst(const std::string& path, std::unique_ptr<IMenuCmd> command);
    int addLast(const std::string& path, Action action = {});
    int addLast(const std::string& path, std::unique_ptr<IMenuCmd> command);

    // Removes the item at the end of the path; false when it is not there.
    bool removeItem(const std::string& path);
    // Removes every item and popup this manager added.
    void removeItems();

    // The popup named by a path ending with a backslash; an item without a
    // popup at the last level becomes one (same text, same place). Null
    // when a level is missing.
    MenuLevel* getPopup(const std::string& path);

    // The position of the item with that text ("&" marks ignored), or -1.
    static int findItem(MenuLevel& menu, const std::string& text);

    // The frame offers every command here before handling it itself; true
    // when an item of some manager ran.
    static bool dispatchCommand(int id);

private:
    struct Record {
        int id = 0;
        const void* popup = nullptr;
        Action action;
        std::unique_ptr<IMenuCmd> command;
    };

    int add(const std::string& path, bool first, Action action, std::unique_ptr<IMenuCmd> command);
    bool run(int id);
    bool isOwnId(int id) const;
    bool isOwnPopup(const void* popup) const;
    void removeOwnEntries(MenuLevel& menu);

    MenuWindow* window_ = nullptr;
    std::vector<Record> records_;
};

}  // namespace gui
