/*
 * Builds a DXF drawing from report pages through the one CadExportDrawing that the writer owns.
 * The calls must come in the order open, writeHeader, writePage for each page, save: writeHeader
 * leaves the entities section open, the pages add to it and save ends it. Steps are chained as
 * "step && ok", so a later step still runs after a failure and the failure is still returned. The
 * left edge of the next page is kept between calls and is not reset by open, so each drawing needs
 * a writer of its own.
 */
#include "report/output/dxf_writer.h"
#include "view2d/framework/text/label_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "report/output/cp1251.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace logic_model {
namespace report {

namespace {

// Pages stand side by side with this gap, in millimetres.
constexpr double kPageGap = 20.0;

// Cuts a text longer than N - 1 characters and leaves the field's last byte alone, so the record
// must be zeroed beforehand for the name to be terminated. The record builders do this with "r{}".
template <std::size_t N>
void copyName(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N - 1);
}

// Elements follow the DXF convention: a positive length is a dash, a negative one a gap, zero a
// dot. The total is the sum of their absolute lengths, for DASHDOT 0.25 + 0.125 + 0 + 0.125 = 0.5,
// and must be changed along with them. The list has to fit the record's element array, as the copy
// doesn't check it.
LineTypeRecord lineType(const char* name, const char* description, std::initializer_list<double> elements,
                        double total)
{
    LineTypeRecord r{};
    copyName(r.name, name);
    copyName(r.description, description);
    r.elementCount = static_cast<std::int32_t>(elements.size());
    r.totalLength = total;
    std::copy(elements.begin(), elements.end(), r.elements);
    return r;
}

// The lines of a label's text, cut at every CR LF pair.
}  // namespace

// The names here are those dxfLineTypeFor returns; a name changed in one place must be changed in
// the other, or entities would refer to a line type the file doesn't define.
std::vector<LineTypeRecord> dxfLineTypeRecords()
{
    return {
        lineType("CONTINUOUS", "Solid line", {}, 0.0),
        lineType("DASHDOT", "Dash dot _._._._._._._._._._._._._._._.", {0.25, -0.125, 0.0, -0.125}, 0.5),
        lineType("DASHED", "Dashed _ _ _ _ _ _ _ _ _ _ _ _ _ _ ", {0.25, -0.125}, 0.375),
        lineType("DOT", "Dot (.5x)  . . . . . . . . . . . . . . .", {0.0, -0.125}, 0.125),
    };
}

// The dimension style refers to this record by its name, ARIAL.
TextStyleRecord dxfTextStyleRecord()
{
    TextStyleRecord r{};
    copyName(r.name, "ARIAL");
    copyName(r.fontFile, "ARIAL.TTF");
    r.widthFactor = 1.0;
    r.lastHeightUsed = 80.0;
    return r;
}

DimStyleRecord dxfDimStyleRecord()
{
    DimStyleRecord r{};
    copyName(r.name, "LINE_DIM");
    r.value516 = 2;
    r.extensionOffset = 0.0;
    r.value528 = 2;
    r.arrowSize = 0.18;
    r.extensionExtension = 0.0625;
    copyName(r.firstArrowBlock, "ClosedFilled");
    copyName(r.secondArrowBlock, "ClosedFilled");
    r.textHeight = 0.18;
    // The text style the file defines; a style of another name would point
    // nowhere.
    copyName(r.textStyle, "ARIAL");
    r.value2100 = 3;
    r.value2104 = 0.18;
    r.value2112 = 1;
    r.textGap = 0.09;
    return r;
}

const char* dxfLineTypeFor(int pattern)
{
    // Only the low 16 bits count, so a pattern that arrives sign-extended, such as 0xFFFFFF00,
    // still matches 0xFF00 and gives DASHED. The match is exact: any other pattern, 0 included, is
    // drawn continuous.
    switch (pattern & 0xFFFF) {
        case 0xCCCC: return "DOT";
        case 0xF08F: return "DASHDOT";
        case 0xFF00: return "DASHED";
        default: return "CONTINUOUS";
    }
}

bool DxfWriter::open(const std::string& fileName)
{
    // Nothing is created when loading fails, since the second call is then skipped.
    return drawing_.load() && drawing_.create(fileName);
}

bool DxfWriter::writeHeader()
{
    // The header section is begun and ended with no variables in it.
    bool ok = drawing_.beginSection(cad::kHeaderSection) != 0;
    ok = (drawing_.endSection() != 0) && ok;
    ok = writeTables() && ok;
    ok = (drawing_.beginSection(cad::kEntitiesSection) != 0) && ok;
    return ok;
}

bool DxfWriter::writeTables()
{
    bool ok = drawing_.beginSection(cad::kTablesSection) != 0;
    ok = writeLineTypes() && ok;
    // The layer table is written without records.
    ok = (drawing_.beginTable(cad::kLayerTable) != 0) && ok;
    ok = (drawing_.endTable() != 0) && ok;
    // The text style goes in before the dimension style that names it.
    ok = writeTextStyles() && ok;
    ok = writeDimStyles() && ok;
    ok = (drawing_.endSection() != 0) && ok;
    return ok;
}

bool DxfWriter::writeLineTypes()
{
    bool ok = drawing_.beginTable(cad::kLineTypeTable) != 0;
    for (const LineTypeRecord& r : dxfLineTypeRecords())
        ok = (drawing_.addLineType(&r) != 0) && ok;
    ok = (drawing_.endTable() != 0) && ok;
    return ok;
}

bool DxfWriter::writeTextStyles()
{
    bool ok = drawing_.beginTable(cad::kTextStyleTable) != 0;
    TextStyleRecord r = dxfTextStyleRecord();
    ok = (drawing_.addTextStyle(&r) != 0) && ok;
    ok = (drawing_.endTable() != 0) && ok;
    return ok;
}

