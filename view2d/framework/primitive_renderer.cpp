/*
 * Turns a list of 2D primitives into OpenGL calls along one of two paths. Without an active batch,
 * renderPrimitives switches on the type id and a draw function issues glBegin, vertices and glEnd
 * at once. With one, the overload lets a Batcher gather the vertices in a reused buffer and hand
 * them to the BatchedDrawing. Both paths must give the same picture, so a change to the vertices
 * or modes of a polyline, polygon, arc or line has to be made in the draw function and in Batcher.
 * Grids and pictures have just the immediate form, so the batch is flushed before them to keep the
 * painting order.
 */
#include "view2d/framework/primitive_renderer.h"

#include <cmath>

#include "view2d/framework/batched_drawing.h"
#include "view2d/framework/gl_api.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/primitives.h"

namespace View2D {

namespace {

using math::geometry2D::Point;

// Colour, width and (for a pattern other than solid) the stipple of a line
// primitive; finishLine undoes the stipple after the primitive's glEnd.
void setUpLine(GlApi& gl, const BaseObject2D& primitive, int stipple)
{
    // The call reads four doubles, so alpha goes along with the colour and translucent lines work
    // wherever blending is on.
    gl.color4dv(primitive.getColor().data());
    gl.lineWidth(static_cast<float>(primitive.getLineWidth()));
    if (stipple != kSolidStipple) {
        gl.enable(GL_LINE_STIPPLE);
        // GL takes a 16-bit pattern, lowest bit first, and a factor of 1 makes a bit one pixel
        // long: 0xFF00 is eight pixels off, then eight on.
        gl.lineStipple(1, static_cast<unsigned short>(stipple & 0xFFFF));
    }
}

void finishLine(GlApi& gl, int stipple)
{
    // The same test as in setUpLine, so that the stipple is switched off exactly when it was
    // switched on and does not leak into the next primitive.
    if (stipple != kSolidStipple)
        gl.disable(GL_LINE_STIPPLE);
}

// The strip stays open: n points give n - 1 segments, and an empty list gives an empty
// glBegin/glEnd pair that draws nothing.
void drawPolyline(GlApi& gl, const Polyline2D& line)
{
    setUpLine(gl, line, line.getStipple());
    gl.begin(GL_LINE_STRIP);
    for (const Point& p : line.getPoints())
        gl.vertex(p.x, p.y);
    gl.end();
    finishLine(gl, line.getStipple());
}

// Triangles when the list is sound; on an index outside the points the batch
// ends, the polygon forgets its triangulation and is filled as one polygon.
void fillPolygon(GlApi& gl, Polygon2D& polygon)
{
    // This reference is read again after triangulate(false) below, so that call has to leave the
    // points in place.
    const std::vector<Point>& points = polygon.getPoints();
    gl.color4dv(polygon.getFillColor().data());
    // The mode is set for both faces, so the fill does not depend on the winding of the points.
    gl.polygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (polygon.isTriangulated()) {
        bool broken = false;
        gl.begin(GL_TRIANGLES);
        for (int index : polygon.getTriangles()) {
            // With four points the indices 0 to 3 pass, and 4 or -1 ends the loop before the
            // vector is read out of bounds.
            if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
                broken = true;
                break;
            }
            gl.vertex(points[static_cast<std::size_t>(index)].x, points[static_cast<std::size_t>(index)].y);
        }
        // glBegin cannot be nested, so the triangle batch is closed before the polygon below is
        // opened. GL drops the vertices of an incomplete last triangle.
        gl.end();
        if (!broken)
            return;
        // This changes the primitive itself, which is why the polygon comes in by non-const
        // reference.
        polygon.triangulate(false);
    }
    gl.begin(GL_POLYGON);
    for (const Point& p : points)
        gl.vertex(p.x, p.y);
    gl.end();
}

// The fill goes first so that the outline lies over its edge. The outline is a strip closed by
// repeating the first point: four corners give five vertices.
void drawPolygon(GlApi& gl, Polygon2D& polygon)
{
    if (polygon.isFilled())
        fillPolygon(gl, polygon);
    const std::vector<Point>& points = polygon.getPoints();
    setUpLine(gl, polygon, polygon.getStipple());
    gl.begin(GL_LINE_STRIP);
    for (const Point& p : points)
        gl.vertex(p.x, p.y);
    if (!points.empty())
        gl.vertex(points.front().x, points.front().y);
    gl.end();
    finishLine(gl, polygon.getStipple());
}

// The fan starts at the centre, so two neighbouring arc points form a triangle with it. The
// outline follows the arc points alone, unless the arc is a sector: then the strip runs on from
// the last point to the centre and back to the first point, which draws both radii. Equal start
// and end angles add no radii, and an empty point list has no first point to return to.
void drawArc(GlApi& gl, const Arc2D& arc)
{
    const std::vector<Point>& points = arc.getPoints();
    const Point& center = arc.getCenter();
    if (arc.isFilled()) {
        gl.color4dv(arc.getFillColor().data());
        gl.polygonMode(GL_FRONT_AND_BACK, GL_FILL);
        gl.begin(GL_TRIANGLE_FAN);
        gl.vertex(center.x, center.y);
        for (const Point& p : points)
            gl.vertex(p.x, p.y);
        gl.end();
    }
    setUpLine(gl, arc, arc.getStipple());
    gl.begin(GL_LINE_STRIP);
    for (const Point& p : points)
        gl.vertex(p.x, p.y);
    if (arc.isSector() && arc.getStartAngle() != arc.getEndAngle() && !points.empty()) {
        gl.vertex(center.x, center.y);
        gl.vertex(points.front().x, points.front().y);
    }
    gl.end();
    finishLine(gl, arc.getStipple());
}

void drawLine(GlApi& gl, const Line2D& line)
{
    setUpLine(gl, line, line.getStipple());
    gl.begin(GL_LINES);
    gl.vertex(line.getStart().x, line.getStart().y);
    gl.vertex(line.getEnd().x, line.getEnd().y);
    gl.end();
    finishLine(gl, line.getStipple());
}

// The font manager is one shared object that keeps its settings, so angle, alignment and font are
// set for each label before drawText. The text gets no position of its own: the translation
// supplies it, and the pushed matrix keeps that from moving later primitives.
void drawLabel(GlApi& gl, const Label2D& label)
{
    Text::GLFontManager& fonts = Text::GLFontManager::Instance();
    gl.pushMatrix();
    fonts.setAngle(label.getAngle());
    gl.translated(label.getPosition().x, label.getPosition().y, 0.0);
    gl.color4dv(label.getColor().data());
    fonts.setAlignment(label.getHorizontalAlignment(), label.getVerticalAlignment());
    fonts.selectFont(label.getTextStyle());
    fonts.drawText(label.getText());
    gl.popMatrix();
}

// The first line on or beyond the near side of the rectangle, counted in
// whole steps from the anchor (truncated towards zero), and the number of
// lines up to the far side; none for a step that is not positive.
struct GridLines {
    // An index relative to the anchor, negative for lines left of or below it.
    long long first = 0;
    long long count = 0;
};

// Example with anchor 0 and step 10: from -25 to 20 gives trunc(-2.5) = -2 and a count of 4, the
// lines at -20, -10, 0 and 10; the one at 20 is left out because the far side is excluded. From 25
// the first index is 2, the line at 20.
GridLines gridLines(double anchor, double step, double from, double to)
{
    GridLines lines;
    // Written as a negated comparison so that a NaN step is refused too; step <= 0.0 would let it
    // pass.
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(from) || !std::isfinite(to))
        return lines;
    const double firstIndex = std::trunc((from - anchor) / step);
    // Below this limit the conversion to long long cannot overflow, and a double still holds whole
    // numbers exactly (up to about 9e15), so neighbouring indices stay distinct.
    if (std::fabs(firstIndex) > 1e15)
        return lines;
    lines.first = static_cast<long long>(firstIndex);
    // Lines at anchor + i x step, strictly left of the far side.
    for (long long i = lines.first; lines.count < kMaxGridLines && anchor + static_cast<double>(i) * step < to; ++i)
        ++lines.count;
    // Reaching the limit means the loop was cut short. Such a grid is dropped as a whole rather
    // than drawn in part: 99,999 lines are kept, 100,000 become none.
    if (lines.count >= kMaxGridLines)
        lines.count = 0;
    return lines;
}

