/*
 * Tests the profile library dialog and the profile parameters dialog it opens. The library
 * dialog's add and edit take a callback in place of the second window: it receives the parameters
 * model, changes it and returns the result of apply. Answers to message boxes are queued on a
 * headless UI before the call that asks. Counted height is shared by the wall profiles, so much of
 * the checking is about how one change spreads to other profiles, their half sections and the
 * walls using them, and whether one undo takes it back.
 */
#include "ui/dialogs/beam_profile_dialog.h"
#include "ui/common/property_list_ctrl.h"
#include "ui/dialogs/profile_library_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/values/number_text.h"
#include "model/core/editor_services.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"

namespace {

using gui::BeamProfileParamsDlg;
using gui::ProfileLibraryDlg;
using logic_model::BeamProfile;
using logic_model::Profile;

// Asked when a wall profile is stored with a counted height other than that of the existing ones,
// as with 180 against 170. The two literals are joined by the compiler into one text.
const char* const kAskCountedHeight =
    "Зачетная высота должна быть равна зачетной высоте других профилей стен. "
    "Изменить зачетную высоту других профилей стен?";

class PlanEditorActive : public logic_model::EditorServices {
public:
    int currentEditorKind() const override { return logic_model::PlanEditor; }
};

// A new project with the plan editor active (so changes leave undo steps), a
// scripted message box, and the library dialog on the house's wall profiles.
class ProfileLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The services are registered by address, so the fixture's member must stay alive while
        // they are installed. TearDown unregisters them before the members are destroyed.
        logic_model::installEditorServices(&editors);
        project().newProject();
        // The library belongs to the house of the current project, so the pointer is fetched after
        // newProject and before initDialog reads the list.
        dialog.library = library();
        dialog.kind = Profile::kWalls;
        dialog.initDialog();
    }
    void TearDown() override
    {
        project().newProject();
        logic_model::installEditorServices(nullptr);
    }

    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    // Looked up on each call instead of being kept, so that checks made after an undo read the
    // project's current library.
    static logic_model::ProfileLibrary* library() { return project().getHouse()->getProfileLibrary(); }

    // "Параметры профиля" answered by typing into the rows and pressing "Применить".
    static ProfileLibraryDlg::ProfileEditor typing(std::vector<std::pair<BeamProfileParamsDlg::Field, double>> sizes,
                                                   std::string prefix = "")
    {
        // The sizes and prefix are captured by value because the callback runs after this function
        // has returned. An empty prefix leaves the one the dialog opened with, and the result of
        // apply tells the library dialog whether to store the profile.
        return [sizes, prefix](BeamProfileParamsDlg& profile) {
            for (const auto& [field, value] : sizes)
                profile.setValue(field, value);
            if (!prefix.empty())
                profile.prefix = prefix;
            return profile.apply(library());
        };
    }
    // Accepts the opening values as they are, which for walls means a log of diameter 220 with
    // counted height 170.
    static bool pressApply(BeamProfileParamsDlg& profile) { return profile.apply(library()); }

    // A round wall profile in the library used by one wall of four courses.
    logic_model::Wall* wallOf(Profile* profile)
    {
        logic_model::House& house = *project().getHouse();
        EXPECT_TRUE(house.addWall(math::geometry3D::Point(0, 0, 0), 0.0, 3000.0, false, 0, 3, profile));
        // The new wall is the last in the house's list. The profile may also be the built-in one,
        // which the library does not count among its own.
        return house.getWalls().back();
    }

    PlanEditorActive editors;
    // One scope covers the whole test, so message counts add up over successive dialog calls.
    platform::HeadlessUiScope ui;
    ProfileLibraryDlg dialog;
};

