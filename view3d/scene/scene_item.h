#pragma once
// The items of the report scene: drawable things with a kind name that
// switches their visibility, and the views of model elements built of parts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/extent.h"
#include "view2d/framework/editor_item.h"

namespace logic_model {
class Beam;
class Column;
class CoverBeam;
class Embrasure;
class EndaBeam;
class RidgeBeam;
class RoofBeam;
class SubstrateBeam;
class Wall;
}  // namespace logic_model

namespace View3D {

class SceneItem : public model_editor::EditorItem {
public:
    // What a pick under the cursor reports: the model element's address for
    // wall logs and walls, 0 for everything else. Wide enough for a pointer.
    virtual std::intptr_t getPickId() const { return 0; }
    virtual math::Extent getExtent() const { return math::Extent(); }
    virtual void notify(int /*what*/) {}
    virtual void draw() = 0;
    // Geometry only, no textures or materials: for picking.
    virtual void drawPlain() = 0;

    void setCastsShadow(bool value = true) { castsShadow_ = value; }
    bool castsShadow() const { return castsShadow_; }
    void setVisible(bool value) { visible_ = value; }
    bool isVisible() const { return visible_; }
    void drawIfVisible()
    {
        if (visible_)
            draw();
    }
    void drawPlainIfVisible()
    {
        if (visible_)
            drawPlain();
    }
    std::string getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // Exact and case-sensitive.
    bool hasName(const std::string& name) const { return name_ == name; }

private:
    bool castsShadow_ = false;
    bool visible_ = true;
    std::string name_;
};

using SceneItemPtr = std::shared_ptr<SceneItem>;

// An item with a parent and children. The links own nothing.
class TreelikeSceneItem : public SceneItem {
public:
    explicit TreelikeSceneItem(SceneItem* parent) : parent_(parent) {}
    // Leaves the current parent's child list (when that parent is a tree
    // item) and joins the new parent's, at its end.
    void setParent(SceneItem* parent);
    SceneItem* getParent() const { return parent_; }
    const std::vector<SceneItem*>& getChildren() const { return children_; }

private:
    SceneItem* parent_;
    std::vector<SceneItem*> children_;
};

// One model element drawn as a list of parts.
class ModelElementView : public TreelikeSceneItem {
public:
    ModelElementView(SceneItemPtr firstPart, SceneItem* parent);
    void addPart(SceneItemPtr part) { parts_.push_back(std::move(part)); }
    const std::vector<SceneItemPtr>& getParts() const { return parts_; }

    // The union of the parts' extents.
    math::Extent getExtent() const override;
    // Passed on to the parent.
    void notify(int what) override;
    void draw() override;
    void drawPlain() override;

private:
    std::vector<SceneItemPtr> parts_;
};

// The view of one element kind, holding the element it stands for (never
// dereferenced by the view).
template <class Element>
class ElementView : public ModelElementView {
public:
    ElementView(const Element* element, SceneItemPtr firstPart)
        : ModelElementView(std::move(firstPart), nullptr), element_(element)
    {
    }
    const Element* getElement() const { return element_; }

private:
    const Element* element_;
};

using ColumnView = ElementView<logic_model::Column>;
using CoverBeamView = ElementView<logic_model::CoverBeam>;
using EndaBeamView = ElementView<logic_model::EndaBeam>;
using RidgeBeamView = ElementView<logic_model::RidgeBeam>;
using RoofBeamView = ElementView<logic_model::RoofBeam>;
using SubBeamView = ElementView<logic_model::SubstrateBeam>;

// A log of a wall course; a pick on it reports the log.
class WallBeamView : public ElementView<logic_model::Beam> {
public:
    WallBeamView(const logic_model::Beam* beam, SceneItemPtr firstPart, const logic_model::Wall* wall)
        : ElementView(beam, std::move(firstPart)), wall_(wall)
    {
    }
    std::intptr_t getPickId() const override { return reinterpret_cast<std::intptr_t>(getElement()); }
    const logic_model::Wall* getWall() const { return wall_; }

private:
    const logic_model::Wall* wall_;
};

class EmbrasureView : public ElementView<logic_model::Embrasure> {
public:
    EmbrasureView(const logic_model::Embrasure* embrasure, const logic_model::Wall* wall, SceneItemPtr firstPart)
        : ElementView(embrasure, std::move(firstPart)), wall_(wall)
    {
    }
    const logic_model::Wall* getWall() const { return wall_; }

private:
    const logic_model::Wall* wall_;
};

class LogicElementView : public TreelikeSceneItem {
public:
    using TreelikeSceneItem::TreelikeSceneItem;
};

// A wall: its logs are its children, drawn by the scene in their own right,
// so the wall draws nothing and is never picked.
class WallView : public LogicElementView {
public:
    explicit WallView(const logic_model::Wall* wall) : LogicElementView(nullptr), wall_(wall) {}
    std::intptr_t getPickId() const override { return reinterpret_cast<std::intptr_t>(wall_); }
    // The union of its logs' extents, which are already placed in the world.
    math::Extent getExtent() const override;
    void draw() override {}
    void drawPlain() override {}
    const logic_model::Wall* getWall() const { return wall_; }

private:
    const logic_model::Wall* wall_;
};

}  // namespace View3D
