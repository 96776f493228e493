/*
 * Runs a small animated window on a thread of its own and draws it with cairo over Xlib. The
 * calling side only writes its wishes (wanted_, place_, showAt_, quit_) under mutex_ and signals
 * changed_. run() compares wanted_ with visible_, maps or unmaps the window through Painter,
 * records the result and signals back on the same condition variable, where a caller that has to
 * wait sleeps until settled() holds. Painter lives inside run(), and the mutex is released while
 * it shows, hides or draws, so the getters do not stall on the X server.
 */
#include "platform/wx/wait_box.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/threads/quiet_thread.h"

namespace platform {

namespace {

const char kText[] = "Идут расчеты. Пожалуйста ждите...";

// The box keeps the proportions of the classic dialog it stands for: sizes in
// dialog units of an 8-point dialog font, 1.5 x 1.625 pixels each.
constexpr double kUnitX = 1.5;
constexpr double kUnitY = 1.625;
// At scale 1 the box is 186 x 1.5 = 279 pixels wide and 57 x 1.625 = 92.6, rounded to 93, high.
constexpr double kBoxWidth = 186, kBoxHeight = 57;
constexpr double kGroupX = 7, kGroupY = 4, kGroupBottom = 51;
constexpr double kTextX = 29, kTextY = 14, kTextHeight = 8, kTextRightMargin = 30;
constexpr double kBarX = 19, kBarY = 29, kBarHeight = 14;
constexpr double kFontPixels = 12;

struct Rgb {
    double r, g, b;
};
constexpr Rgb kFace{0.94, 0.94, 0.94};
constexpr Rgb kShadow{0.55, 0.55, 0.55};
constexpr Rgb kDarkShadow{0.25, 0.25, 0.25};
constexpr Rgb kLight{1.0, 1.0, 1.0};
constexpr Rgb kTextColour{0.0, 0.0, 0.0};
constexpr Rgb kTrough{0.98, 0.98, 0.98};
constexpr Rgb kFill{0.21, 0.52, 0.89};

void setColour(cairo_t* cr, const Rgb& c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// A one-pixel line along the inside of the rectangle's pixel edges.
void frame(cairo_t* cr, double x, double y, double w, double h, const Rgb& c) {
    setColour(cr, c);
    cairo_set_line_width(cr, 1);
    // Cairo centres a stroke on its path, so the half-pixel shift makes the line fill whole
    // pixels: with x 0 and w 10 the path runs from 0.5 to 9.5 and covers pixels 0 to 9.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
}

}  // namespace

// The thread's side: its own X connection, the window and the drawing. Used
// by the box's thread only.
class WaitBox::Painter {
public:
    explicit Painter(Display* display) : display_(display) {
        const int screen = DefaultScreen(display_);
        XSetWindowAttributes attributes{};
        // No window manager frame, no focus taken from the main window.
        attributes.override_redirect = True;
        // Between mapping and the first picture the box shows its face
        // colour, not a white flash.
        attributes.background_pixel = facePixel(screen);
        attributes.event_mask = ExposureMask;
        window_ = XCreateWindow(display_, RootWindow(display_, screen), 0, 0, 1, 1, 0,
                                CopyFromParent, InputOutput, CopyFromParent,
                                CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
        // The name lets tools and tests find the box; UTF-8 whatever the
        // program's locale.
        const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
        for (const Atom name : {XA_WM_NAME, XInternAtom(display_, "_NET_WM_NAME", False)})
            XChangeProperty(display_, window_, name, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(kText),
                            static_cast<int>(sizeof kText - 1));
        Atom type = XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False);
        Atom splash = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_SPLASH", False);
        // For format 32 Xlib expects an array of C longs, whatever their size, and an Atom is one.
        XChangeProperty(display_, window_, type, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&splash), 1);
        surface_ = cairo_xlib_surface_create(display_, window_, DefaultVisual(display_, screen), 1, 1);
    }

    ~Painter() {
        // The surface draws into the window and the window belongs to the connection, so they go
        // in this order. The painter closes the display it was given.
        cairo_surface_destroy(surface_);
        XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }

    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    unsigned long window() const { return window_; }

