// The drawing frame and the title block of a page. The full block follows the
// main inscription of a construction drawing (GOST 2.104, form 1), 185 x 55 mm;
// the simplified one is 185 x 15 mm. Both hang from the frame's lower right
// corner and scale about it.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "report/pages/report_sheet.h"
#include "report/sheet_layout/cell_text_fit.h"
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
// A block scaled so small that its letters would need more than this (a
// damaged scale) keeps the least height it has at full size.
constexpr double kLargestBlockText = 1e6;

struct BlockLine {
    double u0, v0, u1, v1;
    double width;
};

// A cell of the block, from the frame's lower right corner: u leftwards
// negative, v upwards.
struct Cell {
    double u0, v0, u1, v1;
};

// A text stands in the middle of its cell or starts this far (1 mm) in from
// its left border, in both cases halfway up; a text that would come nearer
// than kTextRoomInset to the side borders, or than kTextInsetAcross to the
// upper and lower ones, is wrapped and set smaller (cell_text_fit.h): a
// field set in letters of 2.5 mm or more no smaller than 2.5 mm, a smaller
// one down to the least legible letters. Its lines step 1.25 of their size,
// so a row of 5 mm holds one line; a name too long for it is cut short.
constexpr double kTextInset = 100.0;
constexpr double kTextRoomInset = 50.0;
constexpr double kTextInsetAcross = 25.0;
// The least a field set larger shrinks to: a 2.5 mm font.
constexpr int kLeastFieldTextHeight = Text::sheetTextHeight(2.5);

enum class Placement { kCentred, kFromLeft };

struct BlockText {
    std::string text;
    Cell cell;
    Placement placement;
    int height;
    // A signer's name: set narrower before it is cut, and cut in the
    // surname so that the initials stay.
    bool personName = false;
};

// The narrower letters a name is set in when it does not fit (ГОСТ 2.304
// allows the narrower proportions of its type A).
constexpr const char* kNarrowFace = "Arial Narrow";

// "Мамин-Сибиряк Д.Н." → the surname and " Д.Н.": the trailing words that
// end in a full stop are the initials. Empty initials when there are none.
std::pair<std::string, std::string> splitInitials(const std::string& name)
{
    std::size_t cut = name.size();
    while (cut > 0) {
        const std::size_t blank = name.rfind(' ', cut - 1);
        if (blank == std::string::npos || blank + 1 >= cut || name[cut - 1] != '.')
            break;
        cut = blank;
    }
    if (cut == name.size() || cut == 0)
        return {name, std::string()};
    return {name.substr(0, cut), name.substr(cut)};
}

// "~" is how the user writes a line break in the multi-line fields.
std::string withLineBreaks(const std::string& text)
{
    std::string result;
    for (char c : text) {
        if (c == '~')
            result += "\r\n";
        else
            result += c;
    }
    return result;
}

class BlockPainter {
public:
    BlockPainter(const math::geometry2D::Point& corner, double scale, View2D::PrimitiveList& out)
        : corner(corner), scale(scale), out(out)
    {
        toSheet = math::geometry2D::Affine::translation(corner.x, corner.y) *
                  math::geometry2D::scaling(scale, scale) *
                  math::geometry2D::Affine::translation(-corner.x, -corner.y);
    }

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
        const Cell& c = t.cell;
        const double u = t.placement == Placement::kCentred ? (c.u0 + c.u1) / 2.0 : c.u0 + kTextInset;
        const double v = (c.v0 + c.v1) / 2.0;
        // Fitted in the block's own frame (v upwards, as the printed box is
        // measured), then placed on the sheet.
        View2D::Label2D fitted;
        fitted.setText(t.text);
        fitted.setPosition({u, v});
        fitted.setHorizontalAlignment(t.placement == Placement::kCentred ? Text::AlignCenter : Text::AlignStart);
        fitted.setVerticalAlignment(Text::AlignMiddle);
        TextStyle style;
        style.face = "Arial";
        style.height = t.height;
        fitted.setTextStyle(style);
        // The block's texts are set in its own units and scale with it: on
        // the sheet they keep their least size however small the block.
        const int onSheet =
            t.height * scale >= kLeastFieldTextHeight ? kLeastFieldTextHeight : kSmallestLegibleTextHeight;
        const double blockUnits = onSheet / scale;
        const int least = std::isfinite(blockUnits) && blockUnits > 0.0 && blockUnits < kLargestBlockText
                              ? static_cast<int>(std::ceil(blockUnits - 1e-9))
                              : onSheet;
        const math::AlignRect room(c.u0 + (t.placement == Placement::kCentred ? kTextRoomInset : kTextInset),
                                   c.v0 + kTextInsetAcross, c.u1 - kTextRoomInset, c.v1 - kTextInsetAcross);
        if (t.personName)
            fitName(fitted, room, least);
        else
            fitLabelInRoom(fitted, room, least);
        auto label = boost::make_shared<View2D::Label2D>(fitted);
        label->setColor(View2D::Color::black());
        label->setPosition(at(fitted.getPosition().x, fitted.getPosition().y));
        add(label);
    }

