#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// Where the box goes: centred over this area of the screen (the main
// window's, in X root pixels); an empty area centres it on the screen.
struct WaitBoxPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double scale = 1.0;  // the desktop's pixels per layout pixel
};

// The wait indicator: a small box without caption, "Идут расчеты.
// Пожалуйста ждите..." over a bar that sweeps from 0 to 100, one step every
// 25 ms, over and over. While the box is up the main thread computes and
// runs no event loop, and GTK may only be touched from the main thread; so
// the box has a thread of its own, with its own connection to the X server,
// and draws itself there. The thread is started by the first show and lives
// until the box is destroyed; show and hide hand it over through a condition
// variable, so a show that closely follows a hide is never lost.
// show, hide and the destructor belong to one thread (the main thread).
class WaitBox {
public:
    // The X display to open; empty: $DISPLAY.
    explicit WaitBox(std::string displayName);
    ~WaitBox();  // takes the box down and joins the thread
    WaitBox(const WaitBox&) = delete;
    WaitBox& operator=(const WaitBox&) = delete;

    // Puts the box up with the bar at 0 and returns once the X server shows
    // it (at once when it cannot be shown). With a delay the box only comes
    // up after it, unless a hide comes first.
    void show(const WaitBoxPlace& place,
              std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Returns once the box is off the screen.
    void hide();
    // The operation's progress, written over the middle of the bar from the
    // next pass on (none: empty). Any thread.
    void setProgress(std::string text);

    bool shown() const;
    int barPosition() const;
    std::string progress() const;
    // The box's X window; 0 until the thread has made it (or without display).
    unsigned long windowId() const;

    static constexpr int kBarRange = 100;
    static constexpr std::chrono::milliseconds kPass{25};

private:
    using Clock = std::chrono::steady_clock;
    class Painter;

    bool startThread();
    void run();
    // The thread has done what was asked, or has ended.
    // A showing or hiding under way is not settled yet: the window may be on
    // the screen before visible_ says so.
    bool settled() const { return (!changing_ && visible_ == wanted_) || !running_; }

    const std::string displayName_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    // Guarded by mutex_.
    bool running_ = false;
    bool quit_ = false;
    bool wanted_ = false;
    bool visible_ = false;
    bool changing_ = false;  // the thread is mapping or unmapping the window
    Clock::time_point showAt_;
    WaitBoxPlace place_;
    int position_ = 0;
    std::string progress_;
    unsigned long window_ = 0;
};

}  // namespace platform
