#pragma once
// The user's own annotations of the current drawing report, as the report
// editor's tools and selection operations make, move and delete them, through
// the annotation part of the mediator. They are stored only while the report
// editor is current and its report is a drawing; otherwise a new annotation
// is discarded and nothing is deleted. Every change is one step of the
// reports' undo. The views hand over plain pointers; the drawing's own are
// looked up here, so an object no longer in the drawing is left alone.
#include <list>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"

namespace View2D {
namespace Service {
class Dimension;
class TextLabel;
}  // namespace Service
}  // namespace View2D

namespace model_editor {

class ModelEditor;

namespace drawing {

using DimensionRefs = std::list<View2D::Service::Dimension*>;
using LabelRefs = std::list<View2D::Service::TextLabel*>;

// Whether new annotations would be kept now.
bool canStore();
// The current drawing's own pointer to the dimension; null when it is not
// there (an undo or redo replaces the drawing's annotations with copies).
// A tool that edits a dimension later holds it by this pointer, so the
// object outlives such a change and the tool can tell it is gone.
boost::shared_ptr<View2D::Service::Dimension> storedDimension(const View2D::Service::Dimension* dimension);

void addThreePointsDimension(const math::geometry2D::Point& first, const math::geometry2D::Point& second,
                             const math::geometry2D::Point& third, int measuringMode);
// The measured points, then the point the dimension line runs through: a
// chain of horizontal or vertical dimensions between neighbours, or nothing
// when that point lies inside the box of the others or in a corner wedge.
void addDimensionChain(const std::vector<math::geometry2D::Point>& points);
void addAngleDimension(const math::geometry2D::Point& firstArm, const math::geometry2D::Point& vertex,
                       const math::geometry2D::Point& secondArm, const math::geometry2D::Point& radius);
// The label dialog on a new label at the point; kept on OK.
void createTextLabel(const math::geometry2D::Point& at);
// A label with the outline's area in square metres at a point inside it,
// through the label dialog; nothing for an outline that crosses itself.
void addAreaLabel(const std::vector<math::geometry2D::Point>& outline);
// The area text an outline gets, e.g. "12.00 м.кв.".
bool areaLabelText(const std::vector<math::geometry2D::Point>& outline, std::string& text);

// "Изменить текст": the label dialog on the one selected text label of the
// editor; OK changes it as one undo step. Nothing unless exactly one is
// selected.
void editSelectedTextLabel(ModelEditor& editor);

// Only three-point and angle dimensions are removed or moved.
void deleteDimensions(const DimensionRefs& dimensions);
void deleteTextLabels(const LabelRefs& labels);
void moveDimensions(const DimensionRefs& dimensions, const math::geometry2D::Vector& offset);
void moveTextLabels(const LabelRefs& labels, const math::geometry2D::Vector& offset);

}  // namespace drawing
}  // namespace model_editor