bool DxfWriter::writeDimStyles()
{
    bool ok = drawing_.beginTable(cad::kDimStyleTable) != 0;
    DimStyleRecord r = dxfDimStyleRecord();
    ok = (drawing_.addDimStyle(&r) != 0) && ok;
    ok = (drawing_.endTable() != 0) && ok;
    return ok;
}

bool DxfWriter::writePage(const DxfPage& page)
{
    // Both conversions divide by 100 to get from 0.01 mm to millimetres, and toY also flips the
    // axis: on paper 29700 high, y = 0 becomes 297 and y = 29700 becomes 0.
    const double left = nextLeft_;
    const double height = page.paperHeight;
    auto toX = [&](double x) { return left + x / 100.0; };
    auto toY = [&](double y) { return (height - y) / 100.0; };
    bool ok = true;
    for (const boost::shared_ptr<View2D::BaseObject2D>& primitive : page.primitives) {
        if (!primitive)
            continue;
        // The type id alone justifies the static casts below, so a new case must cast to the class
        // that really carries that id.
        switch (primitive->getTypeId()) {
            case View2D::kPolyline2D:
            case View2D::kPolygon2D:
            case View2D::kArc2D: {
                const auto& path = static_cast<const View2D::Polyline2D&>(*primitive);
                // A path of fewer than two points has no segment to draw; it is passed over
                // without counting as a failure.
                if (path.getPointCount() < 2)
                    break;
                std::vector<double> xy;
                xy.reserve(2 * path.getPointCount());
                for (const math::geometry2D::Point& p : path.getPoints()) {
                    xy.push_back(toX(p.x));
                    xy.push_back(toY(p.y));
                }
                CadEntityHeader header;
                header.kind = CadEntityHeader::kPolyline;
                header.lineType = dxfLineTypeFor(path.getStipple());
                CadPolylineData data;
                // The data only points into xy, which therefore has to outlive the addEntity call.
                data.xy = xy.data();
                data.pointCount = static_cast<std::int32_t>(path.getPointCount());
                // Only a polygon is closed; an arc goes out as an open polyline through its
                // points.
                data.closed = primitive->getTypeId() == View2D::kPolygon2D ? 1 : 0;
                ok = (drawing_.addEntity(header, &data) != 0) && ok;
                break;
            }
            case View2D::kLine2D: {
                const auto& line = static_cast<const View2D::Line2D&>(*primitive);
                CadEntityHeader header;
                header.kind = CadEntityHeader::kLine;
                header.lineType = dxfLineTypeFor(line.getStipple());
                CadLineData data{toX(line.getStart().x), toY(line.getStart().y), toX(line.getEnd().x),
                                 toY(line.getEnd().y)};
                ok = (drawing_.addEntity(header, &data) != 0) && ok;
                break;
            }
            case View2D::kLabel2D:
                ok = writeLabel(*primitive, left, height) && ok;
                break;
            default:
                // Points and grids draw nothing on paper; R12 has no pictures.
                break;
        }
    }
    // Moves on even when an entity failed or the page was empty. A page 21000 wide starting at 0
    // puts the next one at 210 + 20 = 230 mm.
    nextLeft_ = left + page.paperWidth / 100.0 + kPageGap;
    return ok;
}

// A label as the PDF page sets it (label_metrics.h): size 0.6 of the text
// style's height (at most 30 mm), the printed width of the longest line,
// lines a leading apart, shifted by the alignment along the text's angle, a
// text of several lines hanging from its first. Computed in tenths of a
// millimetre as the PDF page is.
bool DxfWriter::writeLabel(const View2D::BaseObject2D& primitive, double left, double paperHeight)
{
    const auto& label = static_cast<const View2D::Label2D&>(primitive);
    // A label without text has nothing to write, which counts as success.
    if (label.getText().empty())
        return true;
    const Text::LabelMetrics metrics = Text::measureLabel(label);
    const std::vector<std::string>& lines = metrics.lines;
    const double size = metrics.size;
    const double leading = metrics.leading;
    const double sinA = metrics.sinA;
    const double cosA = metrics.cosA;
    // The first baseline, then each line one leading further down the text's
    // own y axis.
    const math::geometry2D::Point& at = label.getPosition();
    // Position and metrics are added in tenths of a millimetre, and y is flipped against the
    // paper's height. The page's left edge is already in millimetres, so it joins only after the
    // division by 10 below.
    const double x0 = 0.1 * at.x + metrics.x;
    const double y0 = 0.1 * paperHeight - 0.1 * at.y + metrics.y;
    bool ok = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line gets no entity but keeps its place, because i still counts it in the
        // offset of the lines after it.
        if (lines[i].empty())
            continue;
        std::string text = utf8ToCp1251Escaped(lines[i]);
        CadEntityHeader header;
        header.kind = CadEntityHeader::kText;
        CadTextData data;
        data.x = left + (x0 + i * leading * sinA) / 10.0;
        data.y = (y0 - i * leading * cosA) / 10.0;
        data.height = size / 10.0;
        data.angle = label.getAngle();
        // Points into the local string, which lives until the end of this pass, after addEntity
        // has returned.
        data.text = text.c_str();
        ok = (drawing_.addEntity(header, &data) != 0) && ok;
    }
    return ok;
}

bool DxfWriter::save()
{
    // Ends the section writeHeader left open. The drawing is closed even if that fails, but the
    // result is then false.
    bool ok = drawing_.endSection() != 0;
    ok = drawing_.close() && ok;
    return ok;
}

}  // namespace report
}  // namespace logic_model
