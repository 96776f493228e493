/*
 * Works the profile edit dialog without a window, as a user would. A test hands it a profile with
 * setProfile, writes its public fields and calls confirm, which returns -1 on acceptance or the
 * index of the refused field. Accepted values are then read from the profile, and messages to the
 * user from the headless UI scope.
 */
#include "ui/dialogs/profile_edit_dialog.h"

#include <gtest/gtest.h>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "platform/surface/headless_ui.h"

namespace {

using gui::CProfileEditDlg;
using logic_model::Profile;

TEST(CProfileEditDlg, ATakenPrefixGetsStarsUntilUniqueAndTheUserIsTold) {
    platform::HeadlessUiScope ui;
    logic_model::ProfileLibrary library;
    Profile taken;
    taken.getBeamProfile(0)->abbreviation = "Б";
    library.addProfile(taken);
    Profile starred;
    starred.getBeamProfile(0)->abbreviation = "Б*";
    library.addProfile(starred);
    // The edited profile is itself an entry of the library, so the search for a taken prefix has
    // to pass over it.
    Profile* edited = library.addProfile(Profile());
    edited->getBeamProfile(0)->abbreviation = "Н";

    CProfileEditDlg dialog;
    dialog.setProfile(edited, &library);
    EXPECT_EQ(-1, dialog.confirm());  // its own prefix stays
    EXPECT_EQ("Н", edited->getBeamProfile(0)->abbreviation);
    EXPECT_TRUE(ui->messages().empty());

    // "Б" is taken and so is "Б*", so a second star is needed. The single message names the final
    // prefix, not the steps to it.
    dialog.prefix = "Б";
    EXPECT_EQ(-1, dialog.confirm());
    EXPECT_EQ("Б**", edited->getBeamProfile(0)->abbreviation);
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Профиль с таким префиксом уже есть. Префикс изменен на Б**.", ui->messages()[0].text);
}

TEST(CProfileEditDlg, TheChamferLiesWithinFourTenthsOfTheSmallerSide) {
    platform::HeadlessUiScope ui;
    Profile profile;
    CProfileEditDlg dialog;
    dialog.setProfile(&profile, nullptr);
    dialog.round = false;
    EXPECT_FALSE(dialog.enabled(CProfileEditDlg::Diameter));
    EXPECT_TRUE(dialog.enabled(CProfileEditDlg::Chamfer));
    // The smaller side is 150, and 0.4 * 150 = 60. So 61 and -1 are refused, while 60 itself is
    // accepted.
    dialog.texts[CProfileEditDlg::Thickness] = "150";
    dialog.texts[CProfileEditDlg::OverallHeight] = "200";
    dialog.texts[CProfileEditDlg::CountedHeight] = "180";
    for (const char* refused : {"61", "-1"}) {
        dialog.texts[CProfileEditDlg::Chamfer] = refused;
        EXPECT_EQ(CProfileEditDlg::Chamfer, dialog.confirm()) << refused;
    }
    EXPECT_EQ("Введите число от 0 до 60.", ui->messages().back().text);
    dialog.texts[CProfileEditDlg::Chamfer] = "60";
    EXPECT_EQ(-1, dialog.confirm());
    EXPECT_FALSE(profile.getBeamProfile(0)->round);
    EXPECT_DOUBLE_EQ(180.0, profile.getBeamProfile(0)->getRowHeight());
    // 100 is half the overall height of 200, not half the counted 180.
    EXPECT_DOUBLE_EQ(100.0, profile.getBeamProfile(Profile::kUpperHalfSection)->getRowHeight());
}

TEST(CProfileEditDlg, ALogsDiameterIsAtLeastItsCountedHeight) {
    platform::HeadlessUiScope ui;
    Profile profile;
    CProfileEditDlg dialog;
    dialog.setProfile(&profile, nullptr);
    dialog.round = true;
    dialog.texts[CProfileEditDlg::CountedHeight] = "200";
    dialog.texts[CProfileEditDlg::Diameter] = "190";
    EXPECT_EQ(CProfileEditDlg::Diameter, dialog.confirm());
    // The diameter of 190 is still too small here, yet the counted height is reported: it is
    // checked first.
    dialog.texts[CProfileEditDlg::CountedHeight] = "501";
    EXPECT_EQ(CProfileEditDlg::CountedHeight, dialog.confirm());
}

}  // namespace
