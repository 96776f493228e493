#pragma once
// The views a mediator builds drawn off screen on white, the way an editor
// draws them (world projection, views attached to a window host so that the
// window-mode annotations keep their pixel sizes), kept as a PNG file for a
// person to look at and read back by pixel.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "mediator2d/editor_view_set.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/annotations/tests/annotation_test_support.h"
#include "view2d/framework/gl_font_manager.h"

namespace mediator_test {

class SheetPicture {
public:
    // The sheet point (left, bottom) at the lower-left pixel, unitsPerPixel
    // sheet millimetres to a pixel.
    SheetPicture(int width, int height, double left, double bottom, double unitsPerPixel)
        : context_(width, height),
          host_(width, height, 1.0 / unitsPerPixel, left, bottom),
          left_(left),
          bottom_(bottom),
          unitsPerPixel_(unitsPerPixel)
    {
        ready_ = context_.makeCurrent();
        if (ready_)
            Text::GLFontManager::Instance().useContext(context_.token());
    }
    ~SheetPicture()
    {
        if (ready_)
            Text::GLFontManager::Instance().releaseContext(context_.token());
    }
    SheetPicture(const SheetPicture&) = delete;
    SheetPicture& operator=(const SheetPicture&) = delete;

    bool isReady() const { return ready_; }
    annotations_test::WindowHost& host() { return host_; }

    // Draws the element views in the sheet's projection, then the annotation
    // views (which place themselves in window pixels through the host, as in
    // an editor) in the window's, over white, and reads the pixels back.
    void draw(const model_editor::ViewList& elements, const model_editor::ViewList& annotations)
    {
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        project(left_, left_ + context_.width() * unitsPerPixel_, bottom_, bottom_ + context_.height() * unitsPerPixel_);
        Text::GLFontManager::Instance().setWorldMode();
        render(elements, false);
        project(0, context_.width(), 0, context_.height());
        Text::GLFontManager::Instance().setScreenMode();
        render(annotations, true);
        rgba_ = context_.readRgba();
    }

    bool write(const std::filesystem::path& file) const
    {
        return platform::writeRgbaPng(file, context_.width(), context_.height(), rgba_);
    }

    struct Rgb {
        int r = 255, g = 255, b = 255;
        bool white() const { return r > 250 && g > 250 && b > 250; }
    };
    Rgb pixel(int x, int y) const
    {
        Rgb c;
        if (x < 0 || y < 0 || x >= context_.width() || y >= context_.height() || rgba_.empty())
            return c;
        const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * context_.width() + x) * 4];
        c.r = p[0], c.g = p[1], c.b = p[2];
        return c;
    }
    Rgb at(const math::geometry2D::Point& p) const { return pixel(px(p.x), py(p.y)); }
    // Whether anything but white lies within radius pixels of the sheet point.
    bool inkNear(const math::geometry2D::Point& p, int radius) const
    {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (!pixel(px(p.x) + dx, py(p.y) + dy).white())
                    return true;
        return false;
    }
    // The colours of the pixels read back.
    std::size_t colourCount() const
    {
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < rgba_.size(); i += 4)
            colours.insert(rgba_[i] << 16 | rgba_[i + 1] << 8 | rgba_[i + 2]);
        return colours.size();
    }

    int px(double x) const { return static_cast<int>((x - left_) / unitsPerPixel_); }
    int py(double y) const { return static_cast<int>((y - bottom_) / unitsPerPixel_); }

private:
    // The shown views on the host; those placed in window pixels take their
    // place first.
    void render(const model_editor::ViewList& views, bool placedInWindow)
    {
        for (const auto& view : views) {
            if (!view || view->isHidden())
                continue;
            view->attachEditor(&host_);
            if (placedInWindow)
                view->updateGeometry();
            view->render();
        }
    }
    static void project(double left, double right, double bottom, double top)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(left, right, bottom, top);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    platform::OffscreenGlContext context_;
    annotations_test::WindowHost host_;
    double left_, bottom_, unitsPerPixel_;
    bool ready_ = false;
    std::vector<std::uint8_t> rgba_;
};

// The colours ImageMagick counts in the file; -1 when it is not installed or
// cannot read the file.
inline long imageMagickColourCount(const std::filesystem::path& file)
{
    const std::string command = "identify -format %k '" + file.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    long count = -1;
    if (std::fscanf(pipe, "%ld", &count) != 1)
        count = -1;
    pclose(pipe);
    return count;
}

}  // namespace mediator_test
