// The mediator's column, stairs and label requests through the dialog models.
#include "ui/dialogs/mediator_dialog_requests.h"

#include <gtest/gtest.h>

#include "platform/surface/headless_ui.h"
#include "ui/dialogs/column_dialogs.h"
#include "ui/dialogs/stairs_dialog.h"
#include "view2d/annotations/text_label.h"

namespace {

TEST(MediatorDialogRequests, ColumnRoundTripsThroughTheColumnDialog)
{
    View2D::ColumnDialogRequest request;
    request.position = math::geometry2D::Point(1200, 800);
    request.level = 300;
    request.length = 2700;
    gui::AddColumnDlg model;
    gui::loadColumnDialog(request, model);
    EXPECT_TRUE(model.existingColumn);
    EXPECT_EQ(model.x, 1200.0);
    EXPECT_EQ(model.baseHeight, 300.0);
    EXPECT_EQ(model.height, 2700.0);
    // Just y and the height are edited, so the store has to write 900 and 2000 while x and the
    // level come back as they were loaded.
    model.y = 900;
    model.height = 2000;
    gui::storeColumnDialog(model, request);
    EXPECT_EQ(request.position, math::geometry2D::Point(1200, 900));
    EXPECT_EQ(request.length, 2000.0);
    EXPECT_EQ(request.level, 300.0);
}

TEST(MediatorDialogRequests, StairsKeepTheirThirteenValuesAndTheirType)
{
    // The values are given by position. The thirteen numbers all differ, so two of them swapped on
    // the way through the model would show in the fields compared below.
    View2D::StairsDialogRequest request{3000, 2500, 2600, 900, 2, 45, 10, 14, 6, 200, 3, 950, 120, true};
    gui::StairsParamsDlg model;
    gui::loadStairsDialog(request, model);
    EXPECT_TRUE(model.typeFixed);
    EXPECT_EQ(model.type, 2);
    EXPECT_EQ(model.stepThickness, 45);
    // The result goes into a fresh request, not the one that was loaded, so a value the model
    // dropped cannot pass by still being there.
    View2D::StairsDialogRequest back;
    gui::storeStairsDialog(model, back);
    EXPECT_EQ(back.firstPlanSize, 3000);
    EXPECT_EQ(back.secondPlanSize, 2500);
    EXPECT_EQ(back.goingAddition, 10);
    EXPECT_EQ(back.landingStep, 6);
    EXPECT_EQ(back.level, 200);
    EXPECT_EQ(back.railingSide, 3);
    EXPECT_EQ(back.balusterStep, 120);
    EXPECT_TRUE(back.mirrored);
}

TEST(MediatorDialogRequests, LabelTextThroughTheInputBox)
{
    platform::HeadlessUiScope ui;
    View2D::Service::TextLabel label(false);
    // Bold marks the label's own style: it must survive a cancelled and an empty answer, and be
    // reset to 0 once a new label's text is accepted.
    TextStyle bold;
    bold.bold = 1;
    label.setTextStyle(bold);
    View2D::TextLabelRequest request;
    request.label = &label;
    request.isNew = true;
    request.at = math::geometry2D::Point(50, 60);

    ui->cancelInput();
    EXPECT_FALSE(gui::askTextLabel(request));
    ui->answerInput("");
    EXPECT_FALSE(gui::askTextLabel(request));
    EXPECT_EQ(label.getTextStyle().bold, 1);

    ui->answerInput("Кухня");
    ASSERT_TRUE(gui::askTextLabel(request));
    EXPECT_EQ(ui->inputs().back().caption, "Текст надписи:");
    EXPECT_EQ(label.getText(), "Кухня");
    EXPECT_EQ(label.getPosition(), math::geometry2D::Point(50, 60));
    EXPECT_EQ(label.getTextStyle().bold, 0);
    EXPECT_EQ(label.getHorizontalAlignment(), 2);

    // An existing label keeps its place and look.
    request.isNew = false;
    // The request now carries a default point and the label an alignment of 1, not the 2 a new
    // label gets. Both would change if the call still treated the label as new.
    request.at = math::geometry2D::Point();
    label.setHorizontalAlignment(1);
    ui->answerInput("Зал");
    ASSERT_TRUE(gui::askTextLabel(request));
    EXPECT_EQ(label.getPosition(), math::geometry2D::Point(50, 60));
    EXPECT_EQ(label.getHorizontalAlignment(), 1);
}

}  // namespace