    void show(const WaitBoxPlace& place, int position, const std::string& progress) {
        // The layout comes first, since centring needs width_ and height_. A scale of zero or less
        // counts as 1, because X refuses a window of no size.
        layOut(place.scale > 0 ? place.scale : 1.0);
        const int screen = DefaultScreen(display_);
        int x = 0, y = 0;
        if (place.width > 0 && place.height > 0) {
            // An area at x 100 that is 800 wide puts a box of 279 pixels at 100 + 521 / 2 = 360.
            x = place.x + (place.width - width_) / 2;
            y = place.y + (place.height - height_) / 2;
        } else {
            x = (DisplayWidth(display_, screen) - width_) / 2;
            y = (DisplayHeight(display_, screen) - height_) / 2;
        }
        XMoveResizeWindow(display_, window_, x, y, static_cast<unsigned>(width_),
                          static_cast<unsigned>(height_));
        // Cairo does not notice that the window was resized, so the surface must be told before
        // draw().
        cairo_xlib_surface_set_size(surface_, width_, height_);
        XMapRaised(display_, window_);
        // Waits until the server has handled the mapping; a flush would only send the request.
        XSync(display_, False);
        draw(position, progress);
    }

    void hide() {
        XUnmapWindow(display_, window_);
        XSync(display_, False);
    }

    // Repaints what the X server lost while the box was covered.
    void handleEvents(int position, const std::string& progress) {
        bool exposed = false;
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            exposed = exposed || event.type == Expose;
        }
        if (exposed)
            draw(position, progress);
    }

    void draw(int position, const std::string& progress) {
        cairo_t* cr = cairo_create(surface_);
        // Drawn off-screen first, so the bar never flickers.
        cairo_push_group(cr);
        setColour(cr, kFace);
        cairo_paint(cr);
        // A raised frame: light top-left, dark bottom-right.
        frame(cr, 0, 0, width_, height_, kDarkShadow);
        setColour(cr, kLight);
        cairo_rectangle(cr, 1, 1, width_ - 3, 1);
        cairo_rectangle(cr, 1, 1, 1, height_ - 3);
        cairo_fill(cr);
        // The etched group box.
        frame(cr, groupX_ + 1, groupY_ + 1, groupWidth_, groupHeight_, kLight);
        // Drawn second, so that the shadow covers the light frame where the two cross.
        frame(cr, groupX_, groupY_, groupWidth_, groupHeight_, kShadow);

        setColour(cr, kTextColour);
        selectFont(cr);
        cairo_move_to(cr, textX_, textBaseline_);
        cairo_show_text(cr, kText);

        setColour(cr, kTrough);
        cairo_rectangle(cr, barX_, barY_, barWidth_, barHeight_);
        cairo_fill(cr);
        frame(cr, barX_, barY_, barWidth_, barHeight_, kShadow);
        // The frame takes one pixel at each side, which leaves barWidth_ - 2 for the fill.
        const int fill = fillWidth(barWidth_ - 2, position);
        if (fill > 0) {
            setColour(cr, kFill);
            cairo_rectangle(cr, barX_ + 1, barY_ + 1, fill, barHeight_ - 2);
            cairo_fill(cr);
        }
        if (!progress.empty()) {
            // Over the middle of the bar, on a patch of the trough so that
            // the sweeping fill never runs through the letters.
            selectFont(cr);
            cairo_text_extents_t text{};
            cairo_text_extents(cr, progress.c_str(), &text);
            cairo_font_extents_t font{};
            cairo_font_extents(cr, &font);
            const double x = barX_ + (barWidth_ - text.x_advance) / 2;
            const double baseline = barY_ + (barHeight_ - font.height) / 2 + font.ascent;
            setColour(cr, kTrough);
            cairo_rectangle(cr, std::floor(x) - 2, barY_ + 1, std::ceil(text.x_advance) + 4, barHeight_ - 2);
            cairo_fill(cr);
            setColour(cr, kTextColour);
            cairo_move_to(cr, std::round(x), std::round(baseline));
            cairo_show_text(cr, progress.c_str());
        }
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Cairo has to hand over its pending drawing before Xlib is used directly. XFlush then
        // sends it, since the thread may go to sleep next without another X call.
        cairo_surface_flush(surface_);
        XFlush(display_);
    }

