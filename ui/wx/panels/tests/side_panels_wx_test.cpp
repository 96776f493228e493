// The plan and wall side panels on a real display (skipped without one):
// shown with their editor only, on the view's top-right corner, and never
// closed by a close request.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap.h"
#include "ui/dialogs/frame_params_dialog.h"
#include "ui/wx/frame/gl_canvas.h"
#include "ui/wx/frame/main_frame.h"
#include "ui/wx/frame/tests/main_frame_wx_fixture.h"
#include "ui/wx/panels/print_editor_panel_view.h"
#include "ui/wx/panels/roof_editor_panel_view.h"
#include "ui/wx/panels/side_panel_window.h"
#include "ui/wx/tests/wx_test_app.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace gui;

class SidePanelsWx : public frame_wx_test::MainFrameWxTest {
protected:
    // The plain side panels, in the order the frame made them: plan, wall
    // (the print and roof editors' panels are classes of their own).
    std::vector<SidePanelWindow*> panels(bool plain = true) const
    {
        std::vector<SidePanelWindow*> found;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* panel = dynamic_cast<SidePanelWindow*>(window);
                panel && !(dynamic_cast<WxPrintEditorPanel*>(panel) || dynamic_cast<WxRoofEditorPanel*>(panel)) == plain)
                found.push_back(panel);
        return found;
    }
    // Every window inside the panel, its children's children included.
    static std::vector<wxWindow*> descendants(wxWindow* panel)
    {
        std::vector<wxWindow*> found;
        std::vector<wxWindow*> pending(panel->GetChildren().begin(), panel->GetChildren().end());
        while (!pending.empty()) {
            wxWindow* window = pending.back();
            pending.pop_back();
            found.push_back(window);
            pending.insert(pending.end(), window->GetChildren().begin(), window->GetChildren().end());
        }
        return found;
    }
    static void switchTo(unsigned kind)
    {
        model_editor::EditorsManagerImpl::Instance()->switchEditor(kind);
        pump();
    }

};

TEST_F(SidePanelsWx, EachPanelShowsWithItsEditorOnTheViewsTopRightCorner)
{
    std::vector<SidePanelWindow*> both = panels();
    ASSERT_EQ(both.size(), 2u);
    SidePanelWindow* plan = both[0];
    SidePanelWindow* wall = both[1];
    EXPECT_TRUE(plan->IsShown());
    EXPECT_FALSE(wall->IsShown());
    for (SidePanelWindow* other : panels(false))
        EXPECT_FALSE(other->IsShown());
    const wxRect view = frame->canvas()->GetScreenRect();
    const wxPoint at = plan->GetScreenPosition();
    EXPECT_EQ(at.x, view.GetRight() + 1 - plan->GetSize().GetWidth() - 3);
    EXPECT_EQ(at.y, view.GetTop() + 1);

    // A close request leaves it shown.
    plan->Close();
    pump();
    EXPECT_TRUE(plan->IsShown());

    switchTo(1);
    EXPECT_FALSE(plan->IsShown());
    EXPECT_TRUE(wall->IsShown());
    switchTo(4);
    EXPECT_FALSE(plan->IsShown());
    EXPECT_FALSE(wall->IsShown());
}

// "Рамка" on the print panel opens the frame dialog; its OK writes the
// panel's title block (marked for all reports), its Cancel nothing.
TEST_F(SidePanelsWx, ThePrintPanelsFrameButtonOpensTheFrameDialog)
{
    WxPrintEditorPanel* print = nullptr;
    for (SidePanelWindow* panel : panels(false))
        if (auto* found = dynamic_cast<WxPrintEditorPanel*>(panel))
            print = found;
    ASSERT_NE(print, nullptr);
    wxButton* frameButton = nullptr;
    for (wxWindow* window : descendants(print))
        if (auto* button = dynamic_cast<wxButton*>(window); button && button->GetLabel() == wxString::FromUTF8("Рамка"))
            frameButton = button;
    ASSERT_NE(frameButton, nullptr);

    auto pressFrameAndAnswer = [&](int answer) {
        bool opened = false;
        wxTheApp->CallAfter([&opened, answer] {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<wxDialog*>(window);
                if (!dialog || !dialog->IsModal() || dialog->GetTitle() != wxString::FromUTF8(FrameParamsDlg::kTitle))
                    continue;
                opened = true;
                if (answer == wxID_OK) {
                    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                    dialog->GetEventHandler()->ProcessEvent(ok);
                }
                if (dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
            }
        });
        wxCommandEvent click(wxEVT_BUTTON, frameButton->GetId());
        click.SetEventObject(frameButton);
        frameButton->GetEventHandler()->ProcessEvent(click);
        pump();
        return opened;
    };
    ASSERT_FALSE(print->model().frame.applyToAllReports);
    EXPECT_TRUE(pressFrameAndAnswer(wxID_CANCEL));
    EXPECT_FALSE(print->model().frame.applyToAllReports);
    EXPECT_TRUE(pressFrameAndAnswer(wxID_OK));
    EXPECT_TRUE(print->model().frame.applyToAllReports);
}

}  // namespace

