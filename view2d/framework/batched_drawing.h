#pragma once
// Lines, fills and screen-text glyphs of many primitives gathered into a few
// vertex-array draws.
//
// Immediate mode costs the software renderer a flush and a state validation
// for every line width, stipple, texture and begin/end switch; a plan of a
// few thousand logs spent most of its frame there. While a BatchedDrawing
// lives, renderPrimitives hands lines, fills and screen texts to it; they are
// drawn when it is flushed (at the latest by its destructor), one draw per
// group of equal kind, width and stipple (glyphs: one per glyph texture),
// with the colours per vertex.
//
// A piece joins an earlier group only where that changes no pixel: nothing
// drawn after that group in a different colour comes near the piece on the
// screen (a piece of the same colour covers a pixel the same way before or
// after it). So overlapping pictures keep their order, and the drawing is the
// one immediate mode makes (glyph corners are placed here rather than by GL's
// matrices: a texel's weight may differ by a rounding step). The screen is
// tracked in cells with a margin around each piece, from the matrices and
// viewport current when the BatchedDrawing is made: they must not change
// until it is flushed, and nothing may draw past it meanwhile.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <GL/gl.h>

#include "geometry/values/point2d.h"
#include "view2d/framework/color.h"

namespace View2D {

class GlApi;

class BatchedDrawing {
public:
    // Becomes the active one, unless one is active already (then this one
    // does nothing: the outer one collects).
    BatchedDrawing();
    ~BatchedDrawing();
    BatchedDrawing(const BatchedDrawing&) = delete;
    BatchedDrawing& operator=(const BatchedDrawing&) = delete;

    // The one renderPrimitives hands pieces to; null when none is alive.
    static BatchedDrawing* active();

    // A fill as one glBegin/glEnd pair of the mode would draw it
    // (GL_TRIANGLES, GL_TRIANGLE_FAN or GL_POLYGON).
    void addFill(GLenum mode, const std::vector<math::geometry2D::Point>& vertices, const Color& color);
    // One glyph of a screen text: the glyph texture's quad (corners as
    // GLMapAlpha::Quad has them, placed) with texture coordinates from (0, 0)
    // to (s, t), blended in the colour. Glyphs group by texture.
    void addGlyph(GLuint texture, const std::vector<math::geometry2D::Point>& corners, float s, float t,
                  const Color& color);
    // One strip of a GL line mode (GL_LINE_STRIP or GL_LINES), as a
    // glBegin/glEnd pair would draw it; a stipple restarts with each strip.
    void addLines(GLenum mode, const std::vector<math::geometry2D::Point>& vertices, const Color& color, float width,
                  int stipple);

    // Draws what was gathered, in order, and starts empty. Called before
    // anything is drawn past the batches (world texts, grids, pictures).
    void flush();

    // The draws the last flush made (for the benchmarks and tests).
    std::size_t lastFlushDraws() const { return lastFlushDraws_; }

private:
    // What pieces of one group share: the GL mode; fills are drawn in their
    // colour alone, lines with a width and stipple, glyphs with a texture.
    struct State {
        GLenum mode = GL_LINES;
        bool fill = false;
        float width = 1.0f;
        int stipple = 0xFFFF;
        GLuint texture = 0;
        bool operator==(const State& o) const;
    };
    struct Group;
    struct Cell;
    struct Storage;
    static Storage& storage();
    using Rgba = std::array<float, 4>;
    struct CellRange {
        bool offScreen;
        int x0, y0, x1, y1;
    };

    void add(const State& state, const std::vector<math::geometry2D::Point>& vertices, const Color& color,
             const float* texCoords);
    static void draw(GlApi& gl, const Group& group);
    void readScreen();
    CellRange cellsOf(const std::vector<math::geometry2D::Point>& vertices, double halfWidth) const;

    bool owner_ = false;
    std::vector<std::unique_ptr<Group>> groups_;
    // Each state's groups, in drawing order.
    using StateGroups = std::pair<State, std::vector<int>>;
    std::vector<StateGroups> groupsByState_;
    // In the storage the drawings share (one is active at a time).
    std::vector<Cell>& cells_;
    unsigned& round_;
    int cellsX_ = 0;
    int cellsY_ = 0;
    // Object space to window pixels; unusable matrices leave every piece on
    // every cell.
    std::array<double, 16> toClip_{};
    std::array<int, 4> viewport_{};
    bool screenKnown_ = false;
    std::size_t lastFlushDraws_ = 0;
};

}  // namespace View2D
