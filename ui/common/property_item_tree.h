#pragma once
// The items of one property dialog in display order: a tree whose nodes
// share ownership of their items. Group rows are ordinary items with
// children.
#include <memory>

#include "ui/common/list_item_data.h"

namespace gui {

class PropertyItemTree {
public:
    struct Node {
        std::unique_ptr<Node> next;   // later sibling
        std::unique_ptr<Node> child;  // first child
        Node* back = nullptr;         // parent of a first child, else the earlier sibling
        std::shared_ptr<ListItemData> item;
        Node* lastChild = nullptr;
    };

    PropertyItemTree() = default;
    ~PropertyItemTree() { clear(); }
    PropertyItemTree(const PropertyItemTree&) = delete;
    PropertyItemTree& operator=(const PropertyItemTree&) = delete;

    // Appends the item as the last child of parent, or as the last top-level
    // node without one.
    Node* add(Node* parent, std::shared_ptr<ListItemData> item);
    // Frees every node; the items live on while someone else holds them.
    void clear();
    Node* first() const { return first_.get(); }

private:
    std::unique_ptr<Node> first_;
    Node* lastTop_ = nullptr;
};

}  // namespace gui
