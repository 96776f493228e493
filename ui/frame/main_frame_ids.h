#pragma once
// Numbers the frame, its menus, toolbars and commands are known by. They are
// the numbers the program has always used, so commands, menus and toolbar
// buttons of every part agree on them.

namespace gui {

// Menu bars, one per editor (the 3D view has its own).
enum MenuId : int {
    kMenuPlan = 128,
    kMenuWall = 232,
    kMenuBasement = 233,
    kMenuSlab = 234,
    kMenu3D = 235,
    kMenuReport = 236,
    kMenuRoof = 237,
};

// Toolbars.
enum ToolbarId : int {
    kToolbarFile = 253,
    kToolbarSelector = 162,
    kToolbarMain = 173,
    kToolbarPlan = 166,
    kToolbarWall = 245,
    kToolbarRoof = 354,
    kToolbarSlab = 179,
    kToolbarBasement = 163,
    kToolbarReport = 243,
    kToolbar3D = 378,
};

// Editor kinds; 3 names the 3D view's toolbar set.
enum EditorKind : int {
    kPlanEditor = 0,
    kWallEditor = 1,
    kRoofEditor = 2,
    kView3DKind = 3,
    kSlabEditor = 4,
    kBasementEditor = 5,
    kReportEditor = 6,
    kPrintEditor = 7,
};

// Commands this part of the program names in code.
enum CommandId : int {
    // Editor selection.
    kCmdBasementEditor = 2002,
    kCmdPlanEditor = 2039,
    kCmdWallEditor = 2367,
    kCmdSlabEditor = 2238,
    kCmdRoofEditor = 2670,
    kCmdView3D = 4097,
    kCmdReportsPanel = 2355,
    kCmdReportsPanelMenu = 2412,
    kCmdReportsPanelButton = 2422,
    kCmdCreateReports = 2452,
    // File.
    kCmdNew = 2148,
    kCmdOpen = 2282,
    kCmdSave = 2462,
    kCmdSaveAs = 2283,
    kCmdExit = 57665,
    kCmdAbout = 57664,
    // Common edit commands.
    kCmdUndo = 2277,
    kCmdUndoButton = 2918,
    kCmdRedo = 2278,
    kCmdRedoButton = 2919,
    kCmdSelect = 2246,
    kCmdSelectButton = 2912,
    kCmdSelectOther = 2561,
    kCmdCopy = 3010,
    kCmdEdit = 3011,
    kCmdMark = 3012,
    kCmdMove = 2135,
    kCmdRotate = 3013,
    kCmdMirror = 3014,
    kCmdDelete = 2138,
    kCmdRuler = 2402,
    kCmdGridSnap = 2081,
    kCmdGeometrySnap = 2213,
    kCmdAddSnapLine = 2537,
    kCmdDeleteSnapLine = 2567,
    kCmdShowGrid = 2362,
    kCmdGridStep = 2067,
    kCmdResetAnchor = 2373,
    kCmdResetAnchorOther = 2473,
    // Floor plan.
    kCmdAddWall = 2907,
    kCmdAddWallBox = 2909,
    kCmdAddWallSequence = 2910,
    kCmdAddOpening = 2245,
    kCmdTurnDoor = 2467,
    // Wall, roof, slab, basement and report commands reached by keys.
    kCmdEditOpeningParams = 2390,
    kCmdClearRows = 2734,
    kCmdCopyRows = 2735,
    kCmdPreviousRoof = 2681,
    kCmdNextRoof = 2682,
    kCmdAddRoof = 2677,
    kCmdRoofEdgesByHand = 2793,
    kCmdRoofEdgesFromTemplate = 2796,
    kCmdRoofEdgesAutomatic = 2763,
    kCmdRoofOverhang = 2802,
    kCmdRoofRafters = 2830,
    kCmdRoofValleys = 2775,
    kCmdRoofRidges = 2776,
    kCmdRoofSurfaceAngle = 2684,
    kCmdRoofHeight = 2785,
    kCmdRoofFrame = 2828,
    kCmdAddSlab = 2409,
    kCmdAddSlabBeam = 2240,
    kCmdSlabBeamsRect = 2436,
    kCmdSlabBeamsFree = 2557,
    kCmdFloorRect = 2459,
    kCmdFloorFree = 2460,
    kCmdAddBand = 2003,
    kCmdBandRect = 2016,
    kCmdBandSequence = 2286,
    kCmdPlateRect = 2554,
    kCmdPlateFree = 2555,
    kCmdAddEmbeddedBoard = 2795,
    kCmdPlaceEmbeddedBoards = 2665,
    kCmdDeleteEmbeddedBoards = 2696,
    kCmdPrepareReport = 2371,
    kCmdFullScreen = 2074,
};

}  // namespace gui
