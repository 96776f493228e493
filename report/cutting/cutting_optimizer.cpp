/*
 * Turns a list of timber parts into cutting plans in two passes that share the optimiser's fields.
 * Grouping nests the parts by section, row band and length; packing walks the bands in that order,
 * first filling leftovers pooled from earlier bands, then opening new stock. The pool lives for
 * one group, so material never passes between sections. Both passes add to the list of parts that
 * cannot be cut. Parameters must be set before grouping and grouping done before packing, since
 * each step reads what the one before it stored.
 */
#include "report/cutting/cutting_optimizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "model/walls/beam_profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/common_beam.h"
#include "model/walls/cut_length.h"

namespace logic_model {
namespace report {
namespace {

// Lengths of wall logs must agree to the point tolerance; other members may
// differ by a saw cut's rounding and still be the same length class.
constexpr double kLogLengthTolerance = 0.00001;
// Looser than for logs: two columns of 3000.00 and 3000.06 share a class, while two logs of those
// lengths get separate ones.
constexpr double kMemberLengthTolerance = 0.1;
constexpr double kFitTolerance = 0.00001;
// Less than this left behind a part needs no saw cut.
constexpr double kNoCutBelow = 0.1;

bool isWallLog(const CommonBeam& part) { return part.getKind() == CommonBeam::kLogKind; }

// A part whose parent is not a BeamsRow counts as course 0 and falls into the band holding that
// course.
int courseNumber(const CommonBeam& part)
{
    const auto* course = dynamic_cast<const BeamsRow*>(part.getParent());
    return course ? course->getIndexInWall() : 0;
}

int halfKind(const BeamProfile* section) { return section ? section->halfPart : BeamProfile::kWholeSection; }

bool sameSection(const CommonBeam& a, const CommonBeam& b)
{
    const BeamProfile* sa = a.getBeamProfile();
    const BeamProfile* sb = b.getBeamProfile();
    // Two parts without a section match each other; one with and one without never do.
    if (!sa || !sb)
        return sa == sb;
    return sa->equals(*sb) && sa->halfPart == sb->halfPart;
}

void sortLongestFirst(CuttingPartList& parts)
{
    // std::list::sort is stable: equal lengths keep their input order.
    parts.sort([](const CommonBeam* a, const CommonBeam* b) { return cutLength(*a) > cutLength(*b); });
}

// The class of the band whose first part has the length, or a new class.
void addToLengthClass(std::list<CuttingPartList>& classes, CommonBeam* part, double tolerance)
{
    // A part is measured against the first part of a class, so a class cannot drift: with
    // tolerance 0.1, 3000.00 takes in 2999.95, but 2999.88 opens a new class although it lies only
    // 0.07 from the part before it.
    for (CuttingPartList& lengthClass : classes) {
        if (math::isEqual(cutLength(*lengthClass.front()), cutLength(*part), tolerance)) {
            lengthClass.push_back(part);
            return;
        }
    }
    classes.push_back(CuttingPartList{part});
}

}  // namespace

void CuttingOptimizer::setParameters(double newKerf, double newTrimAllowance, std::list<double> stock,
                                     std::list<double> bounds, int newUsefulRemainderMin)
{
    kerf = newKerf;
    trimAllowance = newTrimAllowance;
    usefulRemainderMin = newUsefulRemainderMin;
    // The ascending order is relied on later: front() has to give the shortest stock, and the band
    // search in groupParts needs sorted bounds.
    stock.sort();
    bounds.sort();
    stockLengths.insert(stockLengths.end(), stock.begin(), stock.end());
    // A stored bound beyond any course still reads as a bound past the top.
    for (double bound : bounds)
        rowBounds.push_back(math::truncatedToInt(bound));
}

void CuttingOptimizer::groupParts(CuttingPartList parts)
{
    groups.clear();
    if (stockLengths.empty())
        return;
    // Runs parallel to groups: entry n is the part that opened group n and stands for its section.
    std::vector<CommonBeam*> representatives;
    // This order carries over to the length classes, so packing places long parts before short
    // ones can use up the bars.
    sortLongestFirst(parts);
    const double stockLength = stockLengths.front();
    for (CommonBeam* part : parts) {
        if (!math::isLessOrEqual(cutLength(*part), stockLength, kFitTolerance)) {
            leftOutParts.push_back(CuttingPartList{part});
            continue;
        }
        const bool log = isWallLog(*part);
        std::size_t bandIndex = 0;
        if (log) {
            const int course = courseNumber(*part);
            // Finds the first bound above the course, so a course equal to a bound belongs to the
            // next band: with bounds 5 and 10, course 4 goes to band 0, course 5 to band 1, and
            // course 10 gets index 2, past the last band, and is left out. Without bounds every
            // log is left out.
            bandIndex = static_cast<std::size_t>(
                std::upper_bound(rowBounds.begin(), rowBounds.end(), course) - rowBounds.begin());
            if (bandIndex == rowBounds.size()) {
                leftOutParts.push_back(CuttingPartList{part});
                continue;
            }
        }
        auto group = groups.begin();
        auto representative = representatives.begin();
        for (; group != groups.end(); ++group, ++representative)
            if (sameSection(**representative, *part))
                break;
        if (group != groups.end()) {
            // The part that opened the group set its band count: one band per row bound for a log,
            // a single one otherwise. The index therefore stays inside the group only while a call
            // does not mix logs with other members of the same section.
            Band& band = *std::next(group->begin(), static_cast<long>(bandIndex));
            addToLengthClass(band, part, log ? kLogLengthTolerance : kMemberLengthTolerance);
            continue;
        }
        // Empty bands are created too, because optimize matches a band to its row bounds by
        // position alone.
        Group created(log ? rowBounds.size() : 1);
        std::next(created.begin(), static_cast<long>(bandIndex))->push_back(CuttingPartList{part});
        groups.push_back(std::move(created));
        representatives.push_back(part);
    }
}

void CuttingOptimizer::optimize()
{
    results.clear();
    if (stockLengths.empty())
        return;
    for (Group& group : groups) {
        std::vector<CuttingMap> maps;
        remainderPool.clear();
        std::size_t index = 0;
        for (Band& band : group) {
            // Without row bounds (other members only) the band is 0..0.
            const int upper = index < rowBounds.size() ? rowBounds[index] : 0;
            const int lower = index > 0 && index - 1 < rowBounds.size() ? rowBounds[index - 1] : 0;
            ++index;
            if (!remainderPool.empty()) {
                CuttingMap map;
                map.stockLength = 0.0;
                map.lowerRow = lower;
                map.upperRow = upper;
                map.fromRemainders = true;
                // Has to run before cutFromStock: it erases the parts it places, and new stock
                // then takes only the rest.
                cutFromRemainders(band, map.bars);
                if (!map.bars.empty()) {
                    collectRemainders(map.bars);
                    maps.push_back(std::move(map));
                }
            }
            CuttingMap map;
            map.stockLength = stockLengths.front();
            map.lowerRow = lower;
            map.upperRow = upper;
            cutFromStock(band, map.bars);
            if (!map.bars.empty()) {
                collectRemainders(map.bars);
                maps.push_back(std::move(map));
            }
        }
        if (!maps.empty())
            results.push_back(std::move(maps));
    }
}

void CuttingOptimizer::chargeSawCut(CuttingBar& bar) const
{
    // With a kerf of 5 and 3 left, the loss first grows by 5 and the rest falls to -2; adding that
    // -2 to the loss leaves a loss of 3 and a rest of 0.
    if (bar.remaining > kNoCutBelow) {
        bar.cutLoss += kerf;
        bar.remaining -= kerf;
        if (bar.remaining < 0.0) {
            // Only the material that was there is lost.
            bar.cutLoss += bar.remaining;
            bar.remaining = 0.0;
        }
    }
}

// Each part goes to the open bar where it leaves the least, the first one among equals; a new bar
// is opened only when none has room. With stock 6000, kerf 5 and no trim, 4000 leaves 1995 on the
// first bar, 2500 opens a second with 3495 left, and 1990 goes to the first, since a leftover of 5
// beats 1505.
void CuttingOptimizer::cutFromStock(Band& band, std::vector<CuttingBar>& bars)
{
    const double stockLength = stockLengths.front();
    for (LengthClass& lengthClass : band) {
        for (auto it = lengthClass.begin(); it != lengthClass.end(); ++it) {
            CommonBeam* part = *it;
            const double length = cutLength(*part);
            CuttingBar* best = nullptr;
            double bestLeftover = stockLength;
            for (CuttingBar& bar : bars) {
                const double leftover = bar.remaining - length;
                if (math::isGreaterOrEqual(leftover, 0.0, kFitTolerance) && leftover < bestLeftover) {
                    best = &bar;
                    bestLeftover = leftover;
                }
            }
            if (best) {
                best->parts.push_back(part);
                best->remaining -= length;
                chargeSawCut(*best);
                continue;
            }
            // groupParts compares without the trim, so a part can pass there and fail here: with
            // stock 6000 and trim 50, a part of 5980 would need 6030.
            if (math::isLessOrEqual(trimAllowance + length, stockLength, kFitTolerance)) {
                CuttingBar bar;
                bar.pieceLength = stockLength;
                bar.parts.push_back(part);
                bar.cutLoss = trimAllowance;
                bar.remaining = stockLength - trimAllowance - length;
                chargeSawCut(bar);
                bars.push_back(std::move(bar));
                continue;
            }
            // The parts of the class still uncut; those already on a bar stay
            // there, so that no part is both cut and left out.
            leftOutParts.push_back(CuttingPartList(it, lengthClass.end()));
            // Only this class is given up; the shorter classes after it are still tried.
            break;
        }
    }
}

void CuttingOptimizer::cutFromRemainders(Band& band, std::vector<CuttingBar>& bars)
{
    if (remainderPool.empty())
        return;
    // Working copies of the pooled pieces, so that a piece nothing fits into stays in the pool
    // untouched.
    std::vector<CuttingBar> open;
    for (double piece : remainderPool) {
        CuttingBar bar;
        bar.pieceLength = piece;
        bar.remaining = piece;
        open.push_back(bar);
    }
    for (LengthClass& lengthClass : band) {
        for (auto it = lengthClass.begin(); it != lengthClass.end();) {
            const double length = cutLength(**it);
            CuttingBar* best = nullptr;
            double bestLeftover = 0.0;
            for (CuttingBar& bar : open) {
                // An untouched piece may be filled completely, while one that already holds parts
                // needs room for a kerf as well. A piece of 1500 takes a first part of 1500; its
                // rest then falls to -5 with kerf 5 and is set to 0 below.
                const double leftover = bar.remaining - length - (bar.parts.empty() ? 0.0 : kerf);
                if (math::isGreaterOrEqual(leftover, 0.0, kFitTolerance) && (!best || leftover < bestLeftover)) {
                    best = &bar;
                    bestLeftover = leftover;
                }
            }
            if (!best) {
                ++it;
                continue;
            }
            best->parts.push_back(*it);
            best->remaining -= kerf + length;
            best->cutLoss += kerf;
            if (best->remaining < 0.0)
                best->remaining = 0.0;
            // Taken out of the band so that cutFromStock does not cut it a second time. A class
            // may become empty here, which the packing loops pass over.
            it = lengthClass.erase(it);
        }
    }
    for (CuttingBar& bar : open) {
        if (bar.parts.empty())
            continue;
        // pieceLength is an unchanged copy of the pool entry, so the exact comparison finds it; of
        // several equal entries, one is removed per bar used.
        auto used = std::find(remainderPool.begin(), remainderPool.end(), bar.pieceLength);
        if (used != remainderPool.end())
            remainderPool.erase(used);
        bars.push_back(std::move(bar));
    }
}

// The minimum is tested before rounding: with a minimum of 300, a rest of 299.7 is not pooled
// although it would round to 300.
void CuttingOptimizer::collectRemainders(const std::vector<CuttingBar>& bars)
{
    for (const CuttingBar& bar : bars)
        if (math::isGreaterOrEqual(bar.remaining, usefulRemainderMin, kFitTolerance))
            remainderPool.push_back(math::round(bar.remaining, 0));
    std::stable_sort(remainderPool.begin(), remainderPool.end(), [](double a, double b) {
        return static_cast<long long>(a) > static_cast<long long>(b);
    });
}

void CuttingOptimizer::writeDebugList(CuttingPartList parts, bool matchByAbbreviation)
{
    machineGroups.clear();
    sortLongestFirst(parts);
    for (CommonBeam* part : parts) {
        const BeamProfile* section = part->getBeamProfile();
        // Sections are compared by pointer with the first part of each group, so equal but
        // separate section objects stay apart unless abbreviations may match. The two front()
        // calls rely on a group being created with one class holding one part.
        auto group = std::find_if(machineGroups.begin(), machineGroups.end(), [&](const auto& candidate) {
            const BeamProfile* other = candidate.front().front()->getBeamProfile();
            if (halfKind(other) != halfKind(section))
                return false;
            if (other == section)
                return true;
            return matchByAbbreviation && other && section && other->abbreviation == section->abbreviation;
        });
        if (group == machineGroups.end())
            machineGroups.push_back({CuttingPartList{part}});
        else
            addToLengthClass(*group, part, kLogLengthTolerance);
    }
}

double stockLengthOf(const std::string& text)
{
    if (const std::optional<double> typed = View2D::Service::readNumberText(text))
        return *typed;
    // Texts stored before the field took only numbers keep their old reading:
    // the leading number, 0 without one.
    const double leading = std::strtod(text.c_str(), nullptr);
    // strtod returns an infinity for an overflowing number such as 1e999 and also accepts inf and
    // nan; all of these become 0.
    return std::isfinite(leading) ? leading : 0.0;
}

CuttingResults runCuttingOptimization(const CuttingPartList& parts, double kerf, double trimAllowance,
                                      double stockLength, double usefulRemainderMin, std::list<double> rowBounds,
                                      std::list<CuttingPartList>& leftOut)
{
    // A new optimiser per run, because setParameters appends. A stock length of 0 still counts as
    // one: any part longer than the fit tolerance is then left out by groupParts.
    CuttingOptimizer optimizer;
    optimizer.setParameters(kerf, trimAllowance, {stockLength}, std::move(rowBounds),
                            math::truncatedToInt(usefulRemainderMin));
    optimizer.groupParts(parts);
    optimizer.optimize();
    leftOut = optimizer.getLeftOutParts();
    return optimizer.getResults();
}

}  // namespace report
}  // namespace logic_model
