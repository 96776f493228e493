/*
 * Tests the list editor with lambdas standing in for the element editor, so each test decides
 * whether it ends with OK. The dialog changes the test's own list directly, which is why both that
 * list and the shown lines are checked.
 */
#include "ui/dialogs/universal_list_editor_dialog.h"

#include <gtest/gtest.h>

namespace {

using gui::UniversalListData;
using gui::UniversalListEditorDlg;

TEST(UniversalListEditorDlg, CancelledAddLeavesTheListAndOkAppends) {
    UniversalListEditorDlg::Elements elements;
    bool answer = false;
    int runs = 0;
    UniversalListEditorDlg dialog(
        [&](UniversalListData& element) {
            ++runs;
            element.name = "Элемент " + std::to_string(runs);
            return answer;
        },
        &elements, false, false, false);
    dialog.initDialog();
    dialog.add();
    EXPECT_TRUE(elements.empty());
    EXPECT_TRUE(dialog.lines().empty());
    answer = true;
    dialog.add();
    dialog.add();
    // Run 1 was cancelled, so the kept names begin at 2.
    EXPECT_EQ((std::vector<std::string>{"Элемент 2", "Элемент 3"}), dialog.lines());
    // Edit without a selection runs nothing; with one, whatever the editor answers.
    answer = false;
    dialog.edit();
    EXPECT_EQ(3, runs);
    // Adding refilled the lines and left nothing selected, so a line has to be chosen before edit.
    dialog.select(0);
    dialog.edit();
    EXPECT_EQ("Элемент 4", elements.front()->name);
}

TEST(UniversalListEditorDlg, DeletingTheLastElementLeavesItEmptyButtonsAsTheyWere) {
    UniversalListEditorDlg::Elements elements{std::make_shared<UniversalListData>()};
    elements.front()->name = "Один";
    UniversalListEditorDlg dialog([](UniversalListData&) { return true; }, &elements, true, false, false);
    dialog.initDialog();
    EXPECT_FALSE(dialog.addEnabled());
    dialog.remove();  // nothing selected
    EXPECT_EQ(1u, elements.size());
    dialog.select(0);
    dialog.remove();
    EXPECT_TRUE(elements.empty());
    EXPECT_TRUE(dialog.lines().empty());
    // The button states come from the constructor flags alone and do not depend on the element
    // count or the selection.
    EXPECT_FALSE(dialog.addEnabled());
    EXPECT_TRUE(dialog.editEnabled());
    EXPECT_TRUE(dialog.deleteEnabled());
}

}  // namespace
