/*
 * Tests the status bar's panes and texts against a control that records what it is told. The bar
 * hands the control a complete layout when its panes change, and texts by pane position. The panes
 * main and delta are there from the start at 0 and 1, and added names take the next numbers. The
 * later fixture supplies a work point that a test can move, to check when a message expires.
 */
#include "ui/frame/status_bar.h"
#include "ui/frame/main_view.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using gui_impl::StatusPane;

class RecordingControl : public gui_impl::StatusBarControl {
public:
    // A new layout blanks the recorded texts, so an unwanted one shows up as lost text as well as
    // an extra entry in layouts.
    void setPanes(const std::vector<StatusPane>& panes) override {
        layouts.push_back(panes);
        texts.assign(panes.size(), "");
    }
    // A position outside the latest layout fails the test and returns before the write.
    void setPaneText(int position, const std::string& text) override {
        ASSERT_GE(position, 0);
        ASSERT_LT(static_cast<std::size_t>(position), texts.size());
        texts[position] = text;
    }

    std::vector<std::vector<StatusPane>> layouts;
    std::vector<std::string> texts;
};

class StatusBarTest : public testing::Test {
protected:
    // Attaching already sends a layout, and addPane sends another with three panes, which is why
    // the tests look at layouts.back().
    void SetUp() override {
        bar.attach(&control);
        bar.addPane("этаж");
    }
    gui_impl::StatusBarImpl bar;
    RecordingControl control;
};

TEST_F(StatusBarTest, FrameLayoutIsMainStretchedDelta250Floor240) {
    // Each entry holds the pane's number, whether it stretches, and a size: 250 and 240 are fixed
    // widths, while the stretched pane has 3.
    const std::vector<StatusPane> expected{{0, true, 3}, {1, false, 250}, {2, false, 240}};
    EXPECT_EQ(expected, control.layouts.back());
    EXPECT_EQ(2, bar.panes().numberOf("этаж"));
}

TEST_F(StatusBarTest, KnownPaneAgainOrUnknownNameChangesNothing) {
    // Counted after SetUp, so just the calls below could add to it.
    const std::size_t layouts = control.layouts.size();
    bar.addPane("main");
    bar.addPane("delta");
    bar.addPane("этаж");
    bar.setPaneText("text", "nowhere");
    EXPECT_EQ(layouts, control.layouts.size());
    EXPECT_EQ(-1, bar.panes().numberOf("nowhere"));
    EXPECT_EQ((std::vector<std::string>{"", "", ""}), control.texts);
}

TEST_F(StatusBarTest, NewNameGetsTheNextNumberAndA240PaneAtTheRight) {
    bar.addPane("extra");
    EXPECT_EQ(3, bar.panes().numberOf("extra"));
    ASSERT_EQ(4u, control.layouts.back().size());
    EXPECT_EQ((StatusPane{3, false, 240}), control.layouts.back().back());
}

TEST_F(StatusBarTest, TheMessagePaneSharesTheFreeWidthAndKeepsItsTextAgainstTheCursor) {
    bar.addPane(gui::kMessagePane);
    EXPECT_EQ((StatusPane{3, true, 5}), control.layouts.back().back());
    bar.setPaneText("Сохранено 12 листов в …/дом.pdf", gui::kMessagePane);
    // setText writes to pane 0, so a moving cursor leaves the message in pane 3 alone.
    bar.setText("координаты курсора: x=10 y=20");
    EXPECT_EQ("Сохранено 12 листов в …/дом.pdf", control.texts[3]);
}

TEST_F(StatusBarTest, TextsReachTheirOwnPanesOnly) {
    bar.setText("координаты курсора: x=10 y=20");
    bar.setPaneText("x=1, y=2", "delta");
    bar.setText("координаты курсора: x=11 y=20");
    EXPECT_EQ((std::vector<std::string>{"координаты курсора: x=11 y=20", "x=1, y=2", ""}), control.texts);
    // Naming main reaches the same pane as setText.
    bar.setPaneText("main pane", "main");
    EXPECT_EQ("main pane", control.texts[0]);
}

