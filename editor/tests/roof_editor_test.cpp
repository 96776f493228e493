// The roof editor on a gable-roofed house: caption, frame, deletion by view
// class, roof browsing, the point dialog against the reference point, and
// the surface tool outliving its roof.
#include "editor/tests/roof_editor_fixture.h"

#include "editor/editors/roof/roof_edits.h"
#include "editor/editors/roof/roof_tools.h"
#include "mediator2d/roof/roof_mediator.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/elements/marks/truss_mark_view.h"
#include "view2d/elements/roof/roof_edge_view.h"
#include "view2d/elements/roof/roof_point_view.h"
#include "view2d/elements/roof/truss_up_view.h"

namespace roof_editor_test {
namespace {

using math::geometry2D::Point;
namespace roof_edits = model_editor::roof_edits;

using RoofEditor = RoofEditorFixture;

// Counts into a fresh list, because getViewsOfKind adds to the list it is given and does not empty
// it.
int countKind(model_editor::ModelEditor& e, int kind)
{
    model_editor::ViewList views;
    e.getViewsOfKind(kind, views);
    return static_cast<int>(views.size());
}

TEST_F(RoofEditor, CaptionNamesTheRoofAndItsLowestLevel)
{
    // Editor 2 is opened before any roof exists, so the caption carries no roof name or level and
    // the current roof index is -1.
    manager().switchEditor(2u);
    EXPECT_EQ(editor().getName(), "План крыши");
    EXPECT_EQ(roofEditor().getCurrentRoof(), -1);
    openRoof(3000, false);
    double lowest = 0.0, highest = 0.0;
    // The lowest level is read back from the model and not assumed, so the shift below lands it on
    // 3149.6 whatever height the house was built at. The caption's 3150 then shows rounding to the
    // nearest millimetre, as cutting off the fraction would give 3149.
    View2D::Logic2DMediatorImpl::Instance()->roof->getRoofLevels(0, lowest, highest);
    {
        // The block ends the guard's life straight after the shift, before the editor updates and
        // its caption is read.
        logic_model::HouseUpdateGuard guard;
        roof().shiftHeight(3149.6 - lowest);
    }
    editor().update();
    EXPECT_EQ(editor().getName(), "План крыши: Крыша, уровень: 3150");
    EXPECT_EQ(roofEditor().getCurrentRoof(), 0);
    // A slope mark for every surface.
    unsigned slopeMarks = 0;
    // Other kinds of dimension may sit in the same set. The cast gives null for them, so only the
    // slope marks are counted.
    for (const auto& dimension : editor().getViewSet().dimensions)
        slopeMarks += dynamic_cast<const View2D::Service::SlopeDirectionDimension*>(dimension.get()) ? 1 : 0;
    EXPECT_EQ(slopeMarks, roof().getSurfaceCount());
}

TEST_F(RoofEditor, HiddenFrameIsNeitherDrawnNorDeletedButBeamsAre)
{
    openRoof();
    roof_edits::addRidgeBeams({ridgeEdge(roof())});
    roof_edits::addEndaBeams({longEave(roof())});
    // The beams were added to the model directly, so the editor has to update before there are
    // views of them to select.
    editor().update();
    // Both kinds must have views at this point. With nothing to select, the checks that the beams
    // survive the first deletion would hold for no reason.
    ASSERT_GT(countKind(editor(), model_editor::kRoofEdgeKind), 0);
    ASSERT_EQ(countKind(editor(), model_editor::kRidgeBeamKind), 1);

    // Frame shown: an edge goes, the beams stay whatever is selected.
    const int edges = roof().getEdgeCount();
    // The two calls add up to one selection of edges and ridge beams together. With the frame
    // shown, the single deletion then takes edges out of the roof and passes over the beam that is
    // selected with them.
    selectViews(model_editor::kRoofEdgeKind, [](const model_editor::View&) { return true; });
    selectViews(model_editor::kRidgeBeamKind, [](const model_editor::View&) { return true; });
    editor().deleteSelected();
    EXPECT_LT(roof().getEdgeCount(), edges);
    EXPECT_EQ(roof().getRidgeBeamCount(), 1);
    EXPECT_EQ(roof().getEndaBeamCount(), 1);

    // The same deletion now works on the other group. After the update the points, edges and
    // surfaces have no views left, so they cannot be selected, while the beams can be and are
    // removed.
    roofEditor().toggleFrame();
    editor().update();
    for (int kind : {model_editor::kRoofPointKind, model_editor::kRoofEdgeKind, model_editor::kRoofSurfaceKind})
        EXPECT_EQ(countKind(editor(), kind), 0) << kind;
    selectViews(model_editor::kRidgeBeamKind, [](const model_editor::View&) { return true; });
    selectViews(model_editor::kEndaBeamKind, [](const model_editor::View&) { return true; });
    editor().deleteSelected();
    EXPECT_EQ(roof().getRidgeBeamCount(), 0);
    EXPECT_EQ(roof().getEndaBeamCount(), 0);

    // Activation shows the frame again.
    manager().switchEditor(0u);
    // The frame was switched off above and nothing has toggled it since, so only coming back to
    // this editor can have turned it on.
    manager().switchEditor(2u);
    EXPECT_TRUE(roofEditor().isFrameShown());
}

TEST_F(RoofEditor, DeletingAMarkClearsItDeletingATrussRemovesIt)
{
    openRoof();
    const std::size_t trusses = roof().getTrusses().size();
    // The test uses up truss 0 for the mark and truss 1 for the deletion, so the roof needs
    // trusses at both indices and keeps some afterwards.
    ASSERT_GT(trusses, 2u);
    logic_model::Truss* marked = roof().getTrusses()[0];
    // The placed label gives this truss a state that deleting its mark can clear, which
    // isLabelPlaced reports further down.
    marked->setLabelPlacement(Point(0, 0), math::geometry2D::Vector(300, 300));
    editor().update();
    // The mark's view and the truss's own view both have the truss as their model element, so the
    // predicate alone cannot tell them apart. The kind passed here decides whether the deletion
    // clears the label or removes the truss.
    selectViews(model_editor::kTrussMarkKind,
                [marked](const model_editor::View& v) { return v.getModelElement() == marked; });
    editor().deleteSelected();
    EXPECT_EQ(roof().getTrusses().size(), trusses);
    EXPECT_FALSE(roof().getTrusses()[0]->isLabelPlaced());

    // The trusses are read again after the first deletion. The pointer is used only to find the
    // view and is not followed once the truss is deleted.
    logic_model::Truss* gone = roof().getTrusses()[1];
    selectViews(model_editor::kTrussKind, [gone](const model_editor::View& v) { return v.getModelElement() == gone; });
    editor().deleteSelected();
    EXPECT_EQ(roof().getTrusses().size(), trusses - 1);
}

TEST_F(RoofEditor, PreviousOnTheFirstRoofKeepsTheIndex)
{
    openRoof();
    buildGableHouse(*project().getHouse(), 6000, false);
    // With two roofs in the house, the index is set outright so that browsing starts at roof 0,
    // which has a next roof and no previous one.
    project().getHouse()->setActiveRoofIndex(0);
    editor().update();
    EXPECT_FALSE(roofEditor().canSelectPreviousRoof());
    // Called although canSelectPreviousRoof has just said no: the method must itself leave the
    // index at 0, without relying on its caller to ask first.
    roofEditor().selectPreviousRoof();
    EXPECT_EQ(roofEditor().getCurrentRoof(), 0);
    ASSERT_TRUE(roofEditor().canSelectNextRoof());
    roofEditor().selectNextRoof();
    editor().update();
    EXPECT_EQ(roofEditor().getCurrentRoof(), 1);
    roofEditor().deleteCurrentRoof();
    EXPECT_EQ(project().getHouse()->getRoofsCount(), 1);
    // rfind with start position 0 can match only at the beginning, so this tests a prefix and
    // leaves the rest of the caption open.
    EXPECT_TRUE(editor().getName().rfind("План крыши", 0) == 0);
}

TEST_F(RoofEditor, PointDialogIsRelativeToTheRoundedReferencePoint)
{
    openRoof();
    model_editor::ViewList points;
    editor().getViewsOfKind(model_editor::kRoofPointKind, points);
    ASSERT_FALSE(points.empty());
    const auto* view = static_cast<View2D::RoofPointView*>(points.front().get());
    const int index = view->getRoofPoint();
    const Point plan = View2D::toPlanPoint(roof_edits::getRoofPoint(0, index));
    editor().setReferencePoint(Point(1000.004, 0));
    // The reference point is kept in whole units; the dialog uses it rounded.
    const double reference = editor().getReferencePoint().x;
    EXPECT_NEAR(reference, 1000.0, 0.01);
    // Picks by position, with the coordinates cut to whole units. Roof points may share a place on
    // the plan, so the pick need not return the point asked for. What follows therefore uses the
    // index of the view that was picked.
    editor().selectAt(static_cast<int>(plan.x), static_cast<int>(plan.y), false);
    ASSERT_TRUE(editor().getFirstPicked());
    ASSERT_EQ(editor().selectedViewKind(), model_editor::kRoofPointKind);
    const int picked = static_cast<const View2D::RoofPointView*>(editor().getFirstPicked().get())->getRoofPoint();
    const Point pickedPlan = View2D::toPlanPoint(roof_edits::getRoofPoint(0, picked));
    // Kept from before the edit, to compare all three coordinates afterwards. The plan holds only
    // two of them. The height is y, which the dialog shows as its third value.
    const math::geometry3D::Point start = roof_edits::getRoofPoint(0, picked);
    // The values shown, typed back: the point stays where it is.
    dialogs_.roofPoints.push_back({true, pickedPlan.x - 1000.0, pickedPlan.y, start.y()});
    // The answer had to be queued first, because the dialog is asked within this call. A point at
    // plan x 3000 is shown as 2000 and, when typed back, must return to 3000. If the reference
    // were taken off on showing but not added on reading, the point would move by 1000.
    roofEditor().editRoofPoint();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_NEAR(dialogs_.shown[0].a, pickedPlan.x - 1000.0, 0.01);
    EXPECT_NEAR(dialogs_.shown[0].b, pickedPlan.y, 0.01);
    EXPECT_NEAR(dialogs_.shown[0].c, start.y(), 0.01);
    const math::geometry3D::Point after = roof_edits::getRoofPoint(0, picked);
    EXPECT_NEAR(after.x(), start.x(), 0.01);
    EXPECT_NEAR(after.y(), start.y(), 0.01);
    EXPECT_NEAR(after.z(), start.z(), 0.01);
}

TEST_F(RoofEditor, SurfaceToolOnADeletedRoofChangesNothingAndReturnsToSelection)
{
    openRoof();
    selectViews(model_editor::kRoofSurfaceKind, [](const model_editor::View&) { return true; });
    model_editor::ViewList selected;
    editor().getSelectedViews(model_editor::kRoofSurfaceKind, selected);
    ASSERT_EQ(selected.size(), 2u);
    // The selection of both slopes only served to list their views. The surface tool takes exactly
    // one surface, so one is selected again on its own.
    editor().clearSelection();
    selected.front()->select();
    editor().setTool(model_editor::kSurfaceSlopeToolCode);
    // Proves that the tool really started. Otherwise the final check for the selection tool would
    // pass without the surface tool having run.
    ASSERT_TRUE(boost::dynamic_pointer_cast<model_editor::SetSurffaceParametrsTool>(tool()));
    roofEditor().deleteCurrentRoof();
    ASSERT_EQ(project().getHouse()->getRoofsCount(), 0);
    // Drops the undo steps made so far, the roof's deletion among them, so that canUndo below
    // speaks for the clicks alone.
    project().clearHistory();
    // An accepted answer is waiting, so a dialog opened by mistake would go through and not be
    // cancelled unnoticed.
    dialogs_.surfaceParams.push_back({true, 3000, 30, 0});
    clicks({{0, 0}, {9000, 0}});
    EXPECT_TRUE(dialogs_.shown.empty());
    EXPECT_FALSE(project().canUndo());
    EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId);
}

TEST_F(RoofEditor, SurfaceToolNeedsExactlyOneSurface)
{
    openRoof();
    editor().setTool(model_editor::kSurfaceSlopeToolCode);
    EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId);  // nothing selected: the tool stays
}

}  // namespace
}  // namespace roof_editor_test
