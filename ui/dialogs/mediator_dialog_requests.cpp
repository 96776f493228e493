/*
 * Carries values between the mediator's requests and the dialog models. For columns and stairs a
 * load function fills the model before the dialog runs and its store function writes the edited
 * values back, so a member added to one has to be added to the other. The label request needs no
 * model: it asks for the text and changes the label directly.
 */
#include "ui/dialogs/mediator_dialog_requests.h"

#include "platform/surface/input_box.h"
#include "ui/dialogs/column_dialogs.h"
#include "ui/dialogs/stairs_dialog.h"
#include "view2d/annotations/text_label.h"

namespace gui {

void loadColumnDialog(const View2D::ColumnDialogRequest& request, AddColumnDlg& model)
{
    // Set for the dialog only; storeColumnDialog() does not carry it back.
    model.existingColumn = true;
    model.x = request.position.x;
    model.y = request.position.y;
    model.baseHeight = request.level;
    model.height = request.length;
    model.profile = request.profile;
}

void storeColumnDialog(const AddColumnDlg& model, View2D::ColumnDialogRequest& request)
{
    request.position = math::geometry2D::Point(model.x, model.y);
    request.level = model.baseHeight;
    request.length = model.height;
    request.profile = model.profile;
}

void loadStairsDialog(const View2D::StairsDialogRequest& request, StairsParamsDlg& model)
{
    // The names differ between the two sides: the first plan size is the horizontal length, the
    // second the vertical one, and the landing step is the landing position. storeStairsDialog()
    // must keep the same pairs.
    model.horizontalLength = request.firstPlanSize;
    model.verticalLength = request.secondPlanSize;
    model.height = request.height;
    model.passageWidth = request.passageWidth;
    model.type = request.type;
    model.stepThickness = request.stepThickness;
    model.goingAddition = request.goingAddition;
    model.stepCount = request.stepCount;
    model.landingPosition = request.landingStep;
    model.level = request.level;
    model.railingSide = request.railingSide;
    model.railingHeight = request.railingHeight;
    model.balusterStep = request.balusterStep;
    model.mirrored = request.mirrored;
    model.typeFixed = true;
}

void storeStairsDialog(const StairsParamsDlg& model, View2D::StairsDialogRequest& request)
{
    request.firstPlanSize = model.horizontalLength;
    request.secondPlanSize = model.verticalLength;
    request.height = model.height;
    request.passageWidth = model.passageWidth;
    request.type = model.type;
    request.stepThickness = model.stepThickness;
    request.goingAddition = model.goingAddition;
    request.stepCount = model.stepCount;
    request.landingStep = model.landingPosition;
    request.level = model.level;
    request.railingSide = model.railingSide;
    request.railingHeight = model.railingHeight;
    request.balusterStep = model.balusterStep;
    request.mirrored = model.mirrored;
}

bool askTextLabel(View2D::TextLabelRequest& request)
{
    View2D::Service::TextLabel* label = request.label;
    if (!label)
        return false;
    // The box edits this copy, so a cancel or an empty text leaves the label untouched, a new one
    // without its look and position.
    std::string text = label->getText();
    if (!InputBox::ask("Текст надписи:", &text) || text.empty())
        return false;
    if (request.isNew) {
        // Only face and height are set; the other style members keep their defaults.
        TextStyle style;
        style.face = "Arial";
        style.height = 16;
        label->setTextStyle(style);
        label->setColor(View2D::Color::black());
        // The 2 means left here but bottom in the vertical call below, as in LabelEditDlg.
        label->setHorizontalAlignment(2);
        label->setVerticalAlignment(2);
        label->setPosition(request.at);
    }
    label->setText(text);
    return true;
}

}  // namespace gui
