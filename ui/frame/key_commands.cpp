#include "ui/frame/key_commands.h"

#include "ui/frame/main_frame_ids.h"

namespace gui {

namespace {

KeyAction command(int id) { return KeyAction{KeyAction::Kind::Command, id, EditorOperation::None}; }
KeyAction tool(int id) { return KeyAction{KeyAction::Kind::Tool, id, EditorOperation::None}; }
KeyAction operation(EditorOperation op) { return KeyAction{KeyAction::Kind::Operation, 0, op}; }
KeyAction enabledCommand(int id) { return KeyAction{KeyAction::Kind::Command, id, EditorOperation::None, true}; }

KeyAction plainKey(int key, const KeySelection& selection)
{
    switch (key) {
    case kKeyHome: return command(kCmdResetAnchor);
    case kKeyF2: return command(kCmdBasementEditor);
    case kKeyF3: return command(kCmdPlanEditor);
    case kKeyF4: return selection.wallCount == 1 ? command(kCmdWallEditor) : KeyAction{};
    case kKeyF5: return command(kCmdSlabEditor);
    case kKeyF6: return command(kCmdRoofEditor);
    case kKeyF7: return command(kCmdView3D);
    case kKeyF8: return command(kCmdReportsPanel);
    case kKeyF9: return command(kCmdCreateReports);
    case 'S': return command(kCmdSelect);
    case 'C': return command(kCmdCopy);
    case 'E': return command(kCmdEdit);
    case 'M': return command(kCmdMove);
    case 'K': return command(kCmdMark);
    case 'R': return command(kCmdRotate);
    case 'F': return command(kCmdMirror);
    case 'L': return command(kCmdRuler);
    default: return {};
    }
}

KeyAction globalCtrlKey(int key)
{
    switch (key) {
    case 'N': return command(kCmdNew);
    case 'O': return command(kCmdOpen);
    case 'S': return command(kCmdSave);
    case 'Z': return enabledCommand(kCmdUndo);
    case 'Y': return enabledCommand(kCmdRedo);
    default: return {};
    }
}

KeyAction planKey(int key)
{
    switch (key) {
    case 'L': return command(kCmdAddWall);
    case 'R': return command(kCmdAddWallBox);
    case 'B': return command(kCmdAddWallSequence);
    case 'E': return command(kCmdAddOpening);
    case 'I': return tool(19);
    case 'T': return tool(20);
    case 'D': return command(kCmdTurnDoor);
    default: return {};
    }
}

KeyAction wallKey(int key)
{
    switch (key) {
    case 'E': return tool(21);
    case 'R': return tool(22);
    case 'B': return tool(23);
    case 'F': return tool(25);
    case 'G': return tool(26);
    case 'I': return operation(EditorOperation::WallAddColumn);
    case 'L': return command(kCmdClearRows);
    case 'W': return command(kCmdCopyRows);
    case 'T': return operation(EditorOperation::WallCutUnderRoof);
    case 'X': return operation(EditorOperation::WallCutByOpening);
    default: return {};
    }
}

KeyAction roofKey(int key)
{
    switch (key) {
    case kKeyLeft: return command(kCmdPreviousRoof);
    case kKeyRight: return command(kCmdNextRoof);
    case 'A': return command(kCmdAddRoof);
    case 'D': return operation(EditorOperation::RoofDeleteCurrent);
    case 'M': return command(kCmdRoofEdgesByHand);
    case 'P': return command(kCmdRoofEdgesFromTemplate);
    case 'T': return command(kCmdRoofEdgesAutomatic);
    case 'U': return command(kCmdRoofOverhang);
    case 'W': return command(kCmdRoofRafters);
    case 'E': return command(kCmdRoofValleys);
    case 'I': return command(kCmdRoofRidges);
    case 'G': return command(kCmdRoofSurfaceAngle);
    case 'H': return command(kCmdRoofHeight);
    case 'F': return command(kCmdRoofFrame);
    default: return {};
    }
}

KeyAction slabKey(int key)
{
    switch (key) {
    case 'A': return command(kCmdAddSlab);
    case kKeyLeft: return operation(EditorOperation::SlabPrevious);
    case kKeyRight: return operation(EditorOperation::SlabNext);
    case 'D': return operation(EditorOperation::SlabDeleteCurrent);
    case 'L': return command(kCmdAddSlabBeam);
    case 'R': return command(kCmdSlabBeamsRect);
    case 'B': return command(kCmdSlabBeamsFree);
    case 'E': return command(kCmdFloorRect);
    case 'I': return command(kCmdFloorFree);
    default: return {};
    }
}

KeyAction basementKey(int key)
{
    switch (key) {
    case 'L': return command(kCmdAddBand);
    case 'R': return command(kCmdBandRect);
    case 'B': return command(kCmdBandSequence);
    case 'E': return command(kCmdPlateRect);
    case 'I': return command(kCmdPlateFree);
    case 'U': return tool(45);
    case 'A': return command(kCmdPlaceEmbeddedBoards);
    case 'D': return command(kCmdDeleteEmbeddedBoards);
    default: return {};
    }
}

KeyAction editorCtrlKey(int key, int editorKind)
{
    switch (editorKind) {
    case kPlanEditor: return planKey(key);
    case kWallEditor: return wallKey(key);
    case kRoofEditor: return roofKey(key);
    case kSlabEditor: return slabKey(key);
    case kBasementEditor: return basementKey(key);
    case kReportEditor: return key == 'P' ? command(kCmdPrepareReport) : KeyAction{};
    default: return {};
    }
}

}  // namespace

KeyAction keyAction(int key, bool ctrl, int editorKind, const KeySelection& selection)
{
    if (!ctrl)
        return plainKey(key, selection);
    const KeyAction global = globalCtrlKey(key);
    if (global.kind != KeyAction::Kind::None)
        return global;
    return editorCtrlKey(key, editorKind);
}

}  // namespace gui
