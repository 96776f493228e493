// Closing cuts: the wall editor's delete-hole tool restores the logs of a cut
// column. The gap under the picked point is closed, then every course above
// and below with a gap meeting the closed one; where there is no gap, the
// covering inner flat cuts of the casing band go instead.
#include <cstddef>
#include <vector>

#include "geometry/values/numeric.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

constexpr double kEps = 0.00001;

double startOf(const BeamsRow& course, const Beam& log) { return course.getOrigin().z() + log.getOrigin().z(); }
double endOf(const BeamsRow& course, const Beam& log) { return startOf(course, log) + log.getLength(); }

}  // namespace

void Wall::closeCutAt(const math::geometry3D::Point& point)
{
    // Beyond the wall's elevation there is nothing to restore, and a position
    // at or past the wall end would lengthen the last log again and again.
    if (!(0.0 < point.z() && point.z() < getLength() && 0.0 < point.y() && point.y() < getHeight()))
        return;
    std::size_t chosen = courses.size();
    std::size_t index = 0;
    for (const BeamsRow& course : courses) {
        if (course.getOrigin().y() < point.y())
            chosen = index;
        ++index;
    }
    if (chosen == courses.size())
        return;
    UpdateGuard guard(this);
    closeGapAt(point.z(), point.z(), chosen);
}

void Wall::closeGapAt(double a, double b, std::size_t rowIndex)
{
    BeamsRow* course = getRow(static_cast<int>(rowIndex));
    if (!course)
        return;
    const std::size_t m = course->getBeamCount();
    std::vector<double> starts;
    std::vector<double> ends;
    for (const Beam& log : course->getBeamsConst()) {
        starts.push_back(startOf(*course, log));
        ends.push_back(endOf(*course, log));
    }

    std::size_t j = m;
    for (std::size_t k = 1; k < m; ++k) {
        const double e = ends[k - 1];
        const double s = starts[k];
        if ((e <= a && a <= s) || (e <= b && b <= s) || (a <= e && e <= b) || (k == 1 && a <= starts[0])) {
            j = k;
            break;
        }
    }

    bool closed = false;
    double g1 = 0.0;
    double g2 = 0.0;
    const double wallEnd = getLength();
    if (m == 0) {
        course->closeGapAfter(1);
        closed = true;
        g2 = wallEnd;
    } else if (a < starts[0] && !math::isEqual(a, starts[0], kEps) && j == 1) {
        course->closeGapAfter(m);
        closed = true;
        g2 = starts[0];
    } else if (j == m) {
        // A last log already at b (within the tolerance) is not lengthened
        // again: the interval would come back unchanged.
        if (ends[m - 1] < b && !math::isEqual(ends[m - 1], b, kEps)) {
            course->closeGapAfter(m - 1);
            closed = true;
            g1 = ends[m - 1];
            g2 = wallEnd;
        }
    } else {
        course->closeGapAfter(j - 1);
        closed = true;
        g1 = ends[j - 1];
        g2 = starts[j];
    }

    if (closed && g2 > 0.0 && !math::isZero(g2, kEps)) {
        if (rowIndex + 1 < courses.size())
            closeGapAt(g1, g2, rowIndex + 1);
        if (rowIndex > 0)
            closeGapAt(g1, g2, rowIndex - 1);
        closeGapAt(a, b, rowIndex);
        return;
    }
    if (!closed)
        removeFlatCutAt(a, b, rowIndex);
}

void Wall::removeFlatCutAt(double a, double b, std::size_t rowIndex)
{
    BeamsRow* course = getRow(static_cast<int>(rowIndex));
    if (!course)
        return;
    for (Beam& log : course->getBeams()) {
        const double s = startOf(*course, log);
        const double e = endOf(*course, log);
        if (!(s < a && b < e))
            continue;
        const std::vector<FlatCut>& cuts = log.getFlatCuts();
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            const double from = s + cuts[i].getOffset();
            if (from < a && from + cuts[i].getWidth() > b) {
                log.removeFlatCut(i);
                if (rowIndex + 1 < courses.size())
                    removeFlatCutAt(a, b, rowIndex + 1);
                if (rowIndex > 0)
                    removeFlatCutAt(a, b, rowIndex - 1);
                break;
            }
        }
    }
}

}  // namespace logic_model
