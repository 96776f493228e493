#pragma once
// The start of an editor frame: the window cleared to its background and the
// grid drawn over it.
//
// A grid fine enough to help is hundreds of lines across the whole window,
// and the software renderer spends more on them than on the plan of a house
// of a few thousand logs. Yet most frames (the cursor or a tool moving) start
// with the very backdrop the frame before started with. So once the same
// backdrop has been drawn twice running, a copy of it is kept in an
// off-screen buffer of the GL context, and frames that would draw it again
// copy it back in one blit instead: the same pixels. A frame with another
// backdrop (panned, zoomed, resized, another grid or background) draws it as
// before; while it changes with every frame (a pan) nothing is copied, so
// that costs nothing extra.
//
// The copy belongs to the context the font manager names (every editor's
// surface names its context there, as the fonts' textures belong to it too),
// one per context. Without framebuffer objects (OpenGL 3.0), with a scissor,
// multisampling, a colour format other than 8 bits a channel, state that
// would change how the grid's lines come out (texturing, lighting, stipple,
// tests...), or an off-screen buffer bound, the backdrop is always drawn.
#include <cstddef>

#include "view2d/framework/base_object_2d.h"

namespace View2D {

// Clears the window's colour buffer to the background (RGBA) and draws the
// primitives over it in the coordinate system set up, as glClear and
// renderPrimitives would. Only a backdrop of grids is kept: a list holding
// anything else is always drawn, and so is the background alone (a clear
// costs less than the copy).
void drawFrameBackdrop(const float background[4], const PrimitiveList& primitives);

// Drops every kept copy: the window behind a context changed (its size, its
// drawable), so a copy may hold pixels that are no longer the backdrop's.
void forgetFrameBackdrops();

// How many backdrops were copied back instead of drawn, for tests and
// benchmarks.
std::size_t restoredFrameBackdrops();

}  // namespace View2D