    // Integer division rounds down: with 220 inner pixels, position 50 gives 110, 99 gives 217 and
    // 0 gives no fill.
    static int fillWidth(int inner, int position) { return inner * position / kBarRange; }

private:
    unsigned long facePixel(int screen) const {
        XColor face{};
        face.red = face.green = face.blue = static_cast<unsigned short>(kFace.r * 65535);
        face.flags = DoRed | DoGreen | DoBlue;
        if (XAllocColor(display_, DefaultColormap(display_, screen), &face))
            return face.pixel;
        return WhitePixel(display_, screen);
    }

    void selectFont(cairo_t* cr) const {
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, std::round(kFontPixels * scale_));
    }

    void layOut(double scale) {
        // Set before selectFont(), which reads scale_ to size the font measured here.
        scale_ = scale;
        const double ux = kUnitX * scale, uy = kUnitY * scale;
        cairo_t* cr = cairo_create(surface_);
        selectFont(cr);
        cairo_text_extents_t text{};
        cairo_text_extents(cr, kText, &text);
        cairo_font_extents_t font{};
        cairo_font_extents(cr, &font);
        cairo_destroy(cr);

        // A font wider than the dialog's widens the box, never cuts the text.
        width_ = static_cast<int>(std::ceil(
            std::max(kBoxWidth * ux, (kTextX + kTextRightMargin) * ux + text.x_advance)));
        height_ = static_cast<int>(std::lround(kBoxHeight * uy));
        // The pixels the text adds to the box go to the bar as well, so its right margin stays. At
        // scale 1 a text 210 wide needs 88.5 + 210, so width_ is 299, grow is 20 and the bar gets
        // 242 instead of 222.
        const int grow = width_ - static_cast<int>(std::lround(kBoxWidth * ux));
        groupX_ = static_cast<int>(std::lround(kGroupX * ux));
        groupY_ = static_cast<int>(std::lround(kGroupY * uy));
        groupWidth_ = width_ - 2 * groupX_;
        groupHeight_ = static_cast<int>(std::lround(kGroupBottom * uy)) - groupY_;
        textX_ = std::lround(kTextX * ux);
        // Centred in the text's row as a static text centres its line.
        textBaseline_ = std::lround(kTextY * uy + (kTextHeight * uy - font.height) / 2 + font.ascent);
        barX_ = static_cast<int>(std::lround(kBarX * ux));
        barY_ = static_cast<int>(std::lround(kBarY * uy));
        barWidth_ = static_cast<int>(std::lround((kBoxWidth - 2 * kBarX) * ux)) + grow;
        barHeight_ = static_cast<int>(std::lround(kBarHeight * uy));
    }

    Display* display_;
    Window window_ = 0;
    cairo_surface_t* surface_ = nullptr;
    double scale_ = 1.0;
    int width_ = 1, height_ = 1;
    int groupX_ = 0, groupY_ = 0, groupWidth_ = 0, groupHeight_ = 0;
    double textX_ = 0, textBaseline_ = 0;
    int barX_ = 0, barY_ = 0, barWidth_ = 0, barHeight_ = 0;
};

WaitBox::WaitBox(std::string displayName) : displayName_(std::move(displayName)) {}

