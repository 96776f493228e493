/*
 * Owns the seven editors and routes the calls of the model and the mediator to them. Some calls go
 * to current_, which switchEditor() moves from one editor to the next; others name a fixed editor
 * whichever one is current. create() has to come first, since Instance() is null until then, and
 * destroy() withdraws the installed services before it frees the editors.
 */
#include "editor/editors_manager.h"

#include "editor/editors/basement_editor.h"
#include "editor/editors/plan_editor.h"
#include "editor/editors/print_editor.h"
#include "editor/editors/report_editor.h"
#include "editor/editors/roof_editor.h"
#include "editor/editors/slab_editor.h"
#include "editor/editors/wall_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"

namespace model_editor {

namespace {

// The manager lives from create() to destroy() (or the end of the program).
std::unique_ptr<EditorsManagerImpl>& theManager()
{
    static std::unique_ptr<EditorsManagerImpl> manager;
    return manager;
}

// Mirrors the owner above without owning. It is null while create() is still constructing the
// editors and again while destroy() frees them, so Instance() gives them no half-built or
// half-freed manager.
EditorsManagerImpl* g_manager = nullptr;

}  // namespace

EditorsManagerImpl::EditorsManagerImpl()
    : floorEditor_(new FloorEditor()),
      wallEditor_(new WallEditor()),
      roofEditor_(new RoofEditor()),
      basementEditor_(new BasementEditor()),
      slabEditor_(new SlabEditor()),
      reportEditor_(new ReportEditor()),
      printEditor_(new PrintEditor()),
      current_(floorEditor_.get())
{
}

EditorsManagerImpl::~EditorsManagerImpl()
{
    // Cleared first, so that currentEditorKind() answers NoEditor during the teardown instead of
    // asking a freed editor.
    current_ = nullptr;
    // The explicit resets free the editors in the order they were built; left to the language, the
    // members would go in reverse.
    floorEditor_.reset();
    wallEditor_.reset();
    roofEditor_.reset();
    basementEditor_.reset();
    slabEditor_.reset();
    reportEditor_.reset();
    printEditor_.reset();
}

void EditorsManagerImpl::create()
{
    destroy();
    std::unique_ptr<EditorsManagerImpl> manager(new EditorsManagerImpl());
    g_manager = manager.get();
    theManager() = std::move(manager);
    logic_model::installEditorServices(g_manager);
    View2D::installEditorManagerServices(g_manager);
}

EditorsManagerImpl* EditorsManagerImpl::Instance() { return g_manager; }

void EditorsManagerImpl::destroy()
{
    if (!g_manager)
        return;
    // Services are withdrawn only if they are still this manager; another object installed since
    // then stays in place.
    if (logic_model::editorServices() == g_manager)
        logic_model::installEditorServices(nullptr);
    if (View2D::editorManagerServices() == g_manager)
        View2D::installEditorManagerServices(nullptr);
    g_manager = nullptr;
    theManager().reset();
}

ModelEditor* EditorsManagerImpl::editorByIndex(unsigned index) const
{
    switch (index) {
    case 0:
        return floorEditor_.get();
    case 1:
        return wallEditor_.get();
    case 2:
        return roofEditor_.get();
    case 4:
        return slabEditor_.get();
    case 5:
        return basementEditor_.get();
    case 6:
        return reportEditor_.get();
    default:
        return nullptr;
    }
}

void EditorsManagerImpl::switchEditor(unsigned index)
{
    // What the editors refit, drop or regroup as they come and go is the
    // program's upkeep: a switch is no change of the project.
    const logic_model::UpkeepScope upkeep;
    // This runs for an index that names no editor too: with 3 the same editor is deactivated and
    // activated again, which refreshes it.
    current_->deactivate();
    const math::AlignRect window = current_->getCanvas()->getWindowRect();
    // The picks belong to the editor being left, so they are read before current_ moves, and the
    // axis is set before the wall editor is activated.
    if (index == 1)
        static_cast<WallEditor*>(wallEditor_.get())->takeAxisFrom(current_->getPickList());
    if (index == 7)
        current_ = printEditor_.get();
    else if (ModelEditor* editor = editorByIndex(index))
        current_ = editor;
    current_->getCanvas()->setWindowSize(window.width(), window.height());
    current_->activate();
    if (View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance())
        mediator->clearHistory();
}

int EditorsManagerImpl::currentEditorKind() const { return current_ ? current_->getKind() : logic_model::NoEditor; }

void EditorsManagerImpl::updateCurrentEditor() { current_->update(); }

void EditorsManagerImpl::rebuildCurrentEditorViews() { current_->rebuildViews(); }

void EditorsManagerImpl::renderCurrentEditor() { current_->render(); }

void EditorsManagerImpl::switchEditor(int index)
{
    // A negative index names no editor, like 3: the current one is refreshed.
    switchEditor(static_cast<unsigned>(index));
}

void EditorsManagerImpl::setCurrentRoof(int index) { static_cast<RoofEditor*>(roofEditor_.get())->setCurrentRoof(index); }

// Updates the wall editor even while another editor is current.
void EditorsManagerImpl::refreshAxisWalls() { wallEditor_->update(); }

void EditorsManagerImpl::getSelectedViews(int kind, ViewList& out) { current_->getSelectedViews(kind, out); }

void EditorsManagerImpl::getViewsOfKind(int editorIndex, int kind, ViewList& out)
{
    // An index without an editor, such as -1, 3 or 8, leaves out as it was.
    ModelEditor* editor = editorIndex == 7 ? printEditor_.get()
                                           : (editorIndex >= 0 ? editorByIndex(static_cast<unsigned>(editorIndex))
                                                               : nullptr);
    if (editor)
        editor->getViewsOfKind(kind, out);
}

}  // namespace model_editor
