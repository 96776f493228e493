#include "view2d/framework/batched_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "view2d/framework/gl_api.h"

namespace View2D {

namespace {

using math::geometry2D::Point;

// Screen cells, in pixels, in which the drawing order is tracked: small
// enough that pieces side by side rarely share one, few enough that a piece
// across the window marks them quickly.
constexpr int kCellPixels = 16;
// Rasterisation reaches this far past a piece's vertices besides half its
// line width (rounding of wide lines, the pixel centre rule).
constexpr double kMarginPixels = 2.0;
// The solid pattern, as the primitives spell it.
constexpr int kSolid = 0xFFFF;

BatchedDrawing*& activeSlot()
{
    static BatchedDrawing* active = nullptr;
    return active;
}

// A GL matrix (column-major) product a x b.
std::array<double, 16> multiply(const std::array<double, 16>& a, const std::array<double, 16>& b)
{
    std::array<double, 16> m{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[column * 4 + k];
            m[column * 4 + row] = sum;
        }
    return m;
}

}  // namespace

bool BatchedDrawing::State::operator==(const State& o) const
{
    if (mode != o.mode || fill != o.fill || texture != o.texture)
        return false;
    return fill || texture != 0 || (width == o.width && stipple == o.stipple);
}

// Pieces drawn with one state.
struct BatchedDrawing::Group {
    State state;
    std::vector<float> xy;
    std::vector<float> rgba;
    // Texture coordinates, for glyphs only.
    std::vector<float> st;
    // One run for independent lines, triangles and quads, one per strip, fan
    // or polygon otherwise.
    std::vector<GLint> firsts;
    std::vector<GLsizei> counts;
};

// The latest group that drew in the cell, its colour there, and the latest
// group that drew there in another colour than that one (-1: none).
// A cell written before the last flush (an older round) counts as empty.
struct BatchedDrawing::Cell {
    unsigned round = 0;
    int last = -1;
    int lastOtherColour = -1;
    Rgba colour{};
};

// Cells and groups outlive each drawing: an editor frame makes two, and the
// cells alone are more than the allocator hands out without fresh pages,
// each a page fault on first touch every time.
struct BatchedDrawing::Storage {
    std::vector<Cell> cells;
    unsigned round = 1;
    std::vector<std::unique_ptr<Group>> spareGroups;
};

BatchedDrawing::Storage& BatchedDrawing::storage()
{
    static Storage shared;
    return shared;
}

BatchedDrawing::BatchedDrawing() : cells_(storage().cells), round_(storage().round)
{
    if (activeSlot())
        return;
    owner_ = true;
    activeSlot() = this;
    readScreen();
}

BatchedDrawing::~BatchedDrawing()
{
    if (!owner_)
        return;
    flush();
    // The rasteriser threads draw the batches while the frame goes on.
    glApi().startRendering();
    activeSlot() = nullptr;
}

BatchedDrawing* BatchedDrawing::active() { return activeSlot(); }

void BatchedDrawing::readScreen()
{
    GlApi& gl = glApi();
    std::array<double, 16> modelView{}, projection{};
    gl.getDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    gl.getDoublev(GL_PROJECTION_MATRIX, projection.data());
    GLint viewport[4] = {0, 0, 0, 0};
    gl.getIntegerv(GL_VIEWPORT, viewport);
    toClip_ = multiply(projection, modelView);
    std::copy(viewport, viewport + 4, viewport_.begin());
    const bool finite = std::all_of(toClip_.begin(), toClip_.end(), [](double v) { return std::isfinite(v); });
    screenKnown_ = finite && viewport_[2] > 0 && viewport_[3] > 0;
    cellsX_ = screenKnown_ ? std::min(256, (viewport_[2] + kCellPixels - 1) / kCellPixels) : 1;
    cellsY_ = screenKnown_ ? std::min(256, (viewport_[3] + kCellPixels - 1) / kCellPixels) : 1;
    cells_.resize(static_cast<std::size_t>(cellsX_) * static_cast<std::size_t>(cellsY_));
    // Cells of earlier drawings count as empty.
    ++round_;
}

// All cells when the screen is unknown or a vertex lies behind the eye; none
// when the piece lies wholly off screen (it draws nothing there).
BatchedDrawing::CellRange BatchedDrawing::cellsOf(const std::vector<Point>& vertices, double halfWidth) const
{
    CellRange all{false, 0, 0, cellsX_ - 1, cellsY_ - 1};
    if (!screenKnown_)
        return all;
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
    for (const Point& p : vertices) {
        // Single precision, as the vertices reach GL.
        const double x = static_cast<float>(p.x), y = static_cast<float>(p.y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    double left = HUGE_VAL, right = -HUGE_VAL, bottom = HUGE_VAL, top = -HUGE_VAL;
    const double corners[4][2] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
    for (const auto& corner : corners) {
        const double x = corner[0], y = corner[1];
        const double cx = toClip_[0] * x + toClip_[4] * y + toClip_[12];
        const double cy = toClip_[1] * x + toClip_[5] * y + toClip_[13];
        const double cw = toClip_[3] * x + toClip_[7] * y + toClip_[15];
        if (!(cw > 0.0))
            return all;
        left = std::min(left, (cx / cw + 1.0) * 0.5 * viewport_[2]);
        right = std::max(right, (cx / cw + 1.0) * 0.5 * viewport_[2]);
        bottom = std::min(bottom, (cy / cw + 1.0) * 0.5 * viewport_[3]);
        top = std::max(top, (cy / cw + 1.0) * 0.5 * viewport_[3]);
    }
    const double margin = kMarginPixels + halfWidth;
    left -= margin;
    right += margin;
    bottom -= margin;
    top += margin;
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(bottom) || !std::isfinite(top))
        return all;
    if (right < 0.0 || top < 0.0 || left >= viewport_[2] || bottom >= viewport_[3])
        return CellRange{true, 0, 0, -1, -1};
    const auto cell = [](double pixels, int cells) {
        return static_cast<int>(std::clamp(std::floor(pixels / kCellPixels), 0.0, static_cast<double>(cells - 1)));
    };
    return CellRange{false, cell(left, cellsX_), cell(bottom, cellsY_), cell(right, cellsX_), cell(top, cellsY_)};
}

void BatchedDrawing::addFill(GLenum mode, const std::vector<Point>& vertices, const Color& color)
{
    add(State{mode, true, 1.0f, kSolid, 0}, vertices, color, nullptr);
}

void BatchedDrawing::addLines(GLenum mode, const std::vector<Point>& vertices, const Color& color, float width,
                              int stipple)
{
    add(State{mode, false, width, stipple, 0}, vertices, color, nullptr);
}

void BatchedDrawing::addGlyph(GLuint texture, const std::vector<Point>& corners, float s, float t, const Color& color)
{
    if (corners.size() != 4 || texture == 0)
        return;
    const float st[8] = {0.0f, 0.0f, 0.0f, t, s, t, s, 0.0f};
    add(State{GL_QUADS, true, 1.0f, kSolid, texture}, corners, color, st);
}

void BatchedDrawing::add(const State& state, const std::vector<Point>& vertices, const Color& color,
                         const float* texCoords)
{
    if (vertices.empty())
        return;
    const Rgba rgba = {static_cast<float>(color.red), static_cast<float>(color.green), static_cast<float>(color.blue),
                       static_cast<float>(color.alpha)};

    const CellRange cells = cellsOf(vertices, state.fill ? 0.0 : std::max(1.0f, state.width) * 0.5);
    // Two pieces of one colour leave a pixel the same in either order: the
    // same blend twice. A glyph blends with the alpha of each texel, and
    // blends of one colour with different alphas give the destination alpha
    // in an order of their own: glyphs keep their order with everything.
    const float never = std::numeric_limits<float>::quiet_NaN();
    const Rgba order = state.texture != 0 ? Rgba{never, never, never, never} : rgba;

    // The earliest group the piece may join: after everything drawn near it
    // in another colour.
    int earliest = -1;
    if (!cells.offScreen)
        for (int y = cells.y0; y <= cells.y1; ++y)
            for (int x = cells.x0; x <= cells.x1; ++x) {
                const Cell& cell = cells_[static_cast<std::size_t>(y * cellsX_ + x)];
                if (cell.round != round_)
                    continue;
                earliest = std::max(earliest, cell.colour == order ? cell.lastOtherColour : cell.last);
            }

    // Any group from there on keeps the picture; the first one keeps the
    // groups fewest (a house's separate blocks all reuse the same few).
    auto same = std::find_if(groupsByState_.begin(), groupsByState_.end(),
                             [&state](const StateGroups& entry) { return entry.first == state; });
    if (same == groupsByState_.end())
        same = groupsByState_.insert(groupsByState_.end(), StateGroups(state, {}));
    std::vector<int>& candidates = same->second;
    const auto found = std::lower_bound(candidates.begin(), candidates.end(), earliest);
    int target = found != candidates.end() ? *found : -1;
    if (target < 0) {
        std::vector<std::unique_ptr<Group>>& spare = storage().spareGroups;
        if (spare.empty()) {
            groups_.push_back(std::make_unique<Group>());
        } else {
            groups_.push_back(std::move(spare.back()));
            spare.pop_back();
        }
        groups_.back()->state = state;
        target = static_cast<int>(groups_.size()) - 1;
        candidates.push_back(target);
    }

    Group& group = *groups_[static_cast<std::size_t>(target)];
    const auto first = static_cast<GLint>(group.xy.size() / 2);
    for (const Point& p : vertices) {
        group.xy.push_back(static_cast<float>(p.x));
        group.xy.push_back(static_cast<float>(p.y));
        group.rgba.insert(group.rgba.end(), rgba.begin(), rgba.end());
    }
    if (texCoords)
        group.st.insert(group.st.end(), texCoords, texCoords + 2 * vertices.size());
    const auto count = static_cast<GLsizei>(vertices.size());
    const GLenum mode = state.mode;
    if ((mode == GL_LINES || mode == GL_TRIANGLES || mode == GL_QUADS) && !group.counts.empty())
        group.counts.back() += count;
    else {
        group.firsts.push_back(first);
        group.counts.push_back(count);
    }

    if (cells.offScreen)
        return;
    for (int y = cells.y0; y <= cells.y1; ++y)
        for (int x = cells.x0; x <= cells.x1; ++x) {
            Cell& cell = cells_[static_cast<std::size_t>(y * cellsX_ + x)];
            if (cell.round != round_)
                cell = Cell{round_, -1, -1, order};
            if (target > cell.last) {
                if (cell.colour != order || cell.last < 0)
                    cell.lastOtherColour = cell.last;
                cell.last = target;
                cell.colour = order;
            } else if (target == cell.last && cell.colour != order) {
                cell.lastOtherColour = target;
                cell.colour = order;
            }
        }
}

void BatchedDrawing::draw(GlApi& gl, const Group& group)
{
    gl.multiDrawArrays(group.state.mode, group.firsts.data(), group.counts.data(),
                       static_cast<GLsizei>(group.counts.size()));
}

void BatchedDrawing::flush()
{
    lastFlushDraws_ = groups_.size();
    if (groups_.empty())
        return;
    GlApi& gl = glApi();
    gl.enableClientState(GL_VERTEX_ARRAY);
    gl.enableClientState(GL_COLOR_ARRAY);
    bool fillModeSet = false;
    bool stippleOn = false;
    bool glyphStateOn = false;
    float width = -1.0f;
    int pattern = -1;
    for (const auto& group : groups_) {
        const State& state = group->state;
        gl.vertexPointer(2, GL_FLOAT, 0, group->xy.data());
        gl.colorPointer(4, GL_FLOAT, 0, group->rgba.data());
        if ((state.fill || state.texture != 0) && !fillModeSet) {
            gl.polygonMode(GL_FRONT_AND_BACK, GL_FILL);
            fillModeSet = true;
        }
        if (state.texture != 0) {
            // As a screen text's glyphs draw (GLMapFont::beginText), once for
            // a run of glyph groups.
            if (!glyphStateOn) {
                gl.pushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
                gl.enable(GL_BLEND);
                gl.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                gl.enable(GL_TEXTURE_2D);
                gl.enableClientState(GL_TEXTURE_COORD_ARRAY);
                glyphStateOn = true;
            }
            gl.bindTexture(GL_TEXTURE_2D, state.texture);
            gl.texCoordPointer(2, GL_FLOAT, 0, group->st.data());
            draw(gl, *group);
            continue;
        }
        if (glyphStateOn) {
            gl.disableClientState(GL_TEXTURE_COORD_ARRAY);
            gl.popAttrib();
            glyphStateOn = false;
        }
        if (!state.fill) {
            if (state.width != width)
                gl.lineWidth(state.width);
            width = state.width;
            if (state.stipple == kSolid) {
                if (stippleOn)
                    gl.disable(GL_LINE_STIPPLE);
                stippleOn = false;
            } else {
                if (!stippleOn)
                    gl.enable(GL_LINE_STIPPLE);
                stippleOn = true;
                if (state.stipple != pattern)
                    gl.lineStipple(1, static_cast<unsigned short>(state.stipple & 0xFFFF));
                pattern = state.stipple;
            }
        }
        draw(gl, *group);
    }
    if (glyphStateOn) {
        gl.disableClientState(GL_TEXTURE_COORD_ARRAY);
        gl.popAttrib();
    }
    if (stippleOn)
        gl.disable(GL_LINE_STIPPLE);
    gl.disableClientState(GL_COLOR_ARRAY);
    gl.disableClientState(GL_VERTEX_ARRAY);
    std::vector<std::unique_ptr<Group>>& spare = storage().spareGroups;
    for (auto& group : groups_) {
        group->xy.clear();
        group->rgba.clear();
        group->st.clear();
        group->firsts.clear();
        group->counts.clear();
        spare.push_back(std::move(group));
    }
    groups_.clear();
    groupsByState_.clear();
    ++round_;
}

}  // namespace View2D