void drawGrid(GlApi& gl, const Grid2D& grid)
{
    const math::AlignRect& r = grid.getRect();
    const Point& origin = grid.getPosition();
    // Vertical lines are counted along x from left to right, horizontal ones along y from bottom
    // to top. The two directions are independent, so one may come out empty while the other is
    // drawn.
    const GridLines vertical = gridLines(origin.x, grid.getStepX(), r.left, r.right);
    const GridLines horizontal = gridLines(origin.y, grid.getStepY(), r.bottom, r.top);
    gl.color4dv(grid.getColor().data());
    // The width has to be set before glBegin, as GL does not accept it inside. Major lines
    // therefore differ from minor ones in colour alone.
    gl.lineWidth(static_cast<float>(grid.getLineWidth()));
    const bool minorX = grid.showsMinorLinesX();
    const bool minorY = grid.showsMinorLinesY();
    const long long majorEveryX = grid.drawnMajorPeriodX();
    const long long majorEveryY = grid.drawnMajorPeriodY();
    gl.begin(GL_LINES);
    for (long long k = 0; k < vertical.count; ++k) {
        const long long i = vertical.first + k;
        // The same formula as in gridLines, so the lines drawn are those counted. Multiplying the
        // index, instead of adding the step up, keeps rounding errors from accumulating.
        const double x = origin.x + static_cast<double>(i) * grid.getStepX();
        const bool major = grid.isMajorLine(i);
        if (major ? (majorEveryX == 0 || i % majorEveryX != 0) : !minorX)
            continue;
        if (major)
            gl.color4dv(grid.getMajorColor().data());
        gl.vertex(x, r.top);
        gl.vertex(x, r.bottom);
        // Back to the grid colour, because a minor line sets none of its own.
        if (major)
            gl.color4dv(grid.getColor().data());
    }
    // The same rule with the y settings. Horizontal lines come second and so cover the vertical
    // ones where they cross.
    for (long long k = 0; k < horizontal.count; ++k) {
        const long long j = horizontal.first + k;
        const double y = origin.y + static_cast<double>(j) * grid.getStepY();
        const bool major = grid.isMajorLine(j);
        if (major ? (majorEveryY == 0 || j % majorEveryY != 0) : !minorY)
            continue;
        if (major)
            gl.color4dv(grid.getMajorColor().data());
        gl.vertex(r.left, y);
        gl.vertex(r.right, y);
        if (major)
            gl.color4dv(grid.getColor().data());
    }
    gl.end();
}

}  // namespace

