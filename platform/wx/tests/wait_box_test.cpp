// The wait box on a real X server: its bar moves while the main thread is
// busy elsewhere, and it is off the screen whenever a dialog is up.
#include "platform/surface/file_dialogs.h"
#include "platform/surface/input_box.h"
#include "platform/surface/notify_user.h"
#include "platform/surface/wait.h"
#include "platform/wx/wait_box.h"
#include "platform/wx/wx_ui.h"
#include "platform/wx/tests/wx_dialog_testing.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;
using wx_testing::cancel;
using wx_testing::DialogWatch;
using wx_testing::haveDisplay;
using wx_testing::onScreen;
using wx_testing::startWx;

// The test's own connection, apart from the box's and the toolkit's.
struct TestDisplay {
    Display* display = XOpenDisplay(nullptr);
    ~TestDisplay() {
        if (display)
            XCloseDisplay(display);
    }
    int mapState(unsigned long window) const {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, window, &attributes))
            return -1;
        return attributes.map_state;
    }
};

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(XImage* image, int x, int y) {
    const unsigned long pixel = XGetPixel(image, x, y);
    return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
            static_cast<int>(pixel & 0xff)};
}

bool isFill(const Rgb& c) {
    return c.b > 180 && c.r < 100;
}
bool isTrough(const Rgb& c) {
    return c.r > 245 && c.g > 245 && c.b > 245;
}
bool isInk(const Rgb& c) {
    return c.r < 100 && c.g < 100 && c.b < 100;
}

// What the user sees of the box: how far the bar is filled, and where the
// line of text runs.
struct BoxPicture {
    int barInner = 0;  // the trough's inside, in pixels
    int barFill = 0;
    int barTop = 0;
    int inkLeft = -1;
    int inkRight = -1;
};

BoxPicture readBox(Display* display, unsigned long window) {
    BoxPicture picture;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return picture;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return picture;
    // The bar: the trough's inside is the longest run of trough and fill
    // pixels in its rows, the same over many rows (unlike the one-pixel
    // light edges of the frames).
    const int height = attributes.height;
    std::vector<int> run(static_cast<size_t>(height), 0), fill(static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        int length = 0, filled = 0;
        for (int x = 0; x < attributes.width; ++x) {
            const Rgb c = pixelAt(image, x, y);
            if (isFill(c) || isTrough(c)) {
                ++length;
                filled += isFill(c);
            } else {
                length = filled = 0;
            }
            if (length > run[static_cast<size_t>(y)]) {
                run[static_cast<size_t>(y)] = length;
                fill[static_cast<size_t>(y)] = filled;
            }
        }
    }
    constexpr int kBarRows = 6;
    for (int y = 0; y + kBarRows < height && picture.barTop == 0; ++y) {
        bool bar = run[static_cast<size_t>(y)] > 50;
        for (int k = 1; k < kBarRows; ++k)
            bar = bar && run[static_cast<size_t>(y + k)] == run[static_cast<size_t>(y)];
        if (bar) {
            picture.barTop = y;
            picture.barInner = run[static_cast<size_t>(y)];
            picture.barFill = fill[static_cast<size_t>(y)];
        }
    }
    // The text: dark pixels above the bar, inside the box's frame.
    for (int y = 3; y < picture.barTop; ++y) {
        for (int x = 3; x < attributes.width - 3; ++x) {
            if (!isInk(pixelAt(image, x, y)))
                continue;
            picture.inkLeft = picture.inkLeft < 0 ? x : std::min(picture.inkLeft, x);
            picture.inkRight = std::max(picture.inkRight, x);
        }
    }
    XDestroyImage(image);
    return picture;
}

int fillFor(int inner, int position) {
    return inner * position / platform::WaitBox::kBarRange;
}

// Waits for a condition that the box's thread brings about; the limit only
// keeps a broken box from hanging the suite.
bool eventually(const std::function<bool()>& condition,
                const std::function<void()>& meanwhile = [] { std::this_thread::sleep_for(5ms); }) {
    const auto limit = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        meanwhile();
    }
    return true;
}

