/*
 * Links scene items into trees and lets composite views work through their parts or children.
 * Drawing runs down through the parts' visibility checks, while notifications climb to the parent.
 */
#include "view3d/scene/scene_item.h"

#include <algorithm>

namespace View3D {

void TreelikeSceneItem::setParent(SceneItem* parent)
{
    if (auto* old = dynamic_cast<TreelikeSceneItem*>(parent_)) {
        auto& siblings = old->children_;
        // The constructor stores a parent without joining its list, so this item may be absent
        // here. Setting the same parent again moves it to the end, and null only detaches it.
        auto found = std::find(siblings.begin(), siblings.end(), this);
        if (found != siblings.end())
            siblings.erase(found);
    }
    parent_ = parent;
    if (auto* tree = dynamic_cast<TreelikeSceneItem*>(parent))
        tree->children_.push_back(this);
}

ModelElementView::ModelElementView(SceneItemPtr firstPart, SceneItem* parent) : TreelikeSceneItem(parent)
{
    parts_.push_back(std::move(firstPart));
}

math::Extent ModelElementView::getExtent() const
{
    math::Extent extent;
    bool first = true;
    for (const SceneItemPtr& part : parts_) {
        if (!part)
            continue;
        // The first extent is copied, not added, so the default one never enters the union.
        if (first)
            extent = part->getExtent();
        else
            extent += part->getExtent();
        first = false;
    }
    return extent;
}

void ModelElementView::notify(int what)
{
    if (getParent())
        getParent()->notify(what);
}

void ModelElementView::draw()
{
    for (const SceneItemPtr& part : parts_)
        if (part)
            part->drawIfVisible();
}

void ModelElementView::drawPlain()
{
    for (const SceneItemPtr& part : parts_)
        if (part)
            part->drawPlainIfVisible();
}

math::Extent WallView::getExtent() const
{
    math::Extent extent;
    bool first = true;
    // Children appear here only after setParent; without any, the default extent is returned.
    for (const SceneItem* child : getChildren()) {
        if (first)
            extent = child->getExtent();
        else
            extent += child->getExtent();
        first = false;
    }
    return extent;
}

}  // namespace View3D
