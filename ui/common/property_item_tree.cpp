/*
 * Builds and frees a tree linked by first child and next sibling; the stored last nodes let add
 * append without walking the siblings.
 */
#include "ui/common/property_item_tree.h"

#include <vector>

namespace gui {

PropertyItemTree::Node* PropertyItemTree::add(Node* parent, std::shared_ptr<ListItemData> item) {
    auto node = std::make_unique<Node>();
    node->item = std::move(item);
    Node* added = node.get();
    // Being a reference, last also updates the parent's lastChild or lastTop_ when the new node is
    // assigned to it below.
    Node*& last = parent ? parent->lastChild : lastTop_;
    if (last) {
        node->back = last;
        last->next = std::move(node);
    } else {
        node->back = parent;
        (parent ? parent->child : first_) = std::move(node);
    }
    last = added;
    return added;
}

void PropertyItemTree::clear() {
    // Long sibling chains are unlinked one by one so freeing them does not
    // recurse once per node.
    std::vector<std::unique_ptr<Node>> pending;
    if (first_)
        pending.push_back(std::move(first_));
    while (!pending.empty()) {
        std::unique_ptr<Node> node = std::move(pending.back());
        pending.pop_back();
        // Both links are moved out before node dies at the end of this pass, so its destructor has
        // nothing to descend into.
        if (node->next)
            pending.push_back(std::move(node->next));
        if (node->child)
            pending.push_back(std::move(node->child));
    }
    lastTop_ = nullptr;
}

}  // namespace gui