TEST(WaitBox, BarMovesWhileTheMainThreadComputes) {
    if (!haveDisplay())
        GTEST_SKIP() << "no display";
    TestDisplay screen;
    ASSERT_NE(screen.display, nullptr);
    platform::WaitBox box("");
    box.show(platform::WaitBoxPlace{});
    ASSERT_TRUE(box.shown());
    const unsigned long window = box.windowId();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(screen.mapState(window), IsViewable);

    // The picture shows the position the thread has reached.
    int before = 0, after = 0;
    BoxPicture first;
    ASSERT_TRUE(eventually([&] {
        before = box.barPosition();
        first = readBox(screen.display, window);
        after = box.barPosition();
        // A box not painted yet shows no bar; nor may the picture be taken
        // across the bar's return to 0.
        return first.barInner > 0 && after >= before;
    }));
    ASSERT_GT(first.barInner, 100);
    EXPECT_GE(first.barFill, fillFor(first.barInner, before));
    EXPECT_LE(first.barFill, fillFor(first.barInner, after));
    // One line of text across most of the box, starting at the left.
    EXPECT_GT(first.inkRight - first.inkLeft, first.barInner * 3 / 4);

    // The main thread runs no loop now, it only sleeps as a long computation
    // would; the bar goes on all the same.
    BoxPicture later;
    EXPECT_TRUE(eventually([&] {
        later = readBox(screen.display, window);
        return later.barFill != first.barFill;
    }, [] { std::this_thread::sleep_for(20ms); }));

    box.hide();
    EXPECT_FALSE(box.shown());
    EXPECT_EQ(screen.mapState(window), IsUnmapped);
}

TEST(WaitBox, EveryShowingStartsTheBarFromZeroInTheSameWindow) {
    if (!haveDisplay())
        GTEST_SKIP() << "no display";
    platform::WaitBox box("");
    box.show(platform::WaitBoxPlace{});
    const unsigned long window = box.windowId();
    ASSERT_TRUE(eventually([&] { return box.barPosition() >= 20; }));
    box.hide();
    const int stopped = box.barPosition();
    std::this_thread::sleep_for(3 * platform::WaitBox::kPass);
    EXPECT_EQ(box.barPosition(), stopped) << "the bar moved while the box was hidden";
    box.show(platform::WaitBoxPlace{});
    EXPECT_LT(box.barPosition(), stopped);
    EXPECT_EQ(box.windowId(), window);
}

// Dark pixels in the box's lower half, inside its outer frame: where the bar
// is, and the progress text over it.
int inkInLowerHalf(Display* display, unsigned long window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return -1;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return -1;
    int ink = 0;
    for (int y = attributes.height / 2; y < attributes.height - 3; ++y)
        for (int x = 3; x < attributes.width - 3; ++x)
            ink += isInk(pixelAt(image, x, y));
    XDestroyImage(image);
    return ink;
}

TEST(WaitBox, WritesTheProgressOverTheMovingBar) {
    if (!haveDisplay())
        GTEST_SKIP() << "no display";
    TestDisplay screen;
    platform::WaitBox box("");
    box.show(platform::WaitBoxPlace{});
    const unsigned long window = box.windowId();
    ASSERT_TRUE(eventually([&] { return readBox(screen.display, window).barInner > 0; }));
    EXPECT_EQ(inkInLowerHalf(screen.display, window), 0) << "no progress told yet";
    box.setProgress("Отчеты: 3 из 12");
    EXPECT_TRUE(eventually([&] { return inkInLowerHalf(screen.display, window) > 20; }));
    const int position = box.barPosition();
    EXPECT_TRUE(eventually([&] { return box.barPosition() != position; })) << "the bar stopped";
    box.setProgress({});
    EXPECT_TRUE(eventually([&] { return inkInLowerHalf(screen.display, window) == 0; }));
    box.hide();
}

// Hiding while a delayed showing is putting the box up returns only once the
// box is off the screen again.
TEST(WaitBox, HidingWhileTheBoxComesBackLeavesItOffTheScreen) {
    if (!haveDisplay())
        GTEST_SKIP() << "no display";
    TestDisplay screen;
    platform::WaitBox box("");
    box.show(platform::WaitBoxPlace{});
    const unsigned long window = box.windowId();
    for (int round = 0; round < 20; ++round) {
        box.hide();
        box.show(platform::WaitBoxPlace{}, std::chrono::milliseconds(1));
        ASSERT_TRUE(eventually([&] { return screen.mapState(window) == IsViewable; }, [] {}));
        box.hide();
        EXPECT_EQ(screen.mapState(window), IsUnmapped) << "round " << round;
    }
}

TEST(WaitBox, ComesUpCentredOverTheGivenArea) {
    if (!haveDisplay())
        GTEST_SKIP() << "no display";
    TestDisplay screen;
    platform::WaitBox box("");
    box.show(platform::WaitBoxPlace{100, 50, 800, 600, 1.0});
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(screen.display, box.windowId(), &attributes));
    EXPECT_NEAR(attributes.x + attributes.width / 2, 500, 1);
    EXPECT_NEAR(attributes.y + attributes.height / 2, 350, 1);
    EXPECT_TRUE(attributes.override_redirect) << "a window manager would frame it";
}

