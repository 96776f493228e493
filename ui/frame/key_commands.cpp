/*
 * Turns a key press into a command number through a chain of switches, keeping no state. Without
 * Ctrl one table serves all editors; with Ctrl the shared keys are tried first and then the table
 * of the current editor. Zero means no command at each step, so no real command may have the
 * number 0.
 */
#include "ui/frame/key_commands.h"

#include "ui/frame/main_frame_ids.h"

namespace gui {

namespace {

// Letters must arrive in upper case: a lower-case 's' is 0x73, the same value as kKeyF4, and would
// ask for the wall editor instead of selection.
int plainKey(int key)
{
    switch (key) {
    case kKeyHome: return kCmdResetAnchor;
    case kKeyF2: return kCmdBasementEditor;
    case kKeyF3: return kCmdPlanEditor;
    case kKeyF4: return kCmdWallEditor;
    case kKeyF5: return kCmdSlabEditor;
    case kKeyF6: return kCmdRoofEditor;
    case kKeyF7: return kCmdView3D;
    case kKeyF8: return kCmdReportsPanel;
    case kKeyF9: return kCmdCreateReports;
    case 'S': return kCmdSelect;
    case 'C': return kCmdCopy;
    case 'E': return kCmdEdit;
    case 'M': return kCmdMove;
    case 'K': return kCmdMark;
    case 'R': return kCmdRotate;
    case 'F': return kCmdMirror;
    case 'L': return kCmdRuler;
    default: return 0;
    }
}

// These keys win over the editors' tables, so a case for N, O, S, Z or Y in one of those would
// never be reached.
int globalCtrlKey(int key)
{
    switch (key) {
    case 'N': return kCmdNew;
    case 'O': return kCmdOpen;
    case 'S': return kCmdSave;
    case 'Z': return kCmdUndo;
    case 'Y': return kCmdRedo;
    default: return 0;
    }
}

int planKey(int key)
{
    switch (key) {
    case 'L': return kCmdAddWall;
    case 'R': return kCmdAddWallBox;
    case 'B': return kCmdAddWallSequence;
    case 'E': return kCmdAddOpening;
    case 'I': return 2671;
    case 'T': return 2125;
    case 'D': return kCmdTurnDoor;
    default: return 0;
    }
}

int wallKey(int key)
{
    switch (key) {
    case 'E': return 2949;
    case 'R': return 2384;
    case 'B': return 2385;
    case 'F': return 2410;
    case 'G': return 2667;
    case 'I': return 2853;
    case 'L': return kCmdClearRows;
    case 'W': return kCmdCopyRows;
    case 'T': return 2857;
    case 'X': return 2388;
    default: return 0;
    }
}

int roofKey(int key)
{
    switch (key) {
    case kKeyLeft: return kCmdPreviousRoof;
    case kKeyRight: return kCmdNextRoof;
    case 'A': return kCmdAddRoof;
    case 'D': return 2798;
    case 'M': return kCmdRoofEdgesByHand;
    case 'P': return kCmdRoofEdgesFromTemplate;
    case 'T': return kCmdRoofEdgesAutomatic;
    case 'U': return kCmdRoofOverhang;
    case 'W': return kCmdRoofRafters;
    case 'E': return kCmdRoofValleys;
    case 'I': return kCmdRoofRidges;
    case 'G': return kCmdRoofSurfaceAngle;
    case 'H': return kCmdRoofHeight;
    case 'F': return kCmdRoofFrame;
    default: return 0;
    }
}

int slabKey(int key)
{
    switch (key) {
    case 'A': return kCmdAddSlab;
    case kKeyLeft: return 2428;
    case kKeyRight: return 2429;
    case 'D': return 2432;
    case 'L': return kCmdAddSlabBeam;
    case 'R': return kCmdSlabBeamsRect;
    case 'B': return kCmdSlabBeamsFree;
    case 'E': return kCmdFloorRect;
    case 'I': return kCmdFloorFree;
    default: return 0;
    }
}

int basementKey(int key)
{
    switch (key) {
    case 'L': return kCmdAddBand;
    case 'R': return kCmdBandRect;
    case 'B': return kCmdBandSequence;
    case 'E': return kCmdPlateRect;
    case 'I': return kCmdPlateFree;
    case 'U': return kCmdAddEmbeddedBoard;
    case 'A': return kCmdPlaceEmbeddedBoards;
    case 'D': return kCmdDeleteEmbeddedBoards;
    default: return 0;
    }
}

// The same key means different things by editor: L gives kCmdAddWall (2907) on the plan,
// kCmdClearRows (2734) on the wall and nothing on the roof. The 3D view and the print editor have
// no table and fall to the default, which leaves them the shared Ctrl keys.
int editorCtrlKey(int key, int editorKind)
{
    switch (editorKind) {
    case kPlanEditor: return planKey(key);
    case kWallEditor: return wallKey(key);
    case kRoofEditor: return roofKey(key);
    case kSlabEditor: return slabKey(key);
    case kBasementEditor: return basementKey(key);
    case kReportEditor: return key == 'P' ? kCmdPrepareReport : 0;
    default: return 0;
    }
}

}  // namespace

// F keys and Home are listed only in the plain table, so with Ctrl held they give 0; the arrows
// work only with Ctrl, in the roof and slab editors.
int keyCommand(int key, bool ctrl, int editorKind)
{
    if (!ctrl)
        return plainKey(key);
    const int global = globalCtrlKey(key);
    if (global != 0)
        return global;
    return editorCtrlKey(key, editorKind);
}

}  // namespace gui
