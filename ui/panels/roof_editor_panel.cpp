/*
 * Applies the typed length to the roof members through the roof mediator, then has the current
 * editor update itself. The text is checked before the mediator is called, so a refused length
 * leaves the model as it was.
 */
#include "ui/panels/roof_editor_panel.h"

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "ui/common/field_number.h"

namespace gui {

namespace {

View2D::RoofMediator* roofs()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    return mediator ? mediator->roof.get() : nullptr;
}

void updateEditor()
{
    if (auto* manager = model_editor::EditorsManagerImpl::Instance())
        if (model_editor::ModelEditor* editor = manager->currentEditor())
            editor->update();
}

}  // namespace

bool RoofEditorPanel::changeLength(LengthButton button)
{
    const std::vector<NumberField> fields = numberFields();
    refused_ = refuseBadNumbers(fields);
    if (refused_ >= 0)
        return false;
    // The dereference relies on the refusal above having returned already for text without a valid
    // number.
    const int l = static_cast<int>(*fields[0].value());
    bool changed = false;
    if (roofs()) {
        // The sign gives the direction along the member, not growth. With a length of 50,
        // kLongerAtStart passes -50 but kLongerAtEnd passes 50.
        switch (button) {
        case kLongerAtStart: roofs()->changeBeamLengthAtStart(-l, inProjection); break;
        case kShorterAtStart: roofs()->changeBeamLengthAtStart(l, inProjection); break;
        case kShorterAtEnd: roofs()->changeBeamLengthAtEnd(-l, inProjection); break;
        case kLongerAtEnd: roofs()->changeBeamLengthAtEnd(l, inProjection); break;
        }
        changed = true;
    }
    updateEditor();
    return changed;
}

void RoofEditorPanel::editEnds()
{
    if (!roofs())
        return;
    roofs()->editBeamEnds();
    updateEditor();
}

}  // namespace gui
