// The element dialogs' views on the test display, each run modally and
// driven from inside its modal loop: Esc and Enter keep the stairs dialog
// open and "Применить" ends it; the beam-end dialog's kind list and OK reach
// the beams; the program's answers to the band-ledge and opening-cut requests.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <functional>
#include <string>
#include <vector>

#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/walls/beam_end.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/beam_ends_dialog.h"
#include "ui/dialogs/beam_profile_dialog.h"
#include "ui/dialogs/column_dialogs.h"
#include "ui/dialogs/embrasure_dialog.h"
#include "ui/dialogs/stairs_dialog.h"
#include "ui/wx/dialogs/beam_ends_dialog_view.h"
#include "ui/wx/dialogs/beam_profile_dialog_view.h"
#include "ui/wx/dialogs/embrasure_dialog_view.h"
#include "ui/wx/dialogs/element_dialogs_view.h"
#include "ui/wx/dialogs/position_dialogs_view.h"
#include "ui/wx/dialogs/profile_library_dialog_view.h"
#include "ui/wx/common/tree_grid_window.h"
#include "ui/wx/dialogs/tests/dialog_wx_test_support.h"
#include "ui/wx/tests/wx_test_app.h"

namespace {

using namespace dialog_wx_test;

// An opening of "Форма №1" 1200 × 900 at 2000 mm in a wall of 170 mm courses.
View2D::EmbrasureDialogRequest openingAt2000()
{
    View2D::EmbrasureDialogRequest request;
    request.courseHeight = 170.0;
    request.contour.setScale(170.0);
    auto params = request.contour.getParams();
    params[0].value = 1200.0;
    params[1].value = 900.0;
    request.contour.setParams(params);
    request.placement.offset = 2000.0;
    return request;
}

class ElementDialogsWxTest : public dialog_wx_test::ProjectDialogWxTest {};

TEST_F(ElementDialogsWxTest, EscAndEnterKeepTheStairsDialogOpenApplyEndsIt)
{
    gui::StairsParamsDlg model;
    bool stayedOpen = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::StairsParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        pressKey(dialog, WXK_ESCAPE);
        pressKey(dialog, WXK_RETURN);
        stayedOpen = dialog->IsModal();
        pressButton(dialog, 1350);
        cancelIfOpen(dialog);
    });
    EXPECT_TRUE(gui::runStairsDialog(nullptr, model));
    EXPECT_TRUE(stayedOpen);
}

// The profile chooser "..." is as wide as its label needs: a button held
// narrower than the theme's padding shows no label at all.
TEST_F(ElementDialogsWxTest, TheColumnDialogsProfileButtonIsWideEnoughForItsLabel)
{
    gui::AddColumnDlg model;
    int width = 0;
    int needed = 0;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::AddColumnDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxButton*> buttons;
        collect(dialog, buttons);
        for (wxButton* button : buttons) {
            if (button->GetLabel() == "...") {
                width = button->GetSize().GetWidth();
                needed = button->GetBestSize().GetWidth();
            }
        }
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(gui::runAddColumnDialog(nullptr, model));
    ASSERT_GT(needed, 0) << "no \"...\" button";
    EXPECT_GE(width, needed);
}

// Every parameter name of a new staircase fits its column whole, in the
// font the dialog is shown with.
TEST_F(ElementDialogsWxTest, TheStairsDialogShowsItsParameterNamesUncut)
{
    gui::StairsParamsDlg model;
    std::vector<std::string> cut;
    int lines = 0;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::StairsParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<gui::TreeGridWindow*> grids;
        collect(dialog, grids);
        ASSERT_EQ(1u, grids.size());
        const gui::ExtendedListCtrl& list = grids[0]->model();
        wxClientDC dc(grids[0]);
        dc.SetFont(grids[0]->GetFont());
        lines = list.lineCount();
        for (int line = 0; line < lines; ++line) {
            const std::string name = list.rowAt(line)->data()->getItemText();
            const int needed = list.textStart(line) + dc.GetTextExtent(wxString::FromUTF8(name)).GetWidth() + 4;
            if (needed > list.columns()[0].width)
                cut.push_back(name);
        }
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(gui::runStairsDialog(nullptr, model));
    EXPECT_EQ(9, lines);
    EXPECT_EQ(std::vector<std::string>{}, cut);
}