TEST(StatusBar, BeforeAttachCallsDoNothing) {
    gui_impl::StatusBarImpl bar;
    bar.setText("lost");
    bar.setPaneText("lost", "delta");
    // The pane is remembered although no control is attached, so attach sends a single layout of
    // three. The earlier texts are not replayed.
    bar.addPane("этаж");
    RecordingControl control;
    bar.attach(&control);
    ASSERT_EQ(1u, control.layouts.size());
    EXPECT_EQ(3u, control.layouts[0].size());
    EXPECT_EQ((std::vector<std::string>{"", "", ""}), control.texts);
}

TEST(StatusBar, ProgramInstanceIsTheInstalledServiceWhileAttached) {
    RecordingControl control;
    gui_impl::StatusBarImpl::attachStatusBar(&control);
    gui::IStatusBar::Instance().setPaneText("x=1, y=2", gui::kDeltaPane);
    EXPECT_EQ("x=1, y=2", control.texts.at(1));
    // The program's instance outlives this test's control, so it has to let go of it before the
    // control is destroyed.
    gui_impl::StatusBarImpl::attachStatusBar(nullptr);
    gui::IStatusBar::Instance().setText("dropped");
    EXPECT_EQ("", control.texts.at(0));
}

}  // namespace

namespace {

// A message pane over a work point the test moves on by hand.
class StatusMessageTest : public testing::Test {
protected:
    void SetUp() override {
        bar.attach(&control);
        bar.addPane(gui::kMessagePane);
    }
    // With no floor pane in this fixture, the message pane comes right after main and delta, at 2.
    const std::string& message() const { return control.texts.at(2); }

    // The bar reads this through the lambda below, so a test moves the work on by assigning to it.
    // It is declared first so that it exists before the bar is built.
    gui_impl::WorkPoint now{7, 0};
    gui_impl::StatusBarImpl bar{[this] { return now; }};
    RecordingControl control;
};

}  // namespace

// "Сохранено в …" and "Чаши пересчитаны" stand while the user only looks,
// and go with the next edit, undo or editor switch.
TEST_F(StatusMessageTest, ACommandsMessageGoesWithTheNextChangeOrEditorSwitch) {
    struct Case {
        const char* what;
        gui_impl::WorkPoint next;
        bool stays;
    };
    // A difference in one field is enough to end the message: 8 for 7, 1 for 0, or the 2D mode for
    // 3D.
    const std::vector<Case> cases = {
        {"nothing done", {7, 0, gui::kViewMode3D}, true},
        {"an edit", {8, 0, gui::kViewMode3D}, false},
        {"an editor switch", {7, 1, gui::kViewMode3D}, false},
        {"an edit in another editor", {9, 4, gui::kViewMode3D}, false},
        {"the plan shown again after the 3D view", {7, 0, gui::kViewMode2D}, false},
    };
    for (const Case& c : cases) {
        now = {7, 0, gui::kViewMode3D};
        bar.setPaneText("Сохранено в …/дом.tvp", gui::kMessagePane);
        // The work point has not moved since the message was set, so this call must leave it
        // standing.
        bar.expireMessage();
        EXPECT_EQ("Сохранено в …/дом.tvp", message()) << c.what;
        now = c.next;
        bar.expireMessage();
        EXPECT_EQ(c.stays ? "Сохранено в …/дом.tvp" : "", message()) << c.what;
        // A message told after the change stands for the work as it is now.
        bar.setPaneText("Чаши пересчитаны", gui::kMessagePane);
        bar.expireMessage();
        EXPECT_EQ("Чаши пересчитаны", message()) << c.what;
    }
    // The cursor's position and a gesture's measures are no message.
    bar.setPaneText("", gui::kMessagePane);
    // Even with the work point moved, expireMessage() must leave pane 0 alone.
    now = {1, 1};
    bar.setText("координаты курсора: x=0 y=0");
    bar.expireMessage();
    EXPECT_EQ("координаты курсора: x=0 y=0", control.texts.at(0));
}