// Adds 22 numbers per grid, 14 for the geometry and flags and 4 for each of two colours, so keys
// of several grids can follow one another in a vector without shifting. A value that drawGrid
// newly depends on has to be added here as well, or a changed grid would compare equal to the old
// one.
void appendGridDrawingKey(const Grid2D& grid, std::vector<double>& key)
{
    const math::AlignRect& r = grid.getRect();
    const Point& origin = grid.getPosition();
    key.insert(key.end(), {r.left, r.bottom, r.right, r.top, origin.x, origin.y, grid.getStepX(), grid.getStepY(),
                           grid.getLineWidth(), static_cast<double>(grid.getMajorPeriod()),
                           static_cast<double>(grid.showsMinorLinesX()), static_cast<double>(grid.showsMinorLinesY()),
                           static_cast<double>(grid.drawnMajorPeriodX()),
                           static_cast<double>(grid.drawnMajorPeriodY())});
    // Relies on the four colour components lying next to each other as doubles, as color4dv does.
    key.insert(key.end(), grid.getColor().data(), grid.getColor().data() + 4);
    key.insert(key.end(), grid.getMajorColor().data(), grid.getMajorColor().data() + 4);
}

namespace {

// The texture lives for this one draw only; pictures occur only on report sheets.
// The upload reads 4 bytes per pixel (GL_BGRA): a buffer of another pixel size
// or without pixels would be read past its end, so it is not drawn.
void drawImage(GlApi& gl, const Image2D& image)
{
    // In this buffer getHeight is the length of a row and getWidth the number of rows, so they are
    // passed to texImage2D in that order, as texture width and height.
    const PixelBuffer& pixels = image.getPixels();
    if (pixels.getBytesPerPixel() != 4 || !pixels.getPixels())
        return;
    const double x = image.getPosition().x, y = image.getPosition().y;
    const double w = image.getWidth(), h = image.getHeight();
    // With blending off the picture covers what lies below, whatever its alpha bytes hold. On
    // return blending is on and 2D texturing off, regardless of their state on entry.
    gl.disable(GL_BLEND);
    gl.pixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // This colour does not show: GL_REPLACE below takes colour and alpha from the texture.
    gl.color4f(0.5f, 0.0f, 0.8f, 1.0f);
    GLuint texture = 0;
    gl.genTextures(1, &texture);
    gl.bindTexture(GL_TEXTURE_2D, texture);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // GL's default minifying filter expects mipmaps. With level 0 alone the texture would be
    // incomplete and would not be applied.
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // Width is the row length, height the row count; the first row is the bottom one.
    gl.texImage2D(GL_TEXTURE_2D, 0, pixels.getBytesPerPixel(), pixels.getHeight(), pixels.getWidth(), 0, GL_BGRA_EXT,
                  GL_UNSIGNED_BYTE, pixels.getPixels());
    gl.enable(GL_TEXTURE_2D);
    gl.texEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    gl.bindTexture(GL_TEXTURE_2D, texture);
    gl.polygonMode(GL_FRONT_AND_BACK, GL_FILL);
    gl.begin(GL_POLYGON);
    // Texture row 0 is the first row in memory and goes to y, the lower edge, so the picture
    // stands upright with y upwards.
    gl.texCoord2f(0.0f, 0.0f);
    gl.vertex(x, y);
    gl.texCoord2f(0.0f, 1.0f);
    gl.vertex(x, y + h);
    gl.texCoord2f(1.0f, 1.0f);
    gl.vertex(x + w, y + h);
    gl.texCoord2f(1.0f, 0.0f);
    gl.vertex(x + w, y);
    gl.end();
    gl.disable(GL_TEXTURE_2D);
    // Deleting the bound texture also returns the binding to 0, so no later draw picks it up.
    gl.deleteTextures(1, &texture);
    gl.enable(GL_BLEND);
}

// The same pieces handed to a batch, each in the mode immediate mode draws
// it in: GL clips a fan or a polygon, and runs a stipple along a strip, in
// its own way.
class Batcher {
public:
    explicit Batcher(BatchedDrawing& batch) : batch_(batch) {}