TEST_F(ElementDialogsWxTest, AKindChosenInTheBeamEndDialogReachesTheBeamsOnOk)
{
    platform::HeadlessUiScope ui;
    logic_model::House& house = *logic_model::ProjectSingleton::Instance().getHouse();
    logic_model::Profile* profile = house.getProfileLibrary()->addProfile(logic_model::Profile());
    ASSERT_TRUE(house.addWall(math::geometry3D::Point(0, 0, 0), 0.0, 3000.0, false, 0, 2, profile));
    gui::BeamEndsDlg model;
    for (auto& row : house.getWalls().back()->getRows())
        model.beams.push_back(&row.getBeams().front());
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::BeamEndsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        // The left side's kind list is the first choice of the dialog.
        wxChoice* kind = nullptr;
        for (wxWindow* child : dialog->GetChildren()) {
            for (wxWindow* inner : child->GetChildren()) {
                if (!kind)
                    kind = dynamic_cast<wxChoice*>(inner);
            }
        }
        ASSERT_NE(nullptr, kind);
        EXPECT_EQ("Без подрезки", kind->GetStringSelection().utf8_string());
        chooseEntry(kind, logic_model::BeamEnd::kSlant);
        pressButton(dialog, 1350);
        cancelIfOpen(dialog);
    });
    EXPECT_TRUE(gui::runBeamEndsDialog(nullptr, model));
    for (const logic_model::CommonBeam* beam : model.beams) {
        ASSERT_NE(nullptr, beam->getStartEnd());
        EXPECT_EQ(logic_model::BeamEnd::kSlant, beam->getStartEnd()->getKind());
    }
}

TEST_F(ElementDialogsWxTest, TheOpeningDialogRefusesAContourItCannotBuildThenTakesKindOffsetAndSize)
{
    View2D::EmbrasureDialogRequest request = openingAt2000();
    whenOpen([&] {
        wxDialog* dialog = openDialog("Параметры проема");
        ASSERT_NE(nullptr, dialog);
        std::vector<wxListView*> lists;
        collect(dialog, lists);
        ASSERT_EQ(1u, lists.size());
        EXPECT_EQ(7, lists[0]->GetItemCount());
        lists[0]->Select(1);  // "Форма №2"
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        wxTextCtrl* offset = nullptr;
        for (wxTextCtrl* edit : edits) {
            if (!offset && edit->GetValue() == "2000")
                offset = edit;
        }
        ASSERT_NE(nullptr, offset);
        offset->SetValue("1000");
        pressButton(dialog, wxID_OK);  // the bevel height 0 cannot be built
        EXPECT_TRUE(dialog->IsModal());
        // "Высота скоса" 300, then OK.
        std::vector<wxListBox*> params;
        collect(dialog, params);
        ASSERT_EQ(1u, params.size());
        chooseLine(params[0], 2);
        wxTextCtrl* value = nullptr;
        for (wxTextCtrl* edit : edits) {
            if (edit->GetValue() == "0")
                value = edit;  // the last: the size's millimetres
        }
        ASSERT_NE(nullptr, value);
        value->SetValue("300");
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    platform::HeadlessUiScope ui;
    EXPECT_TRUE(gui::runEmbrasureDialog(nullptr, request));
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Параметры контура проема заданы неверно", ui->messages()[0].text);
    EXPECT_EQ(1000.0, request.placement.offset);
    EXPECT_EQ(1, request.contour.getKind());
    EXPECT_EQ(300.0, request.contour.getParams()[2].value);
}

}  // namespace

namespace {

// The program's answers to the mediator's band-ledge request and the wall
// editor's opening-cut request open the real dialogs.
TEST_F(ElementDialogsWxTest, TheBandLedgeRequestOpensItsDialogWhichRefusesTooLargeALedge)
{
    gui::WxMediatorDialogs dialogs(nullptr);
    View2D::BandLedgesRequest request;
    request.side1 = 100;
    request.side2 = 300;
    std::vector<std::string> shown;
    bool refusedStayedOpen = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::BandLedgeDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> fields;
        collect(dialog, fields);
        ASSERT_EQ(2u, fields.size());
        for (wxTextCtrl* field : fields)
            shown.push_back(field->GetValue().utf8_string());
        fields[1]->SetValue("10001");
        pressButton(dialog, wxID_OK);
        refusedStayedOpen = dialog->IsModal();
        fields[1]->SetValue("0");
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    EXPECT_TRUE(dialogs.editBandLedges(request));
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "300"}));
    EXPECT_TRUE(refusedStayedOpen);
    EXPECT_DOUBLE_EQ(100, request.side1);
    EXPECT_DOUBLE_EQ(0, request.side2);
}