TEST_F(ProfileLibraryTest, AddOpensTheWallDefaultsAndStoresTheFirstAsActive)
{
    // The rows are copied out inside the callback, since the parameters model is handed over just
    // for that call.
    std::vector<std::string> labels;
    std::vector<std::string> values;
    dialog.add([&](BeamProfileParamsDlg& profile) {
        for (const BeamProfileParamsDlg::Row& row : profile.rows()) {
            labels.push_back(row.label);
            values.push_back(profile.valueText(row.field));
        }
        return profile.apply(library());
    });
    EXPECT_EQ(labels, (std::vector<std::string>{"Диаметр бревна", "Зачетная высота", "Высота полупрофиля"}));
    // The half height opens at half the diameter, 220 / 2 = 110, and not at half the counted
    // height of 170.
    EXPECT_EQ(values, (std::vector<std::string>{"220", "170", "110"}));
    ASSERT_EQ(library()->getProfilesCount(), 1);
    // The first profile of a kind becomes active without makeActive being called.
    EXPECT_EQ(library()->getActiveProfile(Profile::kWalls), library()->getProfile(0));
    EXPECT_EQ(dialog.lines(), (std::vector<std::string>{"Бревно (Б) (активный)"}));
    EXPECT_EQ(dialog.selection(), 0);
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(ProfileLibraryTest, ATakenPrefixIsNumberedOn)
{
    // Three identical profiles share the counted height 170, so no question is asked and the
    // prefix alone has to change: the first keeps "Б", the next take _2 and _3.
    for (int i = 0; i < 3; ++i)
        dialog.add(pressApply);
    EXPECT_EQ(dialog.lines(), (std::vector<std::string>{"Бревно (Б) (активный)", "Бревно (Б_2)", "Бревно (Б_3)"}));

    // An existing profile whose prefix was not changed keeps it.
    dialog.select(2);
    dialog.edit(typing({}, "Б_3"));
    EXPECT_EQ(library()->getProfile(2)->getBeamProfile(0)->abbreviation, "Б_3");
    // Changed to a taken one, it is numbered on from that.
    dialog.edit(typing({}, "Б"));
    // "Б" and "Б_2" belong to the other two profiles, so counting stops at "Б_3". The edited
    // profile's own prefix does not count as taken.
    EXPECT_EQ(library()->getProfile(2)->getBeamProfile(0)->abbreviation, "Б_3");
    dialog.edit(typing({}, "Б_2"));
    // The number is added to the whole typed text: "Б_2" is taken and becomes "Б_2_2", not "Б_3".
    EXPECT_EQ(library()->getProfile(2)->getBeamProfile(0)->abbreviation, "Б_2_2");
}

TEST_F(ProfileLibraryTest, ADifferentCountedHeightAnsweredNoStoresNothing)
{
    dialog.add(pressApply);
    // The answer is queued before add, which asks and finishes within the one call.
    ui->answerMessage(MessageResult::No);
    dialog.add(typing({{BeamProfileParamsDlg::FieldRowHeight, 180}}));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, kAskCountedHeight);
    EXPECT_EQ(ui->messages()[0].kind, MessageType::YesNo);
    EXPECT_EQ(library()->getProfilesCount(), 1);
    // Refusing the question drops the new profile and leaves the existing one at its 170.
    EXPECT_DOUBLE_EQ(library()->getProfile(0)->getBeamProfile(0)->getRowHeight(), 170.0);
}