    void polyline(const Polyline2D& line)
    {
        strip(line.getPoints());
        batch_.addLines(GL_LINE_STRIP, points_, line.getColor(), lineWidth(line), line.getStipple());
    }

    // The fill has to be finished before strip is called, because both use points_ as their
    // buffer; it also has to reach the batch first to lie under the outline.
    void polygon(Polygon2D& polygon)
    {
        const std::vector<Point>& points = polygon.getPoints();
        if (polygon.isFilled())
            fill(polygon);
        strip(points);
        if (!points.empty())
            points_.push_back(points.front());
        batch_.addLines(GL_LINE_STRIP, points_, polygon.getColor(), lineWidth(polygon), polygon.getStipple());
    }

    // Builds the same fan and the same closing radii as drawArc, one after the other in points_.
    void arc(const Arc2D& arc)
    {
        const std::vector<Point>& points = arc.getPoints();
        const Point& center = arc.getCenter();
        if (arc.isFilled()) {
            points_.assign(1, center);
            points_.insert(points_.end(), points.begin(), points.end());
            batch_.addFill(GL_TRIANGLE_FAN, points_, arc.getFillColor());
        }
        strip(points);
        if (arc.isSector() && arc.getStartAngle() != arc.getEndAngle() && !points.empty()) {
            points_.push_back(center);
            points_.push_back(points.front());
        }
        batch_.addLines(GL_LINE_STRIP, points_, arc.getColor(), lineWidth(arc), arc.getStipple());
    }

    // Screen texts join the batch glyph by glyph; world texts (polygon
    // glyphs) draw at once over what came before them.
    void label(const Label2D& label)
    {
        Text::GLFontManager& fonts = Text::GLFontManager::Instance();
        fonts.setAngle(label.getAngle());
        fonts.setAlignment(label.getHorizontalAlignment(), label.getVerticalAlignment());
        fonts.selectFont(label.getTextStyle());
        // The position is passed along here instead of being set through a matrix. When the text
        // is not taken, the flush brings out the earlier pieces first, and drawLabel then sets the
        // font state again for itself.
        if (fonts.batchText(label.getText(), label.getPosition(), label.getColor(), batch_))
            return;
        batch_.flush();
        drawLabel(glApi(), label);
    }

