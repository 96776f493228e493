#include "report/sheet_layout/clearance/page_obstacles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "report/output/line_widths.h"

namespace logic_model {
namespace report {
namespace clearance {
namespace {

using math::AlignRect;
using math::geometry2D::Point;

// How far a stroke's ink reaches beyond a thin line's either side: a thick
// outline (a roof's edge, a wall's) keeps the gap from a figure with its
// ink, not only with its middle, so that it need not open behind the figure
// afterwards.
double inkBeyondThin(const View2D::BaseObject2D& primitive)
{
    const double thin = report_output::printedLineWidth(1.0);
    return kSheetPerPage * std::max(0.0, report_output::printedLineWidth(primitive.getLineWidth()) - thin) / 2.0;
}

// Two equal figures stand this many of their letters' sizes apart at least.
constexpr double kSameFiguresApart = 0.5;
// Texts whose baselines lie within this share of their size stand on one line.
constexpr double kOneLine = 0.1;

}  // namespace

PageObstacles::PageObstacles(const std::vector<const View2D::PrimitiveList*>& page)
{
    // Most primitives draw a stroke or more: room for one each at least.
    std::size_t primitives = 0;
    for (const View2D::PrimitiveList* list : page)
        primitives += list->size();
    segments_.reserve(primitives);
    inks_.reserve(primitives);
    for (const View2D::PrimitiveList* list : page)
        for (const auto& primitive : *list) {
            if (!primitive)
                continue;
            const double ink = inkBeyondThin(*primitive);
            forEachStroke(*primitive, [&](const Point& a, const Point& b) {
                segments_.push_back({a, b});
                inks_.push_back(ink);
                widest_ = std::max(widest_, ink);
            });
            TextFrame frame;
            if (primitive->getTypeId() == View2D::kLabel2D &&
                printedSheetFrame(static_cast<const View2D::Label2D&>(*primitive), frame)) {
                texts_.push_back(frame);
                owners_.push_back(static_cast<const View2D::Label2D*>(primitive.get()));
            }
        }
    index_ = math::BoxIndex(boxesOf(segments_));
    textBoxes_.reserve(texts_.size());
    for (const TextFrame& t : texts_)
        textBoxes_.push_back(t.bounds());
}

bool PageObstacles::strikesText(const Point& a, const Point& b, const View2D::Label2D* owner) const
{
    double from = 0.0, to = 0.0;
    const AlignRect reach = boxOf(a, b);
    for (std::size_t k = 0; k < texts_.size(); ++k)
        if (owners_[k] != owner && boxesMeet(textBoxes_[k], reach) && texts_[k].clip(a, b, 0.0, from, to))
            return true;
    return false;
}

void PageObstacles::moveText(const View2D::Label2D* owner, const TextFrame& frame)
{
    for (std::size_t k = 0; k < owners_.size(); ++k)
        if (owners_[k] == owner) {
            texts_[k] = frame;
            textBoxes_[k] = frame.bounds();
        }
}

bool PageObstacles::isClear(const TextFrame& clear, const TextFrame& letters, const View2D::Label2D* owner) const
{
    double from = 0.0, to = 0.0;
    bool struck = false;
    const AlignRect box = clear.bounds();
    index_.forEachMeeting(grown(box, widest_), [&](std::size_t k) {
        const Segment& s = segments_[k];
        struck = struck ||
                 (boxesMeet(boxOf(s.a, s.b), grown(box, inks_[k])) && clear.clip(s.a, s.b, inks_[k], from, to));
    });
    for (const Segment& s : added_)
        struck = struck || clear.clip(s.a, s.b, 0.0, from, to);
    return !struck && !overPrints(box, letters, owner);
}

bool PageObstacles::overPrints(const AlignRect& box, const TextFrame& letters, const View2D::Label2D* owner) const
{
    const double blank = kBlank * letters.size;
    TextFrame spaced = letters;
    spaced.s0 -= blank;
    spaced.s1 += blank;
    // From a figure that reads the same a figure keeps half its size, lest
    // the two read as one printed twice.
    const double twiceApart = kSameFiguresApart * letters.size;
    TextFrame twice = letters;
    twice.s0 -= twiceApart;
    twice.s1 += twiceApart;
    twice.t0 -= twiceApart;
    twice.t1 += twiceApart;
    const AlignRect reach = grown(box, std::max(blank, twiceApart));
    for (std::size_t k = 0; k < texts_.size(); ++k) {
        if (owners_[k] == owner || !boxesMeet(textBoxes_[k], reach))
            continue;
        const bool runsWith =
            std::fabs(texts_[k].along.x * letters.along.y - texts_[k].along.y * letters.along.x) < kRunsWith;
        if (texts_[k].overlaps(runsWith ? spaced : letters))
            return true;
        // Equal figures of a chain stand on one line, a blank apart.
        const bool oneLine = runsWith && std::fabs(texts_[k].local(letters.origin).y) < kOneLine * letters.size;
        if (owner && owners_[k] && !oneLine && owners_[k]->getText() == owner->getText() && texts_[k].overlaps(twice))
            return true;
    }
    return false;
}

}  // namespace clearance
}  // namespace report
}  // namespace logic_model
