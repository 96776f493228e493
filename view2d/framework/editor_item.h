#pragma once
// The root of everything an editor shows: 2D views and 3D scene items alike.

namespace model_editor {

class EditorItem {
public:
    virtual ~EditorItem() = default;
    virtual void select() { selected_ = true; }
    virtual void deselect() { selected_ = false; }
    bool isSelected() const { return selected_; }
    // What a 3D scene item stands for; 2D views answer null.
    virtual const void* getSceneObject() const { return nullptr; }

protected:
    EditorItem() = default;
    EditorItem(const EditorItem&) = default;
    EditorItem& operator=(const EditorItem&) = default;

private:
    bool selected_ = false;
};

}  // namespace model_editor