WaitBox::~WaitBox() {
    {
        // Set under the mutex, so the thread cannot miss the signal between testing quit_ and
        // going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

bool WaitBox::startThread() {
    // An ended thread stays joinable until it is joined, so running_ tells whether it still works.
    // It has to be joined before thread_ is assigned again, or the program terminates.
    if (thread_.joinable()) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (running_)
            return true;
        // The display could not be opened last time; try again.
        lock.unlock();
        thread_.join();
    }
    // Signals (SIGTERM, SIGINT, the session's) stay with the main thread,
    // whose handlers expect them there.
    try {
        // Set before the thread exists, because run() clears it when the display cannot be opened.
        running_ = true;
        thread_ = startQuietThread([this] { run(); });
    } catch (const std::system_error&) {
        running_ = false;  // no thread: the next period tries again
    }
    return running_;
}

void WaitBox::show(const WaitBoxPlace& place, std::chrono::milliseconds delay) {
    if (!startThread())
        return;
    std::unique_lock<std::mutex> lock(mutex_);
    wanted_ = true;
    place_ = place;
    showAt_ = Clock::now() + delay;
    changed_.notify_all();
    // A delayed box is not waited for. With a delay of 500 ms and a hide after 200, wanted_ is
    // false again before showAt_ and the window is never mapped.
    if (delay.count() == 0)
        changed_.wait(lock, [this] { return settled(); });
}

void WaitBox::hide() {
    std::unique_lock<std::mutex> lock(mutex_);
    wanted_ = false;
    changed_.notify_all();
    // Returns at once when the thread was never started or has ended, since settled() accepts a
    // false running_.
    changed_.wait(lock, [this] { return settled(); });
}

bool WaitBox::shown() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return visible_;
}

int WaitBox::barPosition() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return position_;
}

void WaitBox::setProgress(std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Nothing is signalled, as the next pass copies the text. It stays through hide and show until
    // it is replaced.
    progress_ = std::move(text);
}

std::string WaitBox::progress() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return progress_;
}

unsigned long WaitBox::windowId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return window_;
}

void WaitBox::run() {
    // Opened without the mutex, as connecting can take time and the getters would block meanwhile.
    Display* display = XOpenDisplay(displayName_.empty() ? nullptr : displayName_.c_str());
    std::unique_lock<std::mutex> lock(mutex_);
    if (!display) {
        running_ = false;
        changed_.notify_all();
        return;
    }
    lock.unlock();
    Painter painter(display);
    lock.lock();
    window_ = painter.window();

    Clock::time_point nextStep = Clock::now();
    while (!quit_) {
        if (wanted_ != visible_) {
            if (wanted_ && Clock::now() < showAt_) {
                // A hide, a new show or the destructor wakes this wait early, so the loop tests
                // everything afresh.
                changed_.wait_until(lock, showAt_);
                continue;
            }
            // These are copies because the mutex is released below and a hide may change wanted_
            // meanwhile. visible_ then records what was really done, and the next turn sees the
            // difference and unmaps the window.
            const bool show = wanted_;
            const WaitBoxPlace place = place_;
            if (show)
                position_ = 0;  // every showing starts the bar from 0
            const std::string progress = progress_;
            changing_ = true;
            lock.unlock();
            if (show)
                painter.show(place, 0, progress);
            else
                painter.hide();
            lock.lock();
            visible_ = show;
            changing_ = false;
            changed_.notify_all();
            nextStep = Clock::now() + kPass;
            continue;
        }
        if (!visible_) {
            changed_.wait(lock);
            continue;
        }
        if (Clock::now() < nextStep) {
            changed_.wait_until(lock, nextStep);
            continue;
        }
        // The position runs from 0 to 99, and 99 is followed by 0.
        position_ = position_ + 1 >= kBarRange ? 0 : position_ + 1;
        const int position = position_;
        const std::string progress = progress_;
        lock.unlock();
        painter.handleEvents(position, progress);
        painter.draw(position, progress);
        lock.lock();
        // A thread held up for longer than a pass goes on from now, it does
        // not race through the missed steps.
        nextStep += kPass;
        // If a step was due at 100 ms and its drawing ended at 180, the next would be due at 125,
        // already past, so it moves to 205.
        if (const Clock::time_point now = Clock::now(); nextStep < now)
            nextStep = now + kPass;
    }
    if (visible_) {
        lock.unlock();
        painter.hide();
        lock.lock();
        visible_ = false;
    }
    // The painter is declared after the lock and so destroyed before it: the window and the
    // connection are gone by the time a waiting caller gets the mutex and sees running_ false.
    window_ = 0;
    running_ = false;
    changed_.notify_all();
}

}  // namespace platform