TEST_F(ProfileLibraryTest, YesGivesEveryWallProfileTheHeightAndItsWallsInOneUndoStep)
{
    // A round wall profile of diameter 170, counted height 170, used by a wall.
    dialog.add(typing({{BeamProfileParamsDlg::FieldWidth, 170}, {BeamProfileParamsDlg::FieldHalfHeight, 85}}));
    logic_model::Wall* wall = wallOf(library()->getProfile(0));
    // Without this check the loops over the courses below would pass on a wall that has none.
    ASSERT_GT(wall->getRowCount(), 0);
    EXPECT_DOUBLE_EQ(wall->getRows().front().getHeight(), 170.0);
    // Clears the steps left by the first add and the wall, so that the undo further down can be
    // shown to be a single step.
    project().clearHistory();

    ui->answerMessage(MessageResult::Yes);
    dialog.add(typing({{BeamProfileParamsDlg::FieldRowHeight, 180}}));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, kAskCountedHeight);

    ASSERT_EQ(library()->getProfilesCount(), 2);
    const Profile& changed = *library()->getProfile(0);
    // A diameter of 170 cannot hold a counted height of 180, so the log grows to 180 and stays
    // round. Its halves become 180 / 2 = 90 where they had been 85.
    EXPECT_DOUBLE_EQ(changed.getBeamProfile(0)->getWidth(), 180.0);
    EXPECT_DOUBLE_EQ(changed.getBeamProfile(0)->getRowHeight(), 180.0);
    EXPECT_TRUE(changed.getBeamProfile(0)->round);
    // The halves follow the new section, not the old one.
    EXPECT_DOUBLE_EQ(changed.getBeamProfile(Profile::kUpperHalfSection)->getRowHeight(), 90.0);
    EXPECT_DOUBLE_EQ(changed.getBeamProfile(Profile::kLowerHalfSection)->getRowHeight(), 90.0);
    EXPECT_DOUBLE_EQ(library()->getProfile(1)->getBeamProfile(0)->getRowHeight(), 180.0);
    for (const logic_model::BeamsRow& course : wall->getRows())
        EXPECT_DOUBLE_EQ(course.getHeight(), 180.0);

    ASSERT_TRUE(project().canUndo());
    // One step covers the added profile, the height rewritten in the older profile and the courses
    // of its wall.
    project().undo();
    EXPECT_FALSE(project().canUndo());
    ASSERT_EQ(library()->getProfilesCount(), 1);
    EXPECT_DOUBLE_EQ(library()->getProfile(0)->getBeamProfile(0)->getWidth(), 170.0);
    // The wall is fetched from the house again after the undo; the pointer taken before it is not
    // relied on.
    const logic_model::Wall* restored = project().getHouse()->getWalls().back();
    for (const logic_model::BeamsRow& course : restored->getRows())
        EXPECT_DOUBLE_EQ(course.getHeight(), 170.0);
}

TEST_F(ProfileLibraryTest, YesKeepsABarsWidthAndChamferAndAChosenHalfHeightThatFits)
{
    dialog.add(pressApply);  // the active log, counted height 170
    Profile bar;
    // The arguments are width 150, overall height 200, counted height 170 and chamfer 10, then the
    // name and the prefix.
    bar.setSection(BeamProfile(150, 200, 170, 10, "Брус", "Бр"));
    bar.getBeamProfile(Profile::kUpperHalfSection)->rowHeight = 60;  // a half height the user chose
    library()->addProfile(bar);

    // Calls the rewriting step directly, so no question is involved and every wall profile in the
    // library moves to 190.
    dialog.rewriteWallCountedHeights(190);
    const Profile& changed = *library()->getProfile(1);
    EXPECT_DOUBLE_EQ(changed.getBeamProfile(0)->getWidth(), 150.0);
    EXPECT_DOUBLE_EQ(changed.getBeamProfile(0)->chamfer, 10.0);
    EXPECT_DOUBLE_EQ(changed.getBeamProfile(0)->getRowHeight(), 190.0);
    // The overall height of 200 still has room for a counted height of 190, so it is not raised.
    EXPECT_DOUBLE_EQ(changed.getBeamProfile(0)->getFullHeight(), 200.0);
    EXPECT_EQ(changed.getBeamProfile(0)->abbreviation, "Бр");
    EXPECT_DOUBLE_EQ(changed.getBeamProfile(Profile::kUpperHalfSection)->getRowHeight(), 60.0);
    // The test set the upper half alone to 60. The lower one follows it, so both halves keep the
    // chosen height instead of half the section, which would be 100.
    EXPECT_DOUBLE_EQ(changed.getBeamProfile(Profile::kLowerHalfSection)->getRowHeight(), 60.0);
    // The log is wider than 190: it keeps its diameter.
    EXPECT_DOUBLE_EQ(library()->getProfile(0)->getBeamProfile(0)->getWidth(), 220.0);
    EXPECT_DOUBLE_EQ(library()->getProfile(0)->getBeamProfile(0)->getRowHeight(), 190.0);
}

