/*
 * Shows the current report as a drawing and turns the user's work on dimensions and labels into
 * calls on the drawing functions. update() fetches the report from the report mediator, fills the
 * view list and sets the caption, while setTool() makes a new tool for each of its own codes and
 * leaves the others to the base class. deleteSelection() and moveSelection() sort the given views
 * by class, take the model object behind each one and pass on two lists, dimensions first and
 * labels second.
 */
#include "editor/editors/report_editor.h"

#include <boost/make_shared.hpp>

#include "editor/editor_frame.h"
#include "editor/editors_manager.h"
#include "editor/tools/dimension/dimension_tools.h"
#include "editor/tools/dimension/drawing_annotations.h"
#include "editor/tools/label/label_tools.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "report/pages/report_base.h"
#include "report/report_mediator.h"
#include "view2d/annotations/angle_dimension_view.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/three_points_dimension_view.h"

namespace model_editor {

namespace {

using View2D::Service::Dimension;
using View2D::Service::TextLabel;

// The model element comes as an untyped pointer, so the cast checks nothing. Call this only for a
// view that a dynamic_cast has already shown to be a dimension view; labelOf() needs the same for
// label views.
Dimension* dimensionOf(const View* view)
{
    return static_cast<Dimension*>(const_cast<void*>(view->getModelElement()));
}

TextLabel* labelOf(const View* view) { return static_cast<TextLabel*>(const_cast<void*>(view->getModelElement())); }

}  // namespace

ReportEditor::ReportEditor() { setName("Чертеж: "); }

// The menu is the one the print editor sets too; the toolbar is chosen by this editor's own kind,
// 6.
void ReportEditor::activate()
{
    editorFrame().setMenu(kReportMenu);
    editorFrame().setEditorToolBar(getKind());
    ModelEditor::activate();
}

void ReportEditor::update()
{
    resetViews();
    View2D::ReportMediator* reports = View2D::reportMediator();
    logic_model::report::Report* report = reports ? reports->getCurrentReport() : nullptr;
    if (!report) {
        // Only the current editor may hand over. An update that reaches this editor while another
        // one is current just returns and leaves the user where they are.
        if (EditorsManagerImpl* manager = EditorsManagerImpl::Instance())
            if (manager->currentEditor() == this)
                manager->switchEditor(0u);
        return;
    }
    if (View2D::Logic2DMediatorImpl* m = View2D::Logic2DMediatorImpl::Instance())
        m->annotations->reset();
    // The mediator needs no check of its own here: report is non-null only if reports was.
    reports->buildSheetViews(getViews());
    setName("Чертеж: " + report->getTitle());
    ModelEditor::update();
    render();
}

void ReportEditor::setTool(unsigned id)
{
    uncheckToolBars();
    boost::shared_ptr<Tool> tool;
    int button = 0;
    // Codes 54 to 63 make their tool here. A button left at 0 means that no toolbar button is
    // checked, as for codes 59 and 60.
    switch (id) {
    case kAxisDimensionToolCode:
    case kAlignedDimensionToolCode:
        // The last argument tells the two kinds apart: code 54 passes 0, code 55 passes 1. The
        // flag before it is false for drawing and true for the line edit below.
        tool = boost::make_shared<ThreePointsDimTool>(*this, false, id == kAxisDimensionToolCode ? 0 : 1);
        button = kButtonDimension;
        break;
    case kChainDimensionToolCode:
        tool = boost::make_shared<AddNPointsDimension>(*this);
        button = kButtonDimension;
        break;
    case kAngleDimensionToolCode:
        tool = boost::make_shared<AngleDimensionTool>(*this);
        button = kButtonDimension;
        break;
    case kDimensionLineEditToolCode: {
        // The tool has to exist before the selection can be judged, as the test is its own method.
        // If the selection is mixed, this tool is dropped without ever reaching replaceTool().
        auto edit = boost::make_shared<ThreePointsDimTool>(*this, true, 1);
        if (edit->mixedSelection()) {
            // An aligned dimension among others has no common line: the
            // selection goes and the window selection takes over at once.
            clearSelection();
            ModelEditor::setTool(2);
            return;
        }
        tool = edit;
        button = kButtonDimension;
        break;
    }
    case kPerpendicularDimensionToolCode:
        tool = boost::make_shared<PerpendDimTool>(*this, false, 1);
        break;
    case kDimensionTextToolCode:
        tool = boost::make_shared<DimOuterTool>(*this);
        break;
    case kTextLabelToolCode:
        tool = boost::make_shared<AddTextLabel>(*this);
        button = kButtonTextLabel;
        break;
    case kRectAreaLabelToolCode:
        tool = boost::make_shared<AddTwoPointSquareTextLabelTool>(*this);
        button = kButtonTextLabel;
        break;
    case kPolygonAreaLabelToolCode:
        tool = boost::make_shared<AddNPointSquareTextLabelTool>(*this);
        button = kButtonTextLabel;
        break;
    default:
        ModelEditor::setTool(id);
        return;
    }
    if (button != 0)
        editorFrame().checkEditorToolBarButton(button);
    replaceTool(tool);
}

void ReportEditor::deleteSelection(ViewPointerList views)
{
    drawing::DimensionRefs dimensions;
    drawing::LabelRefs labels;
    // Views of other classes are passed over, so a mixed selection loses only its dimensions and
    // labels.
    for (View* view : views) {
        if (dynamic_cast<View2D::ThreePointsDimensionView*>(view) || dynamic_cast<View2D::AngleDimensionView*>(view))
            dimensions.push_back(dimensionOf(view));
        else if (dynamic_cast<View2D::TextLabelView*>(view))
            labels.push_back(labelOf(view));
    }
    drawing::deleteDimensions(dimensions);
    drawing::deleteTextLabels(labels);
}

void ReportEditor::moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset)
{
    drawing::DimensionRefs dimensions;
    drawing::LabelRefs labels;
    for (View* view : views) {
        // Angle dimension views are not tested for here, unlike in deleteSelection().
        if (dynamic_cast<View2D::ThreePointsDimensionView*>(view))
            dimensions.push_back(dimensionOf(view));
        else if (dynamic_cast<View2D::TextLabelView*>(view))
            labels.push_back(labelOf(view));
    }
    drawing::moveDimensions(dimensions, offset);
    drawing::moveTextLabels(labels, offset);
}

}  // namespace model_editor