TEST_F(ElementDialogsWxTest, TheOpeningCutRequestOpensItsDialogAndOkGivesItsOptions)
{
    gui::WxEditorDialogs dialogs(nullptr);
    EXPECT_TRUE(dialogs.canAskOpeningCut());
    EXPECT_TRUE(dialogs.canAskNewColumn());
    EXPECT_TRUE(dialogs.canAskStairs());
    logic_model::OpeningCutParams params;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::CutEmbrasureParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxChoice*> sides;
        collect(dialog, sides);
        ASSERT_EQ(1u, sides.size());
        EXPECT_EQ("Спереди", sides[0]->GetStringSelection().utf8_string());
        sides[0]->SetSelection(1);
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    EXPECT_TRUE(dialogs.askOpeningCut(params));
    EXPECT_TRUE(params.keyGrooves);
    EXPECT_TRUE(params.casingFlatCut);
    EXPECT_EQ(2, params.flatCutType);  // "Сзади"
    EXPECT_EQ(1, params.wholeLogsAbove);
    EXPECT_EQ(1, params.wholeLogsBelow);
}

// "Параметры профиля": a size refused in its cell ("22o", Return) keeps the
// user in the cell; once the cell holds a good size again, typed over the
// refused one or by Esc back to the old one, "Применить" is taken.
TEST_F(ElementDialogsWxTest, TheProfileDialogIsConfirmedOnceARefusedSizeIsGoodAgain)
{
    struct Way {
        const char* name;
        bool escape;  // else the good size is typed over the refused one
        int width;
    };
    for (const Way& way : {Way{"typed over", false, 230}, Way{"escaped", true, 220}}) {
        SCOPED_TRACE(way.name);
        platform::HeadlessUiScope ui;
        logic_model::Profile profile;
        gui::BeamProfileParamsDlg model;
        model.setProfile(&profile, false);
        model.wallProfile = false;
        model.type = gui::BeamProfileParamsDlg::TypeLog;
        model.width = 220;
        std::size_t messagesAfterReturn = 0;
        bool openAfterReturn = false;
        whenOpen([&] {
            wxDialog* dialog = openDialog(gui::BeamProfileParamsDlg::kTitle);
            ASSERT_NE(nullptr, dialog);
            std::vector<gui::TreeGridWindow*> grids;
            collect(dialog, grids);
            ASSERT_EQ(1u, grids.size());
            gui::TreeGridWindow* rows = grids[0];
            const auto& list = rows->model();
            ASSERT_EQ("Диаметр бревна", list.cellText(0, 0));
            // The value column's place is known once the dialog is laid
            // out, which a loaded display may take a moment to do.
            wxTextCtrl* edit = nullptr;
            for (int i = 0; i < 50 && !edit; ++i) {
                wxMouseEvent down(wxEVT_LEFT_DOWN);
                down.SetPosition(rows->toWindow(wxPoint(list.columnLeft(1) + 10, list.lineHeight() / 2)));
                down.SetEventObject(rows);
                rows->GetEventHandler()->ProcessEvent(down);
                gui::testing::pump();
                edit = dynamic_cast<wxTextCtrl*>(rows->editorWindow());
                if (!edit)
                    wxMilliSleep(20);
            }
            ASSERT_NE(nullptr, edit);
            edit->SetValue("22o");
            pressKey(edit, WXK_RETURN);
            gui::testing::pump();
            messagesAfterReturn = ui->messages().size();
            pressButton(dialog, 1139);  // "Применить": the cell still holds "22o"
            openAfterReturn = dialog->IsModal() && rows->editorWindow() == edit;
            if (way.escape) {
                pressKey(edit, WXK_ESCAPE);
                gui::testing::pump();
            } else {
                edit->SetValue(std::to_string(way.width));
            }
            pressButton(dialog, 1139);
            cancelIfOpen(dialog);
        });
        EXPECT_TRUE(gui::runBeamProfileDialog(nullptr, model, nullptr));
        EXPECT_EQ(1u, messagesAfterReturn);
        EXPECT_TRUE(openAfterReturn);
        ASSERT_EQ(2u, ui->messages().size());
        EXPECT_EQ("Введите целое число от 1 до 99999.", ui->messages()[1].text);
        EXPECT_EQ(way.width, model.width);
    }
}

