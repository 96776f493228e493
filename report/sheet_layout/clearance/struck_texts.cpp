/*
 * Works out which parts of a segment must be opened for the texts it runs through. Construction
 * derives two frames for a text, one that decides whether it is struck and one that sets how much
 * is opened, and files the first kind's upright bounds in an index. A query takes candidates from
 * the index, then clips the segment in the texts' own frames. The frame lists and the index share
 * one numbering, so an index k must name the same text throughout.
 */
#include "report/sheet_layout/clearance/struck_texts.h"

#include <algorithm>
#include <utility>

#include "report/sheet_layout/clearance/sheet_strokes.h"

namespace logic_model {
namespace report {
namespace clearance {
namespace {

using math::AlignRect;
using math::geometry2D::Point;

TextFrame grownBy(TextFrame frame, double by)
{
    frame.s0 -= by;
    frame.s1 += by;
    frame.t0 -= by;
    frame.t1 += by;
    return frame;
}

std::vector<TextFrame> grownFrames(const std::vector<TextFrame>& texts, double gap)
{
    std::vector<TextFrame> frames;
    for (const TextFrame& text : texts) {
        const TextFrame frame = grownBy(text, gap);
        // A negative gap can shrink a thin text to nothing: 2 units high at gap -1 leaves height
        // 0, and it is dropped before the opened frames and index are built.
        if (frame.s1 > frame.s0 && frame.t1 > frame.t0)
            frames.push_back(frame);
    }
    return frames;
}

std::vector<TextFrame> openedFrames(const std::vector<TextFrame>& strikes, double further)
{
    std::vector<TextFrame> frames;
    frames.reserve(strikes.size());
    for (const TextFrame& frame : strikes)
        frames.push_back(grownBy(frame, further));
    return frames;
}

std::vector<AlignRect> boundsOf(const std::vector<TextFrame>& frames)
{
    std::vector<AlignRect> boxes;
    boxes.reserve(frames.size());
    for (const TextFrame& frame : frames)
        boxes.push_back(frame.bounds());
    return boxes;
}

}  // namespace

// The other two members are built from strikes_, so it must stay declared first. The clamp keeps
// an opened frame from being smaller than its strike frame: gap 30 with 50 at ends adds 20, with
// 10 adds 0.
StruckTexts::StruckTexts(const std::vector<TextFrame>& texts, double gap, double gapAtEnds)
    : strikes_(grownFrames(texts, gap)), opened_(openedFrames(strikes_, std::max(0.0, gapAtEnds - gap))),
      index_(boundsOf(strikes_))
{
}

bool StruckTexts::struck(std::size_t k, const Point& a, const Point& b, double ink, double& t0, double& t1) const
{
    // Ink widens only the strike test; the second clip then replaces t0 and t1 with the range of
    // the bare line over the opened frame.
    return strikes_[k].clip(a, b, ink, t0, t1) && opened_[k].clip(a, b, 0.0, t0, t1);
}

std::vector<math::Span> StruckTexts::struckParts(const Point& a, const Point& b, double ink) const
{
    std::vector<math::Span> parts;
    // Without growing the lookup box by the ink, a text touched only by the stroke's edge would
    // not be offered.
    index_.forEachMeeting(grown(boxOf(a, b), ink), [&](std::size_t k) {
        double t0 = 0.0, t1 = 0.0;
        if (struck(k, a, b, ink, t0, t1))
            parts.push_back({t0, t1});
    });
    return math::mergedSpans(std::move(parts));
}

bool StruckTexts::strikes(const Point& a, const Point& b, double ink) const
{
    bool found = false;
    index_.forEachMeeting(grown(boxOf(a, b), ink), [&](std::size_t k) {
        double t0 = 0.0, t1 = 0.0;
        // Once a hit is found, the short circuit spares the remaining candidates their clipping.
        found = found || struck(k, a, b, ink, t0, t1);
    });
    return found;
}

}  // namespace clearance
}  // namespace report
}  // namespace logic_model
