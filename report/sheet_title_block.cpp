// The drawing frame and the title block of a page. The full block follows the
// main inscription of a construction drawing (GOST 2.104, form 1), 185 x 55 mm;
// the simplified one is 185 x 15 mm. Both hang from the frame's lower right
// corner and scale about it.
#include <string>
#include <vector>

#include "report/report_sheet.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace logic_model {
namespace report {
namespace {

constexpr double kThick = 2.0;
constexpr double kThin = 1.0;
constexpr int kSolid = 0xFFFF;
constexpr int kFont80 = 80;
constexpr int kFont60 = 60;
constexpr int kFont40 = 40;

// A ruling's two ends and its pen width. u runs right and v up from the block's lower right
// corner, in 0.01 mm before the frame's scale, so u is zero or negative here: (-1800, 1000) lies
// 18 mm left of the corner and 10 mm above it.
struct BlockLine {
    double u0, v0, u1, v1;
    double width;
};

// u is the text's middle when centred is set and its left end otherwise. v is the middle of its
// height, so a text in the row from 2500 to 3000 takes 2750.
struct BlockText {
    std::string text;
    double u, v;
    bool centred;
    int height;
};

// "~" is how the user writes a line break in the multi-line fields.
std::string withLineBreaks(const std::string& text)
{
    // "A~B" prints on two lines, and "A~~B" keeps an empty line between them.
    std::string result;
    for (char c : text) {
        if (c == '~')
            result += "\r\n";
        else
            result += c;
    }
    return result;
}

// Builds each primitive in block coordinates and scales it on its way into the list. The painter
// holds only a reference to that list, so the list must outlive it.
class BlockPainter {
public:
    BlockPainter(const math::geometry2D::Point& corner, double scale, View2D::PrimitiveList& out)
        : corner(corner), out(out)
    {
        // The rightmost factor acts first: the corner goes to the origin, the scale is applied,
        // the corner goes back. The corner therefore stays put at any scale; at 0.5 a point 18500
        // left of it ends 9250 left of it.
        toSheet = math::geometry2D::Affine::translation(corner.x, corner.y) *
                  math::geometry2D::scaling(scale, scale) *
                  math::geometry2D::Affine::translation(-corner.x, -corner.y);
    }

    // v is subtracted because the sheet's y grows downward. The point is still unscaled here.
    math::geometry2D::Point at(double u, double v) const { return {corner.x + u, corner.y - v}; }

    void outline(double width, double height)
    {
        auto polygon = boost::make_shared<View2D::Polygon2D>(View2D::Color::black(), false, kThick, kSolid);
        for (const auto& p : {at(0, 0), at(-width, 0), at(-width, height), at(0, height)})
            polygon->addPoint(p);
        add(polygon);
    }

    void line(const BlockLine& l)
    {
        auto polyline = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), l.width, kSolid);
        polyline->addPoint(at(l.u0, l.v0));
        polyline->addPoint(at(l.u1, l.v1));
        add(polyline);
    }

    void text(const BlockText& t)
    {
        auto label = boost::make_shared<View2D::Label2D>();
        label->setColor(View2D::Color::black());
        label->setText(t.text);
        label->setPosition(at(t.u, t.v));
        label->setHorizontalAlignment(t.centred ? Text::AlignCenter : Text::AlignStart);
        label->setVerticalAlignment(Text::AlignMiddle);
        TextStyle style;
        style.face = "Arial";
        style.height = t.height;
        label->setTextStyle(style);
        add(label);
    }

private:
    void add(const boost::shared_ptr<View2D::BaseObject2D>& primitive)
    {
        // The primitive is changed in place, so it must be complete by now and come through here
        // once: a point added later would stay unscaled, and a second pass would scale it twice.
        primitive->transform(toSheet);
        out.push_back(primitive);
    }

    math::geometry2D::Point corner;
    math::geometry2D::Affine toSheet;
    View2D::PrimitiveList& out;
};

void drawSimplifiedBlock(BlockPainter& painter, const ReportFrameParams& frame)
{
    painter.outline(18500, 1500);
    // The thin rulings stop at u = -12000, so only the left columns are split into three rows of 5
    // mm. The short thick line at 1000 parts the scale's cell from the sheet heading above it.
    const std::vector<BlockLine> lines = {
        {-1800, 1000, 0, 1000, kThick},        {-16800, 0, -16800, 1500, kThick}, {-14500, 0, -14500, 1500, kThick},
        {-13000, 0, -13000, 1500, kThick},     {-12000, 0, -12000, 1500, kThick}, {-1800, 0, -1800, 1500, kThick},
        {-18500, 500, -12000, 500, kThin},     {-18500, 1000, -12000, 1000, kThin},
    };
    for (const BlockLine& l : lines)
        painter.line(l);
    // Centred in its cell between the rulings at -12000 and -1800: their middle is -6900, and half
    // the block's height is 750.
    painter.text({withLineBreaks(frame.drawingName), -6900, 750, true, kFont80});
    painter.text({frame.scaleText, -900, 500, true, kFont60});
    painter.text({"Лист", -1700, 1250, false, kFont40});
}

