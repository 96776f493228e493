#pragma once
// The one owner of the seven 2D editors and of the current one. The program
// routes every paint, size, mouse and key event of the plan window to
// currentEditor(); the mediator and the side panels reach the editors through
// the manager only. The editor index equals the editor kind: 0 plan, 1 wall,
// 2 roof, 4 slab, 5 basement, 6 report, 7 print (3 names none).
#include <memory>

#include <boost/shared_ptr.hpp>

#include "mediator2d/editor_manager_services.h"
#include "model/core/editor_services.h"

namespace model_editor {

class ModelEditor;

class EditorsManagerImpl : public logic_model::EditorServices, public View2D::EditorManagerServices {
public:
    // Makes the manager with its editors and installs it as the editor
    // services of the model and the mediator. A manager made before is
    // replaced. The program calls it once, after the project and the
    // mediators, then switchEditor(0) against the real window size.
    static void create();
    // Null before create.
    static EditorsManagerImpl* Instance();
    // Uninstalls and frees the manager (program end, tests).
    static void destroy();

    ~EditorsManagerImpl() override;
    EditorsManagerImpl(const EditorsManagerImpl&) = delete;
    EditorsManagerImpl& operator=(const EditorsManagerImpl&) = delete;

    ModelEditor* currentEditor() const { return current_; }
    // The editor of index 0, 1, 2, 4, 5 or 6; null for any other index (the
    // print editor is reached only as the current one).
    ModelEditor* editorByIndex(unsigned index) const;
    // Deactivates the current editor, makes the editor of the index current
    // (3 and above 7 keep it), hands it the old window size, activates it and
    // empties both undo histories. Index 1 first hands the wall editor the
    // pick list of the editor still current.
    void switchEditor(unsigned index);

    // logic_model::EditorServices
    int currentEditorKind() const override;

    // View2D::EditorManagerServices
    void updateCurrentEditor() override;
    void rebuildCurrentEditorViews() override;
    void renderCurrentEditor() override;
    void switchEditor(int index) override;
    void setCurrentRoof(int index) override;
    void refreshAxisWalls() override;
    void getSelectedViews(int kind, model_editor::ViewList& out) override;
    void getViewsOfKind(int editorIndex, int kind, model_editor::ViewList& out) override;

private:
    EditorsManagerImpl();

    // Member order is the order of construction and destruction.
    std::unique_ptr<ModelEditor> floorEditor_;
    std::unique_ptr<ModelEditor> wallEditor_;
    std::unique_ptr<ModelEditor> roofEditor_;
    std::unique_ptr<ModelEditor> basementEditor_;
    std::unique_ptr<ModelEditor> slabEditor_;
    std::unique_ptr<ModelEditor> reportEditor_;
    std::unique_ptr<ModelEditor> printEditor_;
    ModelEditor* current_ = nullptr;
};

}  // namespace model_editor
