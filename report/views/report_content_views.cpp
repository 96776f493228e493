/*
 * Turns a report, a drawing, a table or a picture into extents and primitives for the editor's
 * canvas. Each constructor takes the shown object as the view's key and computes its geometry at
 * once. Tables and pictures keep a cached list that getPrimitives appends to the caller's, while a
 * drawing is cloned afresh on every call. The views hold plain pointers, so the shown object must
 * outlive them.
 */
#include "report/views/report_content_views.h"

#include <vector>

#include <boost/make_shared.hpp>

#include "report/pages/picture_image.h"

namespace View2D {

// --- ReportView

ReportView::ReportView(const logic_model::report::Report* shown) : report(shown)
{
    setKey(report);
    updateGeometry();
}

void ReportView::getPrimitives(PrimitiveList& out) const
{
    out.insert(out.end(), cachedPrimitives_.begin(), cachedPrimitives_.end());
}

void ReportView::updateGeometry()
{
    // Segments are added anew below, so without this a second call would double them.
    clearSegments();
    std::vector<math::Extent> extents;
    if (report) {
        std::vector<model_editor::Segment> segments;
        report->getSegments(segments);
        addSegments(segments);
        extents.push_back(report->getExtent());
    }
    for (const auto& child : getChildren())
        extents.push_back(child->getExtent());
    // With neither a report nor children there is nothing to unite, and the extent falls back to
    // the default one.
    extent_ = extents.empty() ? math::Extent() : math::Extent::unionOf(extents);
    rebuildPrimitives();
}

// --- DrawSnapView

DrawSnapView::DrawSnapView(logic_model::report::DrawSnap* shown) : drawing(shown)
{
    setKey(drawing);
    updateGeometry();
}

void DrawSnapView::getPrimitives(PrimitiveList& out) const
{
    if (!drawing)
        return;
    // The walk moves the drawing's own cursor, so this const method still changes shared state: it
    // must not run inside another walk of the same drawing.
    for (drawing->rewind(); !drawing->atEnd(); drawing->advance())
        out.push_back(boost::shared_ptr<BaseObject2D>(drawing->current()->clone().release()));
}

void DrawSnapView::updateGeometry() { extent_ = drawing ? drawing->getExtent() : math::Extent(); }

// --- TableView

TableView::TableView(const logic_model::report::Table* shown) : table(shown)
{
    setKey(table);
    updateGeometry();
}

void TableView::getPrimitives(PrimitiveList& out) const
{
    out.insert(out.end(), cachedPrimitives_.begin(), cachedPrimitives_.end());
}

void TableView::rebuildPrimitives()
{
    cachedPrimitives_.clear();
    if (table)
        table->collectPrimitives(cachedPrimitives_);
}

void TableView::updateGeometry()
{
    // The extent is refreshed only here; rebuildPrimitives alone leaves the old one standing.
    extent_ = table ? table->getExtent() : math::Extent();
    rebuildPrimitives();
}

// --- ImageView

ImageView::ImageView(const PixelBuffer* shown) : picture(shown)
{
    setKey(picture);
    rebuildPrimitives();
}

void ImageView::getPrimitives(PrimitiveList& out) const
{
    out.insert(out.end(), cachedPrimitives_.begin(), cachedPrimitives_.end());
}

void ImageView::rebuildPrimitives()
{
    cachedPrimitives_.clear();
    // A picture of zero width gets no primitive, so the list stays empty.
    if (picture && getExtent().width() > 0.0)
        cachedPrimitives_.push_back(boost::make_shared<Image2D>(logic_model::report::pictureImage(*picture)));
}

math::Extent ImageView::getExtent() const
{
    return picture ? logic_model::report::pictureExtent(*picture) : math::Extent();
}

}  // namespace View2D