void drawFullBlock(BlockPainter& painter, const ReportFrameParams& frame)
{
    painter.outline(18500, 5500);
    // The upright at -17800 stops at 3000, the foot of the heading row. Below it the first column
    // is undivided, which leaves the role names the full 17 mm from -18500 to -16800.
    std::vector<BlockLine> lines = {
        {-12000, 1500, 0, 1500, kThick},       {-5000, 2000, 0, 2000, kThick},
        {-18500, 3000, -12000, 3000, kThick},  {-18500, 3500, -12000, 3500, kThick},
        {-5000, 3500, 0, 3500, kThick},        {-12000, 4000, 0, 4000, kThick},
        {-17800, 5500, -17800, 3000, kThick},  {-16800, 5500, -16800, 0, kThick},
        {-14500, 5500, -14500, 0, kThick},     {-13000, 5500, -13000, 0, kThick},
        {-12000, 5500, -12000, 0, kThick},     {-5000, 4000, -5000, 0, kThick},
        {-3500, 4000, -3500, 2000, kThick},    {-3000, 2000, -3000, 1500, kThick},
        {-1800, 4000, -1800, 2000, kThick},    {-4500, 3500, -4500, 2000, kThin},
        {-4000, 3500, -4000, 2000, kThin},
    };
    // Rows 6 and 7 are the thick lines of the heading row.
    for (int i : {1, 2, 3, 4, 5, 8, 9, 10})
        lines.push_back({-18500, 500.0 * i, -12000, 500.0 * i, kThin});
    for (const BlockLine& l : lines)
        painter.line(l);

    // A centred text takes the middle of its cell: the project's name lies between -12000 and
    // -5000 and between 1500 and 4000, hence (-8500, 2750). The others start 1 mm right of their
    // ruling, as -18400 does after -18500. Moving a ruling means moving these too. A role and its
    // person share one v, and the persons' names skip withLineBreaks because their rows hold a
    // single line.
    const std::vector<BlockText> texts = {
        {withLineBreaks(frame.documentCode), -6000, 4750, true, kFont80},
        {withLineBreaks(frame.projectName), -8500, 2750, true, kFont60},
        {withLineBreaks(frame.drawingName), -8500, 750, true, kFont60},
        {withLineBreaks(frame.organisation), -2500, 750, true, kFont60},
        {frame.scaleText, -900, 2750, true, kFont60},
        {"Разр.", -18400, 2750, false, kFont40},
        {frame.developedBy, -16700, 2750, false, kFont40},
        {"Пров.", -18400, 2250, false, kFont40},
        {frame.checkedBy, -16700, 2250, false, kFont40},
        {"Принял", -18400, 1750, false, kFont40},
        {frame.acceptedBy, -16700, 1750, false, kFont40},
        {"Т.кон.", -18400, 1250, false, kFont40},
        {frame.technicalControl, -16700, 1250, false, kFont40},
        {"Н.кон.", -18400, 750, false, kFont40},
        {frame.normControl, -16700, 750, false, kFont40},
        {"Утв.", -18400, 250, false, kFont40},
        {frame.approvedBy, -16700, 250, false, kFont40},
        {"Изм", -18400, 3250, false, kFont40},
        {"Лист", -17700, 3250, false, kFont40},
        {"N докум", -16700, 3250, false, kFont40},
        {"Подпись", -14400, 3250, false, kFont40},
        {"Дата", -12900, 3250, false, kFont40},
        {"Литера", -4250, 3750, true, kFont40},
        {"Масса", -2650, 3750, true, kFont40},
        {"Масштаб", -900, 3750, true, kFont40},
        {"Лист", -4900, 1750, false, kFont40},
        {"Листов", -2900, 1750, false, kFont40},
    };
    for (const BlockText& t : texts)
        painter.text(t);
}

}  // namespace

// Type 0 draws nothing, 2 adds the simplified block and 3 the full one; another value gives the
// frame alone. Primitives are appended, and what the list already holds is kept.
void ReportSheet::drawSheetTitleBlock(const SheetParams& sheet, const ReportFrameParams& frame,
                                      View2D::PrimitiveList& out)
{
    if (frame.frameType == 0)
        return;
    const double left = sheet.getMarginLeft();
    const double top = sheet.getMarginTop();
    const double right = sheet.getPaperWidth() - sheet.getMarginRight();
    const double bottom = sheet.getPaperHeight() - sheet.getMarginBottom();
    // The frame goes into the list directly, not through the painter, so frameScale resizes the
    // block but leaves the frame on the margins.
    auto outline = boost::make_shared<View2D::Polygon2D>(View2D::Color::black(), false, kThick, kSolid);
    outline->addPoint({left, top});
    outline->addPoint({right, top});
    outline->addPoint({right, bottom});
    outline->addPoint({left, bottom});
    out.push_back(outline);

    // On paper 21000 by 29700 with right and bottom margins of 500 the corner is (20500, 29200).
    // At scale 1 the block then reaches left to x = 2000.
    BlockPainter painter({right, bottom}, frame.frameScale, out);
    if (frame.frameType == 2)
        drawSimplifiedBlock(painter, frame);
    else if (frame.frameType == 3)
        drawFullBlock(painter, frame);
}

}  // namespace report
}  // namespace logic_model
