#pragma once
// How a text's font is found among the fonts already made. The drawing
// thread's font manager and the worker threads' measuring fonts both choose
// through here, so a text measures alike on every thread.
#include <memory>
#include <vector>

#include "view2d/framework/gl_font.h"
#include "view2d/framework/text_style.h"

namespace Text {

// The font of that very style; in world mode else a new height cloned from a
// polygon font of the same face (preferredBase when it is one, else the
// first such font); else a new font, texture or polygon by the mode.
GLFont& chooseFont(std::vector<std::unique_ptr<GLFont>>& fonts, const TextStyle& style, bool screenMode,
                   const void* deviceContext, GLFont* preferredBase = nullptr);

}  // namespace Text