namespace {

// The roof and print panels: every label and button is as wide as its text,
// "Меток осей:" and "Ширина:" included.
TEST_F(SidePanelsWx, RoofAndPrintPanelsShowTheirTextsWhole)
{
    const std::vector<SidePanelWindow*> own = panels(false);
    ASSERT_EQ(own.size(), 2u);
    int texts = 0;
    for (SidePanelWindow* panel : own) {
        for (wxWindow* window : descendants(panel)) {
            const bool labelled = dynamic_cast<wxButton*>(window) || dynamic_cast<wxStaticText*>(window);
            if (!labelled || window->GetLabel().empty())
                continue;
            ++texts;
            EXPECT_GE(window->GetSize().x, window->GetTextExtent(window->GetLabel()).x)
                << window->GetLabel().utf8_string();
        }
    }
    EXPECT_GT(texts, 20);
}

}  // namespace

namespace {

// A button narrower than its theme's smallest width for its label shows no
// text at all.
TEST_F(SidePanelsWx, RoofAndPrintPanelButtonsLeaveRoomForTheirTexts)
{
    int buttons = 0;
    for (SidePanelWindow* panel : panels(false)) {
        panel->Show();
        pump();
        for (wxWindow* window : descendants(panel)) {
            auto* button = dynamic_cast<wxButton*>(window);
            if (!button)
                continue;
            ++buttons;
            // The label inside the button gets what the padding leaves.
            GtkWidget* label = gtk_bin_get_child(GTK_BIN(button->m_widget));
            ASSERT_NE(label, nullptr);
            gint least = 0, natural = 0;
            gtk_widget_get_preferred_width(label, &least, &natural);
            EXPECT_GE(gtk_widget_get_allocated_width(label), least) << button->GetLabel().utf8_string();
        }
        panel->Hide();
    }
    EXPECT_GT(buttons, 8);
}

}  // namespace

namespace {

// A spin button given less height than its theme draws it in warns each time
// its panel shows ("GtkSpinButton ... for_size smaller than min-size"): every
// spin button of the roof and print panels gets at least its least height,
// and both its arrows stay live (only the direction pressed counts).
TEST_F(SidePanelsWx, RoofAndPrintPanelSpinButtonsGetTheirLeastHeight)
{
    int spins = 0;
    for (SidePanelWindow* panel : panels(false)) {
        panel->Show();
        pump();
        for (wxWindow* window : descendants(panel)) {
            auto* spin = dynamic_cast<wxSpinButton*>(window);
            if (!spin)
                continue;
            ++spins;
            EXPECT_LT(spin->GetMin(), spin->GetValue());
            EXPECT_LT(spin->GetValue(), spin->GetMax());
            gint least = 0, natural = 0;
            gtk_widget_get_preferred_height(window->m_widget, &least, &natural);
            EXPECT_GE(gtk_widget_get_allocated_height(window->m_widget), least);
        }
        panel->Hide();
    }
    EXPECT_EQ(spins, 6);
}

}  // namespace

namespace {

// The print panel with the report part of the mediator behind it.
class PrintPanelWx : public SidePanelsWx {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        SidePanelsWx::SetUp();
    }
    WxPrintEditorPanel* printPanel() const
    {
        for (SidePanelWindow* panel : panels(false))
            if (auto* print = dynamic_cast<WxPrintEditorPanel*>(panel))
                return print;
        return nullptr;
    }
    // A square drawing of the side laid out at the scale given (0: its own
    // fit) and made the current report.
    static logic_model::report::ReportSnap* addDrawing(double side, double scale)
    {
        auto* report = new logic_model::report::ReportSnap();
        View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, View2D::kSolidStipple);
        for (const auto& p : {math::geometry2D::Point(0, 0), math::geometry2D::Point(side, 0),
                              math::geometry2D::Point(side, side), math::geometry2D::Point(0, side)})
            outline.addPoint(p);
        report->getDrawSnap().addPrimitive(outline);
        report->setPrintScale(scale);
        report->layout(true);
        report->setCurrentSheetIndex(0);
        View2D::reportMediator()->addReport(report);
        View2D::reportMediator()->setCurrentReport(report);
        return report;
    }
    // The texts of the panel's edit boxes.
    static std::vector<std::string> editTexts(wxWindow* panel)
    {
        std::vector<std::string> texts;
        for (wxWindow* window : descendants(panel)) {
            if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
                texts.push_back(edit->GetValue().utf8_string());
        }
        return texts;
    }
    static std::string titledRatio(const logic_model::report::Report& report)
    {
        const std::string text = report.getCurrentSheet()->getFrameParams().scaleText;
        return text.substr(text.find(':') + 1);
    }
};

TEST_F(PrintPanelWx, TheScaleFieldsShowTheRatioThePageIsLaidOutAt)
{
    const auto* fitted = addDrawing(1000, 0.0);
    switchTo(7);
    WxPrintEditorPanel* print = printPanel();
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->IsShown());
    const std::string ratio = titledRatio(*fitted);
    ASSERT_NE(ratio, "100");
    EXPECT_EQ(print->model().fields.denominator, ratio);
    std::vector<std::string> shown = editTexts(print);
    EXPECT_NE(std::find(shown.begin(), shown.end(), ratio), shown.end());

    // Another report made current while the page shows (F9, the reports
    // panel): the panel follows the page.
    addDrawing(1000, 100.0 / 400);
    model_editor::EditorsManagerImpl::Instance()->updateCurrentEditor();
    pump();
    EXPECT_EQ(print->model().fields.denominator, "400");
    shown = editTexts(print);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "400"), shown.end());
}

}  // namespace