private:
    // Whether the text fits the room whole, on one line, from the label as it
    // stands (set where it would print).
    static bool fitsWhole(View2D::Label2D& label, const std::string& text, const math::AlignRect& room, int least)
    {
        View2D::Label2D trial(label);
        trial.setText(text);
        fitLabelInRoom(trial, room, least);
        if (trial.getText() != text)
            return false;
        label = trial;
        return true;
    }

    // A name keeps its letters if it can, then its initials: in the usual
    // letters, in narrower ones, and last with its surname cut short.
    static void fitName(View2D::Label2D& label, const math::AlignRect& room, int least)
    {
        const std::string name = label.getText();
        if (fitsWhole(label, name, room, least))
            return;
        TextStyle narrow = label.getTextStyle();
        narrow.face = kNarrowFace;
        label.setTextStyle(narrow);
        if (fitsWhole(label, name, room, least))
            return;
        const auto [surname, initials] = splitInitials(name);
        if (!initials.empty())
            for (std::size_t end = surname.size(); end-- > 1;)
                if (startsCharacter(surname[end]) &&
                    fitsWhole(label, surname.substr(0, end) + kEllipsis + initials, room, least))
                    return;
        fitLabelInRoom(label, room, least);
    }

    void add(const boost::shared_ptr<View2D::BaseObject2D>& primitive)
    {
        primitive->transform(toSheet);
        out.push_back(primitive);
    }

    math::geometry2D::Point corner;
    double scale;
    math::geometry2D::Affine toSheet;
    View2D::PrimitiveList& out;
};

void drawSimplifiedBlock(BlockPainter& painter, const ReportFrameParams& frame)
{
    painter.outline(18500, 1500);
    const std::vector<BlockLine> lines = {
        {-1800, 1000, 0, 1000, kThick},        {-16800, 0, -16800, 1500, kThick}, {-14500, 0, -14500, 1500, kThick},
        {-13000, 0, -13000, 1500, kThick},     {-12000, 0, -12000, 1500, kThick}, {-1800, 0, -1800, 1500, kThick},
        {-18500, 500, -12000, 500, kThin},     {-18500, 1000, -12000, 1000, kThin},
    };
    for (const BlockLine& l : lines)
        painter.line(l);
    painter.text({withLineBreaks(frame.drawingName), {-12000, 0, -1800, 1500}, Placement::kCentred, kFont80});
    painter.text({frame.scaleText, {-1800, 0, 0, 1000}, Placement::kCentred, kFont60});
    painter.text({"Лист", {-1800, 1000, 0, 1500}, Placement::kFromLeft, kFont40});
}

