#pragma once
// The view kinds (View::getKind) on which editors, tools and the mediator
// filter views. Codes 23, 25 and 29 are unused.

namespace model_editor {

enum ViewKind : int {
    kWallKind = 0,            // WallView, WallSideView, CompositeWallView
    kBeamKind = 1,            // ChildBeamView, BeamWithDimensionsView
    kEmbrasureKind = 2,       // ChildEmbrasureView, ChildEmbrasureFrontView, ChildEmbrasureUpView
    kBeamRowKind = 3,         // BeamRowView
    kFloorKind = 4,           // FloorView
    kSlabBeamKind = 5,        // SlabBeamView
    kBandKind = 6,            // BandView
    kBasementPlateKind = 7,   // BasementPlateView
    kSubstrateBeamKind = 8,   // SubstrateBeamView
    kColumnKind = 9,          // ChildColumnView, ChildColumnUpView, ColumnInWallView
    kRoofKind = 10,           // RoofView, RoofOnAxisView
    kRoofPointKind = 11,      // RoofPointView
    kRoofEdgeKind = 12,       // RoofEdgeView
    kRoofSurfaceKind = 13,    // RoofSurffaceView
    kTrussKind = 14,          // TrussView, TrussUpView
    kTrussMarkKind = 15,      // TrussMarkView
    kBeamMarkKind = 16,       // BeamMarkView
    kColumnMarkKind = 17,     // ColumnMarkView
    kRoofBeamKind = 18,       // RoofBeamView
    kEndaBeamKind = 19,       // EndaBeamView
    kRidgeBeamKind = 20,      // RidgeBeamView
    kStairsPlanKind = 21,     // StairsPlanView
    kCommonBeamKind = 22,     // CommonBeamView
    kThreePointsDimensionKind = 24,
    kTextLabelKind = 26,      // TextLabelView
    kSegmentKind = 27,        // SegmentView
    kAxisKind = 28,           // AxisView, AxisDimView
    kOtherKind = 30,          // every other view
};

}  // namespace model_editor
