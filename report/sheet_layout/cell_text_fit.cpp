#include "report/sheet_layout/cell_text_fit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "view2d/framework/text/label_metrics.h"

namespace logic_model {
namespace report {
namespace {

const std::string kEllipsis = "\xE2\x80\xA6";  // "…"

math::Extent printedBoxOf(const View2D::Label2D& label)
{
    math::Extent box;
    Text::printedBox(label, box);
    return box;
}

// Whether the text prints within the room's sides and no taller than the
// room: settle() then moves it up or down into the room.
bool fits(const View2D::Label2D& label, const math::AlignRect& room)
{
    if (label.getText().empty())
        return true;
    const math::Extent box = printedBoxOf(label);
    return box.left >= room.left && box.right <= room.right && box.height() <= room.height();
}

// Moved across its lines by the least that brings it into the room: a text
// of several lines prints higher above its anchor than below it.
void settle(View2D::Label2D& label, const math::AlignRect& room)
{
    if (label.getText().empty())
        return;
    const math::Extent box = printedBoxOf(label);
    double shift = 0.0;
    if (box.top > room.top)
        shift = room.top - box.top;
    else if (box.bottom < room.bottom)
        shift = room.bottom - box.bottom;
    label.setPosition(label.getPosition() + math::geometry2D::Vector(0.0, shift));
}

void setHeight(View2D::Label2D& label, int height)
{
    TextStyle style = label.getTextStyle();
    style.height = height;
    label.setTextStyle(style);
}

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The byte length of the longest start of the text, whole characters, that
// the label prints no wider than the room is.
std::size_t fittingPrefix(View2D::Label2D& label, const std::string& text, const math::AlignRect& room)
{
    std::size_t fitting = 0;
    for (std::size_t end = 1; end <= text.size(); ++end) {
        if (end < text.size() && !startsCharacter(text[end]))
            continue;
        label.setText(text.substr(0, end));
        if (printedBoxOf(label).width() > room.width())
            break;
        fitting = end;
    }
    return fitting;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

// The wrapped lines with every line still wider than the room cut, at whole
// characters, into pieces that are not.
std::vector<std::string> brokenLines(View2D::Label2D& label, const std::string& wrapped, const math::AlignRect& room)
{
    std::vector<std::string> lines;
    for (std::string line : Text::splitTextLines(wrapped)) {
        while (!line.empty()) {
            const std::size_t cut = std::max<std::size_t>(fittingPrefix(label, line, room), 1);
            std::size_t end = std::min(cut, line.size());
            while (end < line.size() && !startsCharacter(line[end]))
                ++end;
            lines.push_back(line.substr(0, end));
            line.erase(0, end);
        }
    }
    return lines;
}

// The text and height that fit (see fitLabelInRoom), where it stands.
void fitText(View2D::Label2D& label, const math::AlignRect& room, int smallest)
{
    const std::string text = label.getText();
    if (text.empty())
        return;
    const int least = smallest;
    for (int height = std::max(label.getTextStyle().height, least); height >= least; --height) {
        setHeight(label, height);
        label.setText(text);
        label.setText(Text::wrappedText(label, room.width()));
        if (fits(label, room))
            return;
    }
    // At the least height: the lines that fit, the last one cut short for a
    // mark when any is left out; nothing where not even the mark fits.
    const std::vector<std::string> lines = brokenLines(label, label.getText(), room);
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        kept.push_back(line);
        label.setText(joined(kept));
        if (!fits(label, room)) {
            kept.pop_back();
            break;
        }
    }
    if (kept.size() == lines.size())
        return;
    while (!kept.empty()) {
        label.setText(joined(kept) + kEllipsis);
        if (fits(label, room))
            return;
        std::string& last = kept.back();
        if (last.empty()) {
            kept.pop_back();
            continue;
        }
        std::size_t end = last.size() - 1;
        while (end > 0 && !startsCharacter(last[end]))
            --end;
        last.erase(end);
    }
    label.setText(std::string());
}

}  // namespace

void fitLabelInRoom(View2D::Label2D& label, const math::AlignRect& room, int smallest)
{
    fitText(label, room, smallest);
    settle(label, room);
}

}  // namespace report
}  // namespace logic_model