TEST_F(ProfileLibraryTest, AnEditedProfileReachesItsWalls)
{
    dialog.add(pressApply);
    logic_model::Wall* wall = wallOf(library()->getProfile(0));
    project().clearHistory();
    dialog.select(0);
    // Going from 170 to 200 brings the question even though the library holds just this one
    // profile, so an answer has to be ready.
    ui->answerMessage(MessageResult::Yes);
    dialog.edit(typing({{BeamProfileParamsDlg::FieldWidth, 240}, {BeamProfileParamsDlg::FieldRowHeight, 200}}));
    EXPECT_EQ(ui->messages().size(), 1u);
    // The wall was built 220 wide on the old profile. It takes the new diameter and course height
    // through the edit, without being rebuilt by the test.
    EXPECT_DOUBLE_EQ(wall->getWidth(), 240.0);
    for (const logic_model::BeamsRow& course : wall->getRows())
        EXPECT_DOUBLE_EQ(course.getHeight(), 200.0);
    EXPECT_EQ(dialog.selection(), 0);
    project().undo();
    EXPECT_FALSE(project().canUndo());
}

TEST_F(ProfileLibraryTest, AUsedProfileIsKeptAnUnusedOneGoesAfterYes)
{
    dialog.add(pressApply);
    dialog.add(pressApply);
    wallOf(library()->getProfile(0));
    // The wall was added directly to the house, outside the dialog, so the dialog is told to read
    // its state again.
    dialog.refresh();

    dialog.select(0);
    dialog.remove();
    // A profile used by a wall gets a plain notice with OK, and the question about deleting is not
    // reached.
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Имеются объекты ссылающиеся на удаляемый профиль.\nПрофиль не может быть удален.");
    EXPECT_EQ(ui->messages()[0].kind, MessageType::Ok);
    EXPECT_EQ(library()->getProfilesCount(), 2);

    dialog.select(1);
    ui->answerMessage(MessageResult::No);
    dialog.remove();
    EXPECT_EQ(library()->getProfilesCount(), 2);

    ui->answerMessage(MessageResult::Yes);
    dialog.remove();
    // The notice, the question answered No and the question answered Yes make three.
    ASSERT_EQ(ui->messages().size(), 3u);
    EXPECT_EQ(ui->messages()[2].text, "Удалить выбранный профиль?");
    EXPECT_EQ(ui->messages()[2].kind, MessageType::YesNo);
    EXPECT_EQ(library()->getProfilesCount(), 1);
    EXPECT_EQ(dialog.lines().size(), 1u);
}

TEST_F(ProfileLibraryTest, WithoutASelectionTheButtonsButAddDoNothing)
{
    dialog.add(pressApply);
    // add leaves the new profile selected, so the selection has to be cleared explicitly.
    dialog.select(-1);
    bool edited = false;
    // The callback records that it ran and returns true, so an edit that opened the parameters by
    // mistake would show in the flag.
    dialog.edit([&](BeamProfileParamsDlg&) { return edited = true; });
    dialog.remove();
    dialog.makeActive();
    dialog.applyToSelected(nullptr);
    dialog.highlight(nullptr);
    EXPECT_FALSE(edited);
    EXPECT_TRUE(ui->messages().empty());
    EXPECT_EQ(library()->getProfilesCount(), 1);
}

TEST_F(ProfileLibraryTest, KindsListTheirOwnProfilesAndALockKeepsTheKind)
{
    dialog.add(pressApply);
    dialog.selectKind(Profile::kColumns);
    EXPECT_TRUE(dialog.lines().empty());
    dialog.add(pressApply);  // a post: its counted height is not checked
    EXPECT_EQ(dialog.lines(), (std::vector<std::string>{"Столб (Ст) (активный)"}));
    EXPECT_TRUE(ui->messages().empty());

    // With the kind locked, selectKind is ignored: the dialog stays on columns and does not fail.
    dialog.kindLocked = true;
    dialog.selectKind(Profile::kWalls);
    EXPECT_EQ(dialog.kind, Profile::kColumns);
    EXPECT_EQ(ProfileLibraryDlg::kindTexts().size(), 6u);
    EXPECT_EQ(ProfileLibraryDlg::kindTexts()[3], "Крыша. Стропила.");
}

