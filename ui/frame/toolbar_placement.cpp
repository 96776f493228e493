/*
 * Places toolbars with plain integer geometry, with no state kept between calls. dockSideForDrop
 * picks a side for a dropped toolbar and rowForDrop a row on that side. fitToolbarRows takes such
 * row numbers and rough positions, gaps and overlaps included, and turns them into rows without
 * overlap, listing apart the toolbars that fit in no row. keepOnScreen does the matching work for
 * a free window, choosing one work area and clamping each axis on its own.
 */
#include "ui/frame/toolbar_placement.h"

#include <algorithm>
#include <limits>
#include <map>

namespace gui {

bool DockSides::allows(DockSide side) const
{
    switch (side) {
    case DockSide::Top: return top;
    case DockSide::Bottom: return bottom;
    case DockSide::Left: return left;
    case DockSide::Right: return right;
    }
    return false;
}

std::optional<DockSide> dockSideForDrop(ScreenPoint pointer, const ScreenRect& view, const ScreenRect& frame,
                                        DockSides allowed, int band)
{
    if (!frame.contains(pointer))
        return std::nullopt;
    auto ifAllowed = [&](DockSide side) { return allowed.allows(side) ? std::optional<DockSide>(side) : std::nullopt; };
    // The first matching test returns, with no second choice: above and to the left of the view, a
    // forbidden Top means floating even when Left is allowed.
    if (pointer.y < view.y)
        return ifAllowed(DockSide::Top);
    if (pointer.y >= view.bottom())
        return ifAllowed(DockSide::Bottom);
    if (pointer.x < view.x)
        return ifAllowed(DockSide::Left);
    if (pointer.x >= view.right())
        return ifAllowed(DockSide::Right);

    // Inside the view: the nearest edge the toolbar may dock on, if near.
    const std::pair<DockSide, int> edges[] = {
        {DockSide::Top, pointer.y - view.y},
        {DockSide::Bottom, view.bottom() - 1 - pointer.y},
        {DockSide::Left, pointer.x - view.x},
        {DockSide::Right, view.right() - 1 - pointer.x},
    };
    std::optional<DockSide> nearest;
    // Starting at the band makes it an exclusive limit: with 40, distances 0 to 39 dock. The
    // strict comparison lets the earlier edge in the list win a tie.
    int nearestDistance = band;
    for (const auto& [side, distance] : edges) {
        if (allowed.allows(side) && distance < nearestDistance) {
            nearest = side;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int rowForDrop(const std::vector<DockedToolbar>& docked, std::optional<int> wantedRow, int length, int available)
{
    std::map<int, int> taken;
    for (const DockedToolbar& bar : docked)
        taken[bar.row] += bar.length;
    // The -1 for an empty side makes innermost + 1 come out as row 0.
    const int innermost = taken.empty() ? -1 : taken.rbegin()->first;
    const int row = wantedRow.value_or(std::max(innermost, 0));
    const auto found = taken.find(row);
    const int used = found == taken.end() ? 0 : found->second;
    // Only lengths count, not gaps, since packRow can close them. With 300 and 200 in row 0 and
    // 600 available, a length of 150 makes 650 and gets row 1. A wanted row that holds nothing
    // counts as empty.
    return used + length <= available ? row : innermost + 1;
}

namespace {

// Positions for toolbars that together fit the length: pushed forward past
// the one before, then back from the row's end, each as little as needed.
void packRow(std::vector<DockedToolbar>& row, int available)
{
    // Needs the row sorted by position and its lengths to total no more than available; otherwise
    // the backward pass could push the first bar below 0. With 100 available, lengths 40 at 50 and
    // 30 at 60 first become 50 and 90, then 30 and 70.
    int end = 0;
    for (DockedToolbar& bar : row) {
        bar.position = std::max(bar.position, end);
        end = bar.position + bar.length;
    }
    int start = available;
    for (auto it = row.rbegin(); it != row.rend(); ++it) {
        it->position = std::min(it->position, start - it->length);
        start = it->position;
    }
}

}  // namespace

SideLayout fitToolbarRows(std::vector<DockedToolbar> toolbars, int available)
{
    SideLayout layout;
    // Rows in order, each along its length; equal positions keep the order given.
    std::map<int, std::vector<DockedToolbar>> rows;
    for (const DockedToolbar& bar : toolbars) {
        // Besides floating them, this keeps the wrapping loop below finite: every bar left fits an
        // empty row, so each pass takes at least one.
        if (bar.length > available) {
            layout.floated.push_back(bar.id);
            continue;
        }
        DockedToolbar kept = bar;
        kept.position = std::max(0, kept.position);
        rows[bar.row].push_back(kept);
    }
    int nextRow = 0;
    // The map runs in ascending row order and nextRow counts rows actually filled. If row 0 wraps
    // into two, they become 0 and 1, and an old row 3 becomes 2.
    for (auto& [number, row] : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const DockedToolbar& a, const DockedToolbar& b) { return a.position < b.position; });
        std::vector<DockedToolbar> pending = row;
        while (!pending.empty()) {
            // As many as fit, in their order along the row; the rest wrap.
            std::size_t count = 0;
            int total = 0;
            // Stops at the first bar that does not fit, even if a later one would, to keep the
            // order. With 100 available, lengths 60, 50, 30 give rows of 60 and 50 + 30.
            while (count < pending.size() && total + pending[count].length <= available)
                total += pending[count++].length;
            std::vector<DockedToolbar> placed(pending.begin(), pending.begin() + static_cast<long>(count));
            pending.erase(pending.begin(), pending.begin() + static_cast<long>(count));
            packRow(placed, available);
            for (DockedToolbar& bar : placed) {
                bar.row = nextRow;
                layout.docked.push_back(bar);
            }
            ++nextRow;
        }
    }
    return layout;
}

namespace {

long long overlapArea(const ScreenRect& a, const ScreenRect& b)
{
    const long long w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const long long h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    // Both must be positive: two negative gaps would multiply into a false overlap.
    return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance from the window's centre to the nearest point of the area.
long long distanceSquared(const ScreenRect& window, const ScreenRect& area)
{
    const long long cx = window.x + window.width / 2;
    const long long cy = window.y + window.height / 2;
    const long long dx = cx < area.x ? area.x - cx : cx >= area.right() ? cx - (area.right() - 1) : 0;
    const long long dy = cy < area.y ? area.y - cy : cy >= area.bottom() ? cy - (area.bottom() - 1) : 0;
    return dx * dx + dy * dy;
}

int clampAlong(int start, int length, int areaStart, int areaLength)
{
    // Returning early also keeps std::clamp valid, as its upper limit must not lie below its lower
    // one.
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

ScreenRect keepOnScreen(const ScreenRect& window, const std::vector<ScreenRect>& workAreas)
{
    const ScreenRect* chosen = nullptr;
    long long bestOverlap = 0;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const ScreenRect& area : workAreas) {
        if (area.width <= 0 || area.height <= 0)
            continue;
        const long long overlap = overlapArea(window, area);
        const long long distance = distanceSquared(window, area);
        // Any overlap beats any distance; distance decides only while no area has overlapped. Ties
        // keep the earlier area.
        if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && distance < bestDistance)) {
            chosen = &area;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    if (!chosen)
        return window;
    ScreenRect kept = window;
    kept.x = clampAlong(window.x, window.width, chosen->x, chosen->width);
    kept.y = clampAlong(window.y, window.height, chosen->y, chosen->height);
    return kept;
}

}  // namespace gui