// The whole-log counts keep every typed key: "3o" is refused, where a
// character filter and a one-character limit left "3" and cut.
TEST_F(ElementDialogsWxTest, TheOpeningCutRefusesALetterInItsCountsInsteadOfDroppingIt)
{
    platform::HeadlessUiScope ui;
    gui::WxEditorDialogs dialogs(nullptr);
    logic_model::OpeningCutParams params;
    std::vector<std::string> shown;
    bool stayedOpen = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::CutEmbrasureParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> counts;
        collect(dialog, counts);
        ASSERT_EQ(2u, counts.size());
        shown = gui::testing::typeIntoEach(counts, "3o");
        pressButton(dialog, wxID_OK);
        stayedOpen = dialog->IsModal();
        counts[0]->SetValue("3");
        counts[1]->SetValue("2");
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    EXPECT_TRUE(dialogs.askOpeningCut(params));
    EXPECT_EQ((std::vector<std::string>{"3o", "3o"}), shown);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите целое число от 0 до 9.", ui->messages()[0].text);
    EXPECT_EQ(3, params.wholeLogsAbove);
    EXPECT_EQ(2, params.wholeLogsBelow);
}

// "Шаг сетки" of the program's dialogs opens on the step it is given; OK
// gives the typed step, "Отмена" none.
TEST_F(ElementDialogsWxTest, TheGridStepDialogOpensOnTheStepAndOnlyOkGivesTheNewOne)
{
    gui::WxEditorDialogs dialogs(nullptr);
    EXPECT_TRUE(dialogs.canAsk(model_editor::EditorDialogs::Dialog::GridStep));
    std::string shown;
    whenOpen([&] {
        wxDialog* dialog = openDialog("Шаг сетки");
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        ASSERT_EQ(1u, edits.size());
        shown = edits[0]->GetValue().utf8_string();
        edits[0]->ChangeValue("750");
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    double step = 250.0;
    EXPECT_TRUE(dialogs.askGridStep(step));
    EXPECT_EQ("250", shown);
    EXPECT_DOUBLE_EQ(750.0, step);

    whenOpen([&] {
        wxDialog* dialog = openDialog("Шаг сетки");
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        ASSERT_EQ(1u, edits.size());
        shown = edits[0]->GetValue().utf8_string();
        edits[0]->ChangeValue("100");
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(dialogs.askGridStep(step));
    EXPECT_EQ("750", shown);
    EXPECT_DOUBLE_EQ(750.0, step);
}

// The wall editor's "Установка столба": the fields open on the request, a
// falling course range keeps the dialog open, "По рядам" with a rising one
// closes it with the entered values.
TEST_F(ElementDialogsWxTest, TheColumnOnWallRequestOpensItsDialogAndOkGivesTheCourses)
{
    platform::HeadlessUiScope ui;
    gui::WxEditorDialogs dialogs(nullptr);
    EXPECT_TRUE(dialogs.canAskColumnOnWall());
    model_editor::ColumnOnWallRequest request;
    request.offset = 1200;
    request.level = 170;
    request.length = 2000;
    std::vector<std::string> shown;
    bool refusedStayedOpen = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::ColumnParamsOnWallDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> fields;
        collect(dialog, fields);
        std::vector<wxRadioButton*> ways;
        collect(dialog, ways);
        ASSERT_EQ(5u, fields.size());
        ASSERT_EQ(2u, ways.size());
        for (wxTextCtrl* field : fields)
            shown.push_back(field->GetValue().utf8_string());
        ways[1]->SetValue(true);  // "По рядам"
        fields[gui::ColumnParamsOnWallDlg::FieldFromCourse]->SetValue("4");
        fields[gui::ColumnParamsOnWallDlg::FieldToCourse]->SetValue("2");
        pressButton(dialog, wxID_OK);
        refusedStayedOpen = dialog->IsModal();
        fields[gui::ColumnParamsOnWallDlg::FieldFromCourse]->SetValue("2");
        fields[gui::ColumnParamsOnWallDlg::FieldToCourse]->SetValue("4");
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    EXPECT_TRUE(dialogs.askColumnOnWall(request));
    EXPECT_EQ(shown, (std::vector<std::string>{"1200", "170", "2000", "0", "0"}));
    EXPECT_TRUE(refusedStayedOpen);
    EXPECT_TRUE(request.byCourses);
    EXPECT_DOUBLE_EQ(2, request.fromCourse);
    EXPECT_DOUBLE_EQ(4, request.toCourse);
    EXPECT_DOUBLE_EQ(1200, request.offset);
}

}  // namespace

namespace {

// "Введите точные значения": a corner typed as "3o00" shows no point in the
// polar fields, OK is refused with the message, the dialog stays open with
// the focus and the whole text in that field, and Esc gives nothing.
TEST_F(ElementDialogsWxTest, ATypedPointThatIsNoNumberIsRefusedAndShowsNoPoint)
{
    platform::HeadlessUiScope ui;
    std::vector<std::string> polar;
    bool stayedOpen = false;
    bool focusedAndSelected = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog("Введите точные значения");
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> fields;  // dX, dY, a, R
        collect(dialog, fields);
        ASSERT_EQ(4u, fields.size());
        fields[0]->SetValue("9000");  // SetValue sends the typing event
        fields[1]->SetValue("3o00");
        polar = {fields[2]->GetValue().utf8_string(), fields[3]->GetValue().utf8_string()};
        pressButton(dialog, wxID_OK);
        stayedOpen = dialog->IsModal();
        long from = 0;
        long to = 0;
        fields[1]->GetSelection(&from, &to);
        focusedAndSelected = wxWindow::FindFocus() == fields[1] && from == 0 && to == 4;
        cancelIfOpen(dialog);
    });
    double dx = 10;
    double dy = 20;
    EXPECT_FALSE(gui::runGetPositionDialog(nullptr, dx, dy));
    EXPECT_EQ((std::vector<std::string>{"", ""}), polar);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(focusedAndSelected);
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите число от -1000000 до 1000000.", ui->messages()[0].text);
    EXPECT_EQ(10, dx);
    EXPECT_EQ(20, dy);
}

}  // namespace

namespace {

// Whether the edit has the focus with its whole text selected.
bool focusedAndSelected(wxTextCtrl* edit)
{
    long from = 0;
    long to = 0;
    edit->GetSelection(&from, &to);
    return wxWindow::FindFocus() == edit && from == 0 && to == edit->GetLastPosition();
}

// "Параметры проема": an offset no site has is refused with its range, the
// dialog stays open on it and the position line shows no value meanwhile;
// "3o00" does not read as 3 there either.
TEST_F(ElementDialogsWxTest, TheOpeningDialogRefusesAnOffsetNoSiteHasAndItsLineShowsNoValue)
{
    View2D::EmbrasureDialogRequest request = openingAt2000();
    std::vector<std::string> lines;
    bool stayedOpen = false;
    bool onTheOffset = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog("Параметры проема");
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        wxTextCtrl* offset = nullptr;
        for (wxTextCtrl* edit : edits) {
            EXPECT_EQ(nullptr, edit->GetValidator()) << "a key filter drops what the user types";
            if (!offset && edit->GetValue() == "2000")
                offset = edit;
        }
        ASSERT_NE(nullptr, offset);
        std::vector<wxStaticText*> texts;
        const auto offsetLine = [&] {
            texts.clear();
            collect(dialog, texts);
            for (wxStaticText* text : texts) {
                if (text->GetLabel().utf8_string().rfind("Положение проема", 0) == 0)
                    return text->GetLabel().utf8_string();
            }
            return std::string();
        };
        offset->SetValue("3");
        lines.push_back(offsetLine());
        offset->SetValue("3o00");
        lines.push_back(offsetLine());
        offset->SetValue("100000000000000000000");
        lines.push_back(offsetLine());
        pressButton(dialog, wxID_OK);
        stayedOpen = dialog->IsModal();
        onTheOffset = focusedAndSelected(offset);
        cancelIfOpen(dialog);
    });
    platform::HeadlessUiScope ui;
    EXPECT_FALSE(gui::runEmbrasureDialog(nullptr, request));
    EXPECT_EQ((std::vector<std::string>{"Положение проема от начала стены: 3 мм.", "Положение проема от начала стены:",
                                        "Положение проема от начала стены:"}),
              lines);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(onTheOffset);
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите число от -1000000 до 1000000.", ui->messages()[0].text);
    EXPECT_EQ(2000.0, request.placement.offset);
}