TEST_F(ProfileLibraryTest, MakeActiveMovesTheMark)
{
    dialog.add(pressApply);
    dialog.add(pressApply);
    dialog.select(1);
    dialog.makeActive();
    EXPECT_EQ(dialog.lines(), (std::vector<std::string>{"Бревно (Б)", "Бревно (Б_2) (активный)"}));
    // The mark in the lines and the library's active profile are compared separately, so the list
    // cannot show one while the library uses another.
    EXPECT_EQ(library()->getActiveProfile(Profile::kWalls), library()->getProfile(1));
}

// --- "Параметры профиля" on its own

struct RowsCase {
    // Passed to setKind. Kind 0 shows the counted and half heights of wall profiles; kinds 1 and 2
    // leave both out.
    int kind;
    int type;
    // Compared in order as well as content, since a row's position is what the property list shows
    // and edits.
    std::vector<std::string> labels;
};

TEST(BeamProfileParamsDlg, RowsFollowTheKindAndTheType)
{
    const std::vector<RowsCase> cases = {
        {0, BeamProfileParamsDlg::TypeLog, {"Диаметр бревна", "Зачетная высота", "Высота полупрофиля"}},
        {0, BeamProfileParamsDlg::TypeBar,
         {"Толщина бруса", "Габаритная высота", "Зачетная высота", "Фаска", "Высота полупрофиля"}},
        {2, BeamProfileParamsDlg::TypeLog, {"Диаметр бревна"}},
        {1, BeamProfileParamsDlg::TypeBar, {"Толщина бруса", "Высота бруса"}},
    };
    for (const RowsCase& c : cases) {
        Profile profile;
        profile.setKind(c.kind);
        BeamProfileParamsDlg dialog;
        dialog.setProfile(&profile, true);
        // Set after setProfile, which chooses a type itself from the profile's section. rows()
        // follows whatever type is current when it is called.
        dialog.type = c.type;
        std::vector<std::string> labels;
        for (const auto& row : dialog.rows())
            labels.push_back(row.label);
        EXPECT_EQ(labels, c.labels) << c.kind << " " << c.type;
    }
}

TEST(BeamProfileParamsDlg, ABarWallProfileShowsItsOverallHeight)
{
    Profile profile;
    profile.setSection(BeamProfile(150, 200, 180, 10, "Брус", "Бр"));
    BeamProfileParamsDlg dialog;
    dialog.setProfile(&profile, false);
    EXPECT_EQ(dialog.type, BeamProfileParamsDlg::TypeBar);
    EXPECT_EQ(dialog.valueText(BeamProfileParamsDlg::FieldOverallHeight), "200");
    EXPECT_EQ(dialog.valueText(BeamProfileParamsDlg::FieldChamfer), "10");
    // Half of the overall height, 200 / 2 = 100; half of the counted height of 180 would give 90.
    EXPECT_EQ(dialog.valueText(BeamProfileParamsDlg::FieldHalfHeight), "100");
    EXPECT_EQ(dialog.name, "Брус");
    EXPECT_EQ(dialog.startPrefix(), "Бр");
}

TEST(BeamProfileParamsDlg, ANonWallRoundProfileGetsItsDiameterAsRowHeight)
{
    platform::HeadlessUiScope ui;
    Profile profile;
    profile.setKind(Profile::kColumns);
    BeamProfileParamsDlg dialog;
    dialog.setProfile(&profile, true);
    // Only the diameter is typed. apply has to carry the 240 over to the row height, or the
    // profile would keep its former one.
    dialog.setValueText(BeamProfileParamsDlg::FieldWidth, "240");
    ASSERT_TRUE(dialog.apply(nullptr));
    EXPECT_DOUBLE_EQ(profile.getBeamProfile(0)->getWidth(), 240.0);
    EXPECT_DOUBLE_EQ(profile.getBeamProfile(0)->getRowHeight(), 240.0);
}