void drawFullBlock(BlockPainter& painter, const ReportFrameParams& frame)
{
    painter.outline(18500, 5500);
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

    const Placement centred = Placement::kCentred, fromLeft = Placement::kFromLeft;
    std::vector<BlockText> texts = {
        {withLineBreaks(frame.documentCode), {-12000, 4000, 0, 5500}, centred, kFont80},
        {withLineBreaks(frame.projectName), {-12000, 1500, -5000, 4000}, centred, kFont60},
        {withLineBreaks(frame.drawingName), {-12000, 0, -5000, 1500}, centred, kFont60},
        {withLineBreaks(frame.organisation), {-5000, 0, 0, 1500}, centred, kFont60},
        {frame.scaleText, {-1800, 2000, 0, 3500}, centred, kFont60},
        {"Изм", {-18500, 3000, -17800, 3500}, fromLeft, kFont40},
        {"Лист", {-17800, 3000, -16800, 3500}, fromLeft, kFont40},
        {"N докум", {-16800, 3000, -14500, 3500}, fromLeft, kFont40},
        {"Подпись", {-14500, 3000, -13000, 3500}, fromLeft, kFont40},
        {"Дата", {-13000, 3000, -12000, 3500}, fromLeft, kFont40},
        {"Литера", {-5000, 3500, -3500, 4000}, centred, kFont40},
        {"Масса", {-3500, 3500, -1800, 4000}, centred, kFont40},
        {"Масштаб", {-1800, 3500, 0, 4000}, centred, kFont40},
        {"Лист", {-5000, 1500, -3000, 2000}, fromLeft, kFont40},
        {"Листов", {-3000, 1500, 0, 2000}, fromLeft, kFont40},
    };
    // The rows of the signatures, from the top: the role, then the name.
    const std::vector<std::pair<const char*, const std::string*>> signatures = {
        {"Разр.", &frame.developedBy}, {"Пров.", &frame.checkedBy},    {"Принял", &frame.acceptedBy},
        {"Т.кон.", &frame.technicalControl}, {"Н.кон.", &frame.normControl}, {"Утв.", &frame.approvedBy},
    };
    double rowTop = 3000.0;
    for (const auto& [role, name] : signatures) {
        texts.push_back({role, {-18500, rowTop - 500, -16800, rowTop}, fromLeft, kFont40});
        texts.push_back({*name, {-16800, rowTop - 500, -14500, rowTop}, fromLeft, kFont40, true});
        rowTop -= 500.0;
    }
    for (const BlockText& t : texts)
        painter.text(t);
}

// The sheet's number after the caption "Лист", and on the first sheet the
// count after "Листов", as the main inscription carries them.
void drawSheetNumber(BlockPainter& painter, int frameType, const SheetNumber& number)
{
    if (number.number <= 0)
        return;
    if (frameType == 2) {
        painter.text({std::to_string(number.number), {-1000, 1000, 0, 1500}, Placement::kCentred, kFont60});
    } else if (frameType == 3) {
        painter.text({std::to_string(number.number), {-4200, 1500, -3000, 2000}, Placement::kCentred, kFont60});
        if (number.isFirst() && number.count > 0)
            painter.text({std::to_string(number.count), {-1800, 1500, 0, 2000}, Placement::kCentred, kFont60});
    }
}

}  // namespace

void ReportSheet::drawSheetTitleBlock(const SheetParams& sheet, const ReportFrameParams& frame,
                                      View2D::PrimitiveList& out, const SheetNumber& number)
{
    if (frame.frameType == 0)
        return;
    const double left = sheet.getMarginLeft();
    const double top = sheet.getMarginTop();
    const double right = sheet.getPaperWidth() - sheet.getMarginRight();
    const double bottom = sheet.getPaperHeight() - sheet.getMarginBottom();
    auto outline = boost::make_shared<View2D::Polygon2D>(View2D::Color::black(), false, kThick, kSolid);
    outline->addPoint({left, top});
    outline->addPoint({right, top});
    outline->addPoint({right, bottom});
    outline->addPoint({left, bottom});
    out.push_back(outline);

    BlockPainter painter({right, bottom}, frame.frameScale, out);
    if (frame.frameType == 2)
        drawSimplifiedBlock(painter, frame);
    else if (frame.frameType == 3)
        drawFullBlock(painter, frame);
    drawSheetNumber(painter, frame.frameType, number);
}

}  // namespace report
}  // namespace logic_model
