/*
 * Checks that the selected joists can share one mark, then turns a single click into a group
 * record. collectSlabBeamsForMark gathers the extents, bands, list positions and text; the tool is
 * constructed with that result and keeps its own copy. A click stores the cursor and runs finish,
 * which picks the direction, calls apply when the click lies beside the joists, and ends in cancel
 * in either case.
 */
#include "editor/tools/marks/slab_beams_mark_tool.h"

#include <vector>

#include <boost/make_shared.hpp>

#include "editor/feedback/slab_beams_mark_tool_view.h"
#include "editor/model_editor.h"
#include "editor/tools/marks/mark_tool.h"
#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cover_beam.h"
#include "view2d/framework/view_kind.h"

namespace model_editor {

namespace {

constexpr double kTolerance = 0.00001;

// Inclusive at both ends and widened by kTolerance, so a click exactly on a band's edge counts as
// inside.
bool within(double v, double lo, double hi) { return v >= lo - kTolerance && v <= hi + kTolerance; }

math::Extent planExtent(const logic_model::CoverBeam& beam)
{
    const math::geometry2D::Point a = View2D::Logic2DMediatorImpl::toPlanPoint(beam.getStartPoint());
    const math::geometry2D::Point b = View2D::Logic2DMediatorImpl::toPlanPoint(beam.getEndPoint());
    return math::Extent(a.x, a.y, b.x, b.y, 0.0, 0.0);
}

}  // namespace

SlabBeamsForMark collectSlabBeamsForMark(const ModelEditor& editor, const logic_model::Slab& slab)
{
    SlabBeamsForMark result;
    ViewList views;
    editor.getSelectedViews(kSlabBeamKind, views);
    std::vector<math::Extent> extents;
    const logic_model::CoverBeam* first = nullptr;
    double xLo = 0.0, xHi = 0.0, yLo = 0.0, yHi = 0.0;
    bool sharedX = true, sharedY = true;
    for (const auto& view : views) {
        const auto* beam = static_cast<const logic_model::CoverBeam*>(view->getModelElement());
        if (!beam)
            continue;
        const math::Extent extent = planExtent(*beam);
        extents.push_back(extent);
        if (!first) {
            first = beam;
            xLo = extent.left, xHi = extent.right, yLo = extent.bottom, yHi = extent.top;
            result.beams.push_back(slab.indexOfCoverBeam(beam));
            // The first joist only sets the starting ranges and is compared with nothing, so a
            // lone joist keeps both bands even if it has no width along one axis.
            continue;
        }
        // For joists at x 0 and x 600, both running from y 0 to 3000, the x ranges share nothing
        // and the y range stays 0 to 3000; one shared axis is enough to go on.
        sharedX = sharedX && narrowInterval(xLo, xHi, extent.left, extent.right);
        sharedY = sharedY && narrowInterval(yLo, yHi, extent.bottom, extent.top);
        // Lengths are compared after rounding: 2999.6 and 3000.4 both become 3000 and match.
        const bool sameGroup = beam->getLibraryProfile() == first->getLibraryProfile() &&
                               math::round(beam->getLength(), 0) == math::round(first->getLength(), 0);
        if (!sameGroup || !(sharedX || sharedY))
            return SlabBeamsForMark();
        result.beams.push_back(slab.indexOfCoverBeam(beam));
    }
    if (!first)
        return result;
    result.overall = math::Extent::unionOf(extents);
    result.hasVerticalBand = sharedX;
    result.hasHorizontalBand = sharedY;
    // An axis without a shared range takes the overall one, because the failed narrowing has left
    // its lo and hi unusable.
    result.bands = math::Extent(sharedX ? xLo : result.overall.left, sharedY ? yLo : result.overall.bottom,
                                sharedX ? xHi : result.overall.right, sharedY ? yHi : result.overall.top, 0.0, 0.0);
    const logic_model::House* house = slab.getOwningHouse();
    // The first joist stands for the whole group; without a house, or with a number below 1, the
    // mark text is not set.
    const int number = house ? house->getSlabBeamPartNumber(first) : 0;
    if (number >= 1)
        result.markText = first->getBeamProfile()->abbreviation +
                          View2D::Service::numberToString(number, 0);
    return result;
}

SlabBeamsMarkTool::SlabBeamsMarkTool(ModelEditor& editor, int slab, const SlabBeamsForMark& beams)
    : EditorTool(editor), slab_(slab), beams_(beams), cursor_(0.0, 0.0, 0.0)
{
}

boost::shared_ptr<View> SlabBeamsMarkTool::createView() { return boost::make_shared<View2D::SlabBeamsMarkToolView>(this); }

void SlabBeamsMarkTool::onMouseMove(double x, double y, int) { cursor_ = math::geometry3D::Point(x, y, 0.0); }

void SlabBeamsMarkTool::onLButtonDown(double x, double y, int)
{
    cursor_ = math::geometry3D::Point(x, y, 0.0);
    finish();
}

void SlabBeamsMarkTool::finish()
{
    const double x = cursor_.x(), y = cursor_.y();
    const math::Extent& bands = beams_.bands;
    const math::Extent& overall = beams_.overall;
    // With overall and bands both at x 0 to 600 and y 0 to 3000, a click at (900, 1500) sets
    // horizontal_ and (300, 3500) clears it, while (900, 3500) or a point well inside the joists'
    // extent places nothing.
    if (within(y, bands.bottom, bands.top) && (x < overall.left || x > overall.right))
        horizontal_ = true;
    else if (within(x, bands.left, bands.right) && (y > overall.top || y < overall.bottom))
        horizontal_ = false;
    else {
        cancel();
        return;
    }
    // Reads the tool's members, so it must run before cancel, which switches the editor to another
    // tool.
    apply();
    cancel();
}

void SlabBeamsMarkTool::apply()
{
    View2D::Logic2DMediatorImpl* m = View2D::Logic2DMediatorImpl::Instance();
    if (!m || beams_.beams.empty())
        return;
    View2D::BeamsGroupRecord record;
    record.slab = slab_;
    record.beamIndices = beams_.beams;
    record.extent = beams_.overall;
    record.orientation = horizontal_;
    record.position = cursor_;
    record.text = beams_.markText;
    m->slab->addBeamsGroup(record);
}

void SlabBeamsMarkTool::cancel()
{
    // Held locally so that the calls after setTool do not go through the tool, which may be gone
    // by then.
    ModelEditor& editor = getEditor();
    editor.setTool(2);
    editor.clearSelection();
    editor.update();
}

std::string SlabBeamsMarkTool::prompt() const
{
    return nextPointPrompt("Укажите рядом с выделенными балками, где поставить их марку");
}

}  // namespace model_editor