TEST(BeamProfileParamsDlg, AWallProfileGetsItsHalvesAtTheChosenHeight)
{
    platform::HeadlessUiScope ui;
    Profile profile;
    BeamProfileParamsDlg dialog;
    dialog.setProfile(&profile, true);
    dialog.setValueText(BeamProfileParamsDlg::FieldHalfHeight, "95,5");
    // No library is passed, so the profile is applied on its own. The comma in "95,5" is read as a
    // decimal point.
    ASSERT_TRUE(dialog.apply(nullptr));
    EXPECT_DOUBLE_EQ(profile.getBeamProfile(Profile::kUpperHalfSection)->getRowHeight(), 95.5);
    EXPECT_DOUBLE_EQ(profile.getBeamProfile(Profile::kLowerHalfSection)->getRowHeight(), 95.5);
    // The heights of the two halves are equal, so the section also carries a mark saying which
    // half it is.
    EXPECT_EQ(profile.getBeamProfile(Profile::kUpperHalfSection)->halfPart, BeamProfile::kUpperHalf);
}

struct RefusedCase {
    int type;
    BeamProfileParamsDlg::Field field;
    std::string text;
};

TEST(BeamProfileParamsDlg, SizesNotAboveZeroAreRefusedAndTheProfileKept)
{
    // The half height "220" is refused for the upper limit: it equals the whole diameter a new
    // wall log opens with. The chamfer is refused at -1 but not at 0, unlike the other sizes here.
    const std::vector<RefusedCase> cases = {
        {BeamProfileParamsDlg::TypeLog, BeamProfileParamsDlg::FieldWidth, "0"},
        {BeamProfileParamsDlg::TypeLog, BeamProfileParamsDlg::FieldRowHeight, "0"},
        {BeamProfileParamsDlg::TypeLog, BeamProfileParamsDlg::FieldRowHeight, "-170"},
        {BeamProfileParamsDlg::TypeLog, BeamProfileParamsDlg::FieldHalfHeight, "0"},
        {BeamProfileParamsDlg::TypeLog, BeamProfileParamsDlg::FieldHalfHeight, "220"},
        {BeamProfileParamsDlg::TypeLog, BeamProfileParamsDlg::FieldWidth, "abc"},
        {BeamProfileParamsDlg::TypeBar, BeamProfileParamsDlg::FieldOverallHeight, "0"},
        {BeamProfileParamsDlg::TypeBar, BeamProfileParamsDlg::FieldChamfer, "-1"},
    };
    for (const RefusedCase& c : cases) {
        platform::HeadlessUiScope ui;
        Profile profile;
        // A copy by value, so that a section partly changed by a refused apply would differ from
        // it.
        const BeamProfile before = *profile.getBeamProfile(0);
        BeamProfileParamsDlg dialog;
        dialog.setProfile(&profile, true);
        dialog.type = c.type;
        dialog.setValueText(c.field, c.text);
        EXPECT_FALSE(dialog.apply(nullptr)) << c.field << " " << c.text;
        EXPECT_EQ(ui->messages().size(), 1u) << c.field << " " << c.text;
        EXPECT_TRUE(profile.getBeamProfile(0)->equals(before)) << c.field << " " << c.text;
    }
}

TEST(BeamProfileParamsDlg, AZeroChamferIsASharpBar)
{
    platform::HeadlessUiScope ui;
    Profile profile;
    BeamProfileParamsDlg dialog;
    dialog.setProfile(&profile, true);
    dialog.type = BeamProfileParamsDlg::TypeBar;
    dialog.overallHeight = 200;
    dialog.rowHeight = 180;
    dialog.width = 150;
    dialog.chamfer = 0;
    ASSERT_TRUE(dialog.apply(nullptr));
    // Choosing the bar type makes the section angular even with no chamfer; the chamfer is not
    // what tells a bar from a log.
    EXPECT_FALSE(profile.getBeamProfile(0)->round);
    EXPECT_DOUBLE_EQ(profile.getBeamProfile(0)->getFullHeight(), 200.0);
    EXPECT_TRUE(ui->messages().empty());
}

}  // namespace

