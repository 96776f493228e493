/*
 * Keeps a tree of three-state boxes in one vector, where an item is its index and links are
 * indices too. Setting a state covers the item's branch first and then recomputes its parents
 * upwards; changed boxes are noted until takeChanged hands them over. Deleted nodes stay in the
 * vector marked dead, so the other indices keep their meaning.
 */
#include "ui/common/tri_state_tree.h"

#include <algorithm>

namespace gui {

namespace {

// The getters return references, so what they give for a missing item must outlive the call.
const std::vector<TriStateTree::Item> kNoItems;
const std::string kNoText;

}  // namespace

TriStateTree::Item TriStateTree::insertItem(const std::string& text, Item parent, std::uintptr_t data) {
    const Item item = static_cast<Item>(nodes_.size());
    Node node;
    node.text = text;
    node.data = data;
    // A missing or deleted parent makes the item a root. Below, the stored parent is tested and
    // not the argument, which may be a dead index.
    node.parent = exists(parent) ? parent : kNone;
    nodes_.push_back(std::move(node));
    if (nodes_[item].parent == kNone)
        roots_.push_back(item);
    else
        nodes_[parent].children.push_back(item);
    return item;
}

void TriStateTree::deleteItem(Item item) {
    if (!exists(item))
        return;
    const Item former = nodes_[item].parent;
    std::vector<Item> branch;
    // The branch must be gathered before the loop clears the child lists, since collect walks
    // them.
    collect(item, branch);
    for (Item gone : branch) {
        nodes_[gone].alive = false;
        nodes_[gone].children.clear();
    }
    std::vector<Item>& siblings = former == kNone ? roots_ : nodes_[former].children;
    // A living item stands in exactly one list, its parent's or roots_, so find succeeds; erasing
    // end() would be undefined.
    siblings.erase(std::find(siblings.begin(), siblings.end(), item));
    if (former == kNone)
        return;
    // A parent left without children keeps its state: updateFromChildren would see 0 of 0 checked
    // and check it.
    if (!nodes_[former].children.empty())
        updateFromChildren(former);
    updateParentsOf(former);
}

void TriStateTree::clear() {
    // Numbering starts again at 0, so an index kept from before may name a new item.
    nodes_.clear();
    roots_.clear();
    changed_.clear();
}

void TriStateTree::setState(Item item, State state) {
    if (!exists(item))
        return;
    setBranch(item, state);
    updateParentsOf(item);
}

void TriStateTree::click(Item item, bool ctrlDown) {
    if (!exists(item))
        return;
    State next = kChecked;
    // The remaining cases, unchecked and partial without Ctrl, go to checked.
    if (nodes_[item].state == kChecked || (nodes_[item].state == kPartial && ctrlDown))
        next = kUnchecked;
    setState(item, next);
}

bool TriStateTree::exists(Item item) const {
    return item >= 0 && item < static_cast<Item>(nodes_.size()) && nodes_[item].alive;
}

TriStateTree::State TriStateTree::state(Item item) const {
    return exists(item) ? nodes_[item].state : kUnchecked;
}

TriStateTree::Item TriStateTree::parent(Item item) const {
    return exists(item) ? nodes_[item].parent : kNone;
}

const std::vector<TriStateTree::Item>& TriStateTree::children(Item item) const {
    return exists(item) ? nodes_[item].children : kNoItems;
}

const std::string& TriStateTree::text(Item item) const {
    return exists(item) ? nodes_[item].text : kNoText;
}

void TriStateTree::setText(Item item, const std::string& text) {
    if (exists(item))
        nodes_[item].text = text;
}

std::uintptr_t TriStateTree::data(Item item) const {
    return exists(item) ? nodes_[item].data : 0;
}

std::vector<TriStateTree::Item> TriStateTree::items() const {
    std::vector<Item> out;
    for (Item root : roots_)
        collect(root, out);
    return out;
}

std::vector<TriStateTree::Item> TriStateTree::takeChanged() {
    std::vector<Item> out;
    out.swap(changed_);
    // An item may be noted several times; sorting brings its entries together for unique. The
    // result is in index order, not tree order, and leaves out items deleted since their change.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    out.erase(std::remove_if(out.begin(), out.end(), [this](Item item) { return !exists(item); }), out.end());
    return out;
}

// Takes a valid index unchecked. A state that stays the same is not noted, so untouched boxes are
// not reported.
void TriStateTree::assign(Item item, State state) {
    if (nodes_[item].state == state)
        return;
    nodes_[item].state = state;
    changed_.push_back(item);
}

void TriStateTree::setBranch(Item item, State state) {
    // Iterative: a deep tree must not exhaust the stack.
    std::vector<Item> pending{item};
    while (!pending.empty()) {
        const Item next = pending.back();
        pending.pop_back();
        assign(next, state);
        pending.insert(pending.end(), nodes_[next].children.begin(), nodes_[next].children.end());
    }
}

void TriStateTree::updateParentsOf(Item item) {
    // Goes from the nearest parent to the root, because a parent's state is worked out from its
    // children's, which must be settled first.
    for (Item up = nodes_[item].parent; up != kNone; up = nodes_[up].parent)
        updateFromChildren(up);
}

// Needs at least one child. With three children, three checked give checked, none checked or
// partial gives unchecked, and a single partial one is enough for partial.
void TriStateTree::updateFromChildren(Item item) {
    std::size_t checked = 0;
    std::size_t partial = 0;
    const std::vector<Item>& children = nodes_[item].children;
    for (Item child : children) {
        if (nodes_[child].state == kChecked)
            ++checked;
        else if (nodes_[child].state == kPartial)
            ++partial;
    }
    if (checked == children.size())
        assign(item, kChecked);
    else if (checked == 0 && partial == 0)
        assign(item, kUnchecked);
    else
        assign(item, kPartial);
}

void TriStateTree::collect(Item item, std::vector<Item>& out) const {
    std::vector<Item> pending{item};
    while (!pending.empty()) {
        const Item next = pending.back();
        pending.pop_back();
        out.push_back(next);
        const std::vector<Item>& children = nodes_[next].children;
        // Children go on in reverse so that the first one comes off next. For A with a1 and a2,
        // that gives A, a1, all below a1, then a2.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

}  // namespace gui
