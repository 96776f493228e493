/*
 * Adds and removes entries of a window's menu by text path and runs what is bound to them. Adding
 * finds the parent popup level by level, inserts the item under a fresh id and stores a record
 * that owns its action or command. dispatchCommand hands an id to the registered managers, and
 * each looks it up in its records. The same records tell removeItems which entries to take out
 * again. When the window dies first, detach must be called before that, as attach and the
 * destructor still reach into the old menu.
 */
#include "ui/frame/menu_paths.h"

#include <algorithm>
#include <utility>

namespace gui {

namespace {

constexpr int kFirstIdBefore = 64170;

// Shared by all managers, as the command ids they hand out are.
int lastId = kFirstIdBefore;

// The first constructor to ask for the list builds it, so managers with static lifetime can
// register in any order and the list outlives them.
std::vector<MenuPathManager*>& allManagers() {
    static std::vector<MenuPathManager*> managers;
    return managers;
}

std::string withoutMarks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// The text after the last backslash counts as a level even when it is empty: "A\B\" gives "A", "B"
// and "".
std::vector<std::string> levelsOf(const std::string& path) {
    std::vector<std::string> levels;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type slash = path.find('\\', start);
        if (slash == std::string::npos) {
            levels.push_back(path.substr(start));
            return levels;
        }
        levels.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
}

}  // namespace

MenuPathManager::MenuPathManager(MenuWindow* window) : window_(window) {
    lastId = kFirstIdBefore;
    allManagers().push_back(this);
}

MenuPathManager::~MenuPathManager() {
    removeItems();
    // Leaving the list keeps dispatchCommand from calling a destroyed manager.
    std::vector<MenuPathManager*>& managers = allManagers();
    managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
}

void MenuPathManager::attach(MenuWindow* window) {
    if (window == window_)
        return;
    removeItems();
    window_ = window;
}

void MenuPathManager::detach() {
    window_ = nullptr;
    records_.clear();
}

// Marks are stripped from the menu's text but not from the searched one, so a searched text with
// an "&" matches nothing. Of several equal texts the first wins.
int MenuPathManager::findItem(MenuLevel& menu, const std::string& text) {
    for (int position = 0; position < menu.count(); ++position) {
        if (withoutMarks(menu.text(position)) == text)
            return position;
    }
    return -1;
}

MenuLevel* MenuPathManager::getPopup(const std::string& path) {
    if (!window_ || path.empty() || path.back() != '\\')
        return nullptr;
    MenuLevel* menu = window_->menuBar();
    std::vector<std::string> levels = levelsOf(path);
    levels.pop_back();  // the empty text after the last backslash
    for (const std::string& level : levels) {
        if (!menu)
            return nullptr;
        const int position = findItem(*menu, level);
        if (position < 0)
            return nullptr;
        MenuLevel* next = menu->popup(position);
        if (!next) {
            // The text has to be read before remove takes the entry away; the popup then goes in
            // at the same position.
            const std::string text = menu->text(position);
            menu->remove(position);
            next = menu->insertPopup(position, text);
            if (!next)
                return nullptr;
            // This record keeps id 0 and knows the popup by its identity, so removeItems later
            // takes it out with everything in it.
            Record record;
            record.popup = next->identity();
            records_.push_back(std::move(record));
        }
        menu = next;
    }
    return menu;
}

int MenuPathManager::add(const std::string& path, bool first, Action action,
                         std::unique_ptr<IMenuCmd> command) {
    if (!window_ || path.empty())
        return 0;
    if (!window_->menuBar() && !window_->createMenuBar())
        return 0;
    // "Файл\Экспорт\DXF" splits into the parent path "Файл\Экспорт\" and the text "DXF". A path
    // without a backslash puts the item on the bar itself.
    const std::string::size_type slash = path.rfind('\\');
    MenuLevel* menu = slash == std::string::npos ? window_->menuBar() : getPopup(path.substr(0, slash + 1));
    if (!menu)
        return 0;
    const int id = ++lastId;
    const std::string text = slash == std::string::npos ? path : path.substr(slash + 1);
    menu->insertItem(first ? 0 : menu->count(), text, id);
    Record record;
    record.id = id;
    record.action = std::move(action);
    record.command = std::move(command);
    records_.push_back(std::move(record));
    window_->redrawMenuBar();
    return id;
}

int MenuPathManager::addFirst(const std::string& path, Action action) {
    return add(path, true, std::move(action), nullptr);
}

int MenuPathManager::addFirst(const std::string& path, std::unique_ptr<IMenuCmd> command) {
    return add(path, true, {}, std::move(command));
}

int MenuPathManager::addLast(const std::string& path, Action action) {
    return add(path, false, std::move(action), nullptr);
}

int MenuPathManager::addLast(const std::string& path, std::unique_ptr<IMenuCmd> command) {
    return add(path, false, {}, std::move(command));
}

bool MenuPathManager::removeItem(const std::string& path) {
    if (!window_ || path.empty())
        return false;
    const std::string::size_type slash = path.rfind('\\');
    MenuLevel* menu = slash == std::string::npos ? window_->menuBar() : getPopup(path.substr(0, slash + 1));
    if (!menu)
        return false;
    // The match is by text alone, so an item that this manager did not add can be removed too.
    const int position = findItem(*menu, slash == std::string::npos ? path : path.substr(slash + 1));
    if (position < 0)
        return false;
    menu->remove(position);
    window_->redrawMenuBar();
    return true;
}

// Popup records hold id 0, and separators in the menu report 0 as well; without the test for 0 the
// two would match.
bool MenuPathManager::isOwnId(int id) const {
    return id != 0 && std::any_of(records_.begin(), records_.end(),
                                  [id](const Record& record) { return record.id == id; });
}

bool MenuPathManager::isOwnPopup(const void* popup) const {
    return popup && std::any_of(records_.begin(), records_.end(),
                                [popup](const Record& record) { return record.popup == popup; });
}

// The position moves on only past entries that stay, because a removal slides the next entry into
// the same place. A popup the manager did not create is kept, but searched for own items inside.
void MenuPathManager::removeOwnEntries(MenuLevel& menu) {
    for (int position = 0; position < menu.count();) {
        MenuLevel* popup = menu.popup(position);
        if (popup) {
            if (isOwnPopup(popup->identity())) {
                menu.remove(position);
                continue;
            }
            removeOwnEntries(*popup);
        } else if (isOwnId(menu.commandId(position))) {
            menu.remove(position);
            continue;
        }
        ++position;
    }
}

void MenuPathManager::removeItems() {
    if (window_) {
        if (MenuLevel* bar = window_->menuBar())
            removeOwnEntries(*bar);
        window_->redrawMenuBar();
    }
    records_.clear();
}

bool MenuPathManager::run(int id) {
    for (Record& record : records_) {
        if (record.id != id || id == 0)
            continue;
        // An item with neither an action nor a command still counts as run.
        if (record.action)
            record.action();
        else if (record.command)
            record.command->execute();
        return true;
    }
    return false;
}

bool MenuPathManager::dispatchCommand(int id) {
    // A manager's action may add or remove managers: walk a copy.
    const std::vector<MenuPathManager*> managers = allManagers();
    bool ran = false;
    // The call to run stands before ran in the expression, so a manager that handled the id does
    // not keep later ones from getting it.
    for (MenuPathManager* manager : managers)
        ran = manager->run(id) || ran;
    return ran;
}

}  // namespace gui