namespace {

TEST(BeamProfileParamsDlg, AWallProfileSwitchedToBarShowsFivePropertyRowsBoundToItsFields)
{
    Profile profile;
    BeamProfileParamsDlg dialog;
    dialog.setProfile(&profile, true);
    dialog.type = BeamProfileParamsDlg::TypeLog;
    gui::PropertyItemTree tree;
    gui::PropertyListCtrl list;
    dialog.buildItems(tree);
    list.fill(tree);
    EXPECT_EQ(3, list.lineCount());
    dialog.type = BeamProfileParamsDlg::TypeBar;
    // The same tree and list are filled a second time. Five lines, and not 3 + 5 = 8, show that
    // the log's rows are gone.
    list.deleteAll();
    dialog.buildItems(tree);
    list.fill(tree);
    ASSERT_EQ(5, list.lineCount());
    EXPECT_EQ("Толщина бруса", list.cellText(0, 0));
    EXPECT_EQ("Высота полупрофиля", list.cellText(4, 0));
    EXPECT_EQ(View2D::Service::numberToString(dialog.halfHeight, 1), list.cellText(4, 1));
    // Rows and columns count from 0: row 3 of a bar is "Фаска" and column 1 holds the value.
    // Ending the edit writes 12 into the dialog's field without apply.
    list.editSubItem(3, 1);
    list.endEdit(std::string("12"));
    EXPECT_EQ(12, dialog.chamfer);
}

}  // namespace

namespace {

TEST_F(ProfileLibraryTest, YesAlsoMovesWallsOnTheBuiltInProfileToALibraryCopyAtTheNewHeight)
{
    // A library wall profile (170) and a wall on the built-in wall profile.
    dialog.add(typing({{BeamProfileParamsDlg::FieldWidth, 170}, {BeamProfileParamsDlg::FieldHalfHeight, 85}}));
    // The built-in profile is kept apart from the library's own: it can carry walls but is not
    // included in getProfilesCount.
    Profile* builtIn = library()->getDefaultProfile(Profile::kWalls);
    const double builtInHeight = builtIn->getBeamProfile(0)->getRowHeight();
    logic_model::Wall* wall = wallOf(builtIn);
    ASSERT_EQ(builtIn->getWalls().size(), 1u);
    project().clearHistory();

    ui->answerMessage(MessageResult::Yes);
    dialog.add(typing({{BeamProfileParamsDlg::FieldRowHeight, 180}}));
    // The first profile, the copy made for the wall and the newly added one make three.
    ASSERT_EQ(library()->getProfilesCount(), 3);
    EXPECT_TRUE(builtIn->getWalls().empty());
    // The built-in profile keeps its height, which is why its wall moves to a copy instead of the
    // profile being changed in place.
    EXPECT_DOUBLE_EQ(builtIn->getBeamProfile(0)->getRowHeight(), builtInHeight);
    const Profile* copy = library()->getProfile(1);  // added before the new profile
    ASSERT_EQ(copy->getWalls().size(), 1u);
    EXPECT_EQ(copy->getWalls().front(), wall);
    EXPECT_DOUBLE_EQ(copy->getBeamProfile(0)->getRowHeight(), 180.0);
    for (const logic_model::BeamsRow& course : wall->getRows())
        EXPECT_DOUBLE_EQ(course.getHeight(), 180.0);

    // The single step removes both added profiles and returns the wall to the built-in one, which
    // is looked up again for the check.
    project().undo();
    EXPECT_FALSE(project().canUndo());
    EXPECT_EQ(library()->getProfilesCount(), 1);
    EXPECT_EQ(library()->getDefaultProfile(Profile::kWalls)->getWalls().size(), 1u);
}

}  // namespace
