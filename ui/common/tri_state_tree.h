#pragma once
// The tri-state check tree: every item has a check box that is unchecked,
// checked or partly checked. Checking a branch checks everything below it;
// every parent shows whether all, some or none of its children are checked.
// This model holds the items and makes every decision; the toolkit's
// three-state tree only shows the states and reports clicks.
#include <cstdint>
#include <string>
#include <vector>

namespace gui {

class TriStateTree {
public:
    enum State { kUnchecked = 1, kChecked = 2, kPartial = 3 };
    using Item = int;
    static constexpr Item kNone = -1;

    // Appends an unchecked item as the last child of parent (kNone: a root
    // item). The parents keep the state they had.
    Item insertItem(const std::string& text, Item parent = kNone, std::uintptr_t data = 0);
    // Removes the item with everything below it; its former parent is then
    // updated from the children that remain, or, when none remains, its
    // parents are.
    void deleteItem(Item item);
    void clear();

    // The program sets a state: everything below takes it, then the parents
    // are updated.
    void setState(Item item, State state);
    // A click on the item's box: unchecked and partly checked become checked
    // (partly checked with Ctrl held: unchecked), checked becomes unchecked;
    // everything below follows, then the parents are updated.
    void click(Item item, bool ctrlDown);

    bool exists(Item item) const;
    State state(Item item) const;
    Item parent(Item item) const;
    const std::vector<Item>& children(Item item) const;
    const std::vector<Item>& roots() const { return roots_; }
    const std::string& text(Item item) const;
    void setText(Item item, const std::string& text);
    std::uintptr_t data(Item item) const;
    // Every item in tree order (roots in order, each followed by its branch).
    std::vector<Item> items() const;

    // Items whose state changed since the last call, so a view repaints only
    // those.
    std::vector<Item> takeChanged();

private:
    struct Node {
        std::string text;
        std::uintptr_t data = 0;
        State state = kUnchecked;
        Item parent = kNone;
        std::vector<Item> children;
        bool alive = true;
    };

    void assign(Item item, State state);
    void setBranch(Item item, State state);
    void updateParentsOf(Item item);
    void updateFromChildren(Item item);
    void collect(Item item, std::vector<Item>& out) const;

    std::vector<Node> nodes_;
    std::vector<Item> roots_;
    std::vector<Item> changed_;
};

}  // namespace gui