// "Параметры подрезки проема": "3o" is neither cut to 3 by a key filter nor
// read as 3; the count stays on the field until it is one digit.
TEST_F(ElementDialogsWxTest, TheOpeningCutRefusesACountOfLogsThatIsNoDigit)
{
    gui::WxEditorDialogs dialogs(nullptr);
    logic_model::OpeningCutParams params;
    bool stayedOpen = false;
    bool onTheCount = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::CutEmbrasureParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> counts;
        collect(dialog, counts);
        ASSERT_EQ(2u, counts.size());
        for (wxTextCtrl* count : counts)
            EXPECT_EQ(nullptr, count->GetValidator());
        counts[0]->SetValue("3o");
        pressButton(dialog, wxID_OK);
        stayedOpen = dialog->IsModal();
        onTheCount = focusedAndSelected(counts[0]);
        counts[0]->SetValue("12");
        pressButton(dialog, wxID_OK);
        counts[0]->SetValue("3");
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    platform::HeadlessUiScope ui;
    EXPECT_TRUE(dialogs.askOpeningCut(params));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(onTheCount);
    ASSERT_EQ(2u, ui->messages().size());
    EXPECT_EQ("Введите целое число от 0 до 9.", ui->messages()[0].text);
    EXPECT_EQ("Введите число от 0 до 9.", ui->messages()[1].text);
    EXPECT_EQ(3, params.wholeLogsAbove);
}

}  // namespace