TEST(WaitBox, ABoxWithoutDisplayShowsNothingAndDoesNotHang) {
    platform::WaitBox box(":999");
    box.show(platform::WaitBoxPlace{});
    EXPECT_FALSE(box.shown());
    box.hide();
}

// ---- Through the program's backend: the box and the dialogs ----

struct DialogCase {
    const char* name;
    std::function<void()> open;
};

TEST(WaitBoxDialogs, BoxIsOffTheScreenWhileADialogIsUpAndComesBackAfter) {
    if (!startWx())
        GTEST_SKIP() << "no display";
    TestDisplay screen;
    auto ui = std::make_shared<platform::WxUi>();
    platform::installUserInterface(ui);
    const DialogCase cases[] = {
        {"message", [] { NotifyUser::Message("Данные для станка записаны в файл:\n/tmp/a.txt", MessageType::Ok); }},
        {"input box", [] {
             std::string value = "1";
             InputBox::ask("Название", &value);
         }},
        {"file dialog", [] { platform::saveFileDialog(platform::FileKind::MachineJob, "a.txt"); }},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeginWait();
        ASSERT_NE(ui->waitBox(), nullptr);
        const unsigned long window = ui->waitBox()->windowId();
        EXPECT_EQ(screen.mapState(window), IsViewable);

        DialogWatch watch;
        int boxWhileDialogShown = -1;
        wxTimer poll;
        poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (!onScreen(watch.open))
                return;
            poll.Stop();
            boxWhileDialogShown = screen.mapState(window);
            cancel(watch.open);
        });
        poll.Start(20);
        c.open();
        poll.Stop();
        EXPECT_EQ(boxWhileDialogShown, IsUnmapped);

        // The period is still open: the box comes back.
        EXPECT_TRUE(eventually([&] { return screen.mapState(window) == IsViewable; }));
        EndWait();
        EXPECT_EQ(screen.mapState(window), IsUnmapped);
    }
    platform::installUserInterface(nullptr);
}

TEST(WaitBoxDialogs, AMessageAfterTheWaitFindsNoBox) {
    if (!startWx())
        GTEST_SKIP() << "no display";
    TestDisplay screen;
    auto ui = std::make_shared<platform::WxUi>();
    platform::installUserInterface(ui);
    { const WaitGuard wait; }
    const unsigned long window = ui->waitBox()->windowId();
    DialogWatch watch;
    int boxWhileDialogShown = -1;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!onScreen(watch.open))
            return;
        poll.Stop();
        boxWhileDialogShown = screen.mapState(window);
        cancel(watch.open);
    });
    poll.Start(20);
    NotifyUser::Message("Готово", MessageType::Ok);
    EXPECT_EQ(boxWhileDialogShown, IsUnmapped);
    // No period is open: the box stays away after the message too.
    wxTheApp->ProcessPendingEvents();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(screen.mapState(window), IsUnmapped);
    platform::installUserInterface(nullptr);
}

// F9 pressed again while F9 runs reaches the frozen window as a queued key:
// it is dropped as the wait ends, so the reports are not built twice; what
// is not a key or a click stays queued.
TEST(WaitBoxDialogs, KeysAndClicksQueuedDuringTheWaitAreDroppedAsItEnds) {
    if (!startWx())
        GTEST_SKIP() << "no display";
    auto ui = std::make_shared<platform::WxUi>();
    platform::installUserInterface(ui);
    // Whatever was queued before is not the test's.
    while (GdkEvent* old = gdk_event_get())
        gdk_event_free(old);
    BeginWait();
    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE, GDK_BUTTON_PRESS, GDK_DELETE}) {
        GdkEvent* event = gdk_event_new(type);
        if (type == GDK_KEY_PRESS || type == GDK_KEY_RELEASE)
            event->key.keyval = GDK_KEY_F9;
        gdk_event_put(event);
        gdk_event_free(event);
    }
    EndWait();
    int input = 0, kept = 0;
    while (GdkEvent* event = gdk_event_get()) {
        input += event->type == GDK_KEY_PRESS || event->type == GDK_KEY_RELEASE || event->type == GDK_BUTTON_PRESS;
        kept += event->type == GDK_DELETE;
        gdk_event_free(event);
    }
    EXPECT_EQ(input, 0);
    EXPECT_EQ(kept, 1);
    platform::installUserInterface(nullptr);
}

}  // namespace
