/*
 * Renders with software Mesa into a byte buffer that the object owns. The constructor makes the
 * context and the buffer, makeCurrent ties both to the calling thread, and the reading methods
 * return zeros while the context is not current. Mesa draws straight into the buffer's memory, so
 * that memory must not move or shrink while the context is current.
 */
#include "platform/offscreen_gl/offscreen_gl_context.h"

#include <GL/osmesa.h>
#include <GL/gl.h>

namespace platform {

struct OffscreenGlContext::Impl {
    OSMesaContext context = nullptr;
    std::vector<GLubyte> buffer;
};

// Sizes below 1 become 1: asking for 0 x 10 gives a 1 x 10 buffer of 40 bytes.
OffscreenGlContext::OffscreenGlContext(int width, int height)
    : impl_(std::make_unique<Impl>()), width_(width > 0 ? width : 1), height_(height > 0 ? height : 1)
{
    impl_->context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    if (impl_->context)
        impl_->buffer.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0);
}

OffscreenGlContext::~OffscreenGlContext()
{
    if (!impl_->context)
        return;
    // Unbound first, so that Mesa does not keep a current context whose buffer is about to be
    // freed.
    if (isCurrent())
        OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
    OSMesaDestroyContext(impl_->context);
}

bool OffscreenGlContext::isValid() const { return impl_->context != nullptr; }

bool OffscreenGlContext::isCurrent() const
{
    return impl_->context && OSMesaGetCurrentContext() == impl_->context;
}

bool OffscreenGlContext::makeCurrent()
{
    if (!impl_->context)
        return false;
    if (!OSMesaMakeCurrent(impl_->context, impl_->buffer.data(), GL_UNSIGNED_BYTE, width_, height_))
        return false;
    // GL's rows run bottom-up, like the buffer that readRgba hands out.
    OSMesaPixelStore(OSMESA_Y_UP, 1);
    glViewport(0, 0, width_, height_);
    return true;
}

void OffscreenGlContext::release()
{
    if (isCurrent())
        OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
}

std::vector<std::uint8_t> OffscreenGlContext::readRgba()
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0);
    if (!isCurrent())
        return pixels;
    glFinish();
    // Rows must follow each other without padding to fit the vector: at width 3 a row takes 12
    // bytes, which an alignment of 8 would stretch to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

OffscreenGlContext::Rgba OffscreenGlContext::pixel(int x, int y)
{
    Rgba result{0, 0, 0, 0};
    if (!isCurrent() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return result;
    glFinish();
    GLubyte bytes[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    result = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return result;
}

}  // namespace platform
