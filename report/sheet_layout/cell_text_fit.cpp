#include "report/sheet_layout/cell_text_fit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "view2d/framework/text/label_metrics.h"

namespace logic_model {
namespace report {
namespace {

math::Extent printedBoxOf(const View2D::Label2D& label)
{
    math::Extent box;
    Text::printedBox(label, box);
    return box;
}

// Whether the text prints no wider and no taller than the room: settle()
// then moves it into the room.
bool fits(const View2D::Label2D& label, const math::AlignRect& room)
{
    if (label.getText().empty())
        return true;
    const math::Extent box = printedBoxOf(label);
    return box.width() <= room.width() && box.height() <= room.height();
}

// The least shift that brings [low, high] into [from, to].
double shiftInto(double low, double high, double from, double to)
{
    if (high > to)
        return to - high;
    return low < from ? from - low : 0.0;
}

// Moved by the least that brings it into the room: a text of several lines
// prints higher above its anchor than below it, and an alignment's shift is
// cut to whole page units.
void settle(View2D::Label2D& label, const math::AlignRect& room)
{
    if (label.getText().empty())
        return;
    const math::Extent box = printedBoxOf(label);
    label.setPosition(label.getPosition() +
                      math::geometry2D::Vector(shiftInto(box.left, box.right, room.left, room.right),
                                               shiftInto(box.bottom, box.top, room.bottom, room.top)));
}

void setHeight(View2D::Label2D& label, int height)
{
    TextStyle style = label.getTextStyle();
    style.height = height;
    label.setTextStyle(style);
}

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

// The text from where the last of the kept lines starts in it to its end,
// its line breaks made blanks: the last line a cut text keeps is filled with
// all it holds of the rest, not only of its own wrapped line. Each kept
// line is a piece of the text, the lines broken at blanks, line breaks or
// anywhere inside a word.
std::string restFrom(const std::string& text, const std::vector<std::string>& kept)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
        const std::size_t found = text.find(kept[i], at);
        if (found == std::string::npos)
            return kept.back();
        at = found + kept[i].size();
    }
    while (at < text.size() && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    std::string rest = text.substr(at);
    for (std::size_t cut = rest.find("\r\n"); cut != std::string::npos; cut = rest.find("\r\n", cut))
        rest.replace(cut, 2, " ");
    return rest;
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
    // At the least height: the lines that fit, the last one filled with as
    // much of the rest as it holds and a mark for what is left out; nothing
    // where not even the mark fits.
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
    if (!kept.empty()) {
        const std::string rest = restFrom(text, kept);
        kept.back() = rest.substr(0, std::max(fittingPrefix(label, rest, room), kept.back().size()));
    }
    while (!kept.empty()) {
        std::string& last = kept.back();
        while (!last.empty() && last.back() == ' ')
            last.pop_back();
        label.setText(joined(kept) + kEllipsis);
        if (fits(label, room))
            return;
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
