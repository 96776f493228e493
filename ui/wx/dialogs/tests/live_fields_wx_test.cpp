// The fields the dialogs read as they are typed, on the test display: each
// typed key by key through the toolkit, then left by Tab (the focus moving
// to the next control), by Return, by a click on another line or kind where
// the dialog has one, and by OK. A text the field does not take brings its
// message once, and the user stays on the field with the text kept; Cancel
// then leaves everything as it was.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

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
#include "ui/dialogs/small_element_dialogs.h"
#include "ui/wx/dialogs/beam_ends_dialog_view.h"
#include "ui/wx/dialogs/slab_dialogs_view.h"
#include "ui/wx/dialogs/embrasure_dialog_view.h"
#include "ui/wx/dialogs/position_dialogs_view.h"
#include "ui/dialogs/tests/opening_request.h"
#include "ui/wx/dialogs/tests/dialog_wx_test_support.h"
#include "ui/wx/tests/wx_test_app.h"

namespace {

using dialog_wx_test::chooseLine;
using dialog_wx_test::pressButton;
using gui::testing::chooseEntry;
using gui::testing::openDialog;
using gui::testing::pump;
using gui::testing::typeInto;

// Drives each dialog from inside its own modal loop: a test queues its steps with whenOpen, then
// calls the run function, which returns once the steps have ended the dialog, and the model is
// checked after that. The steps find the controls by type and position and hand one edit at a time
// to expectEveryLeavingRefused, which crosses a list of refused texts with a list of ways to
// leave. After each field a taken value is usually put back, so that the next field is the one in
// question when OK is pressed.
template <class T>
std::vector<T*> all(wxWindow* window)
{
    // Depth first, a control before what lies inside it, in the order of GetChildren. The tests
    // index into this list, so moving a control in a view changes which edit an index such as
    // edits[3] means.
    std::vector<T*> found;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
        // A match is searched as well, since a composite control can hold further controls of the
        // same type. The window handed in is not itself part of the result.
        const std::vector<T*> below = all<T>(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// The focus moving from the edit to another control, as Tab or a click
// moves it. The test display has no window manager to give the dialog the
// focus, so the toolkit does not tell the edit itself: it is told here, as
// GTK tells it on a desktop.
void moveFocus(wxWindow* from, wxWindow* to)
{
    // The focus moves before the edit is told. A handler that refuses the text and takes the focus
    // back then has the last word; the other way round this call would undo it.
    to->SetFocus();
    wxFocusEvent lost(wxEVT_KILL_FOCUS, from->GetId());
    lost.SetEventObject(from);
    // The event carries the control that takes the focus, by which a handler can tell leaving for
    // the next field from leaving for the cancel button.
    lost.SetWindow(to);
    from->GetEventHandler()->ProcessEvent(lost);
    pump();
}

// Being back on the field means the focus and the whole text selected, so that the next key
// replaces it: "3o00" needs the selection 0 to 4. For an empty text 0 to 0 is the whole of it.
bool focusedOn(wxTextCtrl* edit)
{
    long from = 0;
    long to = 0;
    edit->GetSelection(&from, &to);
    return wxWindow::FindFocus() == edit && from == 0 && to == edit->GetLastPosition();
}

// One way of leaving a field, with what must stay as it was (the selected
// line, the kind) read before and after.
struct Way {
    // Shown in the trace of a failure, together with the text typed.
    std::string name;
    std::function<void()> leave;
    // A dialog without lines or kinds leaves this default: it gives an empty string both times, so
    // the comparison before and after holds.
    std::function<std::string()> place = [] { return std::string(); };
};

// The message is compared as a whole, so a change of a range or of its wording in a dialog has to
// be made here too.
struct Refusal {
    std::string text;
    std::string message;
};

// Texts a field refuses with its range's message: texts that are no number
// are told the range too.
std::vector<Refusal> refusals(const std::string& message, const std::vector<std::string>& texts)
{
    std::vector<Refusal> out;
    for (const std::string& text : texts)
        out.push_back({text, message});
    return out;
}

// Types each text into the edit and leaves it each way; every time the one
// message, the text kept, the user on the field, the place unchanged, and
// the value beside it without a number.
void expectEveryLeavingRefused(platform::HeadlessUiScope& ui, wxTextCtrl* edit, const std::vector<Refusal>& refusals,
                               const std::vector<Way>& ways, const std::function<std::string()>& beside)
{
    // Every text meets every way: four texts and six ways, as for the size of the opening, make 24
    // refusals in one open dialog. Each round therefore has to leave the dialog usable for the
    // next.
    for (const Refusal& refusal : refusals) {
        for (const Way& way : ways) {
            SCOPED_TRACE("\"" + refusal.text + "\" left by " + way.name);
            edit->SetFocus();
            // The text of the round before is still there, as a refusal keeps it. For the empty
            // text this call does all the work, since nothing is typed after it.
            edit->Clear();
            typeInto(edit, refusal.text);
            pump();
            // The edit has to let letters through: were the "o" of "3o00" filtered out while
            // typing, the leaving would be tried with another text. A failure here ends this
            // helper, not the test that called it.
            ASSERT_EQ(refusal.text, edit->GetValue().utf8_string());
            const std::string place = way.place();
            // Checked before the field is left: a number still standing here would belong to the
            // text typed earlier, not to the one now in the edit.
            EXPECT_EQ(std::string::npos, beside().find_first_of("0123456789")) << beside();
            // Counted after the typing, so the difference is what the leaving alone brings. The
            // scope keeps the messages of all earlier rounds, which is why no fixed count would
            // do.
            const std::size_t before = ui->messages().size();
            way.leave();
            pump();
            // Fails on silence as well as on a second message, which would come if both the lost
            // focus and the key or button that caused it reported the same text.
            ASSERT_EQ(before + 1, ui->messages().size()) << "one message";
            EXPECT_EQ(refusal.message, ui->messages().back().text);
            EXPECT_EQ(refusal.text, edit->GetValue().utf8_string()) << "the field lost its text";
            EXPECT_TRUE(focusedOn(edit)) << "the user is not back on the field";
            EXPECT_EQ(place, way.place()) << "the dialog moved on";
        }
    }
}

class LiveFieldsWx : public dialog_wx_test::ProjectDialogWxTest {};

// "Параметры проема" on "Форма №1" 1200 × 900, 2000 mm from the wall's start.
View2D::EmbrasureDialogRequest openingAt2000()
{
    View2D::EmbrasureDialogRequest request = gui_test::formOneOpeningRequest();
    request.placement.offset = 2000.0;
    return request;
}

TEST_F(LiveFieldsWx, TheOpeningDialogKeepsTheUserOnASizeOffsetOrLevelItDoesNotTake)
{
    View2D::EmbrasureDialogRequest request = openingAt2000();
    // The dialog gets the request by reference; this copy is what a cancelled run is measured
    // against.
    const View2D::EmbrasureDialogRequest before = request;
    platform::HeadlessUiScope ui;
    // Set only at the end of the steps. An ASSERT inside the lambda leaves just the lambda, and
    // the checks after a cancelled run would hold even if no step had been carried out.
    bool ran = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog("Параметры проема");
        ASSERT_NE(nullptr, dialog);
        const std::vector<wxTextCtrl*> edits = all<wxTextCtrl>(dialog);
        // Offset, level (mm), level (courses), size (mm), size (courses).
        ASSERT_EQ(5u, edits.size());
        wxTextCtrl* offset = edits[0];
        wxTextCtrl* level = edits[1];
        wxTextCtrl* levelCourses = edits[2];
        wxTextCtrl* value = edits[3];
        wxTextCtrl* valueCourses = edits[4];
        wxListBox* sizes = all<wxListBox>(dialog).at(0);
        wxListView* kinds = all<wxListView>(dialog).at(0);
        const auto line = [sizes](int i) { return sizes->GetString(i).utf8_string(); };
        // Selected size and selected contour kind in one string, such as "1|0"; a list without a
        // selection gives -1. A click that is refused has to put both back.
        const auto place = [sizes, kinds] {
            return std::to_string(sizes->GetSelection()) + "|" + std::to_string(kinds->GetFirstSelected());
        };
        // rfind with position 0 matches at the start of the label only. The label is looked up
        // anew on each call, because its text changes with the typing.
        const auto labelStarting = [dialog](const std::string& start) {
            for (wxStaticText* text : all<wxStaticText>(dialog)) {
                const std::string label = text->GetLabel().utf8_string();
                if (label.rfind(start, 0) == 0)
                    return label;
            }
            return std::string();
        };
        chooseLine(sizes, 1);  // "Ширина (w) =    900 мм"
        ASSERT_EQ("900", value->GetValue().utf8_string());

        const std::string size = "Введите число от 1 до 99999.";
        // Clicking the line already selected counts as leaving too. The last four ways do not
        // depend on the edit being left, which lets the courses box reuse them.
        const std::vector<Way> sizeWays = {
            {"Tab", [&] { moveFocus(value, valueCourses); }, place},
            {"Return", [&] { gui::testing::pressReturnIn(value); }, place},
            {"a click on another size", [&] { chooseLine(sizes, 0); }, place},
            {"a click on the same size", [&] { chooseLine(sizes, 1); }, place},
            {"another contour kind", [&] { kinds->Select(3); }, place},
            {"OK", [&] { pressButton(dialog, wxID_OK); }, place}};
        // "1e3" is refused although it could be read as 1000, "100000" is one past the limit,
        // "3o00" has a letter for a digit, and the last is empty. All four bring the same message
        // here.
        expectEveryLeavingRefused(
            ui, value, refusals(size, {"1e3", "100000", "3o00", ""}), sizeWays,
            [&] { return valueCourses->GetValue().utf8_string() + "|" + line(1); });
        // The line in the list loses its number and its unit while the text is refused.
        EXPECT_EQ("Ширина (w) =", line(1));

        // The courses box of the size: 99999 mm are 588 courses.
        value->SetValue("900");
        // Only Tab and Return name the edit they start from, so these two are replaced and the
        // rest of the copy stays.
        std::vector<Way> coursesWays = sizeWays;
        coursesWays[0] = {"Tab", [&] { moveFocus(valueCourses, value); }, place};
        coursesWays[1] = {"Return", [&] { gui::testing::pressReturnIn(valueCourses); }, place};
        // A course is 170 mm here: 99999 / 170 is 588.2, hence the upper limit of 588, which 600
        // exceeds.
        expectEveryLeavingRefused(ui, valueCourses,
                                  refusals("Введите число от 0.01 до 588.", {"1e3", "600", ""}),
                                  coursesWays, [&] { return value->GetValue().utf8_string() + "|" + line(1); });
        // SetValue sends the same text event as typing, so the size follows at once: 5 × 170 =
        // 850. It also leaves a valid size behind, which the OK presses for the next fields need.
        valueCourses->SetValue("5");
        EXPECT_EQ("Ширина (w) =    850 мм", line(1));

        const std::string site = "Введите число от -1000000 до 1000000.";
        // "1000001" lies just past the upper limit; the others are no numbers.
        const std::vector<Refusal> onSite = refusals(site, {"1e3", "1000001", "3o00", ""});
        // No place is given for these ways; what has to lose its number is the label that
        // describes the position.
        expectEveryLeavingRefused(ui, offset, onSite,
                                  {{"Tab", [&] { moveFocus(offset, level); }},
                                   {"Return", [&] { gui::testing::pressReturnIn(offset); }},
                                   {"OK", [&] { pressButton(dialog, wxID_OK); }}},
                                  [&] { return labelStarting("Положение проема"); });
        // The refused text would otherwise still be in the offset when OK is pressed for the
        // level, and the message could be about the wrong field.
        offset->SetValue("1000");
        // The level shows in two other places, the courses box and the height label, and neither
        // may keep a number.
        expectEveryLeavingRefused(ui, level, onSite,
                                  {{"Tab", [&] { moveFocus(level, levelCourses); }},
                                   {"Return", [&] { gui::testing::pressReturnIn(level); }},
                                   {"OK", [&] { pressButton(dialog, wxID_OK); }}},
                                  [&] { return levelCourses->GetValue().utf8_string() + labelStarting("Высота"); });
        level->SetValue("0");
        // The limits follow from those in millimetres: 1000000 / 170 is 5882.35, cut to 5882.
        expectEveryLeavingRefused(ui, levelCourses, refusals("Введите число от -5882 до 5882.", {"1e3", ""}),
                                  {{"Tab", [&] { moveFocus(levelCourses, value); }},
                                   {"Return", [&] { gui::testing::pressReturnIn(levelCourses); }},
                                   {"OK", [&] { pressButton(dialog, wxID_OK); }}},
                                  [&] { return level->GetValue().utf8_string() + labelStarting("Высота"); });

        // Leaving a field for "Отмена" asks nothing: it gives the typing up.
        const std::size_t messages = ui->messages().size();
        // The courses box still holds the empty text refused last, so the silence is owed to the
        // target of the focus and not to a valid field.
        moveFocus(levelCourses, dialog->FindWindow(wxID_CANCEL));
        EXPECT_EQ(messages, ui->messages().size());
        ran = true;
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(gui::runEmbrasureDialog(nullptr, request));
    EXPECT_TRUE(ran);
    // Width 850 and offset 1000 had been accepted along the way; cancelling has to drop them as
    // well, not just the refused texts.
    EXPECT_EQ(before.contour.getParams()[1].value, request.contour.getParams()[1].value);
    EXPECT_EQ(before.placement.offset, request.placement.offset);
}

TEST_F(LiveFieldsWx, TheOpeningDialogStoresWhatTheSizeShows)
{
    View2D::EmbrasureDialogRequest request = openingAt2000();
    platform::HeadlessUiScope ui;
    whenOpen([&] {
        wxDialog* dialog = openDialog("Параметры проема");
        ASSERT_NE(nullptr, dialog);
        // No line is chosen first: the edit opens on the first size, the one checked in the
        // request at the end.
        wxTextCtrl* value = all<wxTextCtrl>(dialog).at(3);
        wxListBox* sizes = all<wxListBox>(dialog).at(0);
        // "1e3" was typed, refused, and mended to "1000".
        value->SetFocus();
        value->Clear();
        typeInto(value, "1e3");
        // A refused text has to keep OK from closing the dialog; the next line checks that it is
        // still running.
        pressButton(dialog, wxID_OK);
        EXPECT_TRUE(dialog->IsModal());
        value->Clear();
        typeInto(value, "1000");
        // Moving to the other size makes the edit show that one, so the 1000 has to be kept with
        // its own line and not read from the edit on OK.
        chooseLine(sizes, 1);
        pressButton(dialog, wxID_OK);
        dialog_wx_test::cancelIfOpen(dialog);
    });
    ASSERT_TRUE(gui::runEmbrasureDialog(nullptr, request));
    EXPECT_EQ(1000.0, request.contour.getParams()[0].value);
    // The one message comes from the first OK. Clearing, retyping, changing the line and the
    // second OK add none.
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите число от 1 до 99999.", ui->messages()[0].text);
}

TEST_F(LiveFieldsWx, TheBeamEndDialogKeepsTheUserOnASizeItDoesNotTake)
{
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    logic_model::House& house = *project.getHouse();
    logic_model::Profile* profile = house.getProfileLibrary()->addProfile(logic_model::Profile());
    ASSERT_TRUE(house.addWall(math::geometry3D::Point(0, 0, 0), 0.0, 3000.0, false, 0, 1, profile));
    // Points into the wall's own row, so the house has to keep that wall for as long as the model
    // and the checks below use the log.
    logic_model::CommonBeam* log = &house.getWalls().back()->getRows().front().getBeams().front();
    // Drops whatever building the wall has recorded, so that canUndo at the end speaks of the
    // dialog alone.
    project.clearHistory();
    gui::BeamEndsDlg model;
    model.beams.push_back(log);
    platform::HeadlessUiScope ui;
    bool ran = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::BeamEndsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        // The left side: its kind list, its sizes, its value.
        wxChoice* kind = all<wxChoice>(dialog).at(0);
        wxListBox* sizes = all<wxListBox>(dialog).at(0);
        wxTextCtrl* value = all<wxTextCtrl>(dialog).at(0);
        wxTextCtrl* otherSide = all<wxTextCtrl>(dialog).at(1);
        // This kind brings the two sizes that the ways below need, one to stay on and one to
        // click.
        chooseEntry(kind, logic_model::BeamEnd::kSlant);
        ASSERT_EQ(2u, sizes->GetCount());
        const auto place = [sizes, kind] {
            return std::to_string(sizes->GetSelection()) + "|" + std::to_string(kind->GetSelection());
        };
        const std::string size = "Введите число от 1 до 9999.";
        // Two messages, unlike the opening dialog: a text that is no whole number is told so,
        // while "100000" is a whole number and is told the range only.
        const std::string wholeSize = "Введите целое число от 1 до 9999.";
        // The button pressed as OK has its own number in this dialog, not wxID_OK. The value
        // beside the edit is the first line of the size list, which is the one being typed.
        expectEveryLeavingRefused(
            ui, value,
            {{"1e3", wholeSize}, {"100000", size}, {"3o00", wholeSize}, {"", wholeSize}},
            {{"Tab", [&] { moveFocus(value, otherSide); }, place},
             {"Return", [&] { gui::testing::pressReturnIn(value); }, place},
             {"a click on another size", [&] { chooseLine(sizes, 1); }, place},
             {"a click on the same size", [&] { chooseLine(sizes, 0); }, place},
             {"another end kind", [&] { chooseEntry(kind, logic_model::BeamEnd::kStep); }, place},
             {"OK", [&] { pressButton(dialog, 1350); }, place}},
            [&] { return sizes->GetString(0).utf8_string(); });
        ran = true;
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(gui::runBeamEndsDialog(nullptr, model));
    EXPECT_TRUE(ran);
    // Choosing the slant and typing its size must not touch the log before OK: it had no end at
    // the start and has none now, and nothing can be undone.
    EXPECT_EQ(nullptr, log->getStartEnd());
    EXPECT_FALSE(project.canUndo());
}

TEST_F(LiveFieldsWx, TheTypedPointAndTheLevelDialogsKeepTheUserOnATextTheyDoNotTake)
{
    // One scope serves all three dialogs, so their messages add up in it.
    platform::HeadlessUiScope ui;
    const std::string site = "Введите число от -1000000 до 1000000.";
    const std::vector<Refusal> onSite = refusals(site, {"1e3", "1000001", "3o00"});
    // The heights of slab beams within an empty house's levels, a storey
    // either side of its base: from the slab at 3000, 6000 down to it.
    const std::vector<Refusal> fromSlab = refusals("Введите число от -6000 до 0.", {"1e3", "100000", "3o00"});
    // The same span measured from the base, with the slab at 3000: -6000 + 3000 = -3000 and 0 +
    // 3000 = 3000.
    const std::vector<Refusal> fromBase = refusals("Введите число от -3000 до 3000.", {"1e3", "100000", "3o00"});
    whenOpen([&] {
        wxDialog* dialog = openDialog("Введите точные значения");
        ASSERT_NE(nullptr, dialog);
        const std::vector<wxTextCtrl*> fields = all<wxTextCtrl>(dialog);  // dX, dY, a, R
        ASSERT_EQ(4u, fields.size());
        // Angle and radius follow from dX and dY, so both have to be without a number while dX
        // cannot be read.
        expectEveryLeavingRefused(ui, fields[0], onSite,
                                  {{"Tab", [&] { moveFocus(fields[0], fields[1]); }},
                                   {"Return", [&] { gui::testing::pressReturnIn(fields[0]); }},
                                   {"OK", [&] { pressButton(dialog, wxID_OK); }}},
                                  [&] { return fields[2]->GetValue().utf8_string() + fields[3]->GetValue().utf8_string(); });
        dialog->EndModal(wxID_CANCEL);
    });
    double dx = 10;
    double dy = 20;
    EXPECT_FALSE(gui::runGetPositionDialog(nullptr, dx, dy));
    // The variables are passed by reference and have to come back as they went in.
    EXPECT_EQ(10, dx);

    gui::CAddCoverBeamDlg levels;
    // The three levels agree with each other: 3000 for the slab plus 200 above it gives 3200 above
    // the base.
    levels.slabLevel = 3000;
    levels.fromSlab = 200;
    levels.fromBase = 3200;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::CAddCoverBeamDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        const std::vector<wxTextCtrl*> edits = all<wxTextCtrl>(dialog);
        ASSERT_EQ(2u, edits.size());
        // Each of the two edits is derived from the other, so they take turns as the one typed
        // into and the one that must go blank.
        for (int typed : {0, 1}) {
            wxTextCtrl* other = edits[1 - typed];
            expectEveryLeavingRefused(ui, edits[typed], typed == 0 ? fromSlab : fromBase,
                                      {{"Tab", [&] { moveFocus(edits[typed], other); }},
                                       {"Return", [&] { gui::testing::pressReturnIn(edits[typed]); }},
                                       {"OK", [&] { pressButton(dialog, wxID_OK); }}},
                                      [&] { return other->GetValue().utf8_string(); });
            edits[typed]->SetValue("100");
        }
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(gui::runCoverBeamDialog(nullptr, levels));

    gui::FillSlabSquareDlg fill;
    fill.setSlabLevel(3000);
    fill.setLevelAboveSlab(200);
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::FillSlabSquareDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        const std::vector<wxTextCtrl*> edits = all<wxTextCtrl>(dialog);
        // The enum doubles as an index into the edits, so the view has to create them in the order
        // of the enum.
        ASSERT_EQ(static_cast<std::size_t>(gui::FillSlabSquareDlg::FieldCount), edits.size());
        wxTextCtrl* aboveSlab = edits[gui::FillSlabSquareDlg::LevelAboveSlab];
        wxTextCtrl* aboveBase = edits[gui::FillSlabSquareDlg::LevelAboveBase];
        expectEveryLeavingRefused(ui, aboveSlab, fromSlab,
                                  {{"Tab", [&] { moveFocus(aboveSlab, aboveBase); }},
                                   {"Return", [&] { gui::testing::pressReturnIn(aboveSlab); }},
                                   {"Применить", [&] { pressButton(dialog, gui::fill_slab_square_ids::Apply); }}},
                                  [&] { return aboveBase->GetValue().utf8_string(); });
        // "Отменить" gives the typing up without a word.
        const std::size_t messages = ui->messages().size();
        // The edit still holds the refused "3o00". The cancel button has its own id here, so the
        // field has to know that one as a way out.
        moveFocus(aboveSlab, dialog->FindWindow(gui::fill_slab_square_ids::Cancel));
        EXPECT_EQ(messages, ui->messages().size());
        // Ends the dialog by its own button, not by EndModal as above: a refused text must not
        // hold the user back from cancelling.
        pressButton(dialog, gui::fill_slab_square_ids::Cancel);
    });
    EXPECT_FALSE(gui::runFillSlabSquareDialog(nullptr, fill));
}

}  // namespace