    void line(const Line2D& line)
    {
        points_.assign({line.getStart(), line.getEnd()});
        batch_.addLines(GL_LINES, points_, line.getColor(), lineWidth(line), line.getStipple());
    }

private:
    static float lineWidth(const BaseObject2D& primitive) { return static_cast<float>(primitive.getLineWidth()); }

    void strip(const std::vector<Point>& points) { points_.assign(points.begin(), points.end()); }

    // As fillPolygon: the sound triangles, or on a bad index the triangles
    // before it and then the outline as one polygon.
    void fill(Polygon2D& polygon)
    {
        const std::vector<Point>& points = polygon.getPoints();
        points_.clear();
        if (polygon.isTriangulated()) {
            bool broken = false;
            for (int index : polygon.getTriangles()) {
                if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
                    broken = true;
                    break;
                }
                points_.push_back(points[static_cast<std::size_t>(index)]);
            }
            // Drops the corners of an incomplete triangle, as GL does by itself at glEnd: 7 points
            // become 6.
            points_.resize(points_.size() - points_.size() % 3);
            batch_.addFill(GL_TRIANGLES, points_, polygon.getFillColor());
            if (!broken)
                return;
            polygon.triangulate(false);
        }
        batch_.addFill(GL_POLYGON, points, polygon.getFillColor());
    }

    // Not owned; the batch has to outlive this object.
    BatchedDrawing& batch_;
    // Refilled for each piece, so its content is valid just until the next one; it keeps its
    // allocation between primitives.
    std::vector<Point> points_;
};

}  // namespace

void renderPrimitives(const PrimitiveList& primitives)
{
    // Callers need not know about batching: while a batch is active, its overload takes the whole
    // list.
    if (BatchedDrawing* batch = BatchedDrawing::active()) {
        renderPrimitives(primitives, *batch);
        return;
    }
    GlApi& gl = glApi();
    for (const boost::shared_ptr<BaseObject2D>& primitive : primitives) {
        if (!primitive)
            continue;
        // The casts are unchecked and rely on the type id matching the real class. A new kind
        // needs a case here and in the batched overload, or it draws nothing.
        switch (primitive->getTypeId()) {
            case kPolyline2D:
                drawPolyline(gl, static_cast<const Polyline2D&>(*primitive));
                break;
            case kPolygon2D:
                drawPolygon(gl, static_cast<Polygon2D&>(*primitive));
                break;
            case kLabel2D:
                drawLabel(gl, static_cast<const Label2D&>(*primitive));
                break;
            case kGrid2D:
                drawGrid(gl, static_cast<const Grid2D&>(*primitive));
                break;
            case kArc2D:
                drawArc(gl, static_cast<const Arc2D&>(*primitive));
                break;
            case kImage2D:
                drawImage(gl, static_cast<const Image2D&>(*primitive));
                break;
            case kLine2D:
                drawLine(gl, static_cast<const Line2D&>(*primitive));
                break;
            default:  // points and unknown kinds draw nothing
                break;
        }
    }
}

void renderPrimitives(const PrimitiveList& primitives, BatchedDrawing& batch)
{
    GlApi& gl = glApi();
    // One Batcher serves the whole list, so its buffer is allocated afresh only when a longer
    // piece comes.
    Batcher batcher(batch);
    for (const boost::shared_ptr<BaseObject2D>& primitive : primitives) {
        if (!primitive)
            continue;
        switch (primitive->getTypeId()) {
            case kPolyline2D:
                batcher.polyline(static_cast<const Polyline2D&>(*primitive));
                break;
            case kPolygon2D:
                batcher.polygon(static_cast<Polygon2D&>(*primitive));
                break;
            case kArc2D:
                batcher.arc(static_cast<const Arc2D&>(*primitive));
                break;
            case kLine2D:
                batcher.line(static_cast<const Line2D&>(*primitive));
                break;
            case kLabel2D:
                batcher.label(static_cast<const Label2D&>(*primitive));
                break;
            // Grids and pictures draw with states of their own, over what
            // came before them.
            case kGrid2D:
                batch.flush();
                drawGrid(gl, static_cast<const Grid2D&>(*primitive));
                break;
            case kImage2D:
                batch.flush();
                drawImage(gl, static_cast<const Image2D&>(*primitive));
                break;
            default:  // points and unknown kinds draw nothing
                break;
        }
    }
}

}  // namespace View2D
